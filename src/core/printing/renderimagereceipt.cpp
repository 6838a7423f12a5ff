/*
 * Turns one order line into a black and white kitchen ticket image. orderToPrintMap builds the map
 * that drawTicket reads, and renderReceiptImage chains drawTicket and threshold. Drawing takes two
 * passes: text is measured and laid out first, then painted onto an image whose height comes from
 * that layout. The class holds no data, so a result depends on the arguments, plus the clock when
 * the map has no "createdAt".
 */
#include "renderimagereceipt.h"

#include "models/jsonfields.h"
#include "printfonts.h"

#include <QCoro/QCoroFuture>
#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {

constexpr int kMargin = 16;
// Serves both as the room given to each text measurement and as the cap on the finished image.
constexpr int kMaxHeight = 16000;
constexpr int kMinHeight = 48;

QFont ticketFont(int pixelSize, bool bold)
{
    QFont font(PrintFonts::ticketFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Text waiting to be painted. The image cannot be created until the layout has given its height,
// so pieces are collected first. The flags must be the ones the text was measured with, or
// wrapping could differ from the reserved box.
struct Piece
{
    QRect box;
    QString text;
    QFont font;
    int flags;
};

// Gives day/month/year and time, padded to two digits: day 5, month 3 at 9:07 starts "05/03" and
// ends "09:07". Text that parses in neither ISO form is returned unchanged.
QString ticketDate(const QString &text)
{
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid())
        return text;
    return QStringLiteral("%1/%2/%3 %4:%5")
        .arg(t.date().day(), 2, 10, QLatin1Char('0'))
        .arg(t.date().month(), 2, 10, QLatin1Char('0'))
        .arg(t.date().year())
        .arg(t.time().hour(), 2, 10, QLatin1Char('0'))
        .arg(t.time().minute(), 2, 10, QLatin1Char('0'));
}

} // namespace

RenderImageReceipt &RenderImageReceipt::I()
{
    static RenderImageReceipt instance;
    return instance;
}

Json RenderImageReceipt::orderToPrintMap(const NotiOrderOneItem &line)
{
    Json entry = Json::object();
    entry["name"] = sstr(line.name);
    entry["qty"] = sstr(line.qty);
    entry["note"] = sstr(line.remark);
    Json map = Json::object();
    map["sender"] = sstr(line.sender);
    map["timestamp"] = sstr(line.createdAt);
    map["message"] = Json::array({entry});
    map["read"] = false;
    map["sms"] = "";
    // The key is added only when needed; drawTicket treats its absence as an ordinary ticket.
    if (line.mayRepeat)
        map["repeat"] = true;
    return map;
}

QString RenderImageReceipt::repeatMark(const QString &language)
{
    // Printed, not shown on screen: the ticket's own language, Lao unless it says otherwise.
    if (language == QLatin1String("th"))
        return QStringLiteral("อาจพิมพ์ซ้ำ");
    if (language == QLatin1String("en"))
        return QStringLiteral("MAY BE A REPEAT");
    return QStringLiteral("ອາດພິມຊ້ຳ");
}

QImage RenderImageReceipt::drawTicket(const Json &map, int width)
{
    const int right = width - kMargin;
    const QFont title = ticketFont(36, true);
    const QFont body = ticketFont(26, false);
    const QFont small = ticketFont(22, false);
    const int wrap = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

    QList<Piece> pieces;
    QList<int> rules; // y of each full-width rule
    auto measure = [](const QFont &font, int maxWidth, const QString &text, int flags) {
        return QFontMetrics(font).boundingRect(QRect(0, 0, maxWidth, kMaxHeight), flags, text);
    };
    // Queues one piece and returns its measured height, which the caller uses to move y down.
    // Nothing is painted here.
    auto place
        = [&](const QFont &font, int x, int y, int maxWidth, const QString &text, int flags) {
              const QRect r = measure(font, maxWidth, text, flags);
              pieces.append({QRect(x, y, maxWidth, r.height()), text, font, flags});
              return r.height();
          };

    int y = kMargin;
    // A ticket printed again for a line that was printing when the till stopped: the kitchen
    // may hold the first one, so it is told before anything else, in a heavy frame.
    const Json *repeat = jsonField(map, "repeat");
    QRect repeatBand;
    // The type is checked before get<bool>(), so a "repeat" that is not a boolean gives no band.
    if (repeat && repeat->is_boolean() && repeat->get<bool>()) {
        const QString mark = QStringLiteral("*** ")
            + repeatMark(readText(map, "lang", QStringLiteral("lo"))) + QStringLiteral(" ***");
        const int h = place(title, kMargin, y + 6, width - 2 * kMargin, mark,
                            Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
        // The band starts 6 above the text and ends 6 below it. With y 16 and h 40 it covers 52
        // dots from 16, and the next text starts at 82, leaving a gap of 14.
        repeatBand = QRect(0, y, width, h + 12);
        y = int(std::floor(y + h + 12 + 14));
    }
    const QString titleText = QStringLiteral("ເບີໂຕະ:") + readText(map, "sender");
    y = int(std::floor(y + place(title, kMargin, y, width - 32, titleText, wrap) + 10));

    // 102 is both margins (32) plus the 70-dot quantity column. At width 384 the names run from 16
    // to 298, exactly where the quantities begin.
    const int headingHeight = place(body, kMargin, y, width - 102, QStringLiteral("ລາຍການ"), wrap);
    place(body, right - 70, y, 70, QStringLiteral("ຈນ"), Qt::AlignRight | Qt::AlignTop);
    y = int(std::floor(y + headingHeight + 10));
    rules.append(y);
    y += 16;

    const Json *entries = jsonField(map, "message");
    // A missing or non-array "message" leaves the item rows out; heading, rules and date are still
    // drawn.
    if (entries && entries->is_array()) {
        for (const Json &entry : *entries) {
            QString text = readText(entry, "name");
            const QString note = readText(entry, "note");
            // The note joins the name in one piece, so the row height covers both.
            if (!note.isEmpty())
                text += QStringLiteral("\n  - ") + note;
            const QString qty = readText(entry, "qty", QStringLiteral("1"));
            const int h = place(body, kMargin, y, width - 102, text, wrap);
            place(body, right - 70, y, 70, qty, Qt::AlignRight | Qt::AlignTop);
            y = int(std::floor(y + h + 10));
        }
    }
    y += 6;
    rules.append(y);
    y += 16;

    // The ticket map carries the line's time as "timestamp", so a ticket shows the moment
    // it is printed.
    const QString when
        = readText(map, "createdAt", QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    y = int(std::floor(
        y + place(small, kMargin, y, width - 32, QStringLiteral("Date: ") + ticketDate(when), wrap)
        + 10));

    // y already includes the gap after the last text. A layout taller than the maximum is cut off
    // at the bottom.
    const int height = std::clamp(y, kMinHeight, kMaxHeight);
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the white fill must come before any drawing.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    for (const Piece &piece : std::as_const(pieces)) {
        p.setFont(piece.font);
        // Twice over for a darker print on thermal paper.
        p.drawText(piece.box, piece.flags, piece.text);
        p.drawText(piece.box, piece.flags, piece.text);
    }
    p.setPen(QPen(Qt::black, 2));
    for (const int ruleY : std::as_const(rules))
        p.drawLine(kMargin, ruleY, right, ruleY);
    if (!repeatBand.isNull()) {
        p.setPen(QPen(Qt::black, 5));
        p.drawRect(repeatBand.adjusted(kMargin / 2, 0, -kMargin / 2, 0));
    }
    return image;
}

QImage RenderImageReceipt::threshold(const QImage &source)
{
    // RGB32 stores one QRgb per pixel, which the scan line cast below relies on.
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = row[x];
            const int lum
                = int(std::lround(0.299 * qRed(px) + 0.587 * qGreen(px) + 0.114 * qBlue(px)));
            // Grey 200 turns black and grey 201 white. Pure red has luminance 76 and prints black.
            row[x] = lum < 201 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return image;
}

QCoro::Task<QImage> RenderImageReceipt::renderReceiptImage(Json map, int width)
{
    const QImage drawn = drawTicket(map, width);
    // Kept in named variables: GCC 12 destroys a temporary of a co_await inside co_return
    // twice.
    QFuture<QImage> worker = QtConcurrent::run([drawn] { return threshold(drawn); });
    QImage result = co_await worker;
    co_return result;
}
