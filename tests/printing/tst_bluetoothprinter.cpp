/*
 * Runs the Bluetooth printing path end to end against virtual printer processes and checks the
 * paper, the log and the till's state. A case starts its simulators, gives the process-wide
 * BluetoothPrinter a fresh loopback radio, and routes Bluetooth addresses to the simulators'
 * ports. It then prints through the kitchen worker, the receipt queue or the printer itself. A
 * simulator writes a job only when its connection closes, so a case calls disconnectAll() before
 * it reads jobs back. The cases share that one printer object and the captured log, so they depend
 * on the log being cleared between them.
 */
#include "bluetoothloopback.h"
#include "escpossim.h"
#include "printers/printerdevicesheetcontroller.h"
#include "printing/bluetoothprinter.h"
#include "printing/printjobdomain.h"
#include "printing/printworker.h"
#include "printing/renderimagereceipt.h"
#include "signedintill.h"
#include "storage/securestore.h"
#include "storage/storekeys.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <memory>
#include <string>

namespace {

// These addresses are only keys for the loopback radio: a device answers on one once a case has
// routed it to a port. kFront also serves as the kitchen's device in some cases.
const QString kFront = QStringLiteral("66:22:B1:3C:04:5E");
const QString kBar = QStringLiteral("66:22:B1:3C:09:A1");

// Holds the message text of the current case only, one entry per message. A plain contains() on it
// therefore needs the whole line to match, while filter() accepts a part of it.
QStringList g_log;
QtMessageHandler g_previous = nullptr;
// Stores the bare text, without type or source position, then passes the message on so that the
// handler installed before still reports it.
void keepLog(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_log << text;
    if (g_previous)
        g_previous(type, context, text);
}

// Yields a port that nobody listens on. Port 0 lets the system choose a free one, and the probe's
// destructor closes the listener on return, so a device routed there refuses the connection.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The process's Bluetooth printer on a loopback radio of its own; the radio stays the
// printer's, the pointer is for routing devices and injecting faults.
LoopbackBluetoothTransport *loopbackRadio()
{
    // The raw pointer is taken before ownership moves into the printer. It is usable only while
    // the printer keeps this radio, so it must not be used after the next call replaces it.
    auto *radio = new LoopbackBluetoothTransport;
    BluetoothPrinter::I().setTransport(std::unique_ptr<BluetoothTransport>(radio));
    return radio;
}

// Builds a printer that takes both receipts and kitchen lines; a case that needs a single role
// switches the other off. The port stays unset because a Bluetooth device is found by address
// alone, and the Ethernet case fills it in itself.
PrinterConfig printerConfig(const QString &name, const QString &model, const QString &address,
                            const QString &paperWidth = QStringLiteral("80 mm"))
{
    PrinterConfig c;
    c.id = QStringLiteral("pc_") + name;
    c.name = name;
    c.model = model;
    // For the model "Bluetooth" this field carries the device's Bluetooth address, for "Ethernet"
    // the IP address.
    c.ipAddress = address;
    c.paperWidth = paperWidth;
    c.printReceipts = true;
    c.printkitchen = true;
    return c;
}

// The line names its printer by the configuration's name, not its id: "Kitchen" here, not
// "pc_Kitchen".
NotiOrderOneItem kitchenLine(const QString &ids, const QString &printer)
{
    NotiOrderOneItem l;
    l.ids = ids;
    l.toUser = QStringLiteral("store1");
    l.sender = QStringLiteral("T7");
    l.createdAt = QStringLiteral("2026-12-15T19:30:00.000");
    l.item = QStringLiteral("SKU9");
    // The id becomes part of the drawn text, so the tickets of k1 and k2 differ as images and a
    // comparison can tell them apart.
    l.name = QStringLiteral("ລາບໄກ່ ") + ids;
    l.qty = QStringLiteral("2");
    l.remark = QStringLiteral("ບໍ່ເຜັດ");
    l.printer = printer;
    return l;
}

// The number of product lines steers the page count: the cases below rely on 3 lines filling one
// page and 31 lines filling three. The total is summed per line, so 3 lines give 3 * 30000 =
// 90000.
ReceiptSaleModel receipt(int lines)
{
    ReceiptSaleModel r;
    r.docno = QStringLiteral("RUK-2026-12-15-0042");
    r.docdate = QDateTime(QDate(2026, 12, 15), QTime(19, 42));
    r.cashtype = QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ");
    r.pay = 500000;
    for (int i = 0; i < lines; ++i) {
        ProductModelSale p;
        p.name = QStringLiteral("ເຝີ %1").arg(i + 1);
        p.qty = 1;
        p.price = 30000;
        p.total = 30000;
        r.total += p.total;
        r.products.append(p);
    }
    return r;
}

// Renders the receipt through the same domain call that makes printable pages, one byte array per
// page, laid out for the given printer.
QList<QByteArray> receiptPages(const PrinterConfig &printer, int lines)
{
    UserModels shop;
    shop.lastname = QStringLiteral("ຮ້ານ ຣຸກວາດ");
    return PrintJobDomain::I().renturnImage({}, false, {receipt(lines)}, QStringLiteral("receipt"),
                                            {printer}, shop);
}

// The commands of the virtual printer's jobs that shape the paper, in order: "ESC @",
// "GS v 0 <width in dots>", "ESC d <n>", "GS V" and "ESC p".
QStringList paperCommands(const EscPosSim &sim, int job)
{
    // The image width is logged in bytes of eight dots, so 64 bytes become "GS v 0 512" and 48
    // become "GS v 0 384". Commands of any other kind are left out, so they cannot upset a
    // comparison. The job must already be written, which is why callers wait for it first.
    QStringList out;
    const auto log = sim.jobLog(job);
    for (const auto &c : log["commands"]) {
        const QString cmd = QString::fromStdString(c["cmd"].get<std::string>());
        if (cmd == QLatin1String("GS v 0"))
            out << QStringLiteral("GS v 0 %1").arg(c["widthBytes"].get<int>() * 8);
        else if (cmd == QLatin1String("ESC d"))
            out << QStringLiteral("ESC d %1").arg(c["n"].get<int>());
        else if (cmd == QLatin1String("ESC @") || cmd == QLatin1String("GS V")
                 || cmd == QLatin1String("ESC p"))
            out << cmd;
    }
    return out;
}

// The expected counterpart of paperCommands() for a receipt. Two pages at 384 dots give ESC @, GS
// v 0 384, ESC d 2, the same three again, and then a single GS V.
QStringList receiptCommands(int pages, int dots)
{
    QStringList out;
    for (int i = 0; i < pages; ++i)
        out << QStringLiteral("ESC @") << QStringLiteral("GS v 0 %1").arg(dots)
            << QStringLiteral("ESC d 2");
    out << QStringLiteral("GS V");
    return out;
}

} // namespace

// Qt Test runs each private slot as a case, once per row when a slot of the same name ending in
// _data supplies rows. Every case on the shared printer installs its own radio first, so no route
// or injected fault carries over from the case before.
class TestBluetoothPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first case. The C locale keeps formatted numbers and dates the same on
    // every machine, and test mode points the standard paths away from the user's real data, so
    // both have to be set before a till is created.
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        QStandardPaths::setTestModeEnabled(true);
        g_previous = qInstallMessageHandler(keepLog);
    }
    // Runs before every case and every data row, which lets checks such as "exactly one such log
    // line" count only the current row.
    void init() { g_log.clear(); }
    void cleanupTestCase() { BluetoothPrinter::I().setTransport(nullptr); }

    // A kitchen ticket through the print worker reaches the paper as drawn, at the printer's
    // dot width, with one cut; the connection stays open for the next job.
    void kitchenTicketOnPaper_data()
    {
        QTest::addColumn<QString>("paperWidth");
        QTest::addColumn<int>("paperDots"); // the printer's own head
        QTest::addColumn<int>("dots"); // what the driver sends
        QTest::newRow("58 mm") << QStringLiteral("58 mm") << 384 << 384;
        // Here the head is wider than the image by 576 - 512 = 64 dots, which leaves a strip on
        // the right that the case checks separately.
        QTest::newRow("80 mm") << QStringLiteral("80 mm") << 576 << 512;
    }
    void kitchenTicketOnPaper()
    {
        QFETCH(QString, paperWidth);
        QFETCH(int, paperDots);
        QFETCH(int, dots);
        SignedInTill till;
        EscPosSim sim({QStringLiteral("--width"), QString::number(paperDots)});
        LoopbackBluetoothTransport *radio = loopbackRadio();
        radio->route({QStringLiteral("Kitchen printer"), kFront, true}, sim.port());
        const PrinterConfig kitchen = printerConfig(
            QStringLiteral("Kitchen"), QStringLiteral("Bluetooth"), kFront, paperWidth);
        // The printer has to be known to the till before the worker runs, since the line queued
        // below refers to it by name only.
        till.logic().add(addPrinterEvent{QStringLiteral("load"), {kitchen}});
        // What the main screen does at start: the driver takes the device and connects.
        QVERIFY(syncAwait(PrintWorker::driverFor(QStringLiteral("Bluetooth"))->init(kitchen)));

        PrintWorker worker(till.online(), till.logic());
        worker.start();
        // The line is stored first and then announced by the event that puts it in the worker's
        // queue. The worker takes it out of that queue once it is printed, so an empty queue marks
        // the end of the job.
        const NotiOrderOneItem line = kitchenLine(QStringLiteral("bt1"), kitchen.name);
        QVERIFY(syncAwait(till.session().kitchenLines().insertOrders(line)) > 0);
        till.online().add(eventOrderMsg{QStringLiteral("add"), {line}, {}});
        QTRY_VERIFY(till.online().state().orderoflineitem.isEmpty());
        // The driver's init already connected, so a count of one proves that the worker printed
        // over that open connection instead of making another.
        QCOMPARE(radio->connects(), 1);
        radio->disconnectAll(); // the printer ends the job when the connection closes
        QVERIFY(sim.waitForJob(1));
        QCOMPARE(sim.jobCount(), 1);

        // A kitchen ticket is one image followed directly by the cut, without the "ESC d 2" feed
        // that ends each receipt page.
        QCOMPARE(paperCommands(sim, 1),
                 (QStringList{QStringLiteral("ESC @"), QStringLiteral("GS v 0 %1").arg(dots),
                              QStringLiteral("GS V")}));
        QCOMPARE(sim.jobLog(1)["cuts"].get<int>(), 1);
        const QImage printed = sim.jobImage(1).convertToFormat(QImage::Format_RGB32);
        // Draws the same line again at the driver's width and reduces it with the same threshold,
        // so the comparison is exact, dot for dot, and needs no tolerance.
        const QImage expected = RenderImageReceipt::threshold(
            RenderImageReceipt::drawTicket(RenderImageReceipt::orderToPrintMap(line), dots));
        QCOMPARE(printed.width(), paperDots);
        const int compared = expected.height() - 40; // above the time line
        // Only the image's own columns are compared, counted from the left edge. Both sides are
        // brought to RGB32 because QCOMPARE treats images of different formats as different.
        QCOMPARE(printed.copy(0, 0, dots, compared),
                 expected.copy(0, 0, dots, compared).convertToFormat(QImage::Format_RGB32));
        // On the 58 mm row both widths are 384 and there is no strip to check. On the 80 mm row
        // the 64 columns from 512 onwards must be white over the full height, which shows the
        // image is neither stretched nor centred.
        if (paperDots > dots) {
            QImage blank(paperDots - dots, printed.height(), QImage::Format_RGB32);
            blank.fill(Qt::white);
            QCOMPARE(printed.copy(dots, 0, paperDots - dots, printed.height()), blank);
        }
    }

    // Receipt pages from the receipt printing: each page on its own (initialise, image,
    // 2 lines), scaled to the paper, and one cut after the last page only.
    void receiptCutsAfterTheLastPage_data()
    {
        QTest::addColumn<QString>("paperWidth");
        QTest::addColumn<int>("dots");
        QTest::newRow("58 mm") << QStringLiteral("58 mm") << 384;
        QTest::newRow("80 mm") << QStringLiteral("80 mm") << 512;
    }
    void receiptCutsAfterTheLastPage()
    {
        QFETCH(QString, paperWidth);
        QFETCH(int, dots);
        SignedInTill till;
        // The head is as wide as the image on both rows here, so this case is about commands and
        // page order, not about margins.
        EscPosSim sim({QStringLiteral("--width"), QString::number(dots)});
        LoopbackBluetoothTransport *radio = loopbackRadio();
        radio->route({QStringLiteral("Front printer"), kFront, true}, sim.port());
        // A receipt printer that was not readied at start: the driver takes its device.
        BluetoothPrinter::I().init(QString(), paperWidth);
        // The address carries a blank on each side, yet the pages must still reach the device that
        // is routed without them.
        const PrinterConfig front
            = printerConfig(QStringLiteral("Front"), QStringLiteral("Bluetooth"),
                            QStringLiteral(" ") + kFront + QStringLiteral(" "), paperWidth);
        // Thirty-one product lines spill over to a third page, which gives the case two page
        // breaks where a wrong cut could appear.
        const QList<QByteArray> pages = receiptPages(front, 31);
        QCOMPARE(pages.size(), 3);
        QVERIFY(syncAwait(PrintJobDomain::I().enqueuePrint(pages, {front})).printed);
        radio->disconnectAll();
        QVERIFY(sim.waitForJob(1));
        QCOMPARE(sim.jobCount(), 1);
        QCOMPARE(paperCommands(sim, 1), receiptCommands(3, dots));
        QCOMPARE(sim.jobLog(1)["cuts"].get<int>(), 1);
        // The log counts pages from 0. One match per page with attempt=1 means no page needed a
        // second write, so none can have been printed twice.
        for (int page = 0; page < 3; ++page)
            QCOMPARE(
                g_log
                    .filter(
                        QStringLiteral("[Printlog] [BT] page=%1 write attempt=1 ok=true").arg(page))
                    .size(),
                1);
    }

    // A connection that breaks while a page goes out: the page is written again on a new
    // connection, and every page reaches the paper exactly once, the cut after the last.
    void brokenWriteIsRetried_data()
    {
        // failingWrite counts pages from 1: the row "second of three" breaks the connection while
        // page 2 goes out.
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("failingWrite");
        QTest::newRow("the only page") << 1 << 1;
        QTest::newRow("second of three") << 3 << 2;
        QTest::newRow("last of three") << 3 << 3;
    }
    void brokenWriteIsRetried()
    {
        QFETCH(int, pageCount);
        QFETCH(int, failingWrite);
        EscPosSim sim({QStringLiteral("--width"), QStringLiteral("512")});
        LoopbackBluetoothTransport *radio = loopbackRadio();
        radio->route({QStringLiteral("Front printer"), kFront, true}, sim.port());
        BluetoothPrinter &printer = BluetoothPrinter::I();
        printer.init(kFront, QStringLiteral("80 mm"));
        // Two writes go out before the first page, so the page number is shifted by two: to break
        // page 2, the radio has to fail write 4.
        radio->failWrite(failingWrite + 2); // after the status requests before the pages
        // Picks the number of product lines that yields the wanted page count: 3 lines for one
        // page, 31 for three. The check below stops the case if the layout ever changes that.
        const QList<QByteArray> pages = receiptPages(
            printerConfig(QStringLiteral("Front"), QStringLiteral("Bluetooth"), kFront),
            pageCount == 1 ? 3 : 31);
        QCOMPARE(pages.size(), pageCount);
        // Calls the printer directly rather than through the receipt queue, so a repeated page can
        // only come from the printer's own retry.
        QVERIFY(syncAwait(printer.printReceiptPng(pages)));
        radio->disconnectAll();

        // Converts to the log's count from 0, so failing page 2 appears as page=1.
        const int page = failingWrite - 1;
        QCOMPARE(g_log
                     .filter(QStringLiteral("[Printlog] [BT] page=%1 write error attempt=1: %2")
                                 .arg(page)
                                 .arg(QStringLiteral("the connection to the printer was lost")))
                     .size(),
                 1);
        QCOMPARE(
            g_log
                .filter(QStringLiteral("[Printlog] [BT] page=%1 write attempt=2 ok=true").arg(page))
                .size(),
            1);
        // One connection from before the break and one for the retry; the pages after the broken
        // one stay on the second connection.
        QCOMPARE(radio->connects(), 2);
        // The pages before the break went out on the first connection, the rest on the second.
        const int jobs = failingWrite > 1 ? 2 : 1;
        // When the first page breaks, the first connection has carried no page and leaves no job,
        // so only one is expected.
        QVERIFY(sim.waitForJob(jobs));
        // Leaves time for an unexpected extra job to be written; without the pause the count could
        // pass too early.
        QTest::qWait(200);
        QCOMPARE(sim.jobCount(), jobs);
        // Joins the jobs in order and compares them with an unbroken print. For "second of three",
        // job 1 holds the first page and job 2 the other two and the cut. A lost or doubled page,
        // or a cut at the break, would change the joined list.
        QStringList all;
        for (int job = 1; job <= jobs; ++job)
            all += paperCommands(sim, job);
        QCOMPARE(all, receiptCommands(pageCount, 512));
    }

    // A device that refuses: its line fails with the reason in the log and in the printer
    // warning, and the worker goes on printing another printer's lines.
    void refusedDeviceFailsOnlyItsLine()
    {
        SignedInTill till;
        EscPosSim kitchen;
        LoopbackBluetoothTransport *radio = loopbackRadio();
        // Nothing listens on this port, so each connection to the bar's device is refused at once.
        radio->route({QStringLiteral("Bar printer"), kBar, true}, freePort());
        PrinterConfig lan = printerConfig(QStringLiteral("Kitchen"), QStringLiteral("Ethernet"),
                                          QStringLiteral("127.0.0.1"));
        // The Ethernet printer is reached directly at the simulator's port and does not pass
        // through the radio.
        lan.port = kitchen.port();
        const PrinterConfig bar
            = printerConfig(QStringLiteral("Bar"), QStringLiteral("Bluetooth"), kBar);
        till.logic().add(addPrinterEvent{QStringLiteral("load"), {bar, lan}});
        BluetoothPrinter::I().init(kBar, QStringLiteral("80 mm"));
        // Held by pointer so that the worker can be stopped in the middle of the case, before the
        // last check.
        auto worker = std::make_unique<PrintWorker>(till.online(), till.logic());
        worker->start();
        // Stores the line and then hands it to the worker, in the same order as in the ticket
        // case.
        const auto queue = [&](const NotiOrderOneItem &line) {
            QVERIFY(syncAwait(till.session().kitchenLines().insertOrders(line)) > 0);
            till.online().add(eventOrderMsg{QStringLiteral("add"), {line}, {}});
        };
        // Tells whether a line still waits in the till's queue; a printed line leaves it, a failed
        // one stays.
        const auto queued = [&](const QString &ids) {
            for (const NotiOrderOneItem &l : till.online().state().orderoflineitem) {
                if (l.ids == ids)
                    return true;
            }
            return false;
        };
        // The failing line goes in first, so the kitchen's line has to get past it.
        queue(kitchenLine(QStringLiteral("b1"), QStringLiteral("Bar")));
        queue(kitchenLine(QStringLiteral("k1"), QStringLiteral("Kitchen")));
        QTRY_VERIFY_WITH_TIMEOUT(till.online().state().failIds.contains(QStringLiteral("b1")),
                                 20000);
        // The driver's own error text is the reference: the same words must reach the till's last
        // error, the warning filed under the printer's name, and the log.
        const QString reason = PrintWorker::driverFor(QStringLiteral("Bluetooth"))->lastError(bar);
        QVERIFY2(reason.contains(QLatin1String("refused"), Qt::CaseInsensitive),
                 qPrintable(reason));
        QCOMPARE(till.online().state().lastErrorReason, reason);
        QCOMPARE(till.online().state().printerFaults.value(QStringLiteral("Bar")), reason);
        QVERIFY(till.online().state().iscnprinter);
        QVERIFY(g_log.contains(QStringLiteral("[Printlog] Bluetooth printing...")));
        QVERIFY(g_log.contains(QStringLiteral("[Printlog] connect attempt 1 error: ") + reason));
        QVERIFY(
            g_log.contains(QStringLiteral("[Printlog] ENTER connect lock mac=\"%1\"").arg(kBar)));

        QVERIFY(kitchen.waitForJob(1, 15000));
        QTRY_VERIFY(!queued(QStringLiteral("k1")));
        // Queued after the bar has already failed, so its ticket proves that the worker is still
        // running and not just finishing earlier work.
        queue(kitchenLine(QStringLiteral("k2"), QStringLiteral("Kitchen")));
        QVERIFY(kitchen.waitForJob(2, 15000));
        QTRY_VERIFY(!queued(QStringLiteral("k2")));
        QVERIFY(queued(QStringLiteral("b1"))); // kept for the device's return
        // Of the three stored lines only b1 is left: the two printed ones are gone from storage as
        // well as from the queue.
        QCOMPARE(till.session().kitchenLines().getOldestAll().size(), 1);
        // The worker stops; a job queued behind its last attempt ends after it, so the radio
        // is free when the next case replaces it.
        worker.reset();
        QVERIFY(!syncAwait(receiptDriverFor(QStringLiteral("Bluetooth"))->printPages({}, bar)));
    }

    // The cash drawer of a Bluetooth receipt printer gets the pulse on pin 2; a device that
    // cannot be reached gets nothing and the request says so.
    void drawerPulse_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("reachable") << true;
        QTest::newRow("refuses") << false;
    }
    void drawerPulse()
    {
        QFETCH(bool, reachable);
        SignedInTill till;
        EscPosSim sim;
        LoopbackBluetoothTransport *radio = loopbackRadio();
        // The simulator runs on both rows. On the refusing row the device points elsewhere, so any
        // byte that reaches the simulator would be a mistake.
        radio->route({QStringLiteral("Front printer"), kFront, true},
                     reachable ? sim.port() : freePort());
        BluetoothPrinter::I().init(kFront, QStringLiteral("80 mm"));
        const PrinterConfig front
            = printerConfig(QStringLiteral("Front"), QStringLiteral("Bluetooth"), kFront);
        QCOMPARE(syncAwait(PrintJobDomain::I().enqueueOpenDrawerPrint({front})), reachable);
        radio->disconnectAll();
        if (!reachable) {
            QVERIFY(g_log.contains(QStringLiteral("⚠️ Bluetooth printer is not connected.")));
            // Nothing is expected here, so there is no event to wait for; the pause gives a stray
            // job time to appear before the count.
            QTest::qWait(300);
            QCOMPARE(sim.jobCount(), 0);
            return;
        }
        QVERIFY(g_log.contains(QStringLiteral("🧾 openCashDrawer result: true")));
        QVERIFY(sim.waitForJob(1));
        const auto log = sim.jobLog(1);
        // The pulse is sent alone, with no initialise, feed or cut around it.
        QCOMPARE(paperCommands(sim, 1), QStringList{QStringLiteral("ESC p")});
        QCOMPARE(log["drawerPulses"].size(), size_t(1));
        QCOMPARE(log["drawerPulses"][0]["pin"].get<int>(), 0x30);
        QCOMPARE(log["drawerPulses"][0]["on"].get<int>(), 0x33);
        QCOMPARE(log["drawerPulses"][0]["off"].get<int>(), 0x30);
        // The two bytes of "ESC p" and its three arguments, pin, on and off time, make 2 + 3 = 5,
        // so nothing else went over the connection.
        QCOMPARE(log["bytes"].get<int>(), 5);
    }

    // Two kitchen printers and a receipt printer, each its own Bluetooth device: every line
    // reaches the device of the printer it names at that printer's paper width, the receipt
    // the receipt printer's, and the setup sheet trying a device on "58 mm" changes no one's
    // width.
    void eachPrinterPrintsOnItsOwnDevice()
    {
        const QString kRcpt = QStringLiteral("66:22:B1:3C:0F:77");
        SignedInTill till;
        EscPosSim kitchenSim({QStringLiteral("--width"), QStringLiteral("384")});
        EscPosSim barSim({QStringLiteral("--width"), QStringLiteral("576")});
        EscPosSim frontSim({QStringLiteral("--width"), QStringLiteral("576")});
        LoopbackBluetoothTransport *radio = loopbackRadio();
        radio->route({QStringLiteral("Kitchen printer"), kFront, true}, kitchenSim.port());
        radio->route({QStringLiteral("Bar printer"), kBar, true}, barSim.port());
        radio->route({QStringLiteral("Front printer"), kRcpt, true}, frontSim.port());
        PrinterConfig kitchen
            = printerConfig(QStringLiteral("Kitchen"), QStringLiteral("Bluetooth"), kFront,
                            QStringLiteral("58 mm"));
        // Only "Front" is left as a receipt printer and it takes no kitchen lines. The receipt is
        // offered to all three printers below, so these flags decide where it goes.
        kitchen.printReceipts = false;
        PrinterConfig bar = printerConfig(QStringLiteral("Bar"), QStringLiteral("Bluetooth"), kBar);
        bar.printReceipts = false;
        PrinterConfig front
            = printerConfig(QStringLiteral("Front"), QStringLiteral("Bluetooth"), kRcpt);
        front.printkitchen = false;
        till.logic().add(addPrinterEvent{QStringLiteral("load"), {kitchen, bar, front}});
        // The sheet tried the bar's device on 58 mm paper, as it does when a device is chosen.
        BluetoothPrinter::I().init(kBar, QStringLiteral("58 mm"));
        // Leaves the shared printer connected to the bar's device with 58 mm set. The bar's ticket
        // must still come out at 512 dots, from its own configuration, and not at 384.
        QVERIFY(syncAwait(BluetoothPrinter::I().connect()));

        PrintWorker worker(till.online(), till.logic());
        worker.start();
        // The bar's line stands between two kitchen lines, so the worker has to change device and
        // paper width and then change back.
        const QList<NotiOrderOneItem> lines{kitchenLine(QStringLiteral("k1"), kitchen.name),
                                            kitchenLine(QStringLiteral("b1"), bar.name),
                                            kitchenLine(QStringLiteral("k2"), kitchen.name)};
        for (const NotiOrderOneItem &line : lines)
            QVERIFY(syncAwait(till.session().kitchenLines().insertOrders(line)) > 0);
        till.online().add(eventOrderMsg{QStringLiteral("add"), lines, {}});
        // The receipt is requested without waiting for the kitchen lines, so both kinds of job
        // compete for the one printer object.
        const QList<QByteArray> pages = receiptPages(front, 3);
        const PrintOutcome receipt
            = syncAwait(PrintJobDomain::I().enqueuePrint(pages, {kitchen, bar, front}));
        QVERIFY(receipt.printed);
        QCOMPARE(receipt.printer, QStringLiteral("Front"));
        QTRY_VERIFY_WITH_TIMEOUT(till.online().state().orderoflineitem.isEmpty(), 20000);
        QVERIFY(!till.online().state().iscnprinter);
        radio->disconnectAll();

        QVERIFY(kitchenSim.waitForJob(1));
        QVERIFY(barSim.waitForJob(1));
        QVERIFY(frontSim.waitForJob(1));
        // Gives a surplus job time to show up, so that the counts below really mean exactly one
        // job each.
        QTest::qWait(300);
        QCOMPARE(kitchenSim.jobCount(), 1);
        QCOMPARE(barSim.jobCount(), 1);
        QCOMPARE(frontSim.jobCount(), 1);
        // The kitchen's connection carried both its tickets, at 58 mm; the bar's one, at 80.
        QCOMPARE(paperCommands(kitchenSim, 1),
                 (QStringList{"ESC @", "GS v 0 384", "GS V", "ESC @", "GS v 0 384", "GS V"}));
        QCOMPARE(paperCommands(barSim, 1), (QStringList{"ESC @", "GS v 0 512", "GS V"}));
        QCOMPARE(paperCommands(frontSim, 1), receiptCommands(1, 512));
        // Draws the ticket a line should give at a printer's width, without the bottom 40 rows
        // where the time line stands.
        const auto ticketOf = [](const NotiOrderOneItem &line, int dots) {
            const QImage drawn = RenderImageReceipt::threshold(
                RenderImageReceipt::drawTicket(RenderImageReceipt::orderToPrintMap(line), dots));
            return drawn.copy(0, 0, dots, drawn.height() - 40)
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage barPaper = barSim.jobImage(1).convertToFormat(QImage::Format_RGB32);
        const QImage barTicket = ticketOf(lines.at(1), 512);
        // The bar's paper is 576 dots wide and its image 512, so only the left 512 columns are
        // compared.
        QCOMPARE(barPaper.copy(0, 0, 512, barTicket.height()), barTicket);
        const QImage kitchenPaper = kitchenSim.jobImage(1).convertToFormat(QImage::Format_RGB32);
        const QImage k1 = ticketOf(lines.at(0), 384);
        // Both kitchen tickets are on this one paper, one below the other. The top part must be
        // k1, which also confirms that the lines were printed in the order they were queued.
        QCOMPARE(kitchenPaper.copy(0, 0, 384, k1.height()), k1);
    }

    // Faults of a Bluetooth printer on the loopback radio: a device that reads 2 KB and
    // closes, one out of paper, one that never answers its status. The line stays queued
    // with the reason in the printer's warning (a printer out of paper is sent nothing), and
    // once the device is sound it prints exactly once.
    void faultyDeviceKeepsTheLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("fix"); // a control command, or "" for a sound device
        // An empty reason means that the wording is left open for this row; the case then only
        // asks for a real message.
        QTest::newRow("reads 2 KB and closes") << QStringList{"--close-after", "2048"} << ""
                                               << "";
        QTest::newRow("paper out") << QStringList{"--paper-out", "--control", "0"} << "paper out"
                                   << "paper-in";
        QTest::newRow("never answers its status") << QStringList{"--no-status"} << "no answer"
                                                  << "";
    }
    void faultyDeviceKeepsTheLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        QFETCH(QString, fix);
        SignedInTill till;
        // The row's arguments make the simulator faulty; the head width is the same for all rows.
        EscPosSim faulty(args + QStringList{"--width", "576"});
        LoopbackBluetoothTransport *radio = loopbackRadio();
        radio->route({QStringLiteral("Bar printer"), kBar, true}, faulty.port());
        const PrinterConfig bar
            = printerConfig(QStringLiteral("Bar"), QStringLiteral("Bluetooth"), kBar);
        till.logic().add(addPrinterEvent{QStringLiteral("load"), {bar}});
        auto worker = std::make_unique<PrintWorker>(till.online(), till.logic());
        worker->start();
        const NotiOrderOneItem line = kitchenLine(QStringLiteral("f1"), bar.name);
        QVERIFY(syncAwait(till.session().kitchenLines().insertOrders(line)) > 0);
        till.online().add(eventOrderMsg{QStringLiteral("add"), {line}, {}});
        QTRY_VERIFY_WITH_TIMEOUT(till.online().state().printerFaults.contains(bar.name), 20000);
        const QString said = till.online().state().printerFaults.value(bar.name);
        // Without a fixed wording, the warning must at least hold some text, and not just the bare
        // marker "markFail".
        if (reason.isEmpty())
            QVERIFY2(!said.isEmpty() && said != QLatin1String("markFail"), qPrintable(said));
        else
            QCOMPARE(said, reason);
        QVERIFY(till.online().state().iscnprinter);
        // A failed line must survive in both places: in the queue, so that it is tried again, and
        // in storage.
        QCOMPARE(till.online().state().orderoflineitem.size(), 1);
        QCOMPARE(till.session().kitchenLines().getOldestAll().size(), 1);

        // Declared outside the branch so that the replacement simulator lives until the end of the
        // case; printer points to whichever simulator has to produce the ticket.
        std::unique_ptr<EscPosSim> sound;
        EscPosSim *printer = &faulty;
        if (fix.isEmpty()) {
            sound = std::make_unique<EscPosSim>(QStringList{"--width", "576"});
            // Routing the same address again makes the next connection reach the sound simulator,
            // as if the device itself had been repaired.
            radio->route({QStringLiteral("Bar printer"), kBar, true}, sound->port());
            printer = sound.get();
        } else {
            // Half a second leaves room for further attempts while the paper is out, and the
            // status must still report held=0 before the paper goes in.
            QTest::qWait(500);
            QVERIFY(faulty.control(QStringLiteral("status")).endsWith(QStringLiteral("held=0")));
            QVERIFY(faulty.control(fix).startsWith(QStringLiteral("ok")));
        }
        // The line is not queued again here, so the queue can only empty because the worker tries
        // it again by itself.
        QTRY_VERIFY_WITH_TIMEOUT(till.online().state().orderoflineitem.isEmpty(), 20000);
        QVERIFY(!till.online().state().iscnprinter);
        QVERIFY(till.session().kitchenLines().getOldestAll().isEmpty());
        worker.reset();
        radio->disconnectAll();
        QVERIFY(printer->waitForJob(1));
        QTest::qWait(300);
        // Each ticket ends in one cut, so the sum over all jobs counts the printed tickets. A job
        // without a cut does not spoil the result, but a second ticket would.
        int cutJobs = 0;
        for (int job = 1; job <= printer->jobCount(); ++job)
            cutJobs += printer->jobLog(job)["cuts"].get<int>();
        QCOMPARE(cutJobs, 1);
        if (!fix.isEmpty())
            QCOMPARE(printer->jobCount(), 1); // asked first, the out-of-paper printer got nothing
    }

    // The device search sheet lists what the radio finds, marks the remembered printer, says
    // when there is no radio or it is off, and picking a device readies it on 58 mm paper.
    void deviceSheet_data()
    {
        QTest::addColumn<bool>("adapter");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("notice");
        QTest::newRow("on") << true << true << QString();
        QTest::newRow("off") << true << false
                             << QStringLiteral("Bluetooth is turned off on this device");
        QTest::newRow("no adapter")
            << false << false << QStringLiteral("There is no Bluetooth adapter on this device");
    }
    void deviceSheet()
    {
        QFETCH(bool, adapter);
        QFETCH(bool, enabled);
        QFETCH(QString, notice);
        SignedInTill till;
        EscPosSim sim;
        LoopbackBluetoothTransport *radio = loopbackRadio();
        // Both switches have to be set before the search, which is when the sheet asks the radio.
        radio->adapter = adapter;
        radio->enabled = enabled;
        radio->route({QStringLiteral("Front printer"), kFront, true}, sim.port());
        radio->route({QStringLiteral("Bar printer"), kBar, false}, freePort());
        // Stores the bar's device as the remembered printer before the sheet exists. The key
        // "macAdress" is spelled as in the map that choose() returns.
        syncAwait(till.session().secureStore()->write(
            StoreKeys::bluetoothPrinterId,
            QStringLiteral(R"({"name":"Bar printer","macAdress":"%1"})").arg(kBar)));
        PrinterDeviceSheetController sheet(till.session());
        sheet.setModel(QStringLiteral("Bluetooth"));
        syncAwait(sheet.search());
        // The expected notice is looked up in the controller's translation context, so the check
        // holds whether or not a translation is loaded.
        QCOMPARE(sheet.notice(),
                 notice.isEmpty() ? QString()
                                  : QCoreApplication::translate("PrinterDeviceSheetController",
                                                                notice.toUtf8().constData()));
        QVERIFY(!sheet.searching());
        // With the radio off or absent there is nothing to choose, so these rows end after
        // checking for an empty list.
        if (!enabled) {
            QVERIFY(sheet.devices().isEmpty());
            return;
        }
        const auto entry
            = [&](int i, const QString &key) { return sheet.devices().at(i).toMap().value(key); };
        // The devices are expected in the order they were routed, which the indexes used below
        // depend on.
        QCOMPARE(sheet.devices().size(), 2);
        QCOMPARE(entry(0, QStringLiteral("name")).toString(), QStringLiteral("Front printer"));
        QCOMPARE(entry(0, QStringLiteral("address")).toString(), kFront);
        QCOMPARE(entry(0, QStringLiteral("remembered")).toBool(), false);
        QCOMPARE(entry(1, QStringLiteral("address")).toString(), kBar);
        QCOMPARE(entry(1, QStringLiteral("remembered")).toBool(), true);
        QVERIFY(g_log.contains(QStringLiteral("✅ listResult length = 2")));
        QVERIFY(
            g_log.contains(QStringLiteral("device => name: Front printer, mac: %1").arg(kFront)));

        // Choosing does more than return the entry: it sets the shared printer to this device on
        // 58 mm paper and connects it.
        const QVariantMap chosen = syncAwait(sheet.choose(0));
        QCOMPARE(chosen.value(QStringLiteral("macAdress")).toString(), kFront);
        QCOMPARE(chosen.value(QStringLiteral("name")).toString(), QStringLiteral("Front printer"));
        QCOMPARE(BluetoothPrinter::I().paperWidth(), QStringLiteral("58 mm"));
        QVERIFY(BluetoothPrinter::I().connected());
        // A device that refuses is still handed back, with the error said in red.
        QList<QString> messages;
        // Connected before the second choice because the message is shown while choose() runs.
        connect(&sheet, &PrinterDeviceSheetController::messageShown, this,
                [&](const QString &message, bool) { messages << message; });
        // The bar's device is routed to a port without a listener. The choice still returns its
        // entry, but it gives exactly one message, containing the printer's error, and the earlier
        // connection to "Front" no longer counts as connected.
        const QVariantMap refused = syncAwait(sheet.choose(1));
        QCOMPARE(refused.value(QStringLiteral("macAdress")).toString(), kBar);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(BluetoothPrinter::I().lastError()));
        QVERIFY(!BluetoothPrinter::I().connected());
    }

    // The real radio on a machine without a Bluetooth adapter: it says so, lists nothing and
    // refuses to connect, without waiting for anything.
    void noAdapterOnThisMachine()
    {
        // A separate object, so the loopback radio in the shared printer plays no part here. On a
        // machine that has an adapter the case is skipped, since its checks would not apply.
        BluetoothPrinter printer; // the platform's own Bluetooth
        if (printer.transport().hasAdapter())
            QSKIP("this machine has a Bluetooth adapter; the no-adapter case cannot be shown");
        QVERIFY(!printer.transport().isEnabled());
        QVERIFY(syncAwait(printer.getBluetoots()).isEmpty());
        QVERIFY(g_log.contains(QStringLiteral("bluetoothEnabled: false")));
        QVERIFY(g_log.contains(QStringLiteral("⚠ Bluetooth ยังไม่เปิด")));
        printer.init(kFront, QStringLiteral("58 mm"));
        QVERIFY(!syncAwait(printer.connect()));
        QCOMPARE(printer.lastError(),
                 QStringLiteral("there is no Bluetooth adapter on this device"));
        // Printing and the drawer request must report failure through their result as well, after
        // the failed connect.
        QVERIFY(!syncAwait(printer.printImage(kitchenLine(QStringLiteral("x"), {}))));
        QVERIFY(!syncAwait(printer.openCashDrawer()));
    }
};

// Supplies main() with an application object, which drawing the tickets' text needs, and runs the
// slots above.
QTEST_MAIN(TestBluetoothPrinter)
#include "tst_bluetoothprinter.moc"
