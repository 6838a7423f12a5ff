#pragma once

#include <QImage>
#include <QString>

// A QR code (ISO/IEC 18004, error correction M) for a text: black modules of `module`
// pixels on white with a quiet zone of `margin` modules. Null for an empty text or one that
// does not fit a QR code.
QImage qrImage(const QString &text, int module = 8, int margin = 4);
