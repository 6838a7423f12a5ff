/*
 * Checks the kitchen ticket step by step: orderToPrintMap() turns a line into JSON, drawTicket()
 * paints that map at a width in dots, and threshold() reduces the picture to pure black and white.
 * renderReceiptImage() is the awaitable way from map to finished picture. The tests compare
 * tickets with one another, by height, by inked rows or pixel by pixel, so they need no stored
 * reference picture. No printer takes part, and some tickets are saved as PNG files under the
 * working directory.
 */
#include "printing/renderimagereceipt.h"

#include <QCoroTask>
#include <QDir>
#include <QGuiApplication>
#include <QTest>

namespace {

NotiOrderOneItem kitchenLine(const QString &remark)
{
    NotiOrderOneItem l;
    l.ids = QStringLiteral("T1_1717243200000123");
    l.sender = QStringLiteral("T1");
    l.createdAt = QStringLiteral("2024-06-01T12:00:00.000");
    l.name = QStringLiteral("ເຂົ້າຜັດໝູ ໃສ່ໄຂ່");
    l.qty = QStringLiteral("2");
    l.remark = remark;
    l.printer = QStringLiteral("Kitchen");
    return l;
}

// pixel() returns the alpha value too and qRgb() sets it to opaque, so a transparent pixel fails
// this check as a grey one does.
bool onlyBlackAndWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p != qRgb(0, 0, 0) && p != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

// Counts rows with at least one black pixel, not the pixels: the inner loop stops at the first
// hit, so a rule two dots high adds 2 whatever its width.
int blackRows(const QImage &image)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(0, 0, 0)) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

} // namespace

class TestTicket : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ticketMap()
    {
        const Json map
            = RenderImageReceipt::orderToPrintMap(kitchenLine(QStringLiteral("no chili")));
        // The dumped text is compared, so the order of the keys matters as well as their values.
        // The remark appears as note, and qty stays a string.
        QCOMPARE(qstr(map.dump()),
                 QStringLiteral(R"({"sender":"T1","timestamp":"2024-06-01T12:00:00.000",)"
                                R"("message":[{"name":"ເຂົ້າຜັດໝູ ໃສ່ໄຂ່","qty":"2","note":"no chili"}],)"
                                R"("read":false,"sms":""})"));
    }

    void ticketShapes_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("58 mm") << 384;
        QTest::newRow("80 mm") << 576;
    }
    void ticketShapes()
    {
        QFETCH(int, width);
        const QImage plain = QCoro::waitFor(RenderImageReceipt::I().renderReceiptImage(
            RenderImageReceipt::orderToPrintMap(kitchenLine(QString())), width));
        const QImage noted = QCoro::waitFor(RenderImageReceipt::I().renderReceiptImage(
            RenderImageReceipt::orderToPrintMap(kitchenLine(QStringLiteral("ບໍ່ໃສ່ຜັກ"))), width));
        // A map with only a sender, without items or timestamp, must still give a ticket: shorter
        // than one with an item, but not blank.
        Json empty = Json::object();
        empty["sender"] = "T9";
        const QImage none
            = QCoro::waitFor(RenderImageReceipt::I().renderReceiptImage(empty, width));

        QCOMPARE(plain.width(), width);
        QVERIFY(onlyBlackAndWhite(plain));
        QVERIFY(noted.height() > plain.height()); // the note is a line of its own
        QVERIFY(none.height() >= 48);
        QVERIFY(none.height() < plain.height());
        QVERIFY(blackRows(none) > 20); // title, headings, both rules and the date
        QVERIFY(blackRows(noted) > blackRows(plain));

        // For a person to look at.
        const QString dir = QDir::current().filePath(QStringLiteral("tickets"));
        QDir().mkpath(dir);
        noted.save(dir + QStringLiteral("/ticket-%1.png").arg(width));
    }

    // A ticket that may be a repeat says so at its top, in the ticket's language, above the
    // ticket it would otherwise be; a ticket never sent before has no mark.
    void repeatMarkAtTheTop()
    {
        NotiOrderOneItem line = kitchenLine(QString());
        const QImage plain = RenderImageReceipt::threshold(
            RenderImageReceipt::drawTicket(RenderImageReceipt::orderToPrintMap(line), 576));
        // For a first print the key is left out altogether, not written as false.
        QVERIFY(!RenderImageReceipt::orderToPrintMap(line).contains("repeat"));
        line.mayRepeat = true;
        const Json map = RenderImageReceipt::orderToPrintMap(line);
        QCOMPARE(map.value("repeat", false), true);
        const QImage marked
            = RenderImageReceipt::threshold(RenderImageReceipt::drawTicket(map, 576));
        // The mark only adds rows at the top, so the difference in height is the height of its
        // band. With a plain ticket of 300 rows and a marked one of 360, the band is 60 and row 76
        // of the marked ticket must equal row 16 of the plain one.
        const int band = marked.height() - plain.height();
        QVERIFY2(band > 30, qPrintable(QString::number(band)));
        // Below the mark (from the plain ticket's first line on) it is the same ticket.
        const int top = 16; // the ticket's margin, where the mark's frame ends
        // The last 40 rows are left out because the print time stands there and the two tickets
        // are drawn at different moments.
        QCOMPARE(marked.copy(0, band + top, 576, plain.height() - 40 - top),
                 plain.copy(0, top, 576, plain.height() - 40 - top));
        QVERIFY(blackRows(marked.copy(0, 0, 576, band)) > 20);
        QCOMPARE(RenderImageReceipt::repeatMark(QStringLiteral("lo")), QStringLiteral("ອາດພິມຊ້ຳ"));
        QCOMPARE(RenderImageReceipt::repeatMark(QStringLiteral("th")), QStringLiteral("อาจพิมพ์ซ้ำ"));
        QCOMPARE(RenderImageReceipt::repeatMark(QStringLiteral("en")),
                 QStringLiteral("MAY BE A REPEAT"));
        // The Thai mark is drawn too (a ticket map may name its language).
        Json thai = map;
        thai["lang"] = "th";
        QVERIFY(RenderImageReceipt::threshold(RenderImageReceipt::drawTicket(thai, 576)) != marked);

        const QString dir = QDir::current().filePath(QStringLiteral("tickets"));
        QDir().mkpath(dir);
        marked.save(dir + QStringLiteral("/ticket-repeat-576.png"));
    }

    void thresholdAt201()
    {
        // One pixel on each side of the limit: 200 turns black and 201 is the first value to stay
        // white. The red pixel shows that colours are judged by weighted brightness: 0.299 × 255
        // is about 76, well below 201, so it prints black although its red channel is full.
        QImage grey(3, 1, QImage::Format_RGB32);
        grey.setPixel(0, 0, qRgb(200, 200, 200));
        grey.setPixel(1, 0, qRgb(201, 201, 201));
        grey.setPixel(2, 0, qRgb(255, 0, 0)); // luminance 76
        const QImage bw = RenderImageReceipt::threshold(grey);
        QCOMPARE(bw.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(bw.pixel(1, 0), qRgb(255, 255, 255));
        QCOMPARE(bw.pixel(2, 0), qRgb(0, 0, 0));
    }
};

QTEST_MAIN(TestTicket)
#include "tst_ticket.moc"
