// Code scanner: the input is one grey camera picture. The first two bytes give its width
// (little-endian, 1 to 1024 pixels); the bytes after them are its pixels, row by row, one
// byte each, and the last incomplete row is dropped. The picture is read by decodeCode.
#include "scanner/codedecoder.h"

#include <QImage>

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const int width = 1 + (int(data[0]) | (int(data[1]) << 8)) % 1024;
    const size_t pixels = size - 2;
    const int height = int(pixels / size_t(width));
    if (height == 0)
        return 0;
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        memcpy(image.scanLine(y), data + 2 + size_t(y) * size_t(width), size_t(width));
    if (const std::optional<QString> text = decodeCode(image))
        (void)text->toUtf8();
    return 0;
}
