#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The text of a QR code or of a barcode (EAN-13, EAN-8, UPC-A, UPC-E, Code 128, Code 39) seen
// in a picture, or nothing. The code may be turned, small or on a noisy background; when a
// picture holds several, the first one found is read. A code whose text is empty counts as
// none.
std::optional<QString> decodeCode(const QImage &image);
