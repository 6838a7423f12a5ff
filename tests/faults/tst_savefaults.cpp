// The order save killed for real: a child till saves an order of kitchen lines and is killed
// with SIGKILL at random moments (before the post, while the server saves and never answers
// or drops the line, while the lines are stored, while they print), then restarted with the
// same files and a virtual printer, until every line is through. What reached the server and
// the paper is then checked against what the till promises.

#include "api/apiclient.h"
#include "cuelog.h"
#include "db/configdatabase.h"
#include "escpossim.h"
#include "feedback/navigatorkey.h"
#include "feedback/possound.h"
#include "models/paymentmethod.h"
#include "printing/renderimagereceipt.h"
#include "sale/orderactions.h"
#include "settings/appsettings.h"
#include "signedintill.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kStore = QStringLiteral("demo-store-0001");
const QString kOrderPath = QStringLiteral("/apipos/api/rukorder");
constexpr int kLines = 6;

// Parent and child both build their dishes here, so a sku handed over in the environment finds the
// same dish on both sides. The names must differ, because paper, server and files are matched by
// name. No name may be part of another either, since the cashier's messages are searched by
// substring: with ten lines, dish 1 would be found inside dish 10.
QList<ProductModel> dishes()
{
    QList<ProductModel> out;
    for (int i = 1; i <= kLines; ++i) {
        ProductModel p;
        p.sku = QStringLiteral("K%1").arg(i);
        p.id = QStringLiteral("id-") + p.sku;
        p.name = QStringLiteral("ແກງ %1").arg(i);
        p.subunit = QStringLiteral("ຖ້ວຍ");
        p.salePrice = 10000.0 * i;
        p.printer = QStringLiteral("Kitchen");
        out << p;
    }
    return out;
}

// The parent's simulated printer supplies the port, which reaches the child through the
// environment. The name equals the printer named in dishes().
PrinterConfig kitchenPrinter(quint16 port)
{
    PrinterConfig c;
    c.id = QStringLiteral("pc_kitchen");
    c.name = QStringLiteral("Kitchen");
    c.model = QStringLiteral("Ethernet");
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.port = port;
    c.paperWidth = QStringLiteral("80 mm");
    c.printkitchen = true;
    return c;
}

// The kitchen line a save makes for one dish at a table, as the till makes it.
NotiOrderOneItem ticketOf(const ProductModel &p, const QString &table)
{
    OrderModel line;
    line.uid = QStringLiteral("L");
    line.id = p.sku;
    line.name = p.name;
    line.unit = p.subunit;
    line.qty = 1;
    line.sale = p.salePrice;
    line.total = p.salePrice;
    line.printname = p.printer;
    line.status = QStringLiteral("new");
    // The uid and the time here differ from those of the child's real line, and ticketsOnPaper
    // compares pixels exactly. It therefore works only while neither shows in the rows it
    // compares.
    return OrderActions::kitchenLine(line.toJson(), table, kStore, QDateTime::currentDateTime());
}

// How many times each line's ticket is on paper, and how many of those carry the "may be a
// repeat" mark. Tickets torn by a kill (never cut) do not count.
QList<int> ticketsOnPaper(const EscPosSim &sim, const QList<NotiOrderOneItem> &lines,
                          QList<int> &marked)
{
    QList<QImage> expected;
    for (NotiOrderOneItem line : lines) {
        for (const bool repeat : {false, true}) {
            line.mayRepeat = repeat;
            const QImage drawn = RenderImageReceipt::threshold(
                RenderImageReceipt::drawTicket(RenderImageReceipt::orderToPrintMap(line), 576));
            // The bottom 40 rows are left out, so the match rests on what stands above them.
            expected << drawn.copy(0, 0, 576, drawn.height() - 40);
        }
    }
    QList<int> onPaper(lines.size(), 0);
    marked = QList<int>(lines.size(), 0);
    for (int job = 1; job <= sim.jobCount(); ++job) {
        if (!sim.jobLog(job).value("cut", false))
            continue;
        // QImage equality also compares the pixel format, so the paper has to be in the same
        // format as the drawings.
        const QImage paper = sim.jobImage(job).convertToFormat(QImage::Format_RGB32);
        for (int i = 0; i < expected.size(); ++i) {
            if (paper.height() >= expected[i].height()
                && paper.copy(0, 0, 576, expected[i].height()) == expected[i]) {
                ++onPaper[i / 2];
                if (i % 2 == 1)
                    ++marked[i / 2];
                // One print job counts for one ticket at most.
                break;
            }
        }
    }
    return onPaper;
}

// The dishes the till's files still hold as kitchen lines (held, queued or printing).
QSet<QString> inStore(const QString &folder)
{
    // Reads the till's database directly from the parent, between child runs. Several rows with
    // one name collapse into one entry, so this tells whether a dish is held, not how often.
    QSet<QString> names;
    ConfigDatabase db(QDir(folder).filePath(QStringLiteral("config.db")));
    QSqlQuery q(db.database());
    q.exec(QStringLiteral("SELECT name FROM message_orders_oneitem"));
    while (q.next())
        names.insert(q.value(0).toString());
    return names;
}

// Sums over all trials of a campaign, printed at its end. A doubled ticket is one beyond the
// first, so a line on paper three times adds 2.
struct Figures
{
    int trials = 0;
    int kills = 0;
    int lines = 0;
    int lost = 0;
    int doubled = 0;
    int doubledMarked = 0;
    int named = 0;
    int serverTwice = 0;
};

} // namespace

// The parent side of the campaign. One simulated server lasts for all trials, while each trial has
// its own printer and its own folder of till files. The child tills share nothing with the parent
// but that folder, the environment and the two simulators, so what they leave there is the
// evidence the checks use.
class TestSaveFaults : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;

    // The dishes the server's order of the table holds, each with its quantity.
    QHash<QString, double> onServer(const QString &table)
    {
        // Quantities are summed over all orders of the table, so a dish saved twice reads 2
        // whether it sits twice in one order or once in two. A dish the server lacks has no entry.
        QHash<QString, double> out;
        const Json orders = syncAwait(ApiClient().getordersApi(table, kStore));
        for (const Json &doc : orders) {
            for (const OrderModel &l : ModelOrderDoc::fromJson(doc).productorders)
                out[l.name] += l.qty;
        }
        return out;
    }

    // One trial runs in three stages: one to three rounds with a possible fault and a possible
    // kill, then a run left to finish, then the checks. A failing QVERIFY returns from this method
    // only, so the caller has to ask whether the test failed.
    void trial(QRandomGenerator &random, int number, Figures &figures)
    {
        EscPosSim printer;
        QTemporaryDir folder;
        // Tables run from 30 to 89: trial 1 uses 31, trial 60 uses 30, and trial 61 is back at 31.
        // The order left on the table is deleted first because it would count as this trial's.
        const QString table = QStringLiteral("%1").arg(30 + number % 60);
        syncAwait(ApiClient().deleteOrderDocApi(table, kStore));
        const QList<ProductModel> all = dishes();

        // The dishes nobody has yet: not the server, not the paper, not the till's files.
        auto remaining = [&] {
            QList<int> marked;
            QList<NotiOrderOneItem> tickets;
            for (const ProductModel &p : all)
                tickets << ticketOf(p, table);
            const QList<int> paper = ticketsOnPaper(printer, tickets, marked);
            const QHash<QString, double> server = onServer(table);
            const QSet<QString> stored = inStore(folder.path());
            QStringList skus;
            for (int i = 0; i < all.size(); ++i) {
                // One trace in any of the three places keeps a dish from being saved again. Saving
                // it anyway would make a double that the test caused and not the till.
                if (paper[i] == 0 && !server.contains(all[i].name) && !stored.contains(all[i].name))
                    skus << all[i].sku;
            }
            return skus;
        };
        // Starts this same executable again; the campaign variable makes main() run it as a till.
        // It returns a bool because QVERIFY's bare return does not fit in a lambda that gives a
        // value.
        auto runTill = [&](QProcess &child, const QStringList &save) {
            child.setProgram(QCoreApplication::applicationFilePath());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("RUKVAD_SAVE_CAMPAIGN"), folder.path());
            env.insert(QStringLiteral("RUKVAD_CAMPAIGN_TABLE"), table);
            // With nothing left to save this is an empty text, and the child then only settles
            // what earlier runs left.
            env.insert(QStringLiteral("RUKVAD_CAMPAIGN_SAVE"), save.join(QLatin1Char(',')));
            env.insert(QStringLiteral("RUKVAD_PRINTER_PORT"), QString::number(printer.port()));
            env.insert(QStringLiteral("RUKVAD_BASE_URL"), m_sim.baseUrl());
            env.insert(QStringLiteral("RUKVAD_API_KEY"), BackendSimulator::apiKey());
            // A save the server never answers is given up after 3 s, not 20.
            env.insert(QStringLiteral("RUKVAD_TIME_LIMIT"), QStringLiteral("3"));
            child.setProcessEnvironment(env);
            child.start();
            return child.waitForStarted(10000);
        };

        // The empty entry stands for a round without a server fault, one in four on average.
        const QStringList faults{QString(), QStringLiteral("silent"), QStringLiteral("lost"),
                                 QStringLiteral("hang")};
        // The upper bound is exclusive, so this gives 1, 2 or 3 rounds.
        const int planned = int(random.bounded(1, 4));
        int kills = 0;
        for (int k = 0; k < planned; ++k) {
            const QString fault = faults.at(int(random.bounded(faults.size())));
            if (!fault.isEmpty()) {
                QVERIFY(m_sim.fault(Json{{"path", sstr(kOrderPath)},
                                         {"method", "POST"},
                                         {"mode", sstr(fault)},
                                         {"count", fault == QLatin1String("lost") ? 3 : 1}}));
            }
            QProcess child;
            QVERIFY(runTill(child, remaining()));
            // The child gets between 100 and 4499 ms. If it is still running then, it is killed;
            // if it ended by itself it must have reported success, and the round does not count as
            // a kill.
            if (!child.waitForFinished(int(random.bounded(100, 4500)))) {
                child.kill(); // SIGKILL
                // Waits for the process to be gone before its files are read and the next till
                // opens them.
                child.waitForFinished(5000);
                ++kills;
            } else {
                QVERIFY2(child.exitCode() == 0,
                         qPrintable(QString::fromUtf8(child.readAllStandardError().right(2000))));
            }
            // A fault the round did not use up would otherwise hit a later round or the last run,
            // which has to meet a working server.
            QVERIFY(m_sim.clearFaults());
            // Without this pause a ticket still on its way would be missing from the paper, and
            // remaining() would have its dish saved a second time.
            QTest::qWait(300); // the printer writes what it got
        }
        // The last run saves the dishes that left no trace and is not killed. Its 90 s exceed the
        // child's own 60 s limit for draining, so a till that gets stuck can report that through
        // its exit code.
        QProcess last;
        QVERIFY(runTill(last, remaining()));
        QVERIFY(last.waitForFinished(90000));
        QVERIFY2(last.exitStatus() == QProcess::NormalExit && last.exitCode() == 0,
                 qPrintable(QString::fromUtf8(last.readAllStandardError().right(3000))));
        QTest::qWait(500);
        QVERIFY(inStore(folder.path()).isEmpty());

        QList<NotiOrderOneItem> tickets;
        for (const ProductModel &p : all)
            tickets << ticketOf(p, table);
        QList<int> marked;
        const QList<int> paper = ticketsOnPaper(printer, tickets, marked);
        const QHash<QString, double> server = onServer(table);
        QString named;
        // The file is missing if no message was shown. The text then stays empty, and a line the
        // server lacks fails the check below.
        QFile namedFile(folder.filePath(QStringLiteral("named.txt")));
        if (namedFile.open(QIODevice::ReadOnly))
            named = QString::fromUtf8(namedFile.readAll());

        figures.trials += 1;
        figures.kills += kills;
        figures.lines += int(all.size());
        int doubled = 0;
        for (int i = 0; i < all.size(); ++i) {
            const QString &name = all[i].name;
            if (paper[i] == 0)
                ++figures.lost;
            doubled += std::max(0, paper[i] - 1);
            // Marks count only up to the number of extra tickets: a single marked ticket adds 0,
            // and two tickets that are both marked add 1.
            figures.doubledMarked += std::min(marked[i], std::max(0, paper[i] - 1));
            if (server.value(name) > 1)
                ++figures.serverTwice;
            if (paper[i] > 0 && !server.contains(name) && named.contains(name))
                ++figures.named;
            // The figures for this line are added before its checks, as a failing check leaves the
            // method at once.
            QVERIFY2(paper[i] >= 1, qPrintable(name + QStringLiteral(" never printed")));
            // One ticket per line may be without the mark. Two on paper with one marked passes,
            // two with none marked fails.
            QVERIFY2(marked[i] >= paper[i] - 1,
                     qPrintable(name + QStringLiteral(" printed again without the mark")));
            QVERIFY2(
                server.value(name) <= 1,
                qPrintable(
                    name + QStringLiteral(" held %1 times by the server").arg(server.value(name))));
            // A line may be missing from the server as long as a message to the cashier contained
            // its name.
            if (!server.contains(name))
                QVERIFY2(named.contains(name),
                         qPrintable(name
                                    + QStringLiteral(" is in the kitchen, not on the server, "
                                                     "and nobody was told")));
        }
        figures.doubled += doubled;
        // Each kill excuses one extra ticket over the whole trial, not per line: with 2 kills, two
        // lines printed twice pass and a third fails. A round that ended by itself excuses none.
        QVERIFY2(doubled <= kills,
                 qPrintable(QStringLiteral("%1 extra tickets, %2 kills").arg(doubled).arg(kills)));
        syncAwait(ApiClient().deleteOrderDocApi(table, kStore));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale::c());
        QString why;
        QVERIFY2(m_sim.start(&why), qPrintable(why));
        m_sim.applySettings();
    }

    // CTest runs one trial; RUKVAD_SAVE_KILL_TRIALS=<n> runs a longer campaign and
    // RUKVAD_SAVE_KILL_SEED=<n> repeats one. The last line gives the figures.
    void killedWhileSavingLosesAndDoublesNothing()
    {
        const int trials = qEnvironmentVariableIsSet("RUKVAD_SAVE_KILL_TRIALS")
            ? qEnvironmentVariableIntValue("RUKVAD_SAVE_KILL_TRIALS")
            : 1;
        const quint32 seed = qEnvironmentVariableIsSet("RUKVAD_SAVE_KILL_SEED")
            ? quint32(qEnvironmentVariableIntValue("RUKVAD_SAVE_KILL_SEED"))
            : QRandomGenerator::global()->generate();
        // All trials draw from one generator, so the draws of trial 5 depend on those of trials 1
        // to 4. Repeating it means running from the first trial with the same seed.
        QRandomGenerator random(seed);
        Figures f;
        for (int n = 1; n <= trials; ++n) {
            trial(random, n, f);
            if (QTest::currentTestFailed()) {
                qInfo().noquote()
                    << QStringLiteral("failed in trial %1 of seed %2").arg(n).arg(seed);
                return;
            }
        }
        qInfo().noquote() << QStringLiteral(
                                 "save kill campaign: seed %1, %2 trials, %3 kills, %4 lines, %5 "
                                 "lost, %6 doubled, %7 doubled and marked, %8 named to the "
                                 "cashier, %9 held twice by the server")
                                 .arg(seed)
                                 .arg(f.trials)
                                 .arg(f.kills)
                                 .arg(f.lines)
                                 .arg(f.lost)
                                 .arg(f.doubled)
                                 .arg(f.doubledMarked)
                                 .arg(f.named)
                                 .arg(f.serverTwice);
    }
};

// The child: one till started on the campaign's files. It settles what a stopped till left
// (kitchen lines printed, held saves reconciled, the cashier told), saves the dishes it is
// given at its table, and exits once every kitchen line is printed.
int campaignTill(const QString &folder)
{
    // Exit codes: 0 when everything is through, 2 when sign-in failed, 4 when something was still
    // open after the time limit.
    QStringList cues;
    PosSound::init(std::make_unique<CueLog>(cues));
    AppSettings::setCurrent(AppSettings::load(AppSettings::defaultPath()));
    SignedInTill till({QStringLiteral("orders")}, {}, folder);
    if (!till.signIn())
        return 2;
    // What the cashier is told goes to a file the campaign reads, as it is shown.
    QObject::connect(&till.navigator(), &NavigatorKey::glassPopupRequested, &till.navigator(),
                     [folder](const QString &message) {
                         // Appending keeps the messages of earlier children of the trial, because
                         // a dish may have been named to the cashier before a kill. The handler is
                         // connected before printing and resuming start, so their messages are
                         // caught too.
                         QFile file(QDir(folder).filePath(QStringLiteral("named.txt")));
                         if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
                             file.write(message.toUtf8() + '\n');
                             // Hands the text to the system at once, where it outlives a SIGKILL
                             // of this process.
                             file.flush();
                         }
                     });
    Session &session = till.session();
    const QList<ProductModel> all = dishes();
    till.logic().add(onlineEventload{all, PaymentMethod::paymentMethods(), {}});
    // The printer has to be known before printing starts below, since the lines left by an earlier
    // till go to it.
    till.logic().add(addPrinterEvent{
        QStringLiteral("load"),
        {kitchenPrinter(quint16(qEnvironmentVariableIntValue("RUKVAD_PRINTER_PORT")))}});
    syncAwait(session.startPrinting());
    // Leftovers are settled before the new dishes are saved.
    syncAwait(OrderActions::resumeKitchenLines(session));

    const QStringList save
        = qEnvironmentVariable("RUKVAD_CAMPAIGN_SAVE").split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!save.isEmpty()) {
        till.logic().add(isTableLoad{qEnvironmentVariable("RUKVAD_CAMPAIGN_TABLE")});
        for (const QString &sku : save) {
            for (const ProductModel &p : all) {
                if (p.sku == sku)
                    till.logic().add(OrderEventload{QStringLiteral("add"), {}, {p}, {}});
            }
        }
        // The order is taken from the state as it stands now, so the table and the dishes must
        // have been added before this call.
        syncAwait(OrderActions::orderinsertorder(session, till.logic().state().ordersdoc, {}));
    }
    // All three must be empty at the same moment: the lines in the online state, the stored
    // kitchen lines and the held saves. qWaitFor keeps the event loop running meanwhile, so
    // printing and saving can go on.
    const bool drained = QTest::qWaitFor(
        [&] {
            return session.online().state().orderoflineitem.isEmpty()
                && session.kitchenLines().getOldestAll().isEmpty()
                && session.saves().heldSaves().isEmpty();
        },
        60000);
    return drained ? 0 : 4;
}

int main(int argc, char *argv[])
{
    // Both roles need the GUI application, because tickets are drawn with text.
    QGuiApplication app(argc, argv);
    // Set before the roles part, so that the child too keeps to the test locations when it loads
    // its settings.
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsSet("RUKVAD_SAVE_CAMPAIGN"))
        return campaignTill(qEnvironmentVariable("RUKVAD_SAVE_CAMPAIGN"));
    TestSaveFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savefaults.moc"
