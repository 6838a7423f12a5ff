/*
 * Drives kitchen lines from the database through the online queue and the print worker to a
 * simulated ESC/POS printer, then checks what is left in queue and database and what came out on
 * paper. Lines are inserted through the DAO first; an eventOrderMsg then puts them in OnlineBloc's
 * state, from which they disappear once the started worker has printed them. The last two tests
 * call LanPrinter directly, with no worker. The executable has a second role: with
 * RUKVAD_STORE_AND_ABORT set it stores three lines and aborts, and the crash test launches its own
 * binary that way.
 */
#include "db/configdatabase.h"
#include "db/ordermessagedao.h"
#include "escpossim.h"
#include "notify/notifylocalstorage.h"
#include "printing/lanprinter.h"
#include "printing/printworker.h"
#include "printing/renderimagereceipt.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/preferencesstore.h"

#include <QBuffer>
#include <QCoroTask>
#include <QGuiApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

// The name ties lines to this printer: a line prints here when its printer field holds the same
// text, which is why both helpers default to Kitchen.
PrinterConfig kitchenPrinter(quint16 port, const QString &name = QStringLiteral("Kitchen"))
{
    PrinterConfig c;
    c.id = QStringLiteral("pc_") + name;
    c.name = name;
    c.model = QStringLiteral("Ethernet");
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.port = port;
    c.paperWidth = QStringLiteral("80 mm");
    c.printkitchen = true;
    return c;
}

NotiOrderOneItem kitchenLine(const QString &ids, const QString &printer = QStringLiteral("Kitchen"))
{
    NotiOrderOneItem l;
    l.ids = ids;
    l.toUser = QStringLiteral("store1");
    l.sender = QStringLiteral("T4");
    l.createdAt = QStringLiteral("2024-06-01T12:00:00.000");
    l.item = QStringLiteral("SKU1");
    l.name = QStringLiteral("ຕຳໝາກຫຸ່ງ");
    l.qty = QStringLiteral("1");
    l.printer = printer;
    return l;
}

// Listening on port 0 makes the system pick an unused port. The probe closes on return, so the
// number is free again but not reserved, and a connection to it is refused until something listens
// there.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A till's printing side on files in one temporary folder.
struct Till
{
    // Declaration order is construction order: db needs dir, dao needs db, online needs the four
    // before it, and worker needs online. Destruction runs backwards, so the worker goes first and
    // the folder last; keep that when adding a member.
    QTemporaryDir dir;
    LogicBloc logic;
    ConfigDatabase db{dir.filePath(QStringLiteral("config.db"))};
    OrderMessageDao dao{db};
    PreferencesStore prefs{dir.filePath(QStringLiteral("prefs.ini"))};
    NotifyLocalStorage notes{prefs};
    OnlineBloc online{logic, db, dao, notes};
    PrintWorker worker{online, logic};

    // Stored first, then queued: the way saving an order hands lines over.
    void queue(const QList<NotiOrderOneItem> &lines)
    {
        // A failed check leaves only this helper, before anything is queued; the calling test runs
        // on with an empty queue.
        for (const NotiOrderOneItem &l : lines)
            QVERIFY(QCoro::waitFor(dao.insertOrders(l)) > 0);
        online.add(eventOrderMsg{QStringLiteral("add"), lines, {}});
    }
};

} // namespace

class TestPrintWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void savedLinePrintsOnceAndLeavesTheQueue()
    {
        EscPosSim sim;
        Till till;
        // The printer is loaded before the line is queued, because a line naming a printer the
        // till does not know is marked as failed.
        till.logic.add(addPrinterEvent{QStringLiteral("load"), {kitchenPrinter(sim.port())}});
        till.worker.start();
        const NotiOrderOneItem line = kitchenLine(QStringLiteral("T4_1"));
        till.queue({line});
        till.online.add(eventOrderMsg{QStringLiteral("add"), {line}, {}}); // the same key again

        QVERIFY(sim.waitForJob(1));
        QTRY_VERIFY(till.online.state().orderoflineitem.isEmpty());
        QVERIFY(till.dao.getOldestAll().isEmpty());
        // waitForJob(1) returns at the first job, so a second copy would show only in a count
        // taken a little later.
        QTest::qWait(300);
        QCOMPARE(sim.jobCount(), 1);

        // What came out of the printer is the ticket as drawn (above the time line).
        const QImage printed = sim.jobImage(1);
        const QImage expected = RenderImageReceipt::threshold(
            RenderImageReceipt::drawTicket(RenderImageReceipt::orderToPrintMap(line), 576));
        QCOMPARE(printed.width(), 576);
        QVERIFY(printed.height() > expected.height()); // the cut feeds paper after it
        // The bottom forty rows hold the print time, which can differ between the worker's drawing
        // and this one. A ticket 300 rows high is compared on its first 260.
        const int compared = expected.height() - 40;
        // QImage equality also looks at the pixel format, so the simulator's picture is converted
        // first.
        QCOMPARE(printed.copy(0, 0, 576, compared).convertToFormat(QImage::Format_RGB32),
                 expected.copy(0, 0, 576, compared));
        QVERIFY(sim.jobLog(1)["cut"].get<bool>());
    }

    void eachLineGoesToThePrinterItNames()
    {
        EscPosSim kitchen;
        EscPosSim bar;
        Till till;
        till.logic.add(addPrinterEvent{
            QStringLiteral("load"),
            {kitchenPrinter(kitchen.port()), kitchenPrinter(bar.port(), QStringLiteral("Bar"))}});
        till.worker.start();
        till.queue({kitchenLine(QStringLiteral("a")),
                    kitchenLine(QStringLiteral("b"), QStringLiteral("Bar")),
                    kitchenLine(QStringLiteral("c"))});
        // Lines a and c name Kitchen and b names Bar. The counts are read only after the queue is
        // empty, when nothing is left that could still add a job.
        QVERIFY(kitchen.waitForJob(2));
        QVERIFY(bar.waitForJob(1));
        QTRY_VERIFY(till.online.state().orderoflineitem.isEmpty());
        QCOMPARE(kitchen.jobCount(), 2);
        QCOMPARE(bar.jobCount(), 1);
    }

    void unconfiguredPrinterIsMarkedFailedOnce()
    {
        // A line without a configured printer is kept: its ids go into failIds, iscnprinter is
        // raised, and the worker stops running while the line stays in both queue and database.
        Till till;
        till.worker.start();
        till.queue({kitchenLine(QStringLiteral("x"), QStringLiteral("Nowhere"))});
        QTRY_VERIFY(till.online.state().iscnprinter);
        QCOMPARE(till.online.state().failIds, QSet<QString>{QStringLiteral("x")});
        QTRY_VERIFY(!till.worker.isRunning()); // not tried again on every pass
        QCOMPARE(till.online.state().orderoflineitem.size(), 1);
        QCOMPARE(till.dao.getOldestAll().size(), 1);
    }

    void printerThatComesBackPrintsTheWaitingTicket()
    {
        const quint16 port = freePort(); // nobody listens: connections are refused
        Till till;
        till.logic.add(addPrinterEvent{QStringLiteral("load"), {kitchenPrinter(port)}});
        till.worker.start();
        till.queue({kitchenLine(QStringLiteral("late"))});
        // QTRY_VERIFY alone gives up after five seconds, so the waits that depend on connection
        // attempts get longer limits.
        QTRY_VERIFY_WITH_TIMEOUT(till.online.state().iscnprinter, 10000);
        QCOMPARE(till.online.state().orderoflineitem.size(), 1);

        EscPosSim sim({QStringLiteral("--port"), QString::number(port)});
        // Guards the test itself: on another port the simulator would never be reached, and the
        // wait below would fail for the wrong reason. Nothing is queued again from here on, so the
        // job has to come from the worker's own retry.
        QCOMPARE(sim.port(), port);
        QVERIFY(sim.waitForJob(1, 15000));
        QTRY_VERIFY_WITH_TIMEOUT(!till.online.state().iscnprinter, 10000);
        QTRY_VERIFY(till.online.state().orderoflineitem.isEmpty());
        QTest::qWait(300);
        QCOMPARE(sim.jobCount(), 1);
    }

    // Lines stored by a till that died before printing them print once each after a restart.
    void storedLinesSurviveACrash()
    {
        EscPosSim sim;
        QTemporaryDir dir;
        QProcess crashing;
        // The child is this same executable, and the variable set below sends its main() into
        // storeAndAbort(). It writes into this test's folder, so the database outlives the
        // process.
        crashing.setProgram(QCoreApplication::applicationFilePath());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RUKVAD_STORE_AND_ABORT"),
                   dir.filePath(QStringLiteral("config.db")));
        crashing.setProcessEnvironment(env);
        crashing.start();
        QVERIFY(crashing.waitForFinished(30000));
        // A failed insert makes the child return 1, which is a normal exit, so CrashExit also
        // shows that all three inserts succeeded.
        QCOMPARE(crashing.exitStatus(), QProcess::CrashExit);

        LogicBloc logic;
        ConfigDatabase db(dir.filePath(QStringLiteral("config.db")));
        OrderMessageDao dao(db);
        PreferencesStore prefs(dir.filePath(QStringLiteral("prefs.ini")));
        NotifyLocalStorage notes(prefs);
        OnlineBloc online(logic, db, dao, notes);
        PrintWorker worker(online, logic);
        logic.add(addPrinterEvent{QStringLiteral("load"), {kitchenPrinter(sim.port())}});
        // Read before the worker starts, while all three lines must still be stored.
        const QList<NotiOrderOneItem> stored = dao.getOldestAll();
        QCOMPARE(stored.size(), 3);
        worker.start();
        online.add(
            eventOrderMsg{QStringLiteral("add"), stored, {}}); // what the sale screen does at start
        QVERIFY(sim.waitForJob(3));
        QTRY_VERIFY(online.state().orderoflineitem.isEmpty());
        QTest::qWait(300);
        QCOMPARE(sim.jobCount(), 3);
        QVERIFY(dao.getOldestAll().isEmpty());
    }

    void receiptToAPrinterThatHangsUpIsTriedFourTimes()
    {
        EscPosSim sim({QStringLiteral("--close-after"), QStringLiteral("64")});
        QImage page(576, 200, QImage::Format_RGB32);
        page.fill(Qt::black);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        page.save(&buffer, "PNG");
        QVERIFY(!QCoro::waitFor(LanPrinter::I().printReceiptPngAt(
            {png}, QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("80 mm"))));
        // Every broken connection counts as a job in the simulator, so four jobs mean one try and
        // three repeats before the call gave up with false.
        QTRY_COMPARE(sim.jobCount(), 4);
    }

    void drawerAndPaperWidths()
    {
        EscPosSim sim;
        QVERIFY(QCoro::waitFor(
            LanPrinter::I().openCashDrawerLan(QStringLiteral("127.0.0.1"), sim.port())));
        QVERIFY(sim.waitForJob(1));
        const auto log = sim.jobLog(1);
        QCOMPARE(log["drawerPulses"].size(), size_t(1));
        // ESC @ is the ESC/POS reset, so the pulse does not depend on settings left by an earlier
        // job.
        QCOMPARE(log["commands"][0]["cmd"].get<std::string>(), std::string("ESC @"));
        QVERIFY(!QCoro::waitFor(
            LanPrinter::I().openCashDrawerLan(QStringLiteral("127.0.0.1"), freePort())));
    }
};

// Stores three kitchen lines the way saving an order does, then dies before any printing.
static int storeAndAbort(const QString &path)
{
    ConfigDatabase db(path);
    OrderMessageDao dao(db);
    for (const QString &ids : {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3")}) {
        if (QCoro::waitFor(dao.insertOrders(kitchenLine(ids))) <= 0)
            return 1;
    }
    // abort() runs no destructors, so db is never closed in an orderly way and the next process
    // finds only what insertOrders had already written.
    std::abort();
}

// Written out instead of QTEST_MAIN because the child role has to branch off before any test runs.
// The application object comes first in both roles.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("RUKVAD_STORE_AND_ABORT"))
        return storeAndAbort(qEnvironmentVariable("RUKVAD_STORE_AND_ABORT"));
    TestPrintWorker test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_printworker.moc"
