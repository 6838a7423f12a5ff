/*
 * Turns the bytes of an ESC/POS print job into a picture of the paper and a log of its commands.
 * interpretEscPos walks the bytes once with a single index, draws images on a Paper that grows as
 * needed, and collects commands, cuts, drawer pulses and unknown bytes in an EscPosJob. Text is
 * logged but not drawn. escPosCommandLength measures the same commands without running them, so a
 * command added to one has to be added to the other.
 */
#include "escposinterpreter.h"

#include <QPainter>

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

// Line spacing in dots at the start of a job, and again after ESC @ or ESC 2.
constexpr int kDefaultSpacing = 30;
// About two metres of 80 mm paper: more than any ticket or receipt, and a job that asks for
// more (a corrupt image header, a flood of feeds) stops there instead of eating the memory.
constexpr int kMaxPaperDots = 1 << 14;

// A white sheet of fixed width that grows downwards as dots are set on it, up to kMaxPaperDots
// rows.
class Paper
{
public:
    explicit Paper(int width)
        : m_image(width, 1024, QImage::Format_RGB32)
    {
        m_image.fill(Qt::white);
    }

    // Makes at least bottom rows available, within the limit. The height at least doubles, so
    // growing dot by dot does not copy the image each time: asking for row 1025 of 1024 gives
    // 2048.
    void ensure(int bottom)
    {
        bottom = std::min(bottom, kMaxPaperDots);
        if (bottom <= m_image.height())
            return;
        QImage bigger(m_image.width(),
                      std::min(std::max(bottom, m_image.height() * 2), kMaxPaperDots),
                      QImage::Format_RGB32);
        bigger.fill(Qt::white);
        // The painter is a temporary and ends with this statement, so it has let go of bigger
        // before the image is assigned.
        QPainter(&bigger).drawImage(0, 0, m_image);
        m_image = bigger;
    }

    void dot(int x, int y)
    {
        // Checked before growing, so dots beside or below the paper are dropped and cost no
        // memory.
        if (x < 0 || x >= m_image.width() || y < 0 || y >= kMaxPaperDots)
            return;
        ensure(y + 1);
        m_image.setPixel(x, y, qRgb(0, 0, 0));
    }

    // The paper from its top down to height: fed paper past the last dot is white too
    // (QImage::copy would fill rows beyond the image with zeros, which is black).
    [[nodiscard]] QImage cropped(int height)
    {
        // At least one row, so an empty job still gives a valid image.
        height = std::clamp(height, 1, kMaxPaperDots);
        ensure(height);
        return m_image.copy(0, 0, m_image.width(), height);
    }

private:
    QImage m_image;
};

// Left edge of an image: on paper 576 dots wide, one of 384 starts at 96 when centred and at 192
// when right-aligned. One wider than the paper starts at 0 and loses its right side. Other
// alignment values mean left.
int xOffset(int alignment, int paperWidth, int imageWidth)
{
    if (alignment == 1)
        return std::max(0, (paperWidth - imageWidth) / 2);
    if (alignment == 2)
        return std::max(0, paperWidth - imageWidth);
    return 0;
}

} // namespace

Json EscPosJob::toJson() const
{
    Json j = Json::object();
    j["bytes"] = byteCount;
    j["width"] = paper.width();
    j["height"] = paper.height();
    j["cut"] = cuts > 0;
    j["cuts"] = cuts;
    j["drawerPulses"] = drawerPulses;
    j["commands"] = commands;
    j["unknown"] = unknown;
    return j;
}

EscPosJob interpretEscPos(const QByteArray &bytes, int dotWidth)
{
    EscPosJob job;
    job.byteCount = bytes.size();
    Paper paper(dotWidth);
    // Unsigned, so bytes from 0x80 up do not turn negative in the comparisons and shifts below.
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    // The current line: its top, how far raster images printed on it have already moved the
    // paper, and how far below its top anything printed on it reaches.
    int lineTop = 0;
    // A raster image adds its height here and to extent, so the next one on the same line starts
    // beneath it. A column image raises only extent.
    int advanced = 0;
    int extent = 0;
    int alignment = 0;
    int spacing = kDefaultSpacing;
    QByteArray text;

    auto has = [&](qsizetype n) { return i + n <= size; };
    auto endLine = [&](bool feed) {
        // A feed moves by the spacing or by what was printed, whichever is more: a 24-dot band
        // moves 30 at the default spacing, a 200-dot image moves 200. Without a feed the paper
        // moves by the printed height alone.
        lineTop = std::min(lineTop + (feed ? std::max(spacing, extent) : extent), kMaxPaperDots);
        advanced = 0;
        extent = 0;
    };
    auto cmd = [&](const char *name) {
        Json c = Json::object();
        c["cmd"] = name;
        // The offset is the current index, so cmd has to be called before i moves past the
        // command.
        c["offset"] = i;
        return c;
    };
    // Logs the text gathered so far as one entry. It runs before a command is logged, so that the
    // two keep their order.
    auto flushText = [&] {
        if (text.isEmpty())
            return;
        Json c = Json::object();
        c["cmd"] = "text";
        // Bytes of a code page, not UTF-8: each byte is kept as the character it names in
        // Latin-1, so the log stays valid JSON whatever the till sent.
        c["text"] = QString::fromLatin1(text).toStdString();
        job.commands.push_back(c);
        text.clear();
    };
    auto truncated = [&](const char *name) {
        Json c = cmd(name);
        c["truncated"] = true;
        job.commands.push_back(c);
        // Ends the loop: what is left is the start of a command whose length cannot be met, not
        // text.
        i = size;
    };

    while (i < size) {
        const unsigned char b = data[i];
        if (b == 0x1B && has(2)) {
            const unsigned char op = data[i + 1];
            // In this switch, continue goes on to the next command, while break falls through to
            // the unknown-byte record at the end of the loop.
            switch (op) {
            case '@':
                flushText();
                job.commands.push_back(cmd("ESC @"));
                alignment = 0;
                spacing = kDefaultSpacing;
                i += 2;
                continue;
            case 't':
            case 'M':
            case 'a':
            case 'E':
            case '!':
            case '3':
            case 'd':
            case '-': {
                if (!has(3)) {
                    truncated("ESC");
                    continue;
                }
                flushText();
                // All of these take one byte. Only alignment, spacing and feed affect the picture;
                // the rest are just logged.
                const int n = data[i + 2];
                const char name[] = {'E', 'S', 'C', ' ', char(op), 0};
                Json c = cmd(name);
                c["n"] = n;
                job.commands.push_back(c);
                if (op == 'a')
                    alignment = n;
                else if (op == '3')
                    spacing = n;
                else if (op == 'd') {
                    // The first line of the feed also closes the current line, the others add
                    // plain spacing: n = 3 on an empty line at spacing 30 moves 30 + 2 * 30 = 90
                    // dots.
                    endLine(n > 0);
                    lineTop = std::min(lineTop + std::max(0, n - 1) * spacing, kMaxPaperDots);
                }
                i += 3;
                continue;
            }
            case '2':
                flushText();
                job.commands.push_back(cmd("ESC 2"));
                spacing = kDefaultSpacing;
                i += 2;
                continue;
            case 'p': {
                if (!has(5)) {
                    truncated("ESC p");
                    continue;
                }
                flushText();
                Json c = cmd("ESC p");
                c["pin"] = data[i + 2];
                c["on"] = data[i + 3];
                c["off"] = data[i + 4];
                job.commands.push_back(c);
                Json pulse = Json::object();
                pulse["pin"] = data[i + 2];
                pulse["on"] = data[i + 3];
                pulse["off"] = data[i + 4];
                job.drawerPulses.push_back(pulse);
                i += 5;
                continue;
            }
            case '*': {
                if (!has(5)) {
                    truncated("ESC *");
                    continue;
                }
                const int mode = data[i + 2];
                // Low byte first: 0x80 0x01 is 384 columns. Modes 32 and 33 have three bytes, 24
                // dots, to a column; the others are read as one byte, 8 dots.
                const int columns = data[i + 3] | (data[i + 4] << 8);
                const int bytesPerColumn = (mode == 32 || mode == 33) ? 3 : 1;
                if (!has(5 + qsizetype(columns) * bytesPerColumn)) {
                    truncated("ESC *");
                    continue;
                }
                flushText();
                Json c = cmd("ESC *");
                c["mode"] = mode;
                c["width"] = columns;
                job.commands.push_back(c);
                const unsigned char *cols = data + i + 5;
                const int x0 = xOffset(alignment, dotWidth, columns);
                const int y = lineTop + advanced;
                // Counts the full band height even if its dots are blank, so that white bands
                // still take up paper.
                extent = std::max(extent, advanced + bytesPerColumn * 8);
                for (int x = 0; x < columns; ++x) {
                    for (int k = 0; k < bytesPerColumn; ++k) {
                        const unsigned char v = cols[x * bytesPerColumn + k];
                        for (int bit = 0; bit < 8; ++bit) {
                            // The highest bit is the top dot of its byte, and each further byte of
                            // the column starts 8 rows lower.
                            if (v & (0x80 >> bit))
                                paper.dot(x0 + x, y + k * 8 + bit);
                        }
                    }
                }
                i += 5 + qsizetype(columns) * bytesPerColumn;
                continue;
            }
            default:
                break;
            }
        } else if (b == 0x1D && has(2)) {
            const unsigned char op = data[i + 1];
            if (op == 'v' && has(3) && data[i + 2] == '0') {
                if (!has(8)) {
                    truncated("GS v 0");
                    continue;
                }
                const int mode = data[i + 3];
                const int widthBytes = data[i + 4] | (data[i + 5] << 8);
                const int height = data[i + 6] | (data[i + 7] << 8);
                // Computed in qsizetype, because two 16-bit sizes multiplied can exceed an int.
                // Past this check, every byte read below lies within the job.
                if (!has(8 + qsizetype(widthBytes) * height)) {
                    truncated("GS v 0");
                    continue;
                }
                flushText();
                Json c = cmd("GS v 0");
                c["mode"] = mode;
                c["widthBytes"] = widthBytes;
                c["height"] = height;
                job.commands.push_back(c);
                const unsigned char *rows = data + i + 8;
                const int x0 = xOffset(alignment, dotWidth, widthBytes * 8);
                const int y = lineTop + advanced;
                // Grows the paper once for the whole image; rows beyond the limit are left to dot
                // to drop.
                paper.ensure(y + height);
                for (int row = 0; row < height; ++row) {
                    for (int xb = 0; xb < widthBytes; ++xb) {
                        const unsigned char v = rows[qsizetype(row) * widthBytes + xb];
                        if (!v)
                            continue;
                        for (int bit = 0; bit < 8; ++bit) {
                            if (v & (0x80 >> bit))
                                paper.dot(x0 + xb * 8 + bit, y + row);
                        }
                    }
                }
                // No line feed is needed between raster images: two of 100 rows sent in a row join
                // up into 200.
                advanced = std::min(advanced + height, kMaxPaperDots);
                extent = std::max(extent, advanced);
                i += 8 + qsizetype(widthBytes) * height;
                continue;
            }
            if (op == 'V' && has(3)) {
                const int m = data[i + 2];
                // These two forms carry one more byte, which is skipped with the command and moves
                // no paper here.
                const bool withFeed = (m == 65 || m == 66);
                if (withFeed && !has(4)) {
                    truncated("GS V");
                    continue;
                }
                flushText();
                Json c = cmd("GS V");
                c["m"] = m;
                job.commands.push_back(c);
                // A cut is only counted; the picture stays one continuous strip.
                ++job.cuts;
                i += withFeed ? 4 : 3;
                continue;
            }
            if (op == '!' && has(3)) {
                flushText();
                Json c = cmd("GS !");
                c["n"] = data[i + 2];
                job.commands.push_back(c);
                i += 3;
                continue;
            }
        } else if (b == 0x10 && has(2) && data[i + 1] == 0x04) {
            if (!has(3)) {
                truncated("DLE EOT");
                continue;
            }
            flushText();
            Json c = cmd("DLE EOT");
            c["n"] = data[i + 2];
            job.commands.push_back(c);
            i += 3;
            continue;
        } else if (b == 0x0A) {
            flushText();
            job.commands.push_back(cmd("LF"));
            endLine(true);
            ++i;
            continue;
        } else if (b >= 0x20 && b != 0x7F) {
            text.append(char(b));
            ++i;
            continue;
        }
        // Only this one byte is skipped. After ESC with an unlisted letter such as J, the ESC is
        // recorded here and the J is then read as text.
        flushText();
        Json u = Json::object();
        u["offset"] = i;
        u["byte"] = b;
        job.unknown.push_back(u);
        ++i;
    }
    flushText();
    // Adds what was printed on the last line, which may not have been ended by a feed.
    job.paper = paper.cropped(lineTop + extent);
    return job;
}

// Length of the command at the start of data, or 0 when more bytes are needed to tell or to
// complete it. Text and unrecognised bytes count as 1, so a caller that gets 0 can wait and
// otherwise always moves on.
qsizetype escPosCommandLength(const unsigned char *data, qsizetype available)
{
    if (available < 1)
        return 0;
    auto need = [available](qsizetype n) { return available >= n ? n : qsizetype(0); };
    const unsigned char b = data[0];
    if (b == 0x1B) {
        if (available < 2)
            return 0;
        switch (data[1]) {
        case '@':
        case '2':
            return 2;
        case 't':
        case 'M':
        case 'a':
        case 'E':
        case '!':
        case '3':
        case 'd':
        case '-':
            return need(3);
        case 'p':
            return need(5);
        case '*': {
            if (available < 5)
                return 0;
            const int mode = data[2];
            const int columns = data[3] | (data[4] << 8);
            const int bytesPerColumn = (mode == 32 || mode == 33) ? 3 : 1;
            return need(5 + qsizetype(columns) * bytesPerColumn);
        }
        default:
            return 1;
        }
    }
    if (b == 0x1D) {
        // Three bytes are needed before deciding, since the raster command is recognised by its
        // third.
        if (available < 3)
            return 0;
        const unsigned char op = data[1];
        if (op == 'v' && data[2] == '0') {
            if (available < 8)
                return 0;
            const int widthBytes = data[4] | (data[5] << 8);
            const int height = data[6] | (data[7] << 8);
            // Header plus data: 48 bytes by 100 rows makes 8 + 4800 = 4808.
            return need(8 + qsizetype(widthBytes) * height);
        }
        if (op == 'V') {
            const int m = data[2];
            return (m == 65 || m == 66) ? need(4) : 3;
        }
        if (op == '!')
            return 3;
        return 1;
    }
    if (b == 0x10) {
        if (available < 2)
            return 0;
        return data[1] == 0x04 ? need(3) : 1;
    }
    return 1;
}
