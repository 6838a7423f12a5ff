/*
 * Appends printer commands to one byte buffer; the calls chain, and their order is the order in
 * which the printer gets them. Both image methods first convert to 32-bit pixels, then let isDot()
 * choose the dots and pack them, one by rows and the other by columns in bands.
 */
#include "escposbuilder.h"

#include <algorithm>

namespace {
constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char LF = 0x0A;

// The scan lines are read as QRgb below, which needs 32 bits per pixel.
QImage opaqueRgb(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}
} // namespace

bool EscPosBuilder::isDot(QRgb pixel)
{
    // Transparent counts as paper.
    if (qAlpha(pixel) < 128)
        return false;
    // Grey 127 prints, 128 stays paper.
    return qGray(pixel) < 128;
}

EscPosBuilder &EscPosBuilder::initialize()
{
    m_bytes.append(ESC).append('@');
    m_bytes.append(ESC).append('t').append(char(0));
    m_bytes.append(ESC).append('M').append(char(0));
    return *this;
}

EscPosBuilder &EscPosBuilder::align(int n)
{
    m_bytes.append(ESC).append('a').append(char(n));
    return *this;
}

EscPosBuilder &EscPosBuilder::rasterImage(const QImage &source)
{
    // Alpha is kept where there is some: without it, a transparent black pixel would print as a
    // dot.
    const QImage image = source.hasAlphaChannel() ? source.convertToFormat(QImage::Format_ARGB32)
                                                  : opaqueRgb(source);
    // Rounded up to whole bytes: 576 dots take 72 bytes, 577 take 73.
    const int widthBytes = (image.width() + 7) / 8;
    const int height = image.height();
    m_bytes.append(GS).append('v').append('0').append(char(0));
    // Sizes go low byte first and must fit in 16 bits: a height of 600 is sent as 0x58 0x02.
    m_bytes.append(char(widthBytes & 0xFF)).append(char((widthBytes >> 8) & 0xFF));
    m_bytes.append(char(height & 0xFF)).append(char((height >> 8) & 0xFF));
    const qsizetype start = m_bytes.size();
    m_bytes.resize(start + qsizetype(widthBytes) * height, char(0));
    // Taken after the resize, which may move the buffer.
    char *out = m_bytes.data() + start;
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        char *dst = out + qsizetype(y) * widthBytes;
        // Each byte is built from its eight dots without branching on the pixels.
        for (int bx = 0; bx < widthBytes; ++bx) {
            const int x0 = bx * 8;
            // The last byte may cover fewer than eight dots; its remaining bits stay 0, which is
            // paper.
            const int dots = std::min(8, image.width() - x0);
            unsigned byte = 0;
            for (int k = 0; k < dots; ++k)
                byte |= unsigned(isDot(row[x0 + k])) << (7 - k);
            dst[bx] = char(byte);
        }
    }
    return *this;
}

EscPosBuilder &EscPosBuilder::bitImage24(const QImage &source)
{
    const QImage image = source.hasAlphaChannel() ? source.convertToFormat(QImage::Format_ARGB32)
                                                  : opaqueRgb(source);
    const int width = image.width();
    const int height = image.height();
    m_bytes.append(ESC).append('3').append(char(16));
    // A height of 50 gives bands at 0, 24 and 48; the last has two rows of image and zeros below.
    for (int top = 0; top < height; top += 24) {
        m_bytes.append(ESC).append('*').append(char(33));
        m_bytes.append(char(width & 0xFF)).append(char((width >> 8) & 0xFF));
        const qsizetype start = m_bytes.size();
        m_bytes.resize(start + qsizetype(width) * 3, char(0));
        char *out = m_bytes.data() + start;
        for (int dy = 0; dy < 24 && top + dy < height; ++dy) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(top + dy));
            // Row 10 of a band sets bit 0x20 in the second of the column's three bytes.
            const int byteInColumn = dy / 8;
            const char bit = char(0x80 >> (dy % 8));
            for (int x = 0; x < width; ++x) {
                if (isDot(row[x]))
                    out[x * 3 + byteInColumn] = char(out[x * 3 + byteInColumn] | bit);
            }
        }
        m_bytes.append(LF);
    }
    m_bytes.append(ESC).append('2');
    return *this;
}

EscPosBuilder &EscPosBuilder::feed(int lines)
{
    m_bytes.append(ESC).append('d').append(char(lines));
    return *this;
}

EscPosBuilder &EscPosBuilder::cut()
{
    // The feed moves the last printed rows past the blade, which sits beyond the print head.
    m_bytes.append(QByteArray(5, LF));
    m_bytes.append(GS).append('V').append(char(0));
    return *this;
}

EscPosBuilder &EscPosBuilder::drawerPulse()
{
    m_bytes.append(ESC).append('p').append(char(0x30)).append(char(0x33)).append(char(0x30));
    return *this;
}
