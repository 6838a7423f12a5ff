#include "codedecoder.h"

// Texts come back as UTF-8 (the library's coming default) rather than wide strings.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

std::optional<QString> decodeCode(const QImage &image)
{
    if (image.isNull() || image.width() < 8 || image.height() < 8)
        return std::nullopt;
    // The reader wants one luminance byte per pixel; a camera frame or a picture in any other
    // format is converted first.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));

    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode | ZXing::BarcodeFormat::EAN13
                     | ZXing::BarcodeFormat::EAN8 | ZXing::BarcodeFormat::UPCA
                     | ZXing::BarcodeFormat::UPCE | ZXing::BarcodeFormat::Code128
                     | ZXing::BarcodeFormat::Code39);
    hints.setTryHarder(true);
    hints.setTryRotate(true);

    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    const QString text = QString::fromStdString(result.text());
    if (text.isEmpty())
        return std::nullopt;
    return text;
}
