/*
 * Encodes the text as UTF-8 with libqrencode and paints the symbol into an 8-bit grey image, white
 * first and the dark modules over it.
 */
#include "qrimage.h"

#include <qrencode.h>

#include <memory>

QImage qrImage(const QString &text, int module, int margin)
{
    if (text.isEmpty() || module < 1 || margin < 0)
        return {};
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that fits.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return {};
    const int modules = code->width;
    // The quiet zone counts on both sides: 21 modules with margin 4 and module 8 give (21 + 8) * 8
    // = 232 pixels.
    const int side = (modules + 2 * margin) * module;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // The low bit of each byte says whether the module is dark.
            if (!(code->data[y * modules + x] & 1))
                continue;
            const int left = (x + margin) * module;
            const int top = (y + margin) * module;
            for (int row = top; row < top + module; ++row)
                std::fill_n(image.scanLine(row) + left, module, uchar(0));
        }
    }
    return image;
}
