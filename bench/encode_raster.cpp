// Encodes one black-and-white 576 × 600 test image as a GS v 0 raster with EscPosBuilder, many
// times over, and reports the median time per image. bench/encoder-compare/compare.mjs runs this
// beside a public npm encoder: it reads the test image this command writes (--image), feeds the
// same pixels to the npm encoder and checks that both byte streams carry the same rows.
//
//   rukvad_encode_raster [--runs N] [--image OUT.pgm] [--out OUT.bin]
//
// Prints one JSON line: {"width":576,"height":600,"runs":N,"median_ns":…,"bytes":…}.
#include "printing/escposbuilder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 576; // 80 mm paper
constexpr int kHeight = 600;

// Fixed-seed xorshift: the same image on every machine and every compiler, unlike the
// standard library's distributions.
class Xorshift32
{
public:
    explicit Xorshift32(uint32_t seed)
        : m_state(seed)
    {
    }
    uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    int below(int n) { return int(next() % uint32_t(n)); }

private:
    uint32_t m_state;
};

class Canvas
{
public:
    Canvas()
        : m_image(kWidth, kHeight, QImage::Format_RGB32)
    {
        m_image.fill(Qt::white);
    }

    void fill(int x, int y, int w, int h, bool black)
    {
        const QRgb colour = black ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        for (int row = std::max(0, y); row < std::min(kHeight, y + h); ++row) {
            auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(row));
            for (int col = std::max(0, x); col < std::min(kWidth, x + w); ++col)
                line[col] = colour;
        }
    }

    // A made-up glyph in a 12 × 24 cell (the printer's font A cell): stems, bars, a
    // diagonal and a dot picked from the random bits, strokes two dots thick.
    void glyph(int x, int y, uint32_t bits, bool black)
    {
        const int top = y + 4;
        const int bottom = y + 19;
        if (bits & 0x01)
            fill(x + 1, top, 2, bottom - top, black);
        if (bits & 0x02)
            fill(x + 8, top + 4, 2, bottom - top - 4, black);
        if (bits & 0x04)
            fill(x + 1, top, 9, 2, black);
        if (bits & 0x08)
            fill(x + 1, top + 7, 9, 2, black);
        if (bits & 0x10)
            fill(x + 1, bottom - 2, 9, 2, black);
        if (bits & 0x20) {
            for (int i = 0; i < 14; ++i)
                fill(x + 1 + i * 8 / 14, top + i, 2, 1, black);
        }
        if (bits & 0x40)
            fill(x + 5, y + 1, 2, 2, black); // a mark above the line, as Lao vowels have
        if ((bits & 0x1F) == 0)
            fill(x + 4, top + 5, 3, 6, black); // never an empty cell inside a word
    }

    // A line of words: 2 to 9 glyphs each, one empty cell between words.
    void textLine(Xorshift32 &random, int y, int left, int right, bool black)
    {
        int x = left;
        while (true) {
            const int letters = 2 + random.below(8);
            if (x + letters * 12 > right)
                break;
            for (int i = 0; i < letters; ++i, x += 12)
                glyph(x, y, random.next(), black);
            x += 12;
        }
    }

    const QImage &image() const { return m_image; }

private:
    QImage m_image;
};

// A ticket-like page: a frame, an inverted header band, lines of text with ragged right
// edges, dashed rules and a few solid blocks, so that rows mix long runs and fine detail.
QImage testImage()
{
    Xorshift32 random(0x52554B56); // "RUKV"
    Canvas canvas;
    canvas.fill(0, 0, kWidth, 2, true);
    canvas.fill(0, kHeight - 2, kWidth, 2, true);
    canvas.fill(0, 0, 2, kHeight, true);
    canvas.fill(kWidth - 2, 0, 2, kHeight, true);

    canvas.fill(6, 6, kWidth - 12, 36, true);
    canvas.textLine(random, 12, 18, kWidth - 18, false);

    int y = 50;
    for (int line = 0; y + 24 <= kHeight - 8; ++line, y += 24) {
        if (line % 6 == 5) {
            for (int x = 8; x < kWidth - 8; x += 9)
                canvas.fill(x, y + 11, 5, 2, true);
            continue;
        }
        const int indent = (line % 3 == 2) ? 37 : 11;
        const int right = kWidth - 11 - random.below(160);
        canvas.textLine(random, y, indent, right, true);
        if (line % 7 == 3)
            canvas.fill(kWidth - 80, y + 3, 69, 18, true);
    }
    return canvas.image();
}

// Binary greymap: one byte a pixel, 0 black and 255 white.
bool writePgm(const QImage &image, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray data = QByteArray("P5\n") + QByteArray::number(image.width()) + ' '
        + QByteArray::number(image.height()) + "\n255\n";
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            data.append(char(qGray(row[x]) < 128 ? 0 : 255));
    }
    return file.write(data) == data.size();
}

bool writeBytes(const QByteArray &bytes, const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the till sends for a kitchen ticket, less the alignment and the cut.
QByteArray encode(const QImage &image)
{
    return EscPosBuilder().initialize().rasterImage(image).bytes();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Encode the 576 x 600 test image as GS v 0 and report the median time per image."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Timed encodings (default 200)."),
                                        QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption imageOption(QStringLiteral("image"),
                                         QStringLiteral("Write the test image here (PGM)."),
                                         QStringLiteral("file"));
    const QCommandLineOption outOption(QStringLiteral("out"),
                                       QStringLiteral("Write the encoded bytes here."),
                                       QStringLiteral("file"));
    parser.addOptions({runsOption, imageOption, outOption});
    parser.process(app);

    bool ok = false;
    const int runs = parser.value(runsOption).toInt(&ok);
    if (!ok || runs < 1) {
        std::fprintf(stderr, "rukvad_encode_raster: --runs needs a positive number\n");
        return 2;
    }

    const QImage image = testImage();
    if (parser.isSet(imageOption) && !writePgm(image, parser.value(imageOption))) {
        std::fprintf(stderr, "rukvad_encode_raster: cannot write %s\n",
                     qPrintable(parser.value(imageOption)));
        return 1;
    }

    QByteArray bytes;
    for (int i = 0; i < 3; ++i) // warm the caches and the allocator
        bytes = encode(image);

    std::vector<int64_t> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        bytes = encode(image);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    const int64_t median = runs % 2 ? times[size_t(runs / 2)]
                                    : (times[size_t(runs / 2 - 1)] + times[size_t(runs / 2)]) / 2;

    if (parser.isSet(outOption) && !writeBytes(bytes, parser.value(outOption))) {
        std::fprintf(stderr, "rukvad_encode_raster: cannot write %s\n",
                     qPrintable(parser.value(outOption)));
        return 1;
    }
    std::printf("{\"width\":%d,\"height\":%d,\"runs\":%d,\"median_ns\":%lld,\"bytes\":%lld}\n",
                image.width(), image.height(), runs, static_cast<long long>(median),
                static_cast<long long>(bytes.size()));
    return 0;
}
