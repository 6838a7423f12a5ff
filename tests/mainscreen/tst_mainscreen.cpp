/*
 * Runs the till's main screen controller against a simulated backend and checks what its start-up
 * requests, stores and shows. A typical test signs a till in, sets faults or stored printers,
 * notes the length of the simulator's request log, then builds the controller and starts it.
 * Results are read from the till's state, from the log after that mark, and from signals caught by
 * spies. The simulator and the recording printer driver are shared by all tests, so faults and
 * recorded names are cleared before each one, while the log is read from a mark. The remaining
 * tests cover drawer selection, printer warnings, preset printers, reports and logout.
 */
#include "api/apiclient.h"
#include "feedback/navigatorkey.h"
#include "mainscreen/draweritems.h"
#include "mainscreen/mainscreencontroller.h"
#include "printers/printfailuretext.h"
#include "printing/printerpreset.h"
#include "printing/printworker.h"
#include "reports/datefiltercontroller.h"
#include "signedintill.h"
#include "simulator.h"
#include "storage/printersecurestore.h"
#include "storage/storekeys.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The same id ends the catalogue request paths and is the userId the socket session registers
// with. The order body in demoShopLoadsInOrder spells it out again, so the two must change
// together.
const QString kStore = QStringLiteral("demo-store-0001");

// Stands in for a device driver this machine has no hardware for; records start-up calls.
class RecordingDriver : public KitchenDriver
{
public:
    // Names in the order init() was called, so a test can check both which printers were readied
    // and in what sequence.
    QStringList initialised;
    // Answers false without looking at the line. The tests check start-up calls, not printed
    // output.
    QCoro::Task<bool> printLine(PrinterConfig, NotiOrderOneItem) override { co_return false; }
    QCoro::Task<bool> init(PrinterConfig config) override
    {
        initialised << config.name;
        co_return true;
    }
};

// Builds a printer whose two switches, receipts and kitchen, are the part that varies between
// tests. The model string picks the driver: "Bluetooth" matches the name under which
// initTestCase() registers the recording driver.
PrinterConfig printer(const QString &name, const QString &model, bool receipts, bool kitchen)
{
    PrinterConfig p;
    // Appending the name keeps ids of differently named printers apart whatever newConfigId()
    // returns.
    p.id = newConfigId() + name;
    p.name = name;
    p.model = model;
    p.ipAddress = QStringLiteral("127.0.0.1");
    p.port = 9;
    p.paperWidth = QStringLiteral("80 mm");
    p.printReceipts = receipts;
    p.printkitchen = kitchen;
    return p;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot it is named after. Each row runs as a test of its own, with
// init() before it.
class TestMainScreen : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    // Registered by address for the whole run, so it has to be a member that outlives the
    // controllers the tests create locally.
    RecordingDriver m_bluetooth;

    // The API paths the terminal asked for since mark, in order, without the "/apipos" base.
    QStringList pathsSince(qsizetype mark) const
    {
        // Cuts the 7 characters of "/apipos" off each path, so "/apipos/api/rukgroup/x" becomes
        // "/api/rukgroup/x". Log entries without a path are skipped, and a mark equal to the log's
        // length gives an empty list.
        QStringList out;
        const QList<Json> all = m_sim.requests();
        for (qsizetype i = mark; i < all.size(); ++i) {
            if (all[i].contains("path"))
                out << qstr(all[i]["path"].get<std::string>()).mid(7);
        }
        return out;
    }

    // Starts a main screen and waits until the catalogue load and the one-second wait are over.
    static bool startAndWait(MainScreenController &screen)
    {
        // The spy is connected before start() so that no emission can slip by. The end of the load
        // is not enough by itself: the loading flag and the printer start-up are then polled for
        // up to five more seconds. A false result means one of the two waits ran out.
        QSignalSpy finished(&screen, &MainScreenController::dataLoadFinished);
        screen.start();
        return finished.wait(10000)
            && QTest::qWaitFor([&] { return !screen.loading() && screen.printerStartupDone(); },
                               5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set before anything asks for a standard path, so that files go to Qt's test locations
        // and not to the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        // QFAIL returns from this slot, and Qt Test then skips the test functions, so none runs
        // without a backend.
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
        PrintWorker::registerDriver(QStringLiteral("Bluetooth"), &m_bluetooth);
    }

    void init()
    {
        // Runs before each data row too, so a fault set by one row cannot reach the next. The
        // request log is not cleared here, which is why tests remember its length and look past
        // it.
        QVERIFY(m_sim.clearFaults());
        m_bluetooth.initialised.clear();
    }

    // The full, unfaulted start-up. The order and the printers are put in place first because the
    // controller reads them while it starts.
    void demoShopLoadsInOrder()
    {
        SignedInTill t;
        QVERIFY(t.signIn());
        // An order waits on the first table; the printers were set up on an earlier day.
        const Json saved = syncAwait(ApiClient().postordersApi(Json::parse(R"([{
            "store":"demo-store-0001","table":"1","docno":"","total":70000,
            "productorders":[{"uid":"L1","id":"P001","name":"ເຂົ້າຜັດໄກ່","unit":"ຈານ",
            "qty":2,"sale":35000,"total":70000}]}])")));
        QVERIFY(!saved.empty());
        PrinterSecureStore printers(t.session().secureStore());
        // The order of the three matters. Kitchen has both switches on and is readied; Bar has its
        // kitchen switch off and ends the run; Grill has both on but stands after Bar, so it must
        // be missing from the recorded names.
        syncAwait(printers.upsert(
            printer(QStringLiteral("Kitchen"), QStringLiteral("Bluetooth"), true, true)));
        syncAwait(printers.upsert(
            printer(QStringLiteral("Bar"), QStringLiteral("Bluetooth"), true, false)));
        syncAwait(printers.upsert(
            printer(QStringLiteral("Grill"), QStringLiteral("Bluetooth"), true, true)));

        // Taken after the order was posted and the till signed in, so the comparison below sees
        // the start-up's own requests and nothing earlier.
        const qsizetype mark = m_sim.requests().size();
        MainScreenController screen(t.session());
        // Loading is already true on a newly built screen, before start() is called.
        QVERIFY(screen.loading());
        QVERIFY(startAndWait(screen));

        // An exact list, so an extra, missing or swapped request fails the test. The saved order
        // sits on table 1, which is the table the rukorder request names.
        const QStringList expected = {
            QStringLiteral("/api/rukcustomer/") + kStore, QStringLiteral("/api/ruktable/") + kStore,
            QStringLiteral("/api/rukorder/1/") + kStore,  QStringLiteral("/api/rukgroup/") + kStore,
            QStringLiteral("/api/rukproduct/") + kStore,  QStringLiteral("/api/notify/laoqrconfig"),
        };
        QCOMPARE(pathsSince(mark), expected);

        const LogicState &s = t.logic().state();
        QCOMPARE(s.printers.size(), 3);
        QVERIFY(!s.customers.isEmpty());
        QVERIFY(s.tables.size() > 1);
        QCOMPARE(s.tableopen, s.tables.first().id);
        QCOMPARE(s.ordersdoc.size(), 1);
        const QList<OrderModel> &lines = s.ordersdoc.first().productorders;
        // The line is looked up by its uid, so the check does not depend on where it stands in the
        // order.
        QVERIFY(std::any_of(lines.begin(), lines.end(),
                            [](const OrderModel &l) { return l.uid == QLatin1String("L1"); }));
        QVERIFY(!s.groupmodel.isEmpty());
        QVERIFY(!s.products.isEmpty());
        QCOMPARE(s.paymentall, PaymentMethod::paymentMethods());
        QCOMPARE(s.filter.size(), 1);
        QCOMPARE(s.filter.first().name, QStringLiteral("All Selected"));
        QVERIFY(t.online().state().configbankqr.contains("status"));

        // Only printers before the first one without both switches are readied.
        QCOMPARE(m_bluetooth.initialised, QStringList{QStringLiteral("Kitchen")});
        // The worker exists after start-up but is idle. The null check comes first because the
        // second half dereferences the pointer.
        QVERIFY(screen.printWorker() && screen.printWorker()->isRunning() == false);

        // The socket session was started for the signed-in user.
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The log is fetched anew on each poll since the registration may arrive later. It
                // is kept in a local so that begin() and end() belong to the same list.
                const QList<Json> all = m_sim.requests();
                return std::any_of(all.begin() + mark, all.end(), [](const Json &r) {
                    return r.value("event", "") == "register"
                        && r.value("userId", "") == sstr(kStore);
                });
            },
            5000));

        // The profile the drawer header shows.
        QVERIFY(screen.hasUser());
        // The shop's name is carried in the lastname field of the signed-in user.
        QCOMPARE(screen.shopName(), s.users.first().lastname);
        QVERIFY(!screen.versionText().isEmpty());
        // Takes the order off table 1 again, because the simulator and its data live on into the
        // next tests.
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("1"), kStore));
    }

    // An empty category list is a valid answer, not an error. It ends the catalogue part early,
    // with no product or bank settings request, while the tables already loaded stay and the
    // socket session still registers.
    void shopWithoutGroupsGetsNoProducts()
    {
        SignedInTill t;
        QVERIFY(t.signIn());
        // Replaces the answer with status 200 and no items. The trailing * lets the path match
        // whatever store id follows.
        QVERIFY(m_sim.fault({{"path", "/apipos/api/rukgroup/*"},
                             {"status", 200},
                             {"body", {{"items", Json::array()}}}}));
        const qsizetype mark = m_sim.requests().size();
        MainScreenController screen(t.session());
        QVERIFY(startAndWait(screen));

        // Read after the start-up has finished; before that, a missing path could simply mean a
        // request not sent yet.
        const QStringList paths = pathsSince(mark);
        QVERIFY(!paths.contains(QStringLiteral("/api/rukproduct/") + kStore));
        QVERIFY(!paths.contains(QStringLiteral("/api/notify/laoqrconfig")));
        QVERIFY(t.logic().state().products.isEmpty());
        QVERIFY(!t.logic().state().tables.isEmpty());
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<Json> all = m_sim.requests();
                return std::any_of(all.begin() + mark, all.end(), [](const Json &r) {
                    return r.value("event", "") == "register";
                });
            },
            5000));
        // The print worker still starts once the first page shows.
        QVERIFY(screen.printWorker());
    }

    // A category request that fails still leaves the till its socket session, so customer
    // orders and staff calls keep arriving.
    void failedCategoryRequestStillConnectsTheSocket_data()
    {
        // The fault travels as JSON text, and the test adds the path to it. {"status":500} becomes
        // an object with both the status and the rukgroup path.
        QTest::addColumn<QString>("fault");
        QTest::newRow("server error") << R"({"status":500})";
        QTest::newRow("malformed") << R"({"mode":"malformed"})";
        QTest::newRow("dropped") << R"({"mode":"close","count":3})";
    }
    // The counterpart of shopWithoutGroupsGetsNoProducts(): here the category request itself
    // fails. The products stay empty in all three rows, and the registration must still carry the
    // store's id.
    void failedCategoryRequestStillConnectsTheSocket()
    {
        QFETCH(QString, fault);
        SignedInTill t;
        QVERIFY(t.signIn());
        Json f = Json::parse(fault.toStdString());
        f["path"] = "/apipos/api/rukgroup/*";
        QVERIFY(m_sim.fault(f));
        // Sign-in has already happened by now, so a registration found after this mark belongs to
        // the screen's start-up.
        const qsizetype mark = m_sim.requests().size();
        MainScreenController screen(t.session());
        QVERIFY(startAndWait(screen));
        QVERIFY(t.logic().state().products.isEmpty());
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<Json> all = m_sim.requests();
                return std::any_of(all.begin() + mark, all.end(), [](const Json &r) {
                    return r.value("event", "") == "register"
                        && r.value("userId", "") == sstr(kStore);
                });
            },
            5000));
        QVERIFY(screen.printWorker());
    }

    // Every request of the start-up (customers, tables, open orders, categories, products,
    // bank settings) meeting a server error, a broken body or a dropped connection, and all of
    // them stalled for ten seconds at once: the load ends, the other data still arrive, the
    // socket session and the print worker start, and the start-up writes nothing to the
    // server, so nothing can be lost or doubled there.
    void startUpSurvivesEveryServerFault_data()
    {
        // A list, so that one row can fault a single endpoint or all six together.
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("fault");
        const QStringList endpoints = {
            QStringLiteral("/apipos/api/rukcustomer/*"), QStringLiteral("/apipos/api/ruktable/*"),
            QStringLiteral("/apipos/api/rukorder/*"),    QStringLiteral("/apipos/api/rukgroup/*"),
            QStringLiteral("/apipos/api/rukproduct/*"),  QStringLiteral("/apipos/api/notify/*"),
        };
        const QList<std::pair<const char *, const char *>> faults = {
            {"500", R"({"status":500})"},
            {"malformed", R"({"mode":"malformed"})"},
            {"dropped", R"({"mode":"close","count":3})"},
        };
        for (const QString &endpoint : endpoints) {
            for (const auto &[name, fault] : faults) {
                QTest::addRow("%s %s", qPrintable(endpoint.mid(12)), name)
                    << QStringList{endpoint} << QString::fromLatin1(fault);
            }
        }
        // Ten seconds each, all at once: the requests that wait on one another stall in turn.
        QTest::newRow("all stalled 10 s") << endpoints << R"({"mode":"stall","ms":10000})";
    }
    void startUpSurvivesEveryServerFault()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, fault);
        SignedInTill t;
        QVERIFY(t.signIn());
        // Faults are set after sign-in, which therefore runs undisturbed, and before the screen
        // exists, so the first start-up request already meets them.
        for (const QString &path : std::as_const(paths)) {
            Json f = Json::parse(fault.toStdString());
            f["path"] = path.toStdString();
            QVERIFY(m_sim.fault(f));
        }
        const auto faulted = [&](const char *part) {
            return std::any_of(paths.begin(), paths.end(), [part](const QString &p) {
                return p.contains(QLatin1String(part));
            });
        };
        const qsizetype mark = m_sim.requests().size();
        MainScreenController screen(t.session());
        QSignalSpy finished(&screen, &MainScreenController::dataLoadFinished);
        screen.start();
        // The row with all six paths gets 40 seconds because delays of requests that follow one
        // another add up; single faults get 10. wait() reports only a signal that arrives while it
        // waits, so the count also accepts a load that had already ended inside start().
        QVERIFY(finished.wait(faulted("stall") || paths.size() > 1 ? 40000 : 10000)
                || finished.size() == 1);
        QVERIFY(QTest::qWaitFor([&] { return !screen.loading() && screen.printerStartupDone(); },
                                5000));
        QVERIFY(screen.printWorker());
        // The long limit costs the quick rows nothing, as qWaitFor returns once the registration
        // is in the log.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<Json> all = m_sim.requests();
                return std::any_of(all.begin() + mark, all.end(), [](const Json &r) {
                    return r.value("event", "") == "register"
                        && r.value("userId", "") == sstr(kStore);
                });
            },
            40000));
        // Whatever was not faulted still arrived.
        if (!faulted("ruktable"))
            QTRY_VERIFY(!t.logic().state().tables.isEmpty());
        // Products depend on two requests: without categories they are not asked for, so a fault
        // on either one excuses their absence.
        if (!faulted("rukgroup") && !faulted("rukproduct"))
            QTRY_VERIFY(!t.logic().state().products.isEmpty());
        if (!faulted("rukcustomer"))
            QTRY_VERIFY(!t.logic().state().customers.isEmpty());
        // The start-up only reads.
        const QList<Json> all = m_sim.requests();
        // Entries without a method are skipped. Any other method than GET after the mark, such as
        // a POST, fails the row.
        for (qsizetype i = mark; i < all.size(); ++i) {
            if (all[i].contains("method"))
                QCOMPARE(all[i].value("method", ""), std::string("GET"));
        }
        // The faults must go before the second start-up below. Leaving it to init() would clear
        // them only for the next row.
        QVERIFY(m_sim.clearFaults());
        // The till works on: a second start-up, unfaulted, brings the catalogue.
        MainScreenController again(t.session());
        // The second screen runs on the same session and state while the first one still exists.
        QVERIFY(startAndWait(again));
        QTRY_VERIFY(!t.logic().state().products.isEmpty());
        QTRY_VERIFY(!t.logic().state().tables.isEmpty());
    }

    // The printer warning names each printer in trouble with what it reported, one line each;
    // a printer that prints takes only its own line away.
    void printerWarningSaysWhy()
    {
        // Needs no sign-in or server: the events go straight into the till's online state, and the
        // screen's warning is read back after each one.
        SignedInTill t;
        MainScreenController screen(t.session());
        QVERIFY(!screen.printerWarning());
        QCOMPARE(screen.printerWarningReason(), QString());
        NotiOrderOneItem kitchen;
        kitchen.ids = QStringLiteral("k1");
        kitchen.printer = QStringLiteral("Kitchen");
        NotiOrderOneItem bar;
        bar.ids = QStringLiteral("b1");
        bar.printer = QStringLiteral("Bar");
        // The third value of the event depends on its action: empty for "add", the reported reason
        // for "markFail", and the line's ids for "remove".
        t.online().add(eventOrderMsg{QStringLiteral("add"), {kitchen, bar}, {}});
        // Collects the texts to prove that the three reasons read differently. If two of them
        // shared a wording, the set would hold two entries.
        QSet<QString> texts;
        // Each new failure of the same line replaces its earlier reason, so the warning stays one
        // line long. "offline" comes last and is the reason the later checks expect for Kitchen.
        for (const QString &reason : {QStringLiteral("paper out"), QStringLiteral("cover open"),
                                      QStringLiteral("offline")}) {
            t.online().add(eventOrderMsg{QStringLiteral("markFail"), {kitchen}, reason});
            QVERIFY(screen.printerWarning());
            QCOMPARE(screen.printerWarningReason(),
                     QStringLiteral("Kitchen: ") + PrintFailureText::of(reason));
            texts.insert(screen.printerWarningReason());
        }
        QCOMPARE(texts.size(), 3);
        // A reason that is just the word "markFail" says nothing about the cause and gets the
        // general connection text. Bar is listed before Kitchen although it failed later.
        t.online().add(
            eventOrderMsg{QStringLiteral("markFail"), {bar}, QStringLiteral("markFail")});
        QCOMPARE(screen.printerWarningReason(),
                 QStringLiteral("Bar: ") + PrintFailureText::of(QStringLiteral("markFail"))
                     + QStringLiteral("\nKitchen: ")
                     + PrintFailureText::of(QStringLiteral("offline")));
        QCOMPARE(PrintFailureText::of(QStringLiteral("markFail")),
                 QCoreApplication::translate("PrintFailureText", "Cannot connect to the printer!"));
        t.online().add(eventOrderMsg{QStringLiteral("remove"), {bar}, bar.ids});
        QCOMPARE(screen.printerWarningReason(),
                 QStringLiteral("Kitchen: ") + PrintFailureText::of(QStringLiteral("offline")));
        QVERIFY(screen.printerWarning());
        t.online().add(eventOrderMsg{QStringLiteral("remove"), {kitchen}, kitchen.ids});
        QVERIFY(!screen.printerWarning());
        QCOMPARE(screen.printerWarningReason(), QString());
    }

    // Tables are requested before categories and products, so this shows that a failure early in
    // the sequence does not end it.
    void failedTableRequestDoesNotStopTheCatalogue()
    {
        SignedInTill t;
        QVERIFY(t.signIn());
        QVERIFY(m_sim.fault({{"path", "/apipos/api/ruktable/*"}, {"status", 500}}));
        MainScreenController screen(t.session());
        QVERIFY(startAndWait(screen));
        QVERIFY(t.logic().state().tables.isEmpty());
        QVERIFY(!t.logic().state().products.isEmpty());
    }

    void damagedPrinterListLeavesNoPrinters()
    {
        SignedInTill t;
        QVERIFY(t.signIn());
        // Text that is not a JSON list, written to the key the printers are read from. It has to
        // be there before the screen starts; the load must then end with no printers and a full
        // catalogue.
        syncAwait(t.session().secureStore()->write(StoreKeys::printerConfigs,
                                                   QStringLiteral("{not a list")));
        MainScreenController screen(t.session());
        QVERIFY(startAndWait(screen));
        QVERIFY(t.logic().state().printers.isEmpty());
        QVERIFY(!t.logic().state().products.isEmpty());
    }

    // Of six entries two survive. " Kitchen" is trimmed; "broken" has no "=", "NoPort" has no
    // port, one entry has no name before its "=", and 70000 is above 65535, the highest port
    // number.
    void presetPrintersReadOnlyWhatTheyCan()
    {
        const QList<PrinterConfig> read = presetPrinters(
            QStringLiteral(" Kitchen=127.0.0.1:9100 ; Bar=10.0.0.5:9101;broken;NoPort=1.2.3.4;"
                           "=1.2.3.4:9100;Big=1.2.3.4:70000"));
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].name, QStringLiteral("Kitchen"));
        QCOMPARE(read[0].ipAddress, QStringLiteral("127.0.0.1"));
        QCOMPARE(read[0].port, 9100);
        QCOMPARE(read[0].model, QStringLiteral("Ethernet"));
        // The first printer has automatic printing switched on and the second has it off, as the
        // check on read[1] shows.
        QVERIFY(read[0].printkitchen && read[0].printReceipts && read[0].autoPrint);
        QCOMPARE(read[1].name, QStringLiteral("Bar"));
        QCOMPARE(read[1].port, 9101);
        QVERIFY(!read[1].autoPrint);
        QVERIFY(read[0].id != read[1].id);
    }

    void presetPrintersComeFromTheSettingsFile()
    {
        // The demo writes the preset quoted; a ";" is a comment mark in an INI file otherwise.
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("rukvad.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[printers]\npreset=\"Kitchen=127.0.0.1:9100;Bar=127.0.0.1:9101\"\n");
        // Closing writes out the buffered bytes, so the settings are complete on disk when they
        // are loaded by file name.
        file.close();
        const AppSettings s = AppSettings::load(file.fileName());
        QCOMPARE(presetPrinters(s.presetPrinters).size(), 2);
    }

    // Two tills are started one after the other on the same folder, the second with a different
    // preset. The folder is declared first so that it outlives both.
    void presetPrintersFillOnlyAnEmptyTill()
    {
        QTemporaryDir folder;
        Session::Options options;
        options.presetPrinters = presetPrinters(QStringLiteral("Kitchen=127.0.0.1:9100"));
        {
            // The inner block destroys the first till, so the second opens the folder as after a
            // restart.
            SignedInTill t({}, options, folder.path());
            QVERIFY(t.signIn());
            MainScreenController screen(t.session());
            QVERIFY(startAndWait(screen));
            QCOMPARE(t.logic().state().printers.size(), 1);
            // The preset must be saved, not just held in memory, since the stored list is what the
            // second till finds.
            QCOMPARE(syncAwait(PrinterSecureStore(t.session().secureStore()).loadAll()).size(), 1);
        }
        // A till that has its own printers keeps them.
        options.presetPrinters = presetPrinters(QStringLiteral("Other=127.0.0.1:9100"));
        SignedInTill t({}, options, folder.path());
        QVERIFY(t.signIn());
        MainScreenController again(t.session());
        QVERIFY(startAndWait(again));
        // Both presets hold one printer, so the count alone proves little. The name tells which
        // list won: Kitchen is the stored one, Other the new preset.
        QCOMPARE(t.logic().state().printers.size(), 1);
        QCOMPARE(t.logic().state().printers.first().name, QStringLiteral("Kitchen"));
    }

    // Each row gives the key tapped, the key that ends up selected and the page number. Some keys,
    // such as "proby" and a search, are kept as the selection while the page is 0; "help" falls
    // back to "home".
    void drawerSelection_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("page");
        QTest::newRow("products") << "dataproduct"
                                  << "dataproduct" << 1;
        QTest::newRow("customers") << "MASTERAR"
                                   << "MASTERAR" << 3;
        QTest::newRow("settings") << "setting"
                                  << "setting" << 4;
        QTest::newRow("exchange rates") << "ExchangeRate"
                                        << "ExchangeRate" << 7;
        QTest::newRow("stock value") << "proby2"
                                     << "proby2" << 0;
        QTest::newRow("purchases") << "proby"
                                   << "proby" << 0;
        QTest::newRow("trimmed") << "  MASTERAR "
                                 << "MASTERAR" << 3;
        QTest::newRow("search") << "search:ເຂົ້າ"
                                << "search:ເຂົ້າ" << 0;
        QTest::newRow("help") << "help"
                              << "home" << 0;
    }

    void drawerSelection()
    {
        QFETCH(QString, key);
        QFETCH(QString, selected);
        QFETCH(int, page);
        QList<QUrl> opened;
        Session::Options options;
        options.helpUrl = QStringLiteral("https://help.example.la/pos");
        // Stands in for the system's browser. Returning true reports the address as opened;
        // helpThatCannotOpenSaysSo() covers false.
        options.openUrl = [&](const QUrl &url) {
            opened << url;
            return true;
        };
        SignedInTill t({}, options);
        MainScreenController screen(t.session());
        screen.start();
        screen._onDrawerSelect(QStringLiteral("ExchangeRate")); // start away from the sale page
        // The spies are created after the first selection, so the counts below belong to the key
        // under test.
        QSignalSpy closed(&screen, &MainScreenController::drawerCloseRequested);
        QSignalSpy filterAsked(&screen, &MainScreenController::reportFilterRequested);
        screen._onDrawerSelect(key);
        QCOMPARE(screen.selectedKey(), selected);
        QCOMPARE(screen.pageIndex(), page);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(filterAsked.size(), 0);
        QCOMPARE(opened.size(), key == QLatin1String("help") ? 1 : 0);
    }

    // The branch and warehouse list opens from the drawer's stock group and from the date
    // sheet's "ເຄຍ", over what shows: the drawer closes, the page under it stays, and the
    // sheet knows the list is open until the window is back where it was.
    void stockListOpens()
    {
        // Tests the list from its two entrances in turn, with the window popped in between so that
        // the second half begins with the list closed.
        SignedInTill t;
        t.session().router().registerPage(QStringLiteral("liststock"),
                                          QUrl(QStringLiteral("qrc:/stand-in/liststock.qml")));
        MainScreenController screen(t.session());
        screen.start();
        screen._onDrawerSelect(QStringLiteral("ExchangeRate"));
        QSignalSpy closed(&screen, &MainScreenController::drawerCloseRequested);
        t.clearNavigation();
        screen._onDrawerSelect(QStringLiteral("liststock"));
        QCOMPARE(t.pushed(), QStringList{QStringLiteral("liststock")});
        QCOMPARE(closed.size(), 1);
        // Unlike the keys in drawerSelection_data(), this one changes neither the selection nor
        // the page; it pushes a window over them.
        QCOMPARE(screen.selectedKey(), QStringLiteral("ExchangeRate"));
        QCOMPARE(screen.pageIndex(), int(MainPage::ExchangeRates));
        QVERIFY(t.navigator().pop());

        DateFilterController sheet(t.session());
        QSignalSpy stock(&sheet, &DateFilterController::stockOpenChanged);
        t.clearNavigation();
        sheet.openStock();
        QCOMPARE(t.pushed(), QStringList{QStringLiteral("liststock")});
        QVERIFY(sheet.stockOpen());
        sheet.openStock(); // a second tap while it shows opens nothing more
        QCOMPARE(t.pushed().size(), 1);
        QVERIFY(t.navigator().pop());
        QVERIFY(!sheet.stockOpen());
        // One change for opening and one for closing. The second tap adds none.
        QCOMPARE(stock.size(), 2);
    }

    void helpThatCannotOpenSaysSo()
    {
        Session::Options options;
        options.helpUrl = QStringLiteral("https://help.example.la/pos");
        options.openUrl = [](const QUrl &) { return false; };
        SignedInTill t({}, options);
        QStringList toasts;
        // The handler writes to a local list but is tied to the test object, which lives longer.
        // It is therefore disconnected by hand before the list goes out of scope.
        auto c = connect(&t.navigator(), &NavigatorKey::toastRequested, this,
                         [&](const QString &, const QString &message) { toasts << message; });
        MainScreenController screen(t.session());
        screen.start();
        screen._onDrawerSelect(QStringLiteral("help"));
        disconnect(c);
        // In the till's language (Lao on a fresh till), naming the address.
        QCOMPARE(
            toasts,
            QStringList{QCoreApplication::translate("MainScreenController", "Could not launch %1")
                            .arg(QStringLiteral("https://help.example.la/pos"))});
        QCOMPARE(screen.pageIndex(), 0);
    }

    // A report runs in two steps: choosing the key asks for the date range and leaves page and
    // drawer alone, then confirming sends the request.
    void reportKeysAskForAFilterFirst()
    {
        SignedInTill t;
        QVERIFY(t.signIn());
        MainScreenController screen(t.session());
        screen.start();
        QSignalSpy closed(&screen, &MainScreenController::drawerCloseRequested);
        QSignalSpy filterAsked(&screen, &MainScreenController::reportFilterRequested);
        screen._onDrawerSelect(QStringLiteral("saledoc"));
        QCOMPARE(filterAsked.size(), 1);
        QCOMPARE(filterAsked.first().first().toString(), QStringLiteral("saledoc"));
        QCOMPARE(screen.pageIndex(), 0);
        QCOMPARE(closed.size(), 0);

        // The demo shop has sales on record: the rows arrive and the drawer closes.
        const QDateTime from(QDate(2020, 1, 1), QTime(0, 0));
        const QDateTime to = QDateTime::currentDateTime();
        const qsizetype mark = m_sim.requests().size();
        // The call returns before the answer is in, and no events are processed before the next
        // check, so the page is still 0 there. The drawer's close signal marks the arrival of the
        // rows.
        screen.confirmReportFilter(QStringLiteral("saledoc"), from, to);
        // The page changes once the rows are in.
        QCOMPARE(screen.pageIndex(), 0);
        QVERIFY(closed.wait(5000));
        QCOMPARE(screen.pageIndex(), 2);
        QVERIFY(!t.logic().state().saledoc.isEmpty());
        QCOMPARE(t.logic().state().filter.first().date1, from);
        const QList<Json> all = m_sim.requests();
        const auto sent = std::find_if(all.begin() + mark, all.end(), [](const Json &r) {
            return r.value("path", "") == "/apipos/api/ruksale/saledoc";
        });
        QVERIFY(sent != all.end());
        // The request carries the day alone, while the filter in the state keeps the full date and
        // time.
        QCOMPARE(qstr((*sent)["body"]["values"].value("date1", "")), QStringLiteral("2020-01-01"));
    }

    void logoutReturnsToLaoSignIn()
    {
        SignedInTill t;
        QVERIFY(t.signIn());
        // Makes sure there is a token to lose; otherwise its absence after logout would prove
        // nothing.
        QVERIFY(syncAwait(t.session().secureStore()->read(StoreKeys::token)).has_value());
        MainScreenController screen(t.session());
        QVERIFY(startAndWait(screen));
        QStringList locales;
        // Installed once the start-up is over, so the list holds the language change made by the
        // logout.
        t.session().setLocaleHandler([&](const QString &code) { locales << code; });
        QSignalSpy reset(&t.navigator(), &NavigatorKey::replaceAllRequested);
        syncAwait(screen.logout());
        QCOMPARE(locales, QStringList{QStringLiteral("lo")});
        QCOMPARE(reset.size(), 1);
        QCOMPARE(reset.first().first().toString(), QStringLiteral("login"));
        QVERIFY(!syncAwait(t.session().secureStore()->read(StoreKeys::token)).has_value());
        // The reset may land after logout() has returned, so it is polled. Comparing with a fresh
        // LogicInitial() covers the whole state and not single fields.
        QVERIFY(QTest::qWaitFor([&] { return t.logic().state() == LogicInitial(); }, 2000));
    }
};

// Runs the tests with a QCoreApplication and no GUI, which still supplies the event loop that the
// spies and waits need.
QTEST_GUILESS_MAIN(TestMainScreen)
#include "tst_mainscreen.moc"
