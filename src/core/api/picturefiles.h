#pragma once

#include <QString>
#include <QtGlobal>

// The pictures the till uploads (a product's pictures, the shop's avatar, cover and bank QR):
// a file a picture reader can read, of at most 5 MB, the most the server takes. Checked
// before anything is sent, so a refusal says why in words rather than as a failed upload.
namespace PictureFiles {

inline constexpr qint64 maxBytes = 5 * 1024 * 1024;

// Why the file cannot go up, in the active language ("x.png is larger than 5 MB."), or
// empty when it can.
[[nodiscard]] QString refusal(const QString &path);

} // namespace PictureFiles
