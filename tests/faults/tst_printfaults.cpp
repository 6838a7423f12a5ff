#include "db/configdatabase.h"
#include "db/ordermessagedao.h"
#include "escpossim.h"
#include "notify/notifylocalstorage.h"
#include "printers/printfailuretext.h"
#include "printing/lanprinter.h"
#include "printing/printworker.h"
#include "printing/renderimagereceipt.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/preferencesstore.h"

#include <QBuffer>
#include <QCoroTask>
#include <QCoroTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

PrinterConfig printerAt(const QString &name, const QString &model, quint16 port)
{
    PrinterConfig c;
    c.id = QStringLiteral("pc_") + name;
    c.name = name;
    c.model = model;
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.port = port;
    c.paperWidth = QStringLiteral("80 mm");
    c.printkitchen = true;
    return c;
}

NotiOrderOneItem kitchenLine(const QString &ids, const QString &printer)
{
    NotiOrderOneItem l;
    l.ids = ids;
    l.toUser = QStringLiteral("store1");
    l.sender = QStringLiteral("T4");
    l.createdAt = QStringLiteral("2026-12-15T12:00:00.000");
    l.item = QStringLiteral("SKU1");
    l.name = QStringLiteral("ເຂົ້າຜັດ ") + ids;
    l.qty = QStringLiteral("1");
    l.printer = printer;
    return l;
}

// A till's printing side on files in one temporary folder.
struct Till
{
    explicit Till(const QString &folder = {})
        : path(folder.isEmpty() ? dir.path() : folder)
    {
    }
    QTemporaryDir dir;
    QString path;
    LogicBloc logic;
    ConfigDatabase db{QDir(path).filePath(QStringLiteral("config.db"))};
    OrderMessageDao dao{db};
    PreferencesStore prefs{QDir(path).filePath(QStringLiteral("prefs.ini"))};
    NotifyLocalStorage notes{prefs};
    OnlineBloc online{logic, db, dao, notes};
    PrintWorker worker{online, logic};

    void queue(const QList<NotiOrderOneItem> &lines)
    {
        for (const NotiOrderOneItem &l : lines)
            QVERIFY(QCoro::waitFor(dao.insertOrders(l)) > 0);
        online.add(eventOrderMsg{QStringLiteral("add"), lines, {}});
    }
    [[nodiscard]] bool queued(const QString &ids) const
    {
        for (const NotiOrderOneItem &l : online.state().orderoflineitem) {
            if (l.ids == ids)
                return true;
        }
        return false;
    }
};

// A printer that is switched on but hangs: its listen queue is full, so a connect is never
// answered (like a device that dropped off the network) and runs into the connect timeout.
class SilentPrinter
{
public:
    SilentPrinter()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(m_listener, 0);
        socklen_t len = sizeof a;
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&a), &len);
        m_port = ntohs(a.sin_port);
        // The one connection the queue holds; every later handshake goes unanswered.
        m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(m_filler, reinterpret_cast<sockaddr *>(&a), sizeof a);
    }
    ~SilentPrinter()
    {
        ::close(m_filler);
        ::close(m_listener);
    }
    [[nodiscard]] quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    int m_filler = -1;
    quint16 m_port = 0;
};

// A kitchen driver that fails the way a broken device library does: it throws something
// that is not a standard exception.
struct DeviceGone
{
    int code;
};
class ThrowingDriver : public KitchenDriver
{
public:
    int calls = 0;
    QCoro::Task<bool> printLine(PrinterConfig, NotiOrderOneItem) override
    {
        ++calls;
        throw DeviceGone{104};
        co_return false;
    }
    QCoro::Task<bool> init(PrinterConfig) override { co_return true; }
};

QStringList g_log;
QtMessageHandler g_previous = nullptr;
void keepLog(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_log << text;
    if (g_previous)
        g_previous(type, context, text);
}

// How many whole (cut) tickets on the printer's paper are each line: matched by the ticket as
// drawn, above its time line.
// How many times each line's ticket is on paper; marked counts those printed with the "may be
// a repeat" mark at their top.
QList<int> ticketsOnPaper(const EscPosSim &sim, const QList<NotiOrderOneItem> &lines,
                          QList<int> *marked = nullptr)
{
    QList<QImage> expected;
    for (NotiOrderOneItem line : lines) {
        for (const bool repeat : {false, true}) {
            line.mayRepeat = repeat;
            const QImage drawn = RenderImageReceipt::threshold(
                RenderImageReceipt::drawTicket(RenderImageReceipt::orderToPrintMap(line), 576));
            expected << drawn.copy(0, 0, 576, drawn.height() - 40);
        }
    }
    QList<int> onPaper(lines.size(), 0);
    if (marked)
        *marked = QList<int>(lines.size(), 0);
    for (int job = 1; job <= sim.jobCount(); ++job) {
        if (!sim.jobLog(job).value("cut", false))
            continue; // torn: not a ticket
        const QImage paper = sim.jobImage(job).convertToFormat(QImage::Format_RGB32);
        for (int i = 0; i < expected.size(); ++i) {
            if (paper.height() >= expected[i].height()
                && paper.copy(0, 0, 576, expected[i].height()) == expected[i]) {
                ++onPaper[i / 2];
                if (marked && i % 2 == 1)
                    ++(*marked)[i / 2];
                break;
            }
        }
    }
    return onPaper;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

qsizetype printedJobs(const EscPosSim &sim)
{
    qsizetype n = 0;
    for (int i = 1; i <= sim.jobCount(); ++i) {
        if (sim.jobLog(i).value("printed", false))
            ++n;
    }
    return n;
}

} // namespace

class TestPrintFaults : public QObject
{
    Q_OBJECT

    // One trial of the kill campaign: 30 lines stored, the till started and killed up to
    // three times at random moments, then run to the end; what reached the paper is checked.
    void killTrial(QRandomGenerator &random, int &kills, int &jobs, int &twice)
    {
        EscPosSim sim;
        QTemporaryDir folder;
        QList<NotiOrderOneItem> lines;
        {
            ConfigDatabase db(folder.filePath(QStringLiteral("config.db")));
            OrderMessageDao dao(db);
            for (int i = 1; i <= 30; ++i) {
                lines << kitchenLine(QStringLiteral("k%1").arg(i), QStringLiteral("Kitchen"));
                QVERIFY(QCoro::waitFor(dao.insertOrders(lines.last())) > 0);
            }
        }
        auto runTill = [&](QProcess &child) {
            child.setProgram(QCoreApplication::applicationFilePath());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("RUKVAD_PRINT_AND_EXIT"), folder.path());
            env.insert(QStringLiteral("RUKVAD_PRINTER_PORT"), QString::number(sim.port()));
            child.setProcessEnvironment(env);
            child.start();
            return child.waitForStarted(10000);
        };
        const int planned = int(random.bounded(1, 4));
        for (int k = 0; k < planned; ++k) {
            QProcess child;
            QVERIFY(runTill(child));
            if (!child.waitForFinished(int(random.bounded(200, 5000)))) {
                child.kill();
                child.waitForFinished(5000);
                ++kills;
            }
        }
        QProcess last;
        QVERIFY(runTill(last));
        QVERIFY(last.waitForFinished(90000));
        QCOMPARE(last.exitCode(), 0);
        {
            ConfigDatabase db(folder.filePath(QStringLiteral("config.db")));
            OrderMessageDao dao(db);
            QVERIFY(dao.getOldestAll().isEmpty());
        }

        QTest::qWait(500);
        QList<int> marked;
        const QList<int> onPaper = ticketsOnPaper(sim, lines, &marked);
        for (int n : onPaper)
            jobs += n;
        for (int i = 0; i < onPaper.size(); ++i) {
            QVERIFY2(onPaper[i] >= 1, qPrintable(lines[i].ids + QStringLiteral(" never printed")));
            twice += onPaper[i] - 1;
            // A ticket printed again after a kill says it may be a repeat.
            QVERIFY2(marked[i] >= onPaper[i] - 1,
                     qPrintable(lines[i].ids + QStringLiteral(" printed again without the mark")));
        }
        QVERIFY(twice <= kills);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        g_previous = qInstallMessageHandler(keepLog);
    }
    void init() { g_log.clear(); }

    // A driver that throws anything fails its own line; the lines behind it still print and
    // the worker keeps serving the queue.
    void driverThatThrowsFailsOnlyItsLine()
    {
        ThrowingDriver driver;
        PrintWorker::registerDriver(QStringLiteral("USB"), &driver);
        EscPosSim sim;
        Till till;
        till.logic.add(addPrinterEvent{
            QStringLiteral("load"),
            {printerAt(QStringLiteral("Pass"), QStringLiteral("USB"), 0),
             printerAt(QStringLiteral("Kitchen"), QStringLiteral("Ethernet"), sim.port())}});
        till.worker.start();
        till.queue({kitchenLine(QStringLiteral("u1"), QStringLiteral("Pass")),
                    kitchenLine(QStringLiteral("k1"), QStringLiteral("Kitchen"))});
        const bool first = sim.waitForJob(1, 15000);
        QTRY_VERIFY(till.online.state().failIds.contains(QStringLiteral("u1")));
        QTRY_VERIFY(g_log.filter(QStringLiteral("PrintOnce fatal error")).size() > 0);
        QVERIFY(first);
        QTRY_VERIFY(!till.queued(QStringLiteral("k1")));
        // Later lines still print: the worker did not die with the first throw.
        till.queue({kitchenLine(QStringLiteral("k2"), QStringLiteral("Kitchen"))});
        QVERIFY(sim.waitForJob(2, 15000));
        QTRY_VERIFY(!till.queued(QStringLiteral("k2")));
        QVERIFY(driver.calls >= 2); // the failed line is tried again on later passes
        QVERIFY(till.queued(QStringLiteral("u1")));
        QCOMPARE(till.dao.getOldestAll().size(), 1);
        PrintWorker::registerDriver(QStringLiteral("USB"), nullptr);
    }

    // A kitchen printer that no longer answers does not hold the bar's tickets: the bar's
    // line prints before the kitchen's first line has even run out of attempts.
    void offlinePrinterDoesNotHoldAnotherPrintersTickets()
    {
        LanPrinter::I().connectTimeout = 1500ms;
        SilentPrinter kitchen;
        EscPosSim bar;
        Till till;
        till.logic.add(addPrinterEvent{
            QStringLiteral("load"),
            {printerAt(QStringLiteral("Kitchen"), QStringLiteral("Ethernet"), kitchen.port()),
             printerAt(QStringLiteral("Bar"), QStringLiteral("Ethernet"), bar.port())}});
        bool kitchenFailedBeforeBar = false;
        bool barDone = false;
        QObject::connect(&till.online, &OnlineBloc::stateChanged, &till.worker, [&] {
            if (!barDone && !till.queued(QStringLiteral("b1"))) {
                barDone = true;
                kitchenFailedBeforeBar = !till.online.state().failIds.isEmpty();
            }
        });
        till.worker.start();
        till.queue({kitchenLine(QStringLiteral("k1"), QStringLiteral("Kitchen")),
                    kitchenLine(QStringLiteral("k2"), QStringLiteral("Kitchen")),
                    kitchenLine(QStringLiteral("b1"), QStringLiteral("Bar"))});
        QTRY_VERIFY_WITH_TIMEOUT(barDone, 30000);
        QVERIFY(!kitchenFailedBeforeBar);
        QTRY_COMPARE(bar.jobCount(), 1);
        QVERIFY(till.queued(QStringLiteral("k1")));
        QVERIFY(till.queued(QStringLiteral("k2")));
        // The kitchen's lines are marked failed in time, and stay queued for its return.
        QTRY_VERIFY_WITH_TIMEOUT(till.online.state().failIds.contains(QStringLiteral("k1")), 30000);
        QVERIFY(till.online.state().iscnprinter);
        QCOMPARE(till.dao.getOldestAll().size(), 2);
        LanPrinter::I().connectTimeout = 6000ms;
    }

    // Before each ticket the printer is asked whether it can print: out of paper or with its
    // cover open it is sent nothing (it would keep the ticket in its buffer and print it when
    // refilled, beside the ticket sent again), the line stays queued and the warning gives the
    // reason; once the printer is ready again the line prints once.
    void printerThatCannotPrintKeepsTheLine_data()
    {
        QTest::addColumn<QString>("startState");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("fix");
        QTest::newRow("paper out") << "--paper-out"
                                   << "paper out"
                                   << "paper-in";
        QTest::newRow("cover open") << "--cover-open"
                                    << "cover open"
                                    << "cover-close";
    }
    void printerThatCannotPrintKeepsTheLine()
    {
        QFETCH(QString, startState);
        QFETCH(QString, reason);
        QFETCH(QString, fix);
        EscPosSim sim({startState, QStringLiteral("--control"), QStringLiteral("0")});
        QVERIFY(sim.controlPort() != 0);
        Till till;
        till.logic.add(addPrinterEvent{
            QStringLiteral("load"),
            {printerAt(QStringLiteral("Kitchen"), QStringLiteral("Ethernet"), sim.port())}});
        till.worker.start();
        till.queue({kitchenLine(QStringLiteral("p1"), QStringLiteral("Kitchen"))});
        QTRY_VERIFY_WITH_TIMEOUT(till.online.state().iscnprinter, 15000);
        QCOMPARE(till.online.state().lastErrorReason, reason);
        QVERIFY(till.queued(QStringLiteral("p1")));
        QCOMPARE(till.dao.getOldestAll().size(), 1);
        // Only status requests went out: nothing in the printer's buffer, no job.
        QTest::qWait(300);
        QVERIFY(sim.control(QStringLiteral("status")).endsWith(QStringLiteral("held=0")));
        QCOMPARE(sim.jobCount(), 0);

        QVERIFY(sim.control(fix).startsWith(QStringLiteral("ok paper=in cover=closed")));
        QTRY_VERIFY_WITH_TIMEOUT(!till.queued(QStringLiteral("p1")), 15000);
        QVERIFY(!till.online.state().iscnprinter);
        QVERIFY(till.dao.getOldestAll().isEmpty());
        QTest::qWait(1000);
        QCOMPARE(sim.jobCount(), 1);
        QCOMPARE(
            ticketsOnPaper(sim, {kitchenLine(QStringLiteral("p1"), QStringLiteral("Kitchen"))}),
            QList<int>{1});
        QVERIFY(!sim.jobLog(1).contains("heldFor"));
        // Asked before and after the ticket.
        QVERIFY(sim.jobLog(1)["statusQueries"].size() >= 4);
    }

    // The paper runs out in the middle of a ticket (after N bytes of the connection): the
    // printer keeps the rest in its buffer and says "paper out", so the line stays queued with
    // the warning on; refilled, it prints the rest of that ticket by itself and the driver,
    // asking first, sends nothing again: the ticket is on paper once, not twice. A line queued
    // behind it prints once too.
    void paperRunsOutMidTicketPrintsOnce_data()
    {
        QTest::addColumn<int>("after");
        QTest::newRow("in the start-up bytes") << 20;
        QTest::newRow("in the image") << 4000;
    }
    void paperRunsOutMidTicketPrintsOnce()
    {
        QFETCH(int, after);
        EscPosSim sim({QStringLiteral("--control"), QStringLiteral("0")});
        QVERIFY(sim.controlPort() != 0);
        QVERIFY(sim.control(QStringLiteral("paper-out-after %1").arg(after))
                    .startsWith(QStringLiteral("ok")));
        Till till;
        till.logic.add(addPrinterEvent{
            QStringLiteral("load"),
            {printerAt(QStringLiteral("Kitchen"), QStringLiteral("Ethernet"), sim.port())}});
        till.worker.start();
        const QList<NotiOrderOneItem> lines{
            kitchenLine(QStringLiteral("m1"), QStringLiteral("Kitchen")),
            kitchenLine(QStringLiteral("m2"), QStringLiteral("Kitchen"))};
        till.queue(lines);
        QTRY_VERIFY_WITH_TIMEOUT(till.online.state().iscnprinter, 15000);
        QCOMPARE(till.online.state().lastErrorReason, QStringLiteral("paper out"));
        QVERIFY(till.queued(QStringLiteral("m1")));
        QVERIFY(till.queued(QStringLiteral("m2")));
        QTRY_VERIFY(sim.control(QStringLiteral("status")).endsWith(QStringLiteral("held=1")));
        QCOMPARE(sim.jobCount(), 0);
        QTest::qWait(2500); // retries meanwhile only ask
        QCOMPARE(sim.jobCount(), 0);

        QVERIFY(sim.control(QStringLiteral("paper-in")).startsWith(QStringLiteral("ok paper=in")));
        QTRY_VERIFY_WITH_TIMEOUT(till.online.state().orderoflineitem.isEmpty(), 15000);
        QVERIFY(till.dao.getOldestAll().isEmpty());
        QTRY_VERIFY(!till.online.state().iscnprinter);
        QTest::qWait(1500);
        QCOMPARE(sim.jobCount(), 2);
        QCOMPARE(ticketsOnPaper(sim, lines), (QList<int>{1, 1}));
        QCOMPARE(sim.jobLog(1)["heldFor"].get<std::string>(), std::string("paper-out"));
    }

    // A kitchen printer that is dead while the bar prints: each printer has its own warning,
    // and the bar's printed tickets never clear the kitchen's; the warning names the kitchen.
    // Once the kitchen is back its line prints and its warning goes off.
    void deadKitchenKeepsItsWarningWhileTheBarPrints()
    {
        EscPosSim bar;
        const quint16 kitchenPort = freePort();
        Till till;
        till.logic.add(addPrinterEvent{
            QStringLiteral("load"),
            {printerAt(QStringLiteral("Kitchen"), QStringLiteral("Ethernet"), kitchenPort),
             printerAt(QStringLiteral("Bar"), QStringLiteral("Ethernet"), bar.port())}});
        till.worker.start();
        till.queue({kitchenLine(QStringLiteral("k1"), QStringLiteral("Kitchen"))});
        QTRY_VERIFY_WITH_TIMEOUT(
            till.online.state().printerFaults.contains(QStringLiteral("Kitchen")), 15000);
        for (int i = 1; i <= 3; ++i) {
            const QString ids = QStringLiteral("b%1").arg(i);
            till.queue({kitchenLine(ids, QStringLiteral("Bar"))});
            QVERIFY(bar.waitForJob(i, 15000));
            QTRY_VERIFY_WITH_TIMEOUT(!till.queued(ids), 15000);
            QCOMPARE(till.online.state().printerFaults.keys(), QStringList{"Kitchen"});
            QVERIFY(till.online.state().iscnprinter);
        }
        QCOMPARE(PrintFailureText::forPrinters(till.online.state().printerFaults),
                 QStringLiteral("Kitchen: ") + PrintFailureText::of(QStringLiteral("markFail")));
        QVERIFY(till.queued(QStringLiteral("k1")));

        EscPosSim kitchen({QStringLiteral("--port"), QString::number(kitchenPort)});
        QCOMPARE(kitchen.port(), kitchenPort);
        QTRY_VERIFY_WITH_TIMEOUT(!till.queued(QStringLiteral("k1")), 15000);
        QTRY_VERIFY(!till.online.state().iscnprinter);
        QVERIFY(till.online.state().printerFaults.isEmpty());
        QVERIFY(kitchen.waitForJob(1));
    }

    // A printer that takes the connection and resets it after a given number of bytes (in the
    // start-up bytes, in the raster, near its end): the line is marked failed and stays
    // queued, and once a sound printer answers on that address it prints exactly once.
    void printerThatResetsMidTicketLosesNothing_data()
    {
        QTest::addColumn<int>("offset");
        for (int offset : {1, 9, 2000, 12000})
            QTest::newRow(qPrintable(QStringLiteral("after %1 bytes").arg(offset))) << offset;
    }
    void printerThatResetsMidTicketLosesNothing()
    {
        QFETCH(int, offset);
        auto broken = std::make_unique<EscPosSim>(
            QStringList{QStringLiteral("--reset-after"), QString::number(offset)});
        const quint16 port = broken->port();
        Till till;
        till.logic.add(addPrinterEvent{
            QStringLiteral("load"),
            {printerAt(QStringLiteral("Kitchen"), QStringLiteral("Ethernet"), port)}});
        till.worker.start();
        till.queue({kitchenLine(QStringLiteral("r1"), QStringLiteral("Kitchen"))});
        QTRY_VERIFY_WITH_TIMEOUT(till.online.state().iscnprinter, 15000);
        QVERIFY(till.queued(QStringLiteral("r1")));
        // A printer that read the whole ticket before it reset may have printed it: that is
        // the one case where a ticket comes out twice, because its bytes had all left.
        QTRY_VERIFY(broken->jobCount() >= 1);
        broken.reset();

        EscPosSim sound({QStringLiteral("--port"), QString::number(port)});
        QCOMPARE(sound.port(), port);
        QTRY_VERIFY_WITH_TIMEOUT(!till.queued(QStringLiteral("r1")), 15000);
        QVERIFY(till.dao.getOldestAll().isEmpty());
        QTest::qWait(300);
        QCOMPARE(sound.jobCount(), 1);
        QCOMPARE(printedJobs(sound), 1);
        QVERIFY(sound.jobLog(1).value("cut", false));
    }

    // The driver calls a ticket printed only when the printer took all of it. The printer
    // resets the connection at one offset after another (every offset of the start-up bytes
    // and the raster header, then every RUKVAD_RESET_STRIDE-th byte, 97 unless set; 1 is the
    // long run over every offset): before the ticket's last byte the line always fails, so the
    // worker prints it again; never is a cut-short ticket reported as printed.
    void resetAtAnyOffsetIsNeverReportedPrinted()
    {
        const int stride = qEnvironmentVariableIsSet("RUKVAD_RESET_STRIDE")
            ? std::max(1, qEnvironmentVariableIntValue("RUKVAD_RESET_STRIDE"))
            : 97;
        EscPosSim sim({QStringLiteral("--control"), QStringLiteral("0")});
        QVERIFY(sim.controlPort() != 0);
        const QString host = QStringLiteral("127.0.0.1");
        const QString width = QStringLiteral("80 mm");
        int lines = 0;
        auto nextLine = [&lines] {
            NotiOrderOneItem l
                = kitchenLine(QStringLiteral("x%1").arg(++lines), QStringLiteral("Kitchen"));
            l.name = QStringLiteral("ເຂົ້າຜັດ"); // the same ticket, byte for byte, every time
            return l;
        };

        // A whole ticket first: where its bytes end and the status requests begin.
        QVERIFY(QCoro::waitFor(LanPrinter::I().printOrderAt(nextLine(), host, sim.port(), width)));
        QVERIFY(sim.waitForJob(1));
        const auto whole = sim.jobLog(1);
        QVERIFY(!whole["statusQueries"].empty());
        // The requests before the ticket come first, back to back; the first one after a gap
        // follows the ticket.
        qint64 ticketEnd = 0;
        qint64 previousEnd = 0;
        for (const auto &q : whole["statusQueries"]) {
            const qint64 offset = q["offset"].get<qint64>();
            if (offset > previousEnd)
                ticketEnd = offset;
            previousEnd = offset + 3;
        }
        QVERIFY2(ticketEnd > 4096, qPrintable(QString::number(ticketEnd)));

        // Where the status requests before the ticket end and the ticket's own bytes begin.
        qint64 ticketStart = 0;
        for (const auto &q : whole["statusQueries"]) {
            if (q["offset"].get<qint64>() != ticketStart)
                break;
            ticketStart += 3;
        }
        QVERIFY2(ticketStart > 0, "no status request before the ticket");

        QList<qint64> offsets;
        for (qint64 offset = 1; offset <= ticketStart + 64; ++offset)
            offsets << offset;
        for (qint64 offset = ticketStart + 64 + stride; offset < ticketEnd; offset += stride)
            offsets << offset;
        if (offsets.last() != ticketEnd - 1)
            offsets << ticketEnd - 1;
        int jobs = 1;
        for (const qint64 offset : std::as_const(offsets)) {
            QVERIFY(sim.control(QStringLiteral("reset-after %1").arg(offset))
                        .startsWith(QStringLiteral("ok")));
            const bool printed
                = QCoro::waitFor(LanPrinter::I().printOrderAt(nextLine(), host, sim.port(), width));
            QVERIFY2(!printed,
                     qPrintable(QStringLiteral("reported printed after a reset at %1 of "
                                               "%2 bytes")
                                    .arg(offset)
                                    .arg(ticketEnd)));
            if (offset <= ticketStart && offset % 3 == 0) {
                // Only whole status requests reached the printer: a printer prints nothing
                // for them, so there is no job.
                continue;
            }
            QVERIFY2(sim.waitForJob(++jobs), qPrintable(QString::number(offset)));
            const auto log = sim.jobLog(jobs);
            QCOMPARE(log["ended"].get<std::string>(), std::string("reset-after"));
            QCOMPARE(log["received"].get<qint64>(), offset);
        }

        // A reset while the status is asked comes after the whole ticket went out: the line
        // fails and prints again (the one way a ticket comes out twice).
        QVERIFY(sim.control(QStringLiteral("reset-after %1").arg(ticketEnd + 1))
                    .startsWith(QStringLiteral("ok")));
        QVERIFY(!QCoro::waitFor(LanPrinter::I().printOrderAt(nextLine(), host, sim.port(), width)));
        QVERIFY(sim.waitForJob(++jobs));
        QVERIFY(sim.jobLog(jobs)["cut"].get<bool>());

        QVERIFY(sim.control(QStringLiteral("reset-after -1")).startsWith(QStringLiteral("ok")));
        QVERIFY(QCoro::waitFor(LanPrinter::I().printOrderAt(nextLine(), host, sim.port(), width)));
        QVERIFY(sim.waitForJob(++jobs));
        QVERIFY(sim.jobLog(jobs)["cut"].get<bool>());
        qInfo().noquote() << QStringLiteral("reset sweep: %1 offsets of a %2-byte ticket, none "
                                            "reported printed")
                                 .arg(offsets.size())
                                 .arg(ticketEnd);
    }

    // A printer that takes the first 2,000 bytes of a ticket and then stops reading, its small
    // input buffer full (a jammed head): the till's write stalls, the line fails at the stall
    // limit with the warning on and stays queued; once a sound printer answers on that address
    // the ticket prints exactly once.
    void printerThatStallsMidTicketLosesNothing()
    {
        auto stalled = std::make_unique<EscPosSim>(
            QStringList{QStringLiteral("--stall-after"), QStringLiteral("2000")});
        const quint16 port = stalled->port();
        QVERIFY(port != 0);
        LanPrinter::I().writeStallLimit = 1500ms;
        auto restore = qScopeGuard([] { LanPrinter::I().writeStallLimit = 20000ms; });
        Till till;
        till.logic.add(addPrinterEvent{
            QStringLiteral("load"),
            {printerAt(QStringLiteral("Kitchen"), QStringLiteral("Ethernet"), port)}});
        till.worker.start();
        till.queue({kitchenLine(QStringLiteral("s1"), QStringLiteral("Kitchen"))});
        QTRY_VERIFY_WITH_TIMEOUT(till.online.state().iscnprinter, 15000);
        QVERIFY(till.queued(QStringLiteral("s1")));
        QVERIFY(!g_log.filter(QStringLiteral("printer stopped taking data")).isEmpty());
        stalled.reset();

        EscPosSim sound({QStringLiteral("--port"), QString::number(port)});
        QCOMPARE(sound.port(), port);
        QTRY_VERIFY_WITH_TIMEOUT(!till.queued(QStringLiteral("s1")), 15000);
        QVERIFY(till.dao.getOldestAll().isEmpty());
        QTRY_VERIFY(!till.online.state().iscnprinter);
        QTest::qWait(300);
        QCOMPARE(sound.jobCount(), 1);
        QCOMPARE(printedJobs(sound), 1);
    }

    // The till is killed (SIGKILL) at random moments while 30 kitchen lines print, and
    // started again each time, as a restarted till queues its stored lines. Every line ends
    // on paper, and a line comes out twice only when a kill struck after its whole ticket had
    // left (at most one such line per kill: lines print one at a time). Each trial is 30
    // fresh lines killed up to three times; RUKVAD_KILL_TRIALS sets the number of trials
    // (the long run: 20), RUKVAD_KILL_SEED repeats a run.
    void killedWhilePrintingLosesNoLine()
    {
        const int trials = qEnvironmentVariableIsSet("RUKVAD_KILL_TRIALS")
            ? qEnvironmentVariableIntValue("RUKVAD_KILL_TRIALS")
            : 1;
        const quint32 seed = qEnvironmentVariableIsSet("RUKVAD_KILL_SEED")
            ? quint32(qEnvironmentVariableIntValue("RUKVAD_KILL_SEED"))
            : QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        int allKills = 0;
        int allJobs = 0;
        int allTwice = 0;
        for (int trial = 1; trial <= trials; ++trial) {
            int kills = 0;
            int jobs = 0;
            int twice = 0;
            killTrial(random, kills, jobs, twice);
            if (QTest::currentTestFailed())
                return;
            allKills += kills;
            allJobs += jobs;
            allTwice += twice;
        }
        qInfo().noquote() << QStringLiteral(
                                 "kill campaign: seed %1, %2 trials of 30 lines, %3 kills, %4 "
                                 "tickets on paper, %5 lines printed twice, none lost")
                                 .arg(seed)
                                 .arg(trials)
                                 .arg(allKills)
                                 .arg(allJobs)
                                 .arg(allTwice);
    }

    // A printer that is off for twenty minutes (the worker's waits run on a test clock, so they
    // pass in seconds) and then comes back: every waiting ticket prints exactly once, the
    // warning is on for the whole outage and goes off once the queue is empty.
    void longOutageThenBackPrintsEachTicketOnce()
    {
        using std::chrono::milliseconds;
        const quint16 port = freePort(); // nobody listens: the printer is off
        Till till;
        milliseconds elapsed{0};
        till.worker.setSleeper([&elapsed](milliseconds ms) -> QCoro::Task<> {
            elapsed += ms;
            co_await QCoro::sleepFor(0ms);
        });
        till.logic.add(addPrinterEvent{
            QStringLiteral("load"),
            {printerAt(QStringLiteral("Kitchen"), QStringLiteral("Ethernet"), port)}});
        QList<NotiOrderOneItem> lines;
        for (int i = 1; i <= 4; ++i)
            lines << kitchenLine(QStringLiteral("o%1").arg(i), QStringLiteral("Kitchen"));
        bool warningOn = false;
        int warningDropped = 0; // times the warning went off while the printer was still off
        bool printerBack = false;
        QObject::connect(&till.online, &OnlineBloc::stateChanged, &till.worker, [&] {
            const bool on = till.online.state().iscnprinter;
            if (warningOn && !on && !printerBack)
                ++warningDropped;
            warningOn = on;
        });
        till.worker.start();
        till.queue(lines.mid(0, 2));
        QTRY_VERIFY_WITH_TIMEOUT(warningOn, 15000);
        // Half-way through the outage two more orders come in.
        QTRY_VERIFY_WITH_TIMEOUT(elapsed >= 10min, 60000);
        till.queue(lines.mid(2));
        QTRY_VERIFY_WITH_TIMEOUT(elapsed >= 20min, 60000);
        QVERIFY(warningOn);
        QCOMPARE(warningDropped, 0);
        for (const NotiOrderOneItem &line : std::as_const(lines))
            QVERIFY(till.queued(line.ids));
        QCOMPARE(till.dao.getOldestAll().size(), lines.size());

        printerBack = true;
        EscPosSim sim({QStringLiteral("--port"), QString::number(port)});
        QCOMPARE(sim.port(), port);
        QTRY_VERIFY_WITH_TIMEOUT(till.online.state().orderoflineitem.isEmpty(), 30000);
        QTRY_VERIFY(!till.online.state().iscnprinter);
        QVERIFY(till.dao.getOldestAll().isEmpty());
        QTest::qWait(500);
        QCOMPARE(sim.jobCount(), lines.size());
        const QList<int> onPaper = ticketsOnPaper(sim, lines);
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(onPaper[i] == 1,
                     qPrintable(
                         QStringLiteral("%1 printed %2 times").arg(lines[i].ids).arg(onPaper[i])));
        till.worker.setSleeper({});
    }

    // A printer that never answers a status request prints as before.
    void printerWithoutStatusCountsAsPrinted()
    {
        EscPosSim sim({QStringLiteral("--no-status")});
        Till till;
        till.logic.add(addPrinterEvent{
            QStringLiteral("load"),
            {printerAt(QStringLiteral("Kitchen"), QStringLiteral("Ethernet"), sim.port())}});
        till.worker.start();
        till.queue({kitchenLine(QStringLiteral("n1"), QStringLiteral("Kitchen"))});
        QVERIFY(sim.waitForJob(1));
        QTRY_VERIFY(!till.queued(QStringLiteral("n1")));
        QTest::qWait(300);
        QCOMPARE(sim.jobCount(), 1);
        QVERIFY(!till.online.state().iscnprinter);
    }

    // Receipts ask too: a receipt to a printer out of paper is not reported as printed.
    void receiptToAPrinterOutOfPaperIsNotPrinted()
    {
        QImage page(576, 120, QImage::Format_RGB32);
        page.fill(Qt::white);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        page.save(&buffer, "PNG");
        {
            EscPosSim sim(
                {QStringLiteral("--paper-out"), QStringLiteral("--control"), QStringLiteral("0")});
            QVERIFY(!QCoro::waitFor(LanPrinter::I().printReceiptPngAt(
                {png}, QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("80 mm"))));
            QVERIFY(!LanPrinter::I().receiptHeld());
            // Asked first, it was sent nothing: nothing waits to come out twice.
            QTest::qWait(300);
            QVERIFY(sim.control(QStringLiteral("paper-in")).endsWith(QStringLiteral("held=0")));
            QTest::qWait(300);
            QCOMPARE(sim.jobCount(), 0);
        }
        {
            EscPosSim sim;
            QVERIFY(QCoro::waitFor(LanPrinter::I().printReceiptPngAt(
                {png}, QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("80 mm"))));
            QVERIFY(sim.waitForJob(1));
            QCOMPARE(printedJobs(sim), 1);
        }
    }
};

// A till that queues its stored kitchen lines, as one does at start, prints them on the
// printer at RUKVAD_PRINTER_PORT and exits once none is left.
int printAndExit(const QString &folder)
{
    Till till(folder);
    till.logic.add(
        addPrinterEvent{QStringLiteral("load"),
                        {printerAt(QStringLiteral("Kitchen"), QStringLiteral("Ethernet"),
                                   quint16(qEnvironmentVariableIntValue("RUKVAD_PRINTER_PORT")))}});
    till.worker.start();
    till.online.add(eventOrderMsg{QStringLiteral("add"), till.dao.getOldestAll(), {}});
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&till] {
        if (till.online.state().orderoflineitem.isEmpty() && till.dao.getOldestAll().isEmpty())
            QCoreApplication::exit(0);
    });
    poll.start(100);
    return QCoreApplication::exec();
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("RUKVAD_PRINT_AND_EXIT"))
        return printAndExit(qEnvironmentVariable("RUKVAD_PRINT_AND_EXIT"));
    TestPrintFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printfaults.moc"
