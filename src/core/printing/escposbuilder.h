#pragma once

#include <QByteArray>
#include <QImage>

// ESC/POS command bytes for image printing. Everything the till prints is an image; text
// commands are not needed. Images are taken as black and white: a pixel darker than
// mid-grey prints a dot.
class EscPosBuilder
{
public:
    // ESC @, then the default character table (ESC t 0) and font A (ESC M 0).
    EscPosBuilder &initialize();
    // ESC a n: 0 left, 1 centre, 2 right.
    EscPosBuilder &align(int n);
    // GS v 0, mode 0: width in bytes, height in dots, rows of packed bits (MSB first).
    EscPosBuilder &rasterImage(const QImage &image);
    // ESC 3 16, then per band of 24 dot rows ESC * 33 nL nH and three bytes per column,
    // each band ended by a line feed; ESC 2 restores the default line spacing.
    EscPosBuilder &bitImage24(const QImage &image);
    // ESC d n.
    EscPosBuilder &feed(int lines);
    // Five line feeds, then GS V 0 (full cut).
    EscPosBuilder &cut();
    // ESC p 0 "3" "0": pin 2, 51 × 2 ms on, 48 × 2 ms off.
    EscPosBuilder &drawerPulse();

    [[nodiscard]] const QByteArray &bytes() const { return m_bytes; }

    // Whether the pixel prints a dot.
    static bool isDot(QRgb pixel);

private:
    QByteArray m_bytes;
};
