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
        UsbPrinter::I().setSpooler(std::make_unique<CupsSpooler>(m_cups->server()));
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
        const QString reason = till.online().state().lastErrorReason;
        QVERIFY2(reason.contains(QStringLiteral("not exist"), Qt::CaseInsensitive)
                     || reason.contains(QStringLiteral("lp"), Qt::CaseInsensitive),
                 qPrintable(reason));
        QCOMPARE(printer.jobCount(), 1);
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
