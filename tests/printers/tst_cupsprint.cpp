#include "../common/signedintill.h"
#include "escpossim.h"
#include "notify/ordergrouping.h"
#include "printing/cupsspooler.h"
#include "printing/escposbuilder.h"
#include "printing/printjobdomain.h"
#include "printing/usbprinter.h"
#include "privatecups.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace {

// A black-and-white page with structure in both directions and at the edges.
QImage pattern(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool dot = x == 0 || x == width - 1 || y == 0 || rng.bounded(3) == 0;
            image.setPixel(x, y, dot ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return image;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Every dot of the page where it belongs on the paper, and nothing printed beside it.
bool samePaper(const QImage &page, const QImage &paper)
{
    if (paper.width() != page.width() || paper.height() < page.height())
        return false;
    for (int y = 0; y < paper.height(); ++y) {
        for (int x = 0; x < paper.width(); ++x) {
            const bool want = y < page.height() && EscPosBuilder::isDot(page.pixel(x, y));
            if (EscPosBuilder::isDot(paper.pixel(x, y)) != want)
                return false;
        }
    }
    return true;
}

PrinterConfig usbPrinter(const QString &queue, const QString &paper = QStringLiteral("80 mm"))
{
    PrinterConfig p;
    p.id = QStringLiteral("pc_usb");
    p.name = QStringLiteral("Counter printer"); // what the shop calls it: spaces and all
    p.model = QStringLiteral("USB");
    p.ipAddress = QStringLiteral("socket://127.0.0.1");
    p.paperWidth = paper;
    p.printReceipts = true;
    p.printkitchen = true;
    p.productId = queue;
    return p;
}

} // namespace

// "USB" printers through a real CUPS: a scheduler of the suite's own whose raw queues point at
// virtual printers, reached by lp and lpstat with the scheduler's address.
class TestCupsPrint : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivateCups> m_cups;

    // A queue name full of shell characters (CUPS itself refuses quotes, spaces, slashes and
    // "#", and its clients cannot reach a queue named with "<" or ">"); a shell that saw it
    // would create the file "pwned".
    static inline const QString kQueue = QStringLiteral("Bar;touch>pwned;$(id)&|`id`");

    bool addQueue(const QString &name, quint16 port)
    {
        QString why;
        const bool added
            = m_cups->addRawQueue(name, QStringLiteral("socket://127.0.0.1:%1").arg(port), &why);
        if (!added)
            qWarning().noquote() << why << m_cups->errorLog();
        return added;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString missing = PrivateCups::missing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("This machine has no CUPS: ") + missing
                             + QStringLiteral(" (scripts/debian-packages.txt installs it)")));
    }

    void init()
    {
        m_cups = std::make_unique<PrivateCups>();
        QString why;
        QVERIFY2(m_cups->start(&why), qPrintable(why));
        auto spooler = std::make_unique<CupsSpooler>(m_cups->server());
        spooler->jobTimeout = std::chrono::milliseconds(5000);
        UsbPrinter::I().setSpooler(std::move(spooler));
    }
    void cleanup()
    {
        m_cups.reset();
        UsbPrinter::I().setSpooler(std::make_unique<CupsSpooler>(QStringLiteral("127.0.0.1:1")));
    }

    // The scan lists the queues by name with their device; a name with quotes and shell
    // characters comes back as it was given.
    void scanListsTheQueues()
    {
        EscPosSim printer;
        QVERIFY(addQueue(kQueue, printer.port()));
        QVERIFY(addQueue(QStringLiteral("Kitchen"), printer.port()));
        const QList<WinUsbPrinterInfo> queues = syncAwait(UsbPrinter::I().scan());
        QStringList names;
        for (const auto &q : queues)
            names << q.name;
        names.sort();
        QCOMPARE(names, (QStringList{kQueue, QStringLiteral("Kitchen")}));
        QVERIFY(syncAwait(UsbPrinter::I().selectByName(kQueue)));
        QCOMPARE(UsbPrinter::I().selected()->port,
                 QStringLiteral("socket://127.0.0.1:%1").arg(printer.port()));
        // Letter case counts.
        QVERIFY(!syncAwait(UsbPrinter::I().selectByName(QStringLiteral("kitchen"))));
    }

    // A receipt's pages through the receipt printing of the till: one job per page through
    // the raw queue, each arriving dot for dot on the virtual printer's paper.
    void receiptArrivesDotForDot_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("dots");
        QTest::newRow("80 mm") << "80 mm" << 576;
        QTest::newRow("58 mm") << "58 mm" << 384;
    }
    void receiptArrivesDotForDot()
    {
        QFETCH(QString, paper);
        QFETCH(int, dots);
        EscPosSim printer({QStringLiteral("--width"), QString::number(dots)});
        QVERIFY(addQueue(kQueue, printer.port()));
        SignedInTill till;
        const QImage first = pattern(dots, 240, 7);
        const QImage second = pattern(dots, 96, 8);
        syncAwait(PrintJobDomain::I().enqueuePrint({png(first), png(second)},
                                                   {usbPrinter(kQueue, paper)}));
        QVERIFY2(printer.waitForJob(2, 30000), qPrintable(m_cups->errorLog()));
        QVERIFY(samePaper(first, printer.jobImage(1)));
        QVERIFY(samePaper(second, printer.jobImage(2)));
        QVERIFY(printer.jobLog(1)["cut"].get<bool>());
        QVERIFY(!QFile::exists(QStringLiteral("pwned")));
    }

    // Kitchen tickets to a USB printer go through the worker and the queue; when the queue
    // is gone the line fails with CUPS's reason and the worker goes on with the others.
    void kitchenLinesAndAVanishedQueue()
    {
        EscPosSim printer;
        EscPosSim bar;
        QVERIFY(addQueue(kQueue, printer.port()));
        SignedInTill till;
        PrinterConfig network;
        network.id = QStringLiteral("pc_bar");
        network.name = QStringLiteral("Bar");
        network.model = QStringLiteral("Ethernet");
        network.ipAddress = QStringLiteral("127.0.0.1");
        network.port = bar.port();
        network.paperWidth = QStringLiteral("80 mm");
        network.printkitchen = true;
        till.logic().add(addPrinterEvent{QStringLiteral("load"), {usbPrinter(kQueue), network}});
        syncAwait(till.session().startPrinting());
        QCOMPARE(UsbPrinter::I().selected()->name, kQueue);

        NotiOrderOneItem line = createexamplenoti(QStringLiteral("Counter printer")).first();
        QVERIFY(syncAwait(till.session().kitchenLines().insertOrders(line)) > 0);
        till.online().add(eventOrderMsg{QStringLiteral("add"), {line}, {}});
        QVERIFY2(printer.waitForJob(1, 30000), qPrintable(m_cups->errorLog()));
        const QImage ticket = printer.jobImage(1);
        QCOMPARE(ticket.width(), 576);
        QTRY_VERIFY_WITH_TIMEOUT(till.online().state().orderoflineitem.isEmpty(), 10000);

        QString why;
        QVERIFY2(m_cups->removeQueue(kQueue, &why), qPrintable(why));
        NotiOrderOneItem lost = createexamplenoti(QStringLiteral("Counter printer")).first();
        NotiOrderOneItem other = createexamplenoti(QStringLiteral("Bar")).first();
        for (const NotiOrderOneItem &l : {lost, other})
            QVERIFY(syncAwait(till.session().kitchenLines().insertOrders(l)) > 0);
        till.online().add(eventOrderMsg{QStringLiteral("add"), {lost, other}, {}});
        QVERIFY(bar.waitForJob(1, 30000));
        QTRY_VERIFY_WITH_TIMEOUT(till.online().state().failIds.contains(lost.ids), 30000);
        QVERIFY(till.online().state().iscnprinter);
        QCOMPARE(till.online().state().printerFaults.value(QStringLiteral("Counter printer")),
                 QStringLiteral("queue missing"));
        QCOMPARE(printer.jobCount(), 1);
    }

    // A USB line counts printed only when CUPS reports its job completed. A stopped queue
    // (cupsdisable, as an unplugged printer or the stop-on-error policy leaves it), a removed
    // queue and a CUPS that is not running each keep the line queued with their reason and
    // nothing on paper; once the queue prints again the line prints exactly once.
    void queueFaultsKeepTheLine_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disabled queue") << "disable"
                                        << "queue stopped";
        QTest::newRow("removed queue") << "remove"
                                       << "queue missing";
        QTest::newRow("stopped cupsd") << "stop"
                                       << "spooler down";
    }
    void queueFaultsKeepTheLine()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        EscPosSim printer;
        const QString queue = QStringLiteral("Kitchen");
        QVERIFY(addQueue(queue, printer.port()));
        SignedInTill till;
        PrinterConfig kitchen = usbPrinter(queue);
        kitchen.name = QStringLiteral("Kitchen printer");
        till.logic().add(addPrinterEvent{QStringLiteral("load"), {kitchen}});
        syncAwait(till.session().startPrinting());

        QString why;
        if (fault == QLatin1String("disable"))
            QVERIFY2(m_cups->disableQueue(queue, &why), qPrintable(why));
        else if (fault == QLatin1String("remove"))
            QVERIFY2(m_cups->removeQueue(queue, &why), qPrintable(why));
        else
            m_cups->stop();
        const NotiOrderOneItem line = createexamplenoti(kitchen.name).first();
        QVERIFY(syncAwait(till.session().kitchenLines().insertOrders(line)) > 0);
        till.online().add(eventOrderMsg{QStringLiteral("add"), {line}, {}});
        QTRY_VERIFY_WITH_TIMEOUT(till.online().state().printerFaults.contains(kitchen.name), 30000);
        QCOMPARE(till.online().state().printerFaults.value(kitchen.name), reason);
        QVERIFY(till.online().state().iscnprinter);
        QCOMPARE(till.online().state().orderoflineitem.size(), 1);
        QCOMPARE(till.session().kitchenLines().getOldestAll().size(), 1);
        QCOMPARE(printer.jobCount(), 0);

        if (fault == QLatin1String("disable")) {
            QVERIFY2(m_cups->enableQueue(queue, &why), qPrintable(why));
        } else if (fault == QLatin1String("remove")) {
            QVERIFY(addQueue(queue, printer.port()));
        } else {
            QVERIFY2(m_cups->start(&why), qPrintable(why));
            // A scheduler killed before it wrote its queues down comes back without them.
            if (!syncAwait(UsbPrinter::I().selectByName(queue)))
                QVERIFY(addQueue(queue, printer.port()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(till.online().state().orderoflineitem.isEmpty(), 60000);
        QVERIFY(!till.online().state().iscnprinter);
        QVERIFY(till.session().kitchenLines().getOldestAll().isEmpty());
        QVERIFY2(printer.waitForJob(1, 30000), qPrintable(m_cups->errorLog()));
        QTest::qWait(2000); // a job left in the stopped queue would print now
        QCOMPARE(printer.jobCount(), 1);
        QVERIFY(printer.jobLog(1)["cut"].get<bool>());
    }

    // A queue whose printer cannot be reached: CUPS keeps retrying the job, so it never
    // completes. It is cancelled when the time is up (so it cannot print later beside the
    // line printed again), the line stays with the reason, and prints once when the printer
    // is back.
    void jobThatNeverCompletesIsCancelled()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        const QString queue = QStringLiteral("Bar");
        QVERIFY(addQueue(queue, port));
        SignedInTill till;
        PrinterConfig bar = usbPrinter(queue);
        bar.name = QStringLiteral("Bar printer");
        till.logic().add(addPrinterEvent{QStringLiteral("load"), {bar}});
        syncAwait(till.session().startPrinting());
        const NotiOrderOneItem line = createexamplenoti(bar.name).first();
        QVERIFY(syncAwait(till.session().kitchenLines().insertOrders(line)) > 0);
        till.online().add(eventOrderMsg{QStringLiteral("add"), {line}, {}});
        QTRY_VERIFY_WITH_TIMEOUT(till.online().state().printerFaults.contains(bar.name), 60000);
        QCOMPARE(till.online().state().printerFaults.value(bar.name), QStringLiteral("offline"));
        QVERIFY(till.online().state().orderoflineitem.size() == 1);

        EscPosSim printer({QStringLiteral("--port"), QString::number(port)});
        QCOMPARE(printer.port(), port);
        QTRY_VERIFY_WITH_TIMEOUT(till.online().state().orderoflineitem.isEmpty(), 90000);
        QVERIFY2(printer.waitForJob(1, 30000), qPrintable(m_cups->errorLog()));
        QTest::qWait(3000); // a job left behind would reach the printer by now
        QCOMPARE(printer.jobCount(), 1);
    }

    // Two USB kitchen printers and a USB receipt printer, each on its own queue and paper
    // width: every ticket and the receipt land on their own printer.
    void eachUsbPrinterOnItsOwnQueue()
    {
        EscPosSim kitchenSim({QStringLiteral("--width"), QStringLiteral("384")});
        EscPosSim barSim;
        EscPosSim frontSim;
        QVERIFY(addQueue(QStringLiteral("Kitchen"), kitchenSim.port()));
        QVERIFY(addQueue(QStringLiteral("Bar"), barSim.port()));
        QVERIFY(addQueue(QStringLiteral("Front"), frontSim.port()));
        SignedInTill till;
        PrinterConfig kitchen = usbPrinter(QStringLiteral("Kitchen"), QStringLiteral("58 mm"));
        kitchen.id = QStringLiteral("pc_k");
        kitchen.name = QStringLiteral("Kitchen printer");
        kitchen.printReceipts = false;
        PrinterConfig bar = usbPrinter(QStringLiteral("Bar"));
        bar.id = QStringLiteral("pc_b");
        bar.name = QStringLiteral("Bar printer");
        bar.printReceipts = false;
        PrinterConfig front = usbPrinter(QStringLiteral("Front"));
        front.id = QStringLiteral("pc_f");
        front.name = QStringLiteral("Front printer");
        front.printkitchen = false;
        till.logic().add(addPrinterEvent{QStringLiteral("load"), {kitchen, bar, front}});
        syncAwait(till.session().startPrinting());
        const NotiOrderOneItem k = createexamplenoti(kitchen.name).first();
        const NotiOrderOneItem b = createexamplenoti(bar.name).first();
        for (const NotiOrderOneItem &l : {k, b})
            QVERIFY(syncAwait(till.session().kitchenLines().insertOrders(l)) > 0);
        till.online().add(eventOrderMsg{QStringLiteral("add"), {k, b}, {}});
        const QImage page = pattern(576, 120, 11);
        const PrintOutcome receipt
            = syncAwait(PrintJobDomain::I().enqueuePrint({png(page)}, {kitchen, bar, front}));
        QVERIFY2(receipt.printed, qPrintable(receipt.reason));
        QTRY_VERIFY_WITH_TIMEOUT(till.online().state().orderoflineitem.isEmpty(), 30000);
        QVERIFY(kitchenSim.waitForJob(1, 30000));
        QVERIFY(barSim.waitForJob(1, 30000));
        QVERIFY(frontSim.waitForJob(1, 30000));
        QTest::qWait(500);
        QCOMPARE(kitchenSim.jobCount(), 1);
        QCOMPARE(barSim.jobCount(), 1);
        QCOMPARE(frontSim.jobCount(), 1);
        QCOMPARE(kitchenSim.jobImage(1).width(), 384);
        QVERIFY(samePaper(page, frontSim.jobImage(1)));
        // The bit image of each ticket is as wide as its printer's paper.
        const auto widthOf = [](const EscPosSim &sim) {
            const auto log = sim.jobLog(1);
            for (const auto &c : log["commands"]) {
                if (c["cmd"].get<std::string>() == "ESC *")
                    return c["width"].get<int>();
            }
            return -1;
        };
        QCOMPARE(widthOf(kitchenSim), 384);
        QCOMPARE(widthOf(barSim), 576);
    }

    // A CUPS that is not running: the job fails with the reason, nothing hangs.
    void schedulerNotRunning()
    {
        EscPosSim printer;
        QVERIFY(addQueue(QStringLiteral("Kitchen"), printer.port()));
        QVERIFY(syncAwait(UsbPrinter::I().selectByName(QStringLiteral("Kitchen"))));
        m_cups->stop();
        QVERIFY(!syncAwait(UsbPrinter::I().printBytes(EscPosBuilder().initialize().bytes())));
        QVERIFY(!UsbPrinter::I().lastError().isEmpty());
        QCOMPARE(printer.jobCount(), 0);
    }
};

QTEST_MAIN(TestCupsPrint)
#include "tst_cupsprint.moc"
