#pragma once

#include <QString>

// Where the pictures the server keeps are fetched from; all follow BASE_URL.
namespace ImageAddress {

// A list or card picture: the stored address asking for width 300, once. An address that
// names no file ("" or a folder ending in "/") gives "", so the view shows its placeholder
// without a request.
QString getImageUrl(const QString &storedAddress);
// A user record's "image", "cover" or "qrbank" file name.
QString profileImage(const QString &fileName);
// The address a profile field takes after an update of "profile", "cover" or "qrbank".
QString afterProfileUpdate(const QString &field, const QString &fileName);

} // namespace ImageAddress
