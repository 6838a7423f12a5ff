/*
 * Drives the sale page's controllers on a signed-in till against a simulated server that all tests
 * share. A test taps products or loads a saved order, runs a save, payment or deletion to its end
 * with syncAwait, and then compares the till's state, the requests the server received, the
 * kitchen lines on disk and the signals for screens and messages. Because orders stay on the
 * server between tests, those that save use fixed table numbers and delete the table's order
 * before or after. Two tests need a till that dies, so they start this same program as a child
 * process, and main() picks the child's role from environment variables.
 */
#include "api/apibase.h"
#include "api/apiclient.h"
#include "cuelog.h"
#include "db/configdatabase.h"
#include "db/ordermessagedao.h"
#include "feedback/navigatorkey.h"
#include "feedback/possound.h"
#include "sale/cataloguecontroller.h"
#include "sale/keypadentry.h"
#include "sale/orderactions.h"
#include "sale/ordercontroller.h"
#include "sale/salepagecontroller.h"
#include "settings/appsettings.h"
#include "signedintill.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "utils/numberformat.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Sent as the store in every order call here, and expected back in posted documents and as the
// receiver of kitchen lines, so it has to be the store the till signs in to.
const QString kStore = QStringLiteral("demo-store-0001");

// Gives the sound file at a position in PosSound's list. The constants below are positions in that
// list, so a change of its order has to be followed here.
QString cue(int which)
{
    return PosSound::cueFiles().at(
        which); // notify, food, load-complete, click, close, cash, error, remove
}
const int kLoadComplete = 2;
const int kError = 6;
const int kRemove = 7;

// The id and the sku differ on purpose: the grid is tapped by id ("id-F001"), while order lines
// and kitchen lines carry the sku ("F001").
ProductModel product(const QString &sku, double price, const QString &printer,
                     const QString &unitId = {})
{
    ProductModel p;
    p.id = QStringLiteral("id-") + sku;
    p.sku = sku;
    p.name = QStringLiteral("ສິນຄ້າ ") + sku;
    p.subunit = QStringLiteral("ຈານ");
    // Codes starting with D go to category C04 and the others to C01, which splits the small
    // catalogue two and two for the category chips.
    p.category = sku.startsWith(QLatin1Char('D')) ? QStringLiteral("C04") : QStringLiteral("C01");
    p.salePrice = price;
    p.printer = printer;
    PriceUnit unit;
    // Without a unit id of its own a product gets "U-" and its sku. D001 is given "8850001"
    // instead, the code the scan test looks for.
    unit.unitid = unitId.isEmpty() ? QStringLiteral("U-") + sku : unitId;
    unit.unit = p.subunit;
    unit.unitq = 1;
    unit.price = price;
    p.prices = {unit};
    return p;
}

PrinterConfig printer(const QString &name, bool kitchen)
{
    PrinterConfig p;
    // The name at the end keeps the ids of differently named printers apart even if newConfigId()
    // gave the same text twice.
    p.id = newConfigId() + name;
    p.name = name;
    p.model = QStringLiteral("Ethernet");
    p.ipAddress = QStringLiteral("127.0.0.1");
    p.port = 9;
    p.paperWidth = QStringLiteral("80 mm");
    p.printkitchen = kitchen;
    return p;
}

// A signed-in till with a small catalogue with three kitchen printers' worth of products, and
// the sale page's three controllers on top.
struct Till : SignedInTill
{
    // The controllers are made at the end of the constructor and, being members, are destroyed
    // before the SignedInTill base, so the session they were built on outlives them.
    std::unique_ptr<SalePageController> page;
    std::unique_ptr<CatalogueController> grid;
    std::unique_ptr<OrderController> order;

    // The four products cover the cases a save has to tell apart: two different kitchen printers,
    // a printer that is not for the kitchen, and no printer. Their prices are repeated as numbers
    // in the tests' expected totals.
    QList<ProductModel> catalogue = {
        product(QStringLiteral("F001"), 35000, QStringLiteral("Kitchen")),
        product(QStringLiteral("F002"), 40000, QStringLiteral("Grill")),
        product(QStringLiteral("D001"), 12000, QStringLiteral("Bar"), QStringLiteral("8850001")),
        product(QStringLiteral("D002"), 8000, QString()),
    };

    // With a folder the till works on the files found there; that is how a test opens what a
    // killed child left behind. The catalogue member is set after the base is built, so it is
    // loaded in the body and not passed up.
    explicit Till(const QString &folder = {})
        : SignedInTill({QStringLiteral("orders"), QStringLiteral("table"),
                        QStringLiteral("keyboard"), QStringLiteral("salereceipt"),
                        QStringLiteral("cashpayer")},
                       {}, folder)
    {
        GroupItem group;
        // The order of the categories is the order of the chips: index 0 is C01, index 1 is C04.
        group.id = QStringLiteral("99");
        group.categories = {CategoryItem{QStringLiteral("C01"), QStringLiteral("ອາຫານ")},
                            CategoryItem{QStringLiteral("C04"), QStringLiteral("ເຄື່ອງດື່ມ")}};
        // Products and printers are loaded before the controllers exist, so the controllers find a
        // filled state when they are made.
        logic().add(onlineEventload{catalogue, PaymentMethod::paymentMethods(), {group}});
        // Bar is not a kitchen printer here; "Nowhere" names no product.
        logic().add(addPrinterEvent{QStringLiteral("load"),
                                    {printer(QStringLiteral("Kitchen"), true),
                                     printer(QStringLiteral("Grill"), true),
                                     printer(QStringLiteral("Bar"), false)}});

        // All three get the same session. That is the link between them: a tap in the grid changes
        // the session's order, and the order controller shows it without being called.
        page = std::make_unique<SalePageController>(session());
        grid = std::make_unique<CatalogueController>(session());
        order = std::make_unique<OrderController>(session());
    }

    // Searches what the grid shows at the moment, not the whole catalogue, so -1 also comes back
    // for a product that a search or category hides.
    int rowOf(const QString &sku) const
    {
        const QList<ProductModel> &shown = grid->catalogue()->products();
        for (int i = 0; i < shown.size(); ++i) {
            if (shown[i].sku == sku)
                return i;
        }
        return -1;
    }

    // The answer of addToCart() is dropped; a test that cares whether a tap was refused calls it
    // directly.
    void tap(const QString &sku, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            grid->addToCart(QStringLiteral("id-") + sku);
    }

    // Needs an open order, since first() may not be called on an empty list. The reference points
    // into the till's state, so a test that goes on to change the order should copy the lines it
    // wants to compare.
    [[nodiscard]] const QList<OrderModel> &lines() const
    {
        return logic().state().ordersdoc.first().productorders;
    }

    // Table mode from the settings as the shop switches it.
    void setTableMode(bool on)
    {
        // The event names the setting but carries no value, so the result depends on how often it
        // is sent: once for off, twice for on.
        online().add(IsconfirmPrint{QStringLiteral("configtablebool")});
        if (on)
            online().add(IsconfirmPrint{QStringLiteral("configtablebool")});
    }

    // A saved order on the server for the table, loaded as the main screen loads it.
    void loadSavedOrder(const QString &table, const Json &lines)
    {
        // The number is empty and the total 0: the document goes out as a new one, and only its
        // lines matter to the tests.
        Json doc = {{"store", sstr(kStore)},
                    {"table", sstr(table)},
                    {"docno", ""},
                    {"total", 0},
                    {"productorders", lines}};
        syncAwait(ApiClient().postordersApi(Json::array({doc})));
        // The order is read back instead of being reused, because the copy from the server has the
        // document id that a later deletion or payment needs.
        const Json loaded = syncAwait(ApiClient().getordersApi(table, kStore));
        QList<ModelOrderDoc> docs;
        for (const Json &d : loaded)
            docs.append(ModelOrderDoc::fromJson(d));
        // The table is opened first, then its documents are loaded. The load also puts the divider
        // behind the saved lines, so one saved line gives two entries in lines().
        logic().add(isTableLoad{table});
        logic().add(OrderEventload{QStringLiteral("load"), docs, {}, {}});
    }
};

// The order requests the till posted since mark.
QList<Json> orderPosts(const BackendSimulator &sim, qsizetype mark, const QString &path)
{
    QList<Json> out;
    const QList<Json> all = sim.requests();
    // The mark is a request count taken earlier and therefore the index of the first request after
    // it: with a mark of 12 and 15 requests, 12, 13 and 14 are looked at.
    for (qsizetype i = mark; i < all.size(); ++i) {
        if (all[i].value("method", "") == "POST" && all[i].value("path", "") == sstr(path))
            out.append(all[i]);
    }
    return out;
}

// The second path begins with the first, so orderPosts() compares whole paths; a prefix match
// would count the change of a single line as a save of the order.
const QString kOrderPath = QStringLiteral("/apipos/api/rukorder");
const QString kItemPath = QStringLiteral("/apipos/api/rukorder/updateremorders");

// Returns the keys in the order the object iterates them. The tests expect orders that are not
// alphabetical, so this relies on Json keeping keys as they were parsed.
QStringList keysOf(const Json &object)
{
    QStringList keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys << qstr(it.key());
    return keys;
}

} // namespace

// Holds what lasts for the whole run, the simulator and the list of played sounds; everything else
// belongs to the Till each test makes. A slot with a _data partner runs once per row, each time
// with a new till.
class TestSalePage : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    // The sound log given to PosSound writes here, and init() empties it, so a test sees only the
    // sounds of its own run.
    QStringList m_cues;

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come first: it moves the standard paths to test locations before anything is read
        // from or written to them.
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        // If the simulator does not start, the failure here makes Qt Test skip all the other
        // tests, which could not work without it.
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
        PosSound::init(std::make_unique<CueLog>(m_cues));
    }

    // Runs before every test and every data row. A test that stops at a failed check may leave a
    // fault set in the simulator, and without this it would spoil the tests after it.
    void init()
    {
        QVERIFY(m_sim.clearFaults());
        m_cues.clear();
    }

    // Three taps must add up in one line, and each must repaint one card. Neither the grid nor the
    // order list may be reset, as a view would lose its place.
    void threeTapsMakeOneLineOfThree()
    {
        Till t;
        QAbstractItemModelTester gridTester(t.grid->catalogue());
        QAbstractItemModelTester linesTester(t.order->orderLines());
        const int row = t.rowOf(QStringLiteral("F001"));
        QVERIFY(row >= 0);
        QSignalSpy resets(t.grid->catalogue(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(t.grid->catalogue(), &QAbstractItemModel::dataChanged);
        QSignalSpy lineResets(t.order->orderLines(), &QAbstractItemModel::modelReset);

        t.tap(QStringLiteral("F001"), 3);

        QCOMPARE(t.logic().state().ordersdoc.size(), 1);
        QCOMPARE(t.lines().size(), 1);
        QCOMPARE(t.lines().first().qty, 3.0);
        QCOMPARE(t.grid->catalogue()
                     ->data(t.grid->catalogue()->index(row), CatalogueModel::BadgeTextRole)
                     .toString(),
                 QStringLiteral("3"));
        // The total is compared twice, once through formatNumber() and once as written text, so a
        // change in the formatting itself does not go unnoticed.
        QCOMPARE(t.order->dockTotalText(), QStringLiteral("₭") + formatNumber(3 * 35000));
        QCOMPARE(t.order->dockTotalText(), QStringLiteral("₭105,000"));
        QCOMPARE(t.order->orderLines()->count(), 1);

        // Every tap touched the tapped card only.
        QCOMPARE(resets.size(), 0);
        QCOMPARE(lineResets.size(), 0);
        // A tap may announce its card more than once, so the count is only a lower limit; the loop
        // then holds every announcement to the tapped row.
        QVERIFY(changed.size() >= 3);
        for (const QList<QVariant> &signal : std::as_const(changed)) {
            QCOMPARE(signal.at(0).toModelIndex().row(), row);
            QCOMPARE(signal.at(1).toModelIndex().row(), row);
        }
    }

    void tableModeWithoutOpenTableOpensTheChooser()
    {
        Till t;
        t.setTableMode(true);
        QVERIFY(t.order->tableMode());
        // An empty name means that no table is open, which the label shows as "!".
        t.logic().add(isTableLoad{QString()});
        QCOMPARE(t.order->tableLabel(), QStringLiteral("!"));
        QSignalSpy focus(t.grid.get(), &CatalogueController::focusClearRequested);

        // The refused tap does three things: it answers false, pushes the table chooser and asks
        // the search field's side to give up the focus. No order document is created, so nothing
        // is left over when the cashier picks a table.
        QVERIFY(!t.grid->addToCart(QStringLiteral("id-F001")));
        QCOMPARE(t.pushed(), QStringList{QStringLiteral("table")});
        QCOMPARE(focus.size(), 1);
        QVERIFY(t.logic().state().ordersdoc.isEmpty());

        // Once a table is open the same tap adds.
        t.logic().add(isTableLoad{QStringLiteral("3")});
        QCOMPARE(t.order->tableLabel(), QStringLiteral("ໂຕະ 3"));
        QVERIFY(t.grid->addToCart(QStringLiteral("id-F001")));
        QCOMPARE(t.lines().size(), 1);
    }

    // Two kitchen printers named by lines, one printer that is not a kitchen printer, one line
    // without a printer: a save posts the document once however often it is pressed, and the
    // two kitchen lines are stored and queued together.
    void saveOncePostsTheOrderAndMakesKitchenLines()
    {
        Till t;
        QVERIFY(t.signIn());
        t.logic().add(isTableLoad{QStringLiteral("4")});
        // The simulator may still hold an order for this table from an earlier test; it would be
        // counted in the documents read back below.
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("4"), kStore));
        t.tap(QStringLiteral("F001"), 2);
        t.tap(QStringLiteral("F002"));
        t.tap(QStringLiteral("D001"));
        t.tap(QStringLiteral("D002"));
        // A copy taken before the save, because a successful save empties the order in the state
        // and both calls must get the same documents.
        const QList<ModelOrderDoc> docs = t.logic().state().ordersdoc;

        QSignalSpy snacks(&t.navigator(), &NavigatorKey::resultSnackRequested);
        QSignalSpy dialogs(&t.navigator(), &NavigatorKey::busyDialogRequested);
        QSignalSpy queued(t.order.get(), &OrderController::kitchenLinesQueued);
        // A phone shows the order on a screen of its own, which the save closes.
        t.setWindowSize(QSizeF(390, 844));
        t.showScreens({QStringLiteral("orders")});
        // Taken after the setup, so that sign-in and the deletion above are not among the requests
        // examined.
        const qsizetype mark = m_sim.requestCount();

        // The task is not awaited yet. It runs up to its first wait and hands control back, which
        // leaves the save under way while the test presses a second time.
        QCoro::Task<OrderController::SaveOutcome> first = t.order->orderinsertorder(docs);
        QVERIFY(t.order->saving());
        // The second press returns Busy without posting or opening a dialog. Only then is the
        // first one awaited to its end, and the single post and single dialog checked below belong
        // to it.
        const auto second = syncAwait(t.order->orderinsertorder(docs));
        QCOMPARE(second, OrderController::SaveOutcome::Busy);
        const auto outcome = syncAwait(std::move(first));
        QCOMPARE(outcome, OrderController::SaveOutcome::Saved);

        const QList<Json> posts = orderPosts(m_sim, mark, kOrderPath);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(snacks.size(), 1);
        QCOMPARE(snacks.first().at(0).toBool(), true);
        QCOMPARE(snacks.first().at(1).toString(), QStringLiteral("บันทึกสำเร็จ"));
        QVERIFY(m_cues.contains(cue(kLoadComplete)));
        // The order screen shown before the save is gone again and only home is left.
        QCOMPARE(t.stack(), QStringList{QStringLiteral("home")});

        // The posted document, its keys in the wire order.
        const Json raw = Json::parse(posts.first()["bodyRaw"].get<std::string>());
        QCOMPARE(keysOf(raw), QStringList{QStringLiteral("orders")});
        const Json &doc = raw["orders"][0];
        QCOMPARE(
            keysOf(doc),
            (QStringList{"id", "table", "docno", "docdate", "custcode", "custname", "amount",
                         "distext", "disamount", "total", "remark", "productorders", "store"}));
        QVERIFY(doc["store"] == Json(sstr(kStore)));
        QVERIFY(doc["table"] == Json("4"));
        // Two of F001 and one each of the others: 70000 + 40000 + 12000 + 8000 = 130000.
        QCOMPARE(doc["total"].get<double>(), 2 * 35000.0 + 40000 + 12000 + 8000);
        QCOMPARE(doc["productorders"].size(), 4u);
        QCOMPARE(keysOf(doc["productorders"][0]),
                 (QStringList{"uid", "id", "name", "unit", "qty", "coste", "sale", "total",
                              "printname", "remark", "status"}));

        // The order is off the screen, the table seated with the order's total.
        QVERIFY(t.logic().state().ordersdoc.isEmpty());
        QVERIFY(!t.order->hasOrder());
        const Json held = syncAwait(ApiClient().getordersApi(QStringLiteral("4"), kStore));
        QCOMPARE(held.size(), 1u);
        QCOMPARE(held[0]["productorders"].size(), 4u);

        // Kitchen lines for Kitchen and Grill only, stored and queued as one "add".
        QCOMPARE(queued.size(), 1);
        // Two of the four lines count: the Bar printer is not marked for the kitchen, and D002
        // names no printer.
        QCOMPARE(queued.first().at(0).toInt(), 2);
        const QList<NotiOrderOneItem> stored = t.session().kitchenLines().getOldestAll();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored[0].printer, QStringLiteral("Kitchen"));
        QCOMPARE(stored[0].item, QStringLiteral("F001"));
        // Kitchen lines keep the quantity as text, so it is turned into a number instead of being
        // compared with one way of writing it.
        QCOMPARE(formatStringtoNumber(stored[0].qty), 2.0);
        QCOMPARE(stored[0].sender, QStringLiteral("4"));
        QCOMPARE(stored[0].toUser, kStore);
        // The id starts with the table, here "4_". The rest has to differ between lines of the
        // same save, or they could not be told apart.
        QVERIFY(stored[0].ids.startsWith(QStringLiteral("4_")));
        QCOMPARE(stored[1].printer, QStringLiteral("Grill"));
        QVERIFY(stored[0].ids != stored[1].ids);
        // The printer queue in memory and the lines on disk must be equal, field for field, since
        // a restarted till rebuilds the queue from the disk.
        QCOMPARE(t.online().state().orderoflineitem, stored);
        // The count is of waiting kitchen lines, two here, and not of orders or order lines.
        QCOMPARE(t.page->ordersCount(), 2);
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("4"), kStore));
    }

    // The second row is an answer that is fine as HTTP but says success is false; it has to be
    // treated like a server error.
    void failedSaveKeepsTheOrderAndStillStoresKitchenLines_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << 500;
        QTest::newRow("no success") << 200;
    }

    void failedSaveKeepsTheOrderAndStillStoresKitchenLines()
    {
        QFETCH(int, status);
        Json fault = {{"status", status}};
        if (status == 200)
            fault["body"] = {{"success", false}};
        Till t;
        QVERIFY(t.signIn());
        t.logic().add(isTableLoad{QStringLiteral("5")});
        t.tap(QStringLiteral("F001"));
        t.tap(QStringLiteral("D001"));
        // Copied before the save puts ids on the lines, so that everything except those ids can be
        // compared afterwards.
        const QList<ModelOrderDoc> before = t.logic().state().ordersdoc;
        fault["path"] = sstr(kOrderPath);
        QVERIFY(m_sim.fault(fault));
        QSignalSpy snacks(&t.navigator(), &NavigatorKey::resultSnackRequested);

        const auto outcome = syncAwait(t.order->orderinsertorder(before));
        QCOMPARE(outcome, OrderController::SaveOutcome::Failed);
        QCOMPARE(snacks.size(), 1);
        QCOMPARE(snacks.first().at(0).toBool(), false);
        QCOMPARE(snacks.first().at(1).toString(), QStringLiteral("บันทึกไม่สำเร็จ"));
        QVERIFY(m_cues.contains(cue(kError)));
        QVERIFY(!m_cues.contains(cue(kLoadComplete)));
        // The order stays as it was; its new lines now carry the ids they were posted with.
        QList<ModelOrderDoc> kept = t.logic().state().ordersdoc;
        QCOMPARE(kept.size(), 1);
        // The ids are checked and then emptied, because the earlier copy has none and the whole
        // documents are compared next. Keeping them on the lines matters for a second try, which
        // must post the same lines and not new ones.
        for (OrderModel &l : kept.first().productorders) {
            QVERIFY(!l.uid.isEmpty());
            l.uid.clear();
        }
        QCOMPARE(kept, before);
        QCOMPARE(t.logic().state().tableopen, QStringLiteral("5"));

        const QList<NotiOrderOneItem> stored = t.session().kitchenLines().getOldestAll();
        // F001 alone becomes a kitchen line; D001 goes to Bar, which is not a kitchen printer.
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().printer, QStringLiteral("Kitchen"));
        QCOMPARE(t.online().state().orderoflineitem, stored);
    }

    // The till is killed the moment the saved order leaves the screen: its kitchen lines are
    // already on disk, so the restarted till prints them.
    void killedAfterSaveKeepsItsKitchenLines()
    {
        QTemporaryDir folder;
        QProcess child;
        // The child is this same program. The first variable below makes main() run saveAndAbort()
        // instead of the tests, and its value is the folder the child works in.
        child.setProgram(QCoreApplication::applicationFilePath());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RUKVAD_SAVE_AND_ABORT"), folder.path());
        // The child is a process of its own and starts no simulator, so it is told where the
        // parent's one is and which key it accepts.
        env.insert(QStringLiteral("RUKVAD_BASE_URL"), m_sim.baseUrl());
        env.insert(QStringLiteral("RUKVAD_API_KEY"), BackendSimulator::apiKey());
        child.setProcessEnvironment(env);
        child.start();
        QVERIFY(child.waitForFinished(60000));
        // Only std::abort() counts. If the child ends normally, with 2 for a failed sign-in or 3
        // for an order that never left the screen, the kill did not happen and the message shows
        // the code.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 qPrintable(QStringLiteral("exit %1: ").arg(child.exitCode())
                            + QString::fromUtf8(child.readAllStandardError().right(2000))));

        // The database is opened directly, without a till, so the lines found can only be those
        // the child had written before it died.
        ConfigDatabase db(folder.filePath(QStringLiteral("config.db")));
        OrderMessageDao dao(db);
        const QList<NotiOrderOneItem> stored = dao.getOldestAll();
        QCOMPARE(stored.size(), 2);
        QStringList printers{stored.at(0).printer, stored.at(1).printer};
        // Sorted because the test is about both lines being there, not about which was stored
        // first.
        printers.sort();
        QCOMPARE(printers, (QStringList{QStringLiteral("Grill"), QStringLiteral("Kitchen")}));
        // Table 8 is the one the child saves to; its order is in the shared simulator and has to
        // be cleared here.
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("8"), kStore));
    }

    // The till is killed while its save waits for an answer: the server saved the order and
    // never answered ("silent"), or never got it ("hang"). Its kitchen lines were stored
    // before the order left; the restarted till asks the server for the table's order, prints
    // every line (none marked: none was sent to a printer before) and names to the cashier,
    // by table, the lines the kitchen has and the server does not.
    void killedBeforeTheAnswerPrintsAtRestart_data()
    {
        // The child aborts 1.5 s after the save starts. A limit of 20 s means it dies while still
        // waiting; a limit of 1 s means the save gives up first and the child then stops by
        // itself.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("serverHasThem");
        QTest::addColumn<QString>("timeLimit"); // the child's, in seconds
        QTest::newRow("server saved, never answered") << "silent" << true << "20";
        QTest::newRow("server never got it") << "hang" << false << "20";
        // The save gave up at its limit (the lines went to the kitchen then) and the till
        // stopped before the cashier tried again.
        QTest::newRow("given up, then stopped") << "hang" << false << "1";
    }
    void killedBeforeTheAnswerPrintsAtRestart()
    {
        QFETCH(QString, mode);
        QFETCH(bool, serverHasThem);
        QFETCH(QString, timeLimit);
        const QString table = QStringLiteral("12");
        syncAwait(ApiClient().deleteOrderDocApi(table, kStore));
        // Only POSTs on the order path are held up, so the child can still sign in and the test
        // can still use the other calls.
        QVERIFY(m_sim.fault(
            Json{{"path", sstr(kOrderPath)}, {"method", "POST"}, {"mode", sstr(mode)}}));
        QTemporaryDir folder;
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RUKVAD_SAVE_AND_DIE_WAITING"), folder.path());
        env.insert(QStringLiteral("RUKVAD_TIME_LIMIT"), timeLimit);
        env.insert(QStringLiteral("RUKVAD_BASE_URL"), m_sim.baseUrl());
        env.insert(QStringLiteral("RUKVAD_API_KEY"), BackendSimulator::apiKey());
        child.setProcessEnvironment(env);
        child.start();
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 qPrintable(QString::fromUtf8(child.readAllStandardError().right(2000))));
        // The restarted till asks the server about the table, so the server has to answer normally
        // from here on.
        QVERIFY(m_sim.clearFaults());

        // A new till on the child's folder stands for the restart: it finds the kitchen lines and
        // held saves the dead one left.
        Till t(folder.path());
        QVERIFY(t.signIn());
        // Held lines wait for the server's view of the table; given-up ones were queued.
        QCOMPARE(t.session().kitchenLines().getOldestAll().size(), timeLimit == "1" ? 2 : 0);
        QSignalSpy popups(&t.navigator(), &NavigatorKey::glassPopupRequested);
        const QList<OrderActions::UnconfirmedLine> named
            = syncAwait(OrderActions::resumeKitchenLines(t.session()));
        const QList<NotiOrderOneItem> queued = t.online().state().orderoflineitem;
        // Both lines reach the printer queue in every row, whether or not the server has the
        // order; what the server holds decides only if the cashier is told.
        QCOMPARE(queued.size(), 2);
        for (const NotiOrderOneItem &k : queued)
            QVERIFY(!k.mayRepeat);
        QCOMPARE(t.session().kitchenLines().getOldestAll().size(), 2);
        // The held save is settled after one resume; if it stayed, the next start would take it up
        // again and queue its lines once more.
        QVERIFY(t.session().saves().heldSaves().isEmpty());
        const Json onServer = syncAwait(ApiClient().getordersApi(table, kStore));
        QCOMPARE(onServer.size(), serverHasThem ? 1u : 0u);
        if (serverHasThem) {
            QVERIFY(named.isEmpty());
            QCOMPARE(popups.size(), 0);
        } else {
            QCOMPARE(named.size(), 2);
            for (const OrderActions::UnconfirmedLine &l : named)
                QCOMPARE(l.table, table);
            // Two lines are named but only one message appears, and it has to contain the table
            // and the name of a dish.
            QCOMPARE(popups.size(), 1);
            const QString said = popups.first().at(0).toString();
            QVERIFY2(said.contains(table) && said.contains(queued.first().name), qPrintable(said));
        }
        syncAwait(ApiClient().deleteOrderDocApi(table, kStore));
    }

    // A kitchen line the device store refuses is said on screen and still queued for the
    // printer; the save itself stands.
    void kitchenLineThatCannotBeStoredIsSaidAndQueued()
    {
        Till t;
        QVERIFY(t.signIn());
        QVERIFY(t.session().kitchenLines().getOldestAll().isEmpty()); // the store is open
        {
            // A second connection to the till's own database file. The braces end the database and
            // query objects before removeDatabase(), which must not be called while a connection
            // is still in use.
            QSqlDatabase raw
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("breaker"));
            raw.setDatabaseName(t.filePath(QStringLiteral("config.db")));
            QVERIFY(raw.open());
            // Every insert of a kitchen line now fails, as on a full or damaged disk.
            QSqlQuery q(raw);
            // A trigger is stored in the database file, so it also stops the inserts the till
            // makes through its own connection. Reading still works.
            QVERIFY2(q.exec(QStringLiteral(
                         "CREATE TRIGGER refuse_lines BEFORE INSERT ON message_orders_oneitem "
                         "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")),
                     qPrintable(q.lastError().text()));
            raw.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("breaker"));
        t.logic().add(isTableLoad{QStringLiteral("9")});
        t.tap(QStringLiteral("F001"));
        QSignalSpy popups(&t.navigator(), &NavigatorKey::glassPopupRequested);
        QSignalSpy snacks(&t.navigator(), &NavigatorKey::resultSnackRequested);
        const auto outcome = syncAwait(t.order->orderinsertorder(t.logic().state().ordersdoc));
        QCOMPARE(outcome, OrderController::SaveOutcome::Saved);
        QCOMPARE(snacks.size(), 1);
        // One message about the line that could not be stored, besides the normal result of the
        // save.
        QCOMPARE(popups.size(), 1);
        QVERIFY(!popups.first().at(0).toString().isEmpty());
        // The line is in the queue although it is not on disk, so the kitchen still gets its
        // ticket as long as the till keeps running.
        QCOMPARE(t.online().state().orderoflineitem.size(), 1);
        QCOMPARE(t.online().state().orderoflineitem.first().printer, QStringLiteral("Kitchen"));
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("9"), kStore));
    }

    // A saved line's quantity raised from 2 to 5 sends a ticket for 3; lowered afterwards to
    // 1 it sends nothing new.
    void changedSavedQuantityTicketsOnlyWhatWasAdded()
    {
        Till t;
        QVERIFY(t.signIn());
        t.loadSavedOrder(QStringLiteral("10"), Json::parse(R"([{"uid":"S10","id":"F001",
            "name":"ເຂົ້າ","unit":"ຈານ","qty":2,"sale":35000,"total":70000,"printname":"Kitchen"}])"));
        // Types a quantity on the saved line the way the keypad page does: make the edited copy,
        // then send it as an "update". A failed check inside leaves only the lambda, yet the test
        // is still marked as failed.
        auto editSaved = [&](const QString &entry) {
            const OrderModel saved = t.lines().first();
            QCOMPARE(saved.uid, QStringLiteral("S10"));
            const std::optional<OrderModel> edited = KeypadEntry::editedLine(entry, saved);
            QVERIFY(edited);
            t.logic().add(OrderEventload{QStringLiteral("update"), {}, {}, {*edited}});
        };
        editSaved(QStringLiteral("5"));
        QCOMPARE(syncAwait(t.order->orderinsertorder(t.logic().state().ordersdoc)),
                 OrderController::SaveOutcome::Saved);
        QList<NotiOrderOneItem> stored = t.session().kitchenLines().getOldestAll();
        QCOMPARE(stored.size(), 1);
        // 5 minus the 2 the server already had gives a ticket for 3, and its total is 3 times
        // 35000.
        QCOMPARE(stored.first().qty.toDouble(), 3.0);
        QCOMPARE(stored.first().total.toDouble(), 105000.0);

        // The server holds 5 now; lowered to 1, the kitchen gets nothing new.
        const Json loaded = syncAwait(ApiClient().getordersApi(QStringLiteral("10"), kStore));
        QList<ModelOrderDoc> docs;
        for (const Json &d : loaded)
            docs.append(ModelOrderDoc::fromJson(d));
        QCOMPARE(docs.first().productorders.first().qty, 5.0);
        t.logic().add(isTableLoad{QStringLiteral("10")});
        t.logic().add(OrderEventload{QStringLiteral("load"), docs, {}, {}});
        editSaved(QStringLiteral("1"));
        QCOMPARE(syncAwait(t.order->orderinsertorder(t.logic().state().ordersdoc)),
                 OrderController::SaveOutcome::Saved);
        stored = t.session().kitchenLines().getOldestAll();
        // Still the ticket of the first save: going from 5 to 1 adds nothing to cook, and no
        // negative ticket is made.
        QCOMPARE(stored.size(), 1);
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("10"), kStore));
    }

    // A keypad change of a line changes that line, told by its id: a saved line set to a new
    // quantity never lands on an unsaved line of the same product. Steps: "tap" adds one
    // F001; "saved=N" types N on the saved line (its pending change when it has one);
    // "new=N" types N on the unsaved line.
    void quantityChangeChangesThatLine_data()
    {
        // The saved line starts at 2 in every row. A ticket for it is the final quantity minus 2,
        // if that is above 0; the unsaved line is ticketed in full.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<double>("savedOnServer");
        QTest::addColumn<double>("newOnServer");
        QTest::addColumn<QStringList>("tickets"); // quantities, sorted

        // The tap makes a line of 1 and the saved line goes from 2 to 5, so the tickets are 1 and
        // 3. The next row does the same in the other order and must end the same.
        QTest::newRow("added, then saved set to 5")
            << QStringList{"tap", "saved=5"} << 5.0 << 1.0 << QStringList{"1", "3"};
        QTest::newRow("saved set to 5, then added")
            << QStringList{"saved=5", "tap"} << 5.0 << 1.0 << QStringList{"1", "3"};
        QTest::newRow("added and set to 4, saved kept")
            << QStringList{"tap", "new=4"} << 2.0 << 4.0 << QStringList{"4"};
        // The saved line's ticket is 3 - 2 = 1, measured from what the server holds and not from
        // the 5 typed in between.
        QTest::newRow("added, saved set to 5 then 3")
            << QStringList{"tap", "saved=5", "saved=3"} << 3.0 << 1.0 << QStringList{"1", "1"};
        QTest::newRow("added, saved lowered to 1")
            << QStringList{"tap", "saved=1"} << 1.0 << 1.0 << QStringList{"1"};
        // Two taps make an unsaved line of 2, typed over with 3. The saved line adds 5 - 2 = 3, so
        // both tickets are for 3.
        QTest::newRow("saved set to 5, added twice, new set to 3")
            << QStringList{"saved=5", "tap", "tap", "new=3"} << 5.0 << 3.0 << QStringList{"3", "3"};
    }
    void quantityChangeChangesThatLine()
    {
        QFETCH(QStringList, steps);
        QFETCH(double, savedOnServer);
        QFETCH(double, newOnServer);
        QFETCH(QStringList, tickets);
        Till t;
        QVERIFY(t.signIn());
        const QString table = QStringLiteral("20");
        syncAwait(ApiClient().deleteOrderDocApi(table, kStore));
        t.loadSavedOrder(table, Json::parse(R"([{"uid":"S20","id":"F001",
            "name":"ເຂົ້າ","unit":"ຈານ","qty":2,"sale":35000,"total":70000,"printname":"Kitchen"}])"));
        for (const QString &step : std::as_const(steps)) {
            if (step == QLatin1String("tap")) {
                t.tap(QStringLiteral("F001"));
                continue;
            }
            const bool saved = step.startsWith(QLatin1String("saved="));
            // The line the cashier opens the keypad on: the saved line's pending change when
            // there is one (it is the one shown with the new lines), else the line itself.
            std::optional<OrderModel> target;
            for (const OrderModel &l : t.lines()) {
                if (l.id != QLatin1String("F001"))
                    continue;
                // The saved line and its pending change share the uid. Any match is taken at
                // first, and a match with status "new" replaces it, so the pending change wins
                // wherever it stands in the list.
                if (saved && l.uid == QLatin1String("S20") && (!target || l.status == "new"))
                    target = l;
                // A line from a tap has no uid until it is saved; that and the status tell it from
                // the pending change of the saved line.
                if (!saved && l.uid.isEmpty() && l.status == QLatin1String("new"))
                    target = l;
            }
            QVERIFY2(target, qPrintable(step));
            const std::optional<OrderModel> edited
                = KeypadEntry::editedLine(step.section(QLatin1Char('='), 1), *target);
            QVERIFY(edited);
            t.logic().add(OrderEventload{QStringLiteral("update"), {}, {}, {*edited}});
        }
        QCOMPARE(syncAwait(t.order->orderinsertorder(t.logic().state().ordersdoc)),
                 OrderController::SaveOutcome::Saved);

        const Json loaded = syncAwait(ApiClient().getordersApi(table, kStore));
        QCOMPARE(loaded.size(), 1u);
        double savedQty = 0;
        double newQty = 0;
        for (const OrderModel &l : ModelOrderDoc::fromJson(loaded.at(0)).productorders)
            (l.uid == QLatin1String("S20") ? savedQty : newQty) += l.qty;
        QCOMPARE(savedQty, savedOnServer);
        QCOMPARE(newQty, newOnServer);
        QStringList printed;
        for (const NotiOrderOneItem &k : t.session().kitchenLines().getOldestAll())
            printed << QString::number(k.qty.toDouble());
        // Sorted as text to match the column. That is also the order of the numbers as long as the
        // quantities have one digit.
        printed.sort();
        QCOMPARE(printed, tickets);
        syncAwait(ApiClient().deleteOrderDocApi(table, kStore));
    }

    // The order save meets a server fault (its answer lost after it was carried out, a 500,
    // a broken body, a dropped connection): the cashier saves again and the server holds each
    // line once, the kitchen one ticket per line.
    void lostSaveAnswerStoresEachLineOnce_data()
    {
        // Each fault is the simulator's own description as JSON; the test adds the path and the
        // method. The rows differ in whether the server carried the save out before the answer
        // failed, which the till cannot know.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("limitSeconds"); // the request time limit; 0: the default
        QTest::newRow("answer lost") << R"({"mode":"lost","count":3})" << 0;
        QTest::newRow("server error") << R"({"status":500})" << 0;
        QTest::newRow("malformed") << R"({"mode":"malformed"})" << 0;
        QTest::newRow("dropped") << R"({"mode":"close","count":3})" << 0;
        QTest::newRow("stalled 10 s") << R"({"mode":"stall","ms":10000})" << 0;
        // A server that never answers: given up at the limit (2 s here), the busy flag free.
        QTest::newRow("never answered") << R"({"mode":"hang"})" << 2;
        QTest::newRow("carried out, never answered") << R"({"mode":"silent"})" << 2;
    }
    void lostSaveAnswerStoresEachLineOnce()
    {
        QFETCH(QString, fault);
        QFETCH(int, limitSeconds);
        const AppSettings settings = AppSettings::current();
        // The settings are shared by the whole program. The guard puts them back even when a check
        // fails and leaves the test early, so that no later test runs with the short limit.
        const auto restore = qScopeGuard([settings] { AppSettings::setCurrent(settings); });
        if (limitSeconds > 0) {
            AppSettings limited = settings;
            limited.timeLimitSeconds = limitSeconds;
            AppSettings::setCurrent(limited);
        }
        Till t;
        QVERIFY(t.signIn());
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("11"), kStore));
        t.logic().add(isTableLoad{QStringLiteral("11")});
        t.tap(QStringLiteral("F001"), 2);
        t.tap(QStringLiteral("D002"));
        Json f = Json::parse(fault.toStdString());
        // Only the order's POST is faulted; the reads and deletions around it keep working.
        f["path"] = sstr(kOrderPath);
        f["method"] = "POST";
        QVERIFY(m_sim.fault(f));
        QSignalSpy toasts(&t.navigator(), &NavigatorKey::toastRequested);
        QElapsedTimer took;
        took.start();
        QCOMPARE(syncAwait(t.order->orderinsertorder(t.logic().state().ordersdoc)),
                 OrderController::SaveOutcome::Failed);
        // A failed save has to free the busy flag, or the second try below would be turned away.
        QVERIFY(!t.session().busy().isBusy());
        if (limitSeconds > 0) {
            // With a limit of 2 s the save has to end between 1.9 s and 7 s: not before the limit,
            // apart from timer tolerance, and not long after it.
            QVERIFY2(took.elapsed() >= limitSeconds * 1000 - 100
                         && took.elapsed() < limitSeconds * 1000 + 5000,
                     qPrintable(QString::number(took.elapsed())));
            // The standard server error, once.
            QCOMPARE(toasts.size(), 1);
            QCOMPARE(toasts.first().at(1).toString(), ApiBase::serverErrorText());
            // Back to the normal limit before the second try, which should depend on the server
            // alone.
            AppSettings::setCurrent(settings);
        }
        QVERIFY(m_sim.clearFaults());
        // The order still in the state carries the line ids of the first try. That is what lets
        // the server recognise lines it already stored.
        QCOMPARE(syncAwait(t.order->orderinsertorder(t.logic().state().ordersdoc)),
                 OrderController::SaveOutcome::Saved);
        const Json loaded = syncAwait(ApiClient().getordersApi(QStringLiteral("11"), kStore));
        QCOMPARE(loaded.size(), 1u);
        const ModelOrderDoc doc = ModelOrderDoc::fromJson(loaded.at(0));
        QCOMPARE(doc.productorders.size(), 2);
        double qty = 0;
        for (const OrderModel &l : doc.productorders)
            qty += l.qty;
        // 2 of F001 and 1 of D002. A server that had added the second try to the first would hold
        // 6, or four lines instead of two.
        QCOMPARE(qty, 3.0);
        // The kitchen got its ticket with the first try; the second adds none.
        const QList<NotiOrderOneItem> stored = t.session().kitchenLines().getOldestAll();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().qty.toDouble(), 2.0);
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("11"), kStore));
    }

    // Saving an order without new lines is a success for the cashier: the order and the table are
    // closed and the good result is shown, but the server is not asked and the kitchen gets
    // nothing.
    void saveWithOnlySavedLinesPostsNothing()
    {
        Till t;
        QVERIFY(t.signIn());
        t.loadSavedOrder(QStringLiteral("6"), Json::parse(R"([{"uid":"S1","id":"F001",
            "name":"ເຂົ້າ","unit":"ຈານ","qty":2,"sale":35000,"total":70000,"printname":"Kitchen"}])"));
        QCOMPARE(t.lines().size(), 2); // the saved line and the divider
        QSignalSpy snacks(&t.navigator(), &NavigatorKey::resultSnackRequested);
        const qsizetype mark = m_sim.requestCount();

        const auto outcome = syncAwait(t.order->orderinsertorder(t.logic().state().ordersdoc));
        QCOMPARE(outcome, OrderController::SaveOutcome::NothingNew);
        QVERIFY(orderPosts(m_sim, mark, kOrderPath).isEmpty());
        QVERIFY(t.logic().state().ordersdoc.isEmpty());
        QVERIFY(t.logic().state().tableopen.isEmpty());
        QCOMPARE(snacks.size(), 1);
        QCOMPARE(snacks.first().at(0).toBool(), true);
        QVERIFY(t.session().kitchenLines().getOldestAll().isEmpty());
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("6"), kStore));
    }

    // Pay on new lines saves them, then goes on to payment with the order as the server
    // holds it (its lines saved, its id and number); a save that fails goes no further.
    void payWithNewLinesSavesThenPays()
    {
        Till t;
        QVERIFY(t.signIn());
        t.logic().add(isTableLoad{QStringLiteral("7")});
        t.tap(QStringLiteral("D002"));
        // The fault has a count of 1, so it meets the first save only and the second press of pay
        // works without clearing it.
        QVERIFY(m_sim.fault(
            Json{{"path", sstr(kOrderPath)}, {"method", "POST"}, {"status", 500}, {"count", 1}}));
        qsizetype mark = m_sim.requestCount();
        syncAwait(t.order->gotopayerscreen());
        QCOMPARE(orderPosts(m_sim, mark, kOrderPath).size(), 1);
        // The failed save stops the payment: the pay screen is not opened and the line is still
        // unsaved, ready for another try.
        QVERIFY(!t.pushed().contains(QStringLiteral("cashpayer")));
        QVERIFY(t.logic().state().ordersdoc.first().hasUnsavedLine());

        // A new mark, so that the post of the failed try is not counted again.
        mark = m_sim.requestCount();
        syncAwait(t.order->gotopayerscreen());
        QCOMPARE(orderPosts(m_sim, mark, kOrderPath).size(), 1);
        QCOMPARE(t.pushed().count(QStringLiteral("cashpayer")), 1);
        const LogicState &s = t.logic().state();
        // A plain save closes the table; on the way to payment it is open again with the stored
        // order in it.
        QCOMPARE(s.tableopen, QStringLiteral("7"));
        QCOMPARE(s.ordersdoc.size(), 1);
        QVERIFY(!s.ordersdoc.first().hasUnsavedLine());
        // The tapped order had no id or number of its own. Finding both filled shows that the
        // document was read back from the server.
        QVERIFY(!s.ordersdoc.first().id.isEmpty());
        QVERIFY(!s.ordersdoc.first().docno.isEmpty());
        QCOMPARE(s.ordersdoc.first().productorders.first().id, QStringLiteral("D002"));
        // Order and pushed screens are emptied so that the second part starts fresh; the pay
        // screen is counted from zero there.
        t.logic().add(ClearOrderEventload{});
        t.clearNavigation();

        // An order of saved lines only goes on to payment.
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("7"), kStore));
        t.loadSavedOrder(QStringLiteral("7"), Json::parse(R"([{"uid":"S7","id":"D002",
            "name":"ນ້ຳ","unit":"ແກ້ວ","qty":1,"sale":8000,"total":8000}])"));
        syncAwait(t.order->gotopayerscreen());
        QCOMPARE(t.pushed().count(QStringLiteral("cashpayer")), 1);
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("7"), kStore));
    }

    // A line the server does not know is removed on the spot: the whole quantity goes, with no
    // question and no request. The till is not even signed in.
    void deleteNewLine()
    {
        Till t;
        t.tap(QStringLiteral("F001"), 2);
        t.tap(QStringLiteral("F002"));
        const qsizetype mark = m_sim.requestCount();
        QSignalSpy prompts(t.order.get(), &OrderController::quantityPromptRequested);

        t.order->removeLine(0);
        QCOMPARE(t.lines().size(), 1);
        QCOMPARE(t.lines().first().id, QStringLiteral("F002"));
        // The two taps had put "2" on the card; with the line gone the badge must be empty again.
        QCOMPARE(t.grid->catalogue()
                     ->data(t.grid->catalogue()->index(t.rowOf(QStringLiteral("F001"))),
                            CatalogueModel::BadgeTextRole)
                     .toString(),
                 QString());
        // The whole list is compared, so this is the only sound of the test: neither the taps nor
        // anything else in the removal plays one.
        QCOMPARE(m_cues, QStringList{cue(kRemove)});
        QCOMPARE(prompts.size(), 0);
        QCOMPARE(m_sim.requestCount(), mark);
    }

    // The answer is how many to take off. Asking for more than there are and asking for exactly
    // the rest end differently, and an answer that is not a number above 0 does nothing.
    void deleteSavedLine_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("action"); // "" when nothing is asked of the server
        QTest::addColumn<double>("qtyAfter");
        QTest::addColumn<bool>("lineStays");

        // 3 take away 5 stops at 0 and is sent as an update, so the line stays with quantity 0.
        QTest::newRow("more than there are") << 3.0 << "5"
                                             << "update" << 0.0 << true;
        QTest::newRow("some") << 3.0 << "1"
                              << "update" << 2.0 << true;
        // 1 take away 1 leaves exactly 0, which is sent as a delete and takes the line off the
        // order.
        QTest::newRow("the last one") << 1.0 << "1"
                                      << "delete" << 0.0 << false;
        QTest::newRow("cancelled") << 3.0 << ""
                                   << "" << 3.0 << true;
        QTest::newRow("not a number") << 3.0 << "two"
                                      << "" << 3.0 << true;
        QTest::newRow("negative") << 3.0 << "-2"
                                  << "" << 3.0 << true;
        QTest::newRow("zero") << 3.0 << "0"
                              << "" << 3.0 << true;
    }

    void deleteSavedLine()
    {
        QFETCH(double, qty);
        QFETCH(QString, answer);
        QFETCH(QString, action);
        QFETCH(double, qtyAfter);
        QFETCH(bool, lineStays);

        Till t;
        QVERIFY(t.signIn());
        // The killed child of another test also uses table 8, so it is cleared before the line is
        // stored.
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("8"), kStore));
        Json line = Json::parse(R"({"uid":"S8","id":"F002","name":"ປີ້ງ","unit":"ຈານ",
            "sale":40000,"printname":"Grill"})");
        // The quantity comes from the row, and the total has to fit it at 40000 each.
        line["qty"] = qty;
        line["total"] = qty * 40000;
        t.loadSavedOrder(QStringLiteral("8"), Json::array({line}));
        const OrderModel saved = t.lines().first();
        // The server's id of the document, not the line's uid. It exists only because
        // loadSavedOrder() read the order back.
        const QString docId = t.order->orderDocId();
        QVERIFY(!docId.isEmpty());
        QCOMPARE(saved.uid, QStringLiteral("S8"));

        QStringList titles;
        connect(t.order.get(), &OrderController::quantityPromptRequested, this,
                [&](const QString &title) {
                    titles << title;
                    // The answer is queued and not given inside the signal, so the prompt's emit
                    // has returned and the deletion is waiting for an answer by the time it
                    // arrives. It is delivered while syncAwait() runs the event loop.
                    QMetaObject::invokeMethod(
                        t.page.get(), [&] { t.order->answerQuantityPrompt(answer); },
                        Qt::QueuedConnection);
                });
        const qsizetype mark = m_sim.requestCount();
        const bool ok = syncAwait(t.order->deleteItemorders(docId, saved));
        // Asked exactly once, with the line's name as the title, even when the answer is then
        // refused.
        QCOMPARE(titles, QStringList{saved.name});

        const QList<Json> posts = orderPosts(m_sim, mark, kItemPath);
        if (action.isEmpty()) {
            QVERIFY(!ok);
            QVERIFY(posts.isEmpty());
        } else {
            QVERIFY(ok);
            QCOMPARE(posts.size(), 1);
            const Json raw = Json::parse(posts.first()["bodyRaw"].get<std::string>());
            const Json &values = raw["values"];
            QCOMPARE(keysOf(values),
                     (QStringList{"action", "store", "uid", "pid", "qty", "saletotal", "total"}));
            QVERIFY(values["action"] == Json(sstr(action)));
            QVERIFY(values["store"] == Json(sstr(kStore)));
            // The names are easy to mix up: "uid" holds the id of the document, and "pid" holds
            // the uid of the line.
            QVERIFY(values["uid"] == Json(sstr(docId)));
            QVERIFY(values["pid"] == Json("S8"));
            // The request tells what is left, not what was taken off: 3 less 1 sends 2 and a sale
            // total of 80000.
            QCOMPARE(values["qty"].get<double>(), qtyAfter);
            QCOMPARE(values["saletotal"].get<double>(), qtyAfter * 40000);
        }
        const QList<OrderModel> lines = t.lines();
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [](const OrderModel &l) { return l.uid == "S8"; });
        QCOMPARE(it != lines.end(), lineStays);
        // When the line is gone the iterator is at the end and must not be read.
        if (lineStays)
            QCOMPARE(it->qty, qtyAfter);
        // The remove sound belongs to a line leaving the order; a lowered quantity or a refused
        // answer does not play it.
        QCOMPARE(m_cues.contains(cue(kRemove)), !lineStays);
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("8"), kStore));
    }

    // The code has to equal a unit id in full. A leading part of it is not enough, and neither is
    // the sku of the very product that has the unit.
    void scanOpensTheOrderScreenOnlyOnAUnitId_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("opens");
        QTest::newRow("unit id") << "8850001" << true;
        QTest::newRow("part of a unit id") << "885000" << false;
        QTest::newRow("a product code") << "D001" << false;
        QTest::newRow("nothing") << "" << false;
    }

    void scanOpensTheOrderScreenOnlyOnAUnitId()
    {
        QFETCH(QString, code);
        QFETCH(bool, opens);
        Till t;
        QCOMPARE(t.page->scanned(code), opens);
        QCOMPARE(t.pushed(), opens ? QStringList{QStringLiteral("orders")} : QStringList{});
        // The scan only opens the screen; it does not put the product into the order.
        QVERIFY(t.logic().state().ordersdoc.isEmpty());
    }

    void viewListWithEmptyOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("th") << "th"
                            << "ไม่มีรายการที่จะบันทึก";
        QTest::newRow("lo") << "lo"
                            << "ບໍ່ມີລາຍການທີ່ຈະບັນທຶກ";
        QTest::newRow("en") << "en"
                            << "No items to save";
    }

    // With nothing ordered the button shows a message in the till's language and opens no screen;
    // with a line in the order it opens the order screen instead.
    void viewListWithEmptyOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        Till t;
        t.session().setLocale(locale);
        QSignalSpy popups(&t.navigator(), &NavigatorKey::glassPopupRequested);
        t.page->viewList();
        QCOMPARE(popups.size(), 1);
        QCOMPARE(popups.first().at(0).toString(), text);
        QCOMPARE(popups.first().at(1).toString(), QStringLiteral("error"));
        QVERIFY(t.pushed().isEmpty());

        t.tap(QStringLiteral("F001"));
        t.page->viewList();
        // The spy has been listening since before the first press, so 1 means that the second
        // press added no message.
        QCOMPARE(popups.size(), 1);
        QCOMPARE(t.pushed(), QStringList{QStringLiteral("orders")});
    }

    // A search narrows the grid by removing rows; the all-categories chip brings the whole
    // catalogue back although the search text stays.
    void searchAndChipsMoveRowsNotTheModel()
    {
        Till t;
        // Starts the narrow layout, which preselects the first category chip. The grid still shows
        // the whole catalogue until a search or a chip is used.
        t.grid->startLayout(false);
        QAbstractItemModelTester tester(t.grid->catalogue());
        QSignalSpy resets(t.grid->catalogue(), &QAbstractItemModel::modelReset);
        QCOMPARE(t.grid->categories().size(), 2);
        QCOMPARE(t.grid->selectedCategory(), 0);

        t.grid->search(QStringLiteral("D00"));
        // The grid waits for the typist's pause before it follows.
        QCOMPARE(t.grid->catalogue()->count(), t.catalogue.size());
        // QTRY keeps the event loop turning, which the delayed filter needs, and goes on as soon
        // as D001 and D002 are the two rows left.
        QTRY_COMPARE_WITH_TIMEOUT(t.grid->catalogue()->count(), 2, 2000);
        // The chip replaces the search as the filter. If both applied together, C01 and "D00"
        // would have no product in common and the grid would be empty.
        t.grid->selectCategory(0);
        QCOMPARE(t.grid->selectedCategory(), 0);
        QCOMPARE(t.grid->catalogue()->count(), 2);
        QCOMPARE(t.grid->catalogue()->products().first().category, QStringLiteral("C01"));
        t.grid->selectCategory(-1);
        QCOMPARE(t.grid->catalogue()->count(), t.catalogue.size());
        QCOMPARE(t.grid->searchText(), QStringLiteral("D00"));
        QCOMPARE(resets.size(), 0);
    }

    void storedKitchenLinesAreQueuedAtStart_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("phone") << false;
        QTest::newRow("large screen") << true;
    }

    void storedKitchenLinesAreQueuedAtStart()
    {
        QFETCH(bool, large);
        Till t;
        NotiOrderOneItem line;
        line.ids = QStringLiteral("2_17000000000001234");
        line.sender = QStringLiteral("2");
        line.item = QStringLiteral("F001");
        line.qty = QStringLiteral("1");
        line.printer = QStringLiteral("Kitchen");
        // A result above 0 means the line was stored. Storing alone does not queue it, as the next
        // check shows.
        QVERIFY(syncAwait(t.session().kitchenLines().insertOrders(line)) > 0);
        QVERIFY(t.online().state().orderoflineitem.isEmpty());

        // Start is what moves stored lines into the printer queue. It has to do so for both
        // layouts, and the count on the page follows.
        t.page->start();
        t.grid->startLayout(large);
        QCOMPARE(t.online().state().orderoflineitem, QList<NotiOrderOneItem>{line});
        QCOMPARE(t.page->ordersCount(), 1);
        // The chips start on "ທັງໝົດ" in the large-screen row, on the first category otherwise.
        QCOMPARE(t.grid->selectedCategory(), large ? -1 : 0);
    }

    // A load that finds receipts fills the state and opens the list. An empty answer is not an
    // error from the server, yet it returns false and shows a message.
    void receiptsOfTheLastFiveDays()
    {
        Till t;
        QVERIFY(t.signIn());
        QVERIFY(syncAwait(t.page->loadDataSaleReceipt()));
        QVERIFY(!t.logic().state().receiptdoc.isEmpty());
        QCOMPARE(t.pushed(), QStringList{QStringLiteral("salereceipt")});
        const auto sent = m_sim.lastRequest(QStringLiteral("POST"),
                                            QStringLiteral("/apipos/api/ruksale/saledoc"));
        QVERIFY(sent);
        QVERIFY((*sent)["body"]["values"]["store"] == Json(sstr(kStore)));

        // Nothing in the range: the pop-up, and no receipt list.
        QVERIFY(m_sim.fault({{"path", "/apipos/api/ruksale/saledoc"},
                             {"status", 200},
                             {"body", {{"items", Json::array()}}}}));
        QSignalSpy popups(&t.navigator(), &NavigatorKey::glassPopupRequested);
        QVERIFY(!syncAwait(t.page->loadDataSaleReceipt()));
        QCOMPARE(popups.size(), 1);
        QCOMPARE(popups.first().at(0).toString(), QStringLiteral("ບໍ່ພົບຂໍ້ມູນ"));
        // The one screen is from the first load; the empty one opened none.
        QCOMPARE(t.pushed().size(), 1);
    }
};

// The child of killedAfterSaveKeepsItsKitchenLines: saves an order of two kitchen lines and
// dies the moment the order leaves the screen.
int saveAndAbort(const QString &folder)
{
    QStringList cues;
    PosSound::init(std::make_unique<CueLog>(cues));
    AppSettings::setCurrent(AppSettings::load(AppSettings::defaultPath()));
    Till t(folder);
    // Ending with a code of its own, not a crash, lets the parent see that the child never got as
    // far as the save.
    if (!t.signIn())
        return 2;
    t.logic().add(isTableLoad{QStringLiteral("8")});
    t.tap(QStringLiteral("F001"));
    t.tap(QStringLiteral("F002"));
    // Connected only after the taps. Opening the table changes the state while the order is still
    // empty, and with the connection made earlier that would already abort. From here on the order
    // can become empty only through the save.
    QObject::connect(&t.logic(), &LogicBloc::stateChanged, &t.logic(), [&t] {
        if (t.logic().state().ordersdoc.isEmpty())
            std::abort();
    });
    syncAwait(t.order->orderinsertorder(t.logic().state().ordersdoc));
    // Reached only if the order never left the screen; the normal exit makes the parent's check
    // fail.
    return 3;
}

// The child of killedBeforeTheAnswerPrintsAtRestart: saves an order of two kitchen lines at
// table 12 and dies while the save still waits for the server's answer.
int saveAndDieWaiting(const QString &folder)
{
    QStringList cues;
    PosSound::init(std::make_unique<CueLog>(cues));
    AppSettings::setCurrent(AppSettings::load(AppSettings::defaultPath()));
    Till t(folder);
    if (!t.signIn())
        return 2;
    t.logic().add(isTableLoad{QStringLiteral("12")});
    t.tap(QStringLiteral("F001"));
    t.tap(QStringLiteral("F002"));
    // The timer fires inside the event loop that syncAwait() runs, so it hits while the save is
    // waiting. With a limit of 1 s the save has given up by then, and the wait and abort below end
    // the process at about 1.1 s.
    QTimer::singleShot(1500, [] { std::abort(); });
    syncAwait(t.order->orderinsertorder(t.logic().state().ordersdoc));
    // Given up at the limit: the till stops before the cashier tries again.
    QTest::qWait(100);
    // Abort and not return, since the parent accepts nothing but a crash.
    std::abort();
}

// Written by hand instead of using a Qt Test macro, because the program has to check for a child's
// role before it runs any test.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Set here as well as in initTestCase(), since a child never runs that and must not touch the
    // real standard paths either.
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsSet("RUKVAD_SAVE_AND_DIE_WAITING"))
        return saveAndDieWaiting(qEnvironmentVariable("RUKVAD_SAVE_AND_DIE_WAITING"));
    if (qEnvironmentVariableIsSet("RUKVAD_SAVE_AND_ABORT"))
        return saveAndAbort(qEnvironmentVariable("RUKVAD_SAVE_AND_ABORT"));
    TestSalePage test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_salepage.moc"
