/*
 * Drives a TablesController on a signed-in till against a simulated backend, and checks what it
 * draws, sends and changes. The simulator and the till are shared by the whole class and Qt Test
 * runs the slots in the order they are declared, so server data carries over: the order saved on
 * table 2 at the start is opened, paid for, moved to table 5 and billed there. freshTill resets
 * the till but not the server. Most tests note the request count, run a menu entry, wait for a
 * signal or a state, then count the requests sent since.
 */
#include "api/apiclient.h"
#include "cuelog.h"
#include "escpossim.h"
#include "feedback/navigatorkey.h"
#include "feedback/possound.h"
#include "feedback/printprogressux.h"
#include "feedback/toastui.h"
#include "models/receiptsalemodel.h"
#include "printing/printjobdomain.h"
#include "sale/ordercontroller.h"
#include "signedintill.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "tables/tablescontroller.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

namespace {

// savedOrder spells the same id out inside its JSON, so the two have to change together, or orders
// are posted to one shop and looked up in another.
const QString kStore = QStringLiteral("demo-store-0001");

// A saved order of two lines for a table, as the sale page posts it.
Json savedOrder(const QString &table)
{
    // The table id is spliced into the raw JSON without escaping, so it has to be plain text such
    // as "6". The two lines add up to the order's total, 35000 + 15000 = 50000, the figure the
    // payment test expects.
    return Json::parse(R"([{"id":"","table":")" + sstr(table) + R"(","docno":"",
        "docdate":"2026-12-15T10:00:00.000+07:00","custcode":"","custname":"ລູກຄ້າທົ່ວໄປ",
        "amount":50000,"distext":"0","disamount":0,"total":50000,"remark":"","productorders":[
        {"uid":"","id":"P001","name":"ເຂົ້າຜັດໄກ່","unit":"ຈານ","qty":1,"coste":0,"sale":35000,
         "total":35000,"printname":"Kitchen","remark":"","status":"new"},
        {"uid":"","id":"P026","name":"ເບຍລາວ","unit":"ຈານ","qty":1,"coste":0,"sale":15000,
         "total":15000,"printname":"Bar","remark":"","status":"new"}],"store":"demo-store-0001"}])");
}

} // namespace

class TestTables : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    // Names of the sounds played, collected through the CueLog installed in initTestCase. Tests
    // empty it before the step whose sounds they check.
    QStringList m_cues;
    // Built in initTestCase, once the simulator is running, so it is null until then. Declared
    // last, it is destroyed before the cue list and the simulator.
    std::unique_ptr<SignedInTill> m_till;

    [[nodiscard]] LogicBloc &logic() const { return m_till->logic(); }

    // A new controller for each test, so nothing it remembers carries over. The session behind it
    // is the shared one, so the orders and tables in logic() do carry over.
    std::unique_ptr<TablesController> controller()
    {
        return std::make_unique<TablesController>(m_till->session());
    }

    // Counts the requests from index since on, a requestCount() taken before the step under test.
    // The path is matched as a prefix: "/api/rukorder" also counts a request of the same method to
    // "/api/rukorder/4/...".
    qsizetype requests(const QString &method, const QString &path, qsizetype since) const
    {
        qsizetype n = 0;
        for (const Json &r : m_sim.requests().mid(since)) {
            if (r.value("method", "") == sstr(method)
                && qstr(r.value("path", "")).startsWith(QStringLiteral("/apipos") + path))
                ++n;
        }
        return n;
    }

    // Returns a copy, so a table read before a move keeps its old figures for comparison
    // afterwards. An id the till does not know gives a default table, whose empty id is how the
    // removal tests see that a table is gone.
    TableModel table(const QString &id) const
    {
        for (const TableModel &t : logic().state().tables) {
            if (t.id == id)
                return t;
        }
        return {};
    }

    // Tables from the server, and an unsaved order of one line open on table 1.
    // The server's tables on the till, table 1 open; with unsaved, a new line on it not yet
    // saved.
    void freshTill(bool unsaved = false)
    {
        // The order goes first, so that no line left by the previous test is still there when
        // table 1 is opened below.
        logic().add(ClearOrderEventload{});
        const Json tables = syncAwait(ApiClient().gettableApi(kStore));
        QList<TableModel> list;
        for (const Json &t : tables.value("data", Json::array()))
            list << TableModel::fromJson(t);
        // A failed check returns from this helper only: the test is marked as failed, but its body
        // carries on with whatever was loaded.
        QVERIFY(list.size() >= 6);
        logic().add(TableEventload{QStringLiteral("load"), list});
        logic().add(isTableLoad{QStringLiteral("1")});
        if (unsaved) {
            // P040 is in neither line of savedOrder, so it can be told apart from a saved order
            // wherever it turns up. It has no printer here; the test that needs kitchen tickets
            // replaces it with one that does.
            ProductModel p;
            p.sku = QStringLiteral("P040");
            p.name = QStringLiteral("ໂກໂກ້ເຢັນ");
            p.salePrice = 20000;
            logic().add(OrderEventload{QStringLiteral("add"), {}, {p}, {}});
        }
        // Cleared last, so that pages and sounds from the setup are not counted against the test.
        m_till->clearNavigation();
        m_cues.clear();
    }

    // Answers the next question the till asks with choice; the question goes to asked.
    QMetaObject::Connection answerNextQuestion(QString *asked, ToastUi::ConfirmChoice choice)
    {
        // The connection stays live until the caller disconnects it, and would answer later
        // questions too. The string behind asked has to outlive it.
        return connect(NavigatorKey::instance(), &NavigatorKey::confirmRequested, this,
                       [asked, choice](int id, const QString &, const QString &message) {
                           *asked = message;
                           // The zero timer answers from the event loop, after confirmRequested
                           // has returned, as a real tap would. Answering inside the signal would
                           // resolve the question while it is still being asked.
                           QTimer::singleShot(
                               0, [id, choice] { ToastUi::resolveConfirm(id, choice); });
                       });
    }

private Q_SLOTS:
    // The order matters: the simulator has to be up before the till signs in to it, and the
    // sign-in has to succeed before an order is posted.
    void initTestCase()
    {
        // Points QStandardPaths at test locations before anything else runs, so the user's own
        // files are left alone.
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
        PosSound::init(std::make_unique<CueLog>(m_cues));
        m_till = std::make_unique<SignedInTill>(
            QStringList{QStringLiteral("table"), QStringLiteral("cashpayer")});
        QVERIFY(m_till->signIn());
        // The order that later tests rely on: table 2 is seated with 50000 to pay until
        // moveCarriesTheOrder takes it to table 5.
        const Json posted = syncAwait(ApiClient().postordersApi(savedOrder("2")));
        QCOMPARE(qstr(posted.dump()).contains(QStringLiteral("\"success\":true")), true);
    }

    void gridFollowsTheWindow_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("aspect");
        // Width alone does not decide the columns: 844 x 390 gets the phone's 4, while the
        // narrower 768 x 1024 gets 5. The number does not simply grow with the window either, as
        // 700 x 1000 gets 3.
        QTest::newRow("phone") << QSizeF(390, 844) << 4 << 2.0 / 3.0;
        QTest::newRow("phone, landscape") << QSizeF(844, 390) << 4 << 2.0 / 3.0;
        QTest::newRow("small tablet") << QSizeF(700, 1000) << 3 << 0.875;
        QTest::newRow("768 wide") << QSizeF(768, 1024) << 5 << 0.8;
        QTest::newRow("1024 wide") << QSizeF(1024, 768) << 8 << 1.0;
        QTest::newRow("desktop") << QSizeF(1280, 800) << 8 << 1.0;
    }

    void gridFollowsTheWindow()
    {
        QFETCH(QSizeF, window);
        QFETCH(int, columns);
        QFETCH(double, aspect);
        QCOMPARE(TablesController::gridColumns(window.width(), window.height()), columns);
        // QCOMPARE compares doubles with a small relative tolerance, so a ratio such as 2.0 / 3.0
        // need not match to the last bit.
        QCOMPARE(TablesController::gridAspect(window.width(), window.height()), aspect);
    }

    void cardsFollowTheTables()
    {
        QCOMPARE(TablesController::statusText(QStringLiteral("1")), QStringLiteral("ວ່າງ"));
        QCOMPARE(TablesController::statusText(QStringLiteral("2")), QStringLiteral("ນັ່ງທານ"));
        QCOMPARE(TablesController::statusText(QStringLiteral("3")), QStringLiteral("ເຊັກບິນ"));
        // "0" is not one of the three statuses above, yet it gets the bill kind, so that kind is
        // not reserved for "3".
        QCOMPARE(TablesController::statusKind(QStringLiteral("0")), QStringLiteral("bill"));

        freshTill();
        auto c = controller();
        // Watches only from here on: the tables were loaded before the controller existed, so the
        // count starts at 0.
        QSignalSpy changed(c.get(), &TablesController::tablesChanged);
        QCOMPARE(c->tables().size(), logic().state().tables.size());
        QVERIFY(c->tables().size() >= 3);
        // The cards are looked up by position: index 1 is table 2 and index 2 is table 3. Table 2
        // is seated because of the order saved in initTestCase.
        const QVariantMap second = c->tables().at(1).toMap();
        QCOMPARE(second.value("id").toString(), QStringLiteral("2"));
        QCOMPARE(second.value("kind").toString(), QStringLiteral("seated"));
        QCOMPARE(second.value("statusText").toString(), QStringLiteral("ນັ່ງທານ"));

        // A new table state redraws the cards; an unrelated change does not.
        logic().add(Filterproduct{QStringLiteral("updatepayment"), QStringLiteral("x")});
        QCOMPARE(changed.size(), 0);
        // Starts from the table as the till has it and changes only the status. The server is not
        // told, so the next freshTill brings back its own version of table 3.
        TableModel billed = table(QStringLiteral("3"));
        billed.status = QStringLiteral("3");
        logic().add(TableEventload{QStringLiteral("update"), {billed}});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(c->tables().at(2).toMap().value("kind").toString(), QStringLiteral("bill"));
    }

    // "Open": the table's saved order comes with its divider, and the chooser closes.
    void openLoadsTheSavedOrder()
    {
        freshTill();
        auto c = controller();
        QSignalSpy closed(c.get(), &TablesController::closeRequested);
        const qsizetype mark = m_sim.requestCount();
        c->runEntry(QStringLiteral("1"), QStringLiteral("2"));
        // runEntry returns before the order has arrived, so the test waits for the signal. The
        // request and the state are checked only after it.
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(requests("GET", "/api/rukorder/2/" + kStore, mark), 1);
        const LogicState &s = logic().state();
        QCOMPARE(s.tableopen, QStringLiteral("2"));
        QCOMPARE(s.ordersdoc.size(), 1);
        QStringList lines;
        for (const OrderModel &l : s.ordersdoc.first().productorders)
            lines << l.id + QLatin1Char('/') + l.status;
        // The lines were posted with status "new" and come back with an empty one, which marks
        // them as saved. The divider follows them as a third line of the same order.
        QCOMPARE(lines, QStringList({"P001/", "P026/", "-----/"}));
        // One tap gives one sound, and opening a table pushes no page.
        QCOMPARE(m_cues, QStringList{QStringLiteral("clickapp.wav")});
        QVERIFY(m_till->pushed().isEmpty());

        // A free table opens empty.
        c->runEntry(QStringLiteral("1"), QStringLiteral("4"));
        QTRY_COMPARE(closed.size(), 2);
        QCOMPARE(logic().state().tableopen, QStringLiteral("4"));
        QVERIFY(logic().state().ordersdoc.isEmpty());
    }

    // Another table's order over lines not saved yet: the cashier is asked first. Declined
    // (or tapped away), nothing changes; confirmed, the lines are saved to their own table,
    // then the other table opens. The question says when the kitchen already has them.
    void switchingOverUnsavedLinesAsksFirst_data()
    {
        QTest::addColumn<int>("choice");
        // The menu entry's id: "1" opens the table, "5" goes to payment and "4" prints the bill.
        // Each has to load table 4's order, which is what puts the unsaved lines at risk.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("ticketed"); // the kitchen had the lines from a failed save
        QTest::newRow("open, declined") << int(ToastUi::ConfirmChoice::Cancel) << "1" << false;
        // Combines two cases: a dismissed question counts as a refusal, and the text mentions the
        // kitchen.
        QTest::newRow("open, tapped away") << int(ToastUi::ConfirmChoice::Dismissed) << "1" << true;
        QTest::newRow("open, confirmed") << int(ToastUi::ConfirmChoice::Confirm) << "1" << false;
        QTest::newRow("open after a failed save, confirmed")
            << int(ToastUi::ConfirmChoice::Confirm) << "1" << true;
        QTest::newRow("pay, declined") << int(ToastUi::ConfirmChoice::Cancel) << "5" << false;
        QTest::newRow("pay, confirmed") << int(ToastUi::ConfirmChoice::Confirm) << "5" << false;
        QTest::newRow("bill, declined") << int(ToastUi::ConfirmChoice::Cancel) << "4" << false;
    }
    void switchingOverUnsavedLinesAsksFirst()
    {
        QFETCH(int, choice);
        QFETCH(QString, entry);
        QFETCH(bool, ticketed);
        // The confirmed rows expect exactly one order on table 1, so anything a previous row left
        // on the server is removed first.
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("1"), kStore));
        freshTill(true);
        if (ticketed) {
            // A save that fails after the kitchen got its tickets: the lines stay unsaved.
            PrinterConfig kitchen;
            kitchen.id = QStringLiteral("pc_k");
            // The same name as the printer of the product below, which is how the line and the
            // kitchen printer belong together.
            kitchen.name = QStringLiteral("Kitchen");
            kitchen.model = QStringLiteral("Ethernet");
            kitchen.ipAddress = QStringLiteral("127.0.0.1");
            kitchen.port = 9;
            kitchen.printkitchen = true;
            logic().add(addPrinterEvent{QStringLiteral("load"), {kitchen}});
            ProductModel p;
            p.sku = QStringLiteral("P040");
            p.name = QStringLiteral("ໂກໂກ້ເຢັນ");
            p.salePrice = 20000;
            p.printer = QStringLiteral("Kitchen");
            // The line added by freshTill has no printer, so it is dropped and table 1 is opened
            // again for one that names the kitchen.
            logic().add(OrderEventload{QStringLiteral("clear"), {}, {}, {}});
            logic().add(isTableLoad{QStringLiteral("1")});
            logic().add(OrderEventload{QStringLiteral("add"), {}, {p}, {}});
            // The refusal is in the body of a 200 answer, so the save has to read the body to
            // fail; the HTTP status alone looks like success. This save uses the fault up: the
            // confirmed row saves again without clearing it.
            QVERIFY(m_sim.fault(Json{{"path", "/apipos/api/rukorder"},
                                     {"method", "POST"},
                                     {"mode", "status"},
                                     {"status", 200},
                                     {"body", {{"success", false}}}}));
            // Saves through an OrderController on the same session, so the failure and the lines
            // it leaves unsaved are in the state that the TablesController sees next.
            OrderController order(m_till->session());
            QCOMPARE(syncAwait(order.orderinsertorder(logic().state().ordersdoc)),
                     OrderController::SaveOutcome::Failed);
            QVERIFY(logic().state().ordersdoc.first().hasUnsavedLine());
        }
        auto c = controller();
        // Taken after the failed save and before the question, so a refusal is compared with
        // exactly what the cashier had on screen.
        const LogicState before = logic().state();
        QString asked;
        const auto answer = answerNextQuestion(&asked, ToastUi::ConfirmChoice(choice));
        const qsizetype mark = m_sim.requestCount();
        c->runEntry(entry, QStringLiteral("4"));
        QTRY_VERIFY(!asked.isEmpty());
        disconnect(answer);
        // The question names both tables: 1, which holds the unsaved lines, and 4, which was
        // tapped.
        QVERIFY(asked.contains(QStringLiteral("1")));
        QVERIFY(asked.contains(QStringLiteral("4")));
        // Looked up with the controller's own context and source text, so the check holds in
        // whatever language is installed. The text has to stay identical to the controller's, or
        // the lookup finds no translation.
        const QString kitchenHasThem = QCoreApplication::translate(
            "TablesController", "The kitchen already has their tickets.");
        QCOMPARE(asked.contains(kitchenHasThem), ticketed);
        const bool confirmed = choice == int(ToastUi::ConfirmChoice::Confirm);
        if (!confirmed) {
            // A request that should not happen gives no signal to wait for, so the test allows it
            // 300 ms to show up before counting.
            QTest::qWait(300);
            QVERIFY(logic().state() == before);
            QCOMPARE(requests("POST", "/api/rukorder", mark), 0);
            QCOMPARE(requests("GET", "/api/rukorder/4/" + kStore, mark), 0);
            QVERIFY(m_till->pushed().isEmpty());
            // The next row shares this simulator, so no fault may be left armed.
            m_sim.clearFaults();
            return;
        }
        // The table changes first and its order is requested after, so each is waited for in turn.
        QTRY_COMPARE(logic().state().tableopen, QStringLiteral("4"));
        QTRY_COMPARE(requests("GET", "/api/rukorder/4/" + kStore, mark), 1);
        // A single POST: the lines are saved once, before table 4's order replaces them on the
        // till.
        QCOMPARE(requests("POST", "/api/rukorder", mark), 1);
        // Read back from the server, not the till, to show that the line was saved under table 1
        // and not under the table being opened.
        const Json held = syncAwait(ApiClient().getordersApi(QStringLiteral("1"), kStore));
        QCOMPARE(held.size(), 1u);
        QCOMPARE(qstr(held[0]["productorders"][0].value("id", "")), QStringLiteral("P040"));
        // Only the payment entry goes on to another page, and only after the switch is done, hence
        // the wait.
        if (entry == QLatin1String("5"))
            QTRY_COMPARE(m_till->pushed(), QStringList{QStringLiteral("cashpayer")});
        // Leaves table 1 without an order and the till without a printer for the next row and the
        // tests after it.
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("1"), kStore));
        logic().add(addPrinterEvent{QStringLiteral("load"), {}});
    }

    void payOpensThePaymentScreenOnTheLoadedOrder()
    {
        freshTill();
        auto c = controller();
        QSignalSpy menuClosed(c.get(), &TablesController::menuCloseRequested);
        c->runEntry(QStringLiteral("5"), QStringLiteral("2"));
        // Once the page is pushed the order has to be there already, so the checks below do not
        // wait: a payment page opened too early would find no total.
        QTRY_COMPARE(m_till->pushed(), QStringList{QStringLiteral("cashpayer")});
        QCOMPARE(menuClosed.size(), 1);
        QCOMPARE(logic().state().tableopen, QStringLiteral("2"));
        QCOMPARE(logic().state().ordersdoc.first().total, 50000.0);
    }

    void cancelAsksFirst_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("cancelled");
        // Only an explicit yes cancels the order. Tapping the question away has the same result as
        // declining it.
        QTest::newRow("confirmed") << int(ToastUi::ConfirmChoice::Confirm) << true;
        QTest::newRow("declined") << int(ToastUi::ConfirmChoice::Cancel) << false;
        QTest::newRow("tapped away") << int(ToastUi::ConfirmChoice::Dismissed) << false;
    }

    void cancelAsksFirst()
    {
        QFETCH(int, choice);
        QFETCH(bool, cancelled);
        // Each row starts with an order saved on table 6, opened on the till.
        const Json posted = syncAwait(ApiClient().postordersApi(savedOrder("6")));
        QVERIFY(qstr(posted.dump()).contains(QStringLiteral("\"success\":true")));
        freshTill();
        auto c = controller();
        // The order is opened first, so that a confirmed cancel has lines to clear from the till
        // and a declined one has lines to keep.
        QVERIFY(syncAwait(c->loadOrder(QStringLiteral("6"))));
        const LogicState before = logic().state();
        QString asked;
        const auto answer
            = connect(NavigatorKey::instance(), &NavigatorKey::confirmRequested, this,
                      [&asked, choice](int id, const QString &, const QString &message) {
                          asked = message;
                          QTimer::singleShot(0, [id, choice] {
                              ToastUi::resolveConfirm(id, ToastUi::ConfirmChoice(choice));
                          });
                      });
        const qsizetype mark = m_sim.requestCount();
        // syncAwait keeps the event loop running while cancelTable waits for its answer; otherwise
        // the zero timer above could not fire.
        const bool done = syncAwait(c->cancelTable(QStringLiteral("6")));
        disconnect(answer);
        QCOMPARE(asked, QStringLiteral("ທ່ານຕ້ອງການຍົກເລີກໂຕ໋ະ 6 ແທ້ບໍ່?"));
        QCOMPARE(done, cancelled);
        // The request is counted for the refusals too: 0 shows that the server was not asked
        // before the cashier had answered.
        QCOMPARE(requests("DELETE", "/api/rukorder/doc/iddoc/6/" + kStore, mark),
                 cancelled ? 1 : 0);
        if (cancelled) {
            QVERIFY(logic().state().ordersdoc.isEmpty());
            // Status "1" is a free table. The till's own copy changes at once; the test does not
            // load the tables again.
            QCOMPARE(table(QStringLiteral("6")).status, QStringLiteral("1"));
            QCOMPARE(table(QStringLiteral("6")).list, 0.0);
            QCOMPARE(table(QStringLiteral("6")).total, 0.0);
        } else {
            QVERIFY(logic().state() == before);
            // The server still has it; the next row saves another on top, so drop it here.
            syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("6"), kStore));
        }
    }

    // "QR" hands the table and the shop to the QR page; an entry the menu does not have does
    // nothing, not even a sound.
    void qrEntryAndUnknownEntries()
    {
        freshTill();
        auto c = controller();
        // Watches the navigator itself, because the page's arguments matter here: argument 0 is
        // the page's name and argument 2 the values handed to it.
        QSignalSpy qr(&m_till->navigator(), &NavigatorKey::pushRequested);
        QSignalSpy menuClosed(c.get(), &TablesController::menuCloseRequested);
        c->runEntry(QStringLiteral("7"), QStringLiteral("2"));
        QCOMPARE(qr.size(), 1);
        QCOMPARE(qr.first().at(0).toString(), QStringLiteral("tableqr"));
        const QVariantMap page = qr.first().at(2).toMap();
        QCOMPARE(page.value(QStringLiteral("tableId")).toString(), QStringLiteral("2"));
        QCOMPARE(page.value(QStringLiteral("store")).toString(), kStore);
        QCOMPARE(menuClosed.size(), 1);

        // Drops whatever the QR entry played, so that the list shows the unknown entry's sounds
        // alone.
        m_cues.clear();
        const LogicState before = logic().state();
        const qsizetype mark = m_sim.requestCount();
        c->runEntry(QStringLiteral("9"), QStringLiteral("2"));
        QTest::qWait(200);
        QCOMPARE(m_sim.requestCount(), mark);
        QVERIFY(m_cues.isEmpty());
        QVERIFY(logic().state() == before);
        QStringList ready;
        for (const QVariant &entry : TablesController::menuEntries()) {
            if (entry.toMap().value("ready").toBool())
                ready << entry.toMap().value("id").toString();
        }
        // The entries in the order the menu lists them, which is not the order of their ids.
        // Reordering the menu or switching an entry on or off changes this list.
        QCOMPARE(ready, QStringList({"1", "7", "2", "4", "5", "6"}));
    }

    // A free or unknown table cannot be moved; a seated one moves with its guests, lines and
    // total added to the target's.
    void moveCarriesTheOrder()
    {
        freshTill();
        auto c = controller();
        QSignalSpy picker(c.get(), &TablesController::movePickerRequested);
        QSignalSpy popup(NavigatorKey::instance(), &NavigatorKey::glassPopupRequested);
        // Table 4 is free and 99 does not exist; both get the same popup and neither opens the
        // picker.
        c->startMove(QStringLiteral("4"));
        c->startMove(QStringLiteral("99"));
        QCOMPARE(picker.size(), 0);
        QCOMPARE(popup.size(), 2);
        QCOMPARE(popup.first().first().toString(), QStringLiteral("ບໍ່ພົບໂຕະ ກະລຸນາເລືອກໂຕະໃໝ່."));
        // The first "2" is the menu entry for moving, the second is the table.
        c->runEntry(QStringLiteral("2"), QStringLiteral("2"));
        QCOMPARE(picker.size(), 1);

        // A copy, still holding the old figures once the move has emptied the table.
        const TableModel source = table(QStringLiteral("2"));
        QCOMPARE(source.status, QStringLiteral("2"));
        QSignalSpy closed(c.get(), &TablesController::movePickerCloseRequested);
        QVERIFY(syncAwait(c->movetable(QStringLiteral("2"), QStringLiteral("5"))));
        QCOMPARE(closed.size(), 1);
        QCOMPARE(table(QStringLiteral("2")).status, QStringLiteral("1"));
        QCOMPARE(table(QStringLiteral("2")).list, 0.0);
        const TableModel moved = table(QStringLiteral("5"));
        QCOMPARE(moved.status, QStringLiteral("2"));
        // Table 5 was free, so adding the source's figures to its own leaves exactly the source's.
        // The order stays there for billPrintsOnce.
        QCOMPARE(moved.list, source.list);
        QCOMPARE(moved.total, source.total);

        // The server refuses a move onto a table with an order of its own: nothing changes.
        const LogicState before = logic().state();
        // Table 5 now has an order, so naming it as its own target is enough to be refused.
        QVERIFY(!syncAwait(c->movetable(QStringLiteral("5"), QStringLiteral("5"))));
        QVERIFY(logic().state() == before);
    }

    // The bill: the order loaded, the bill asked for (the table turns red), the bill printed
    // once however often it is asked for meanwhile.
    void billPrintsOnce()
    {
        EscPosSim printer;
        freshTill();
        const PrinterConfig front = printer.receiptPrinter();
        logic().add(addPrinterEvent{QStringLiteral("load"), {front}});
        auto c = controller();
        QSignalSpy menuClosed(c.get(), &TablesController::menuCloseRequested);
        const qsizetype mark = m_sim.requestCount();
        // Both calls are made before the event loop runs again, so the second arrives while the
        // first bill is still under way and has to be ignored.
        c->runEntry(QStringLiteral("4"), QStringLiteral("5"));
        c->runEntry(QStringLiteral("4"), QStringLiteral("5"));
        QVERIFY(c->billPrinting());
        QTRY_VERIFY_WITH_TIMEOUT(!c->billPrinting(), 15000);
        QCOMPARE(requests("PUT", "/api/rukorder/checkbill/5/" + kStore, mark), 1);
        QCOMPARE(table(QStringLiteral("5")).status, QStringLiteral("3"));
        // The total comes from the order that moveCarriesTheOrder left on table 5; this test saves
        // none itself.
        QVERIFY(table(QStringLiteral("5")).total > 0);
        QVERIFY(printer.waitForJob(1));
        // Gives a second job time to reach the printer before the count is taken as final.
        QTest::qWait(300);
        QCOMPARE(printer.jobCount(), 1);
        QVERIFY(printer.jobLog(1).value("cut", false));
        QCOMPARE(menuClosed.size(), 1);

        // Nothing to print: the "not found" toast, no paper.
        QSignalSpy toasts(NavigatorKey::instance(), &NavigatorKey::toastRequested);
        // An empty list is refused without reaching the printer, so the job count below is still
        // 1.
        QVERIFY(!syncAwait(c->receiptsconvert({})));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("ບໍ່ພົບຂໍ້ມູນ"));
        QCOMPARE(printer.jobCount(), 1);
    }

    // A receipt driver that throws something that is not a standard exception: the bill's
    // busy dialog closes and the bill entry works again.
    void billWhosePrinterThrowsFreesTheEntry()
    {
        // Not derived from std::exception, so a handler for that type alone would let it through.
        struct DeviceGone
        {
        };
        struct ThrowingDriver : ReceiptDriver
        {
            int calls = 0;
            QCoro::Task<bool> printPages(QList<QByteArray>, PrinterConfig) override
            {
                // Counted before the throw, so the test can tell that the driver was reached
                // although it never returns.
                ++calls;
                // The co_return after it is never reached, but it makes this function a coroutine:
                // the exception is kept in the task and comes out where the task is awaited.
                // Without it the throw would leave the call itself.
                throw DeviceGone{};
                co_return false;
            }
            QCoro::Task<bool> openDrawer(PrinterConfig) override { co_return false; }
        } driver;
        // Registered by address under "USB", the model of the printer configured below. The driver
        // lives on this test's stack, so it is taken out again with nullptr at the end.
        PrintJobDomain::registerDriver(QStringLiteral("USB"), &driver);
        freshTill();
        PrinterConfig usb;
        usb.id = QStringLiteral("usb");
        usb.name = QStringLiteral("Counter");
        usb.model = QStringLiteral("USB");
        usb.paperWidth = QStringLiteral("80 mm");
        usb.printReceipts = true;
        logic().add(addPrinterEvent{QStringLiteral("load"), {usb}});
        // A bill needs an order to print, and table 8 has none of its own.
        syncAwait(ApiClient().postordersApi(savedOrder("8")));
        auto c = controller();
        c->runEntry(QStringLiteral("4"), QStringLiteral("8"));
        QVERIFY(c->billPrinting());
        QTRY_VERIFY_WITH_TIMEOUT(driver.calls == 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!c->billPrinting(), 5000);
        QVERIFY(!PrintProgressUX::isSavingDialogOpen());
        // The same entry again: a second call to the driver shows that the first failure did not
        // leave the entry locked.
        c->runEntry(QStringLiteral("4"), QStringLiteral("8"));
        QTRY_VERIFY_WITH_TIMEOUT(driver.calls == 2, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!c->billPrinting(), 5000);
        PrintJobDomain::registerDriver(QStringLiteral("USB"), nullptr);
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("8"), kStore));
    }

    void billReceiptsAreCashPaidInFull()
    {
        ModelOrderDoc doc;
        doc.id = QStringLiteral("o1");
        doc.docno = QStringLiteral("ORD-1");
        doc.custname = QStringLiteral("ລູກຄ້າທົ່ວໄປ");
        doc.table = QStringLiteral("5");
        doc.docdate = QStringLiteral("2026-12-15T10:00:00.000+07:00");
        doc.total = 50000;
        OrderModel line;
        line.id = QStringLiteral("P001");
        line.name = QStringLiteral("ເຂົ້າຜັດໄກ່");
        line.qty = 2;
        line.unit = QStringLiteral("ຈານ");
        line.sale = 25000;
        line.total = 50000;
        line.remark = QStringLiteral("ບໍ່ເຜັດ");
        doc.productorders = {line};
        // The same order with a date that cannot be parsed, to show that it still yields a receipt
        // and is not dropped.
        ModelOrderDoc undated = doc;
        undated.docdate = QStringLiteral("not a date");

        const QList<ReceiptSaleModel> r = TablesController::billReceipts({doc, undated});
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0].cashtype, QStringLiteral("CASH"));
        // The amount paid is the order's total, so no change is due.
        QCOMPARE(r[0].pay, 50000.0);
        QCOMPARE(r[0].change, 0.0);
        // 10:00 at +07:00 is 03:00 UTC: the offset in the text is applied, whatever zone the test
        // runs in.
        QCOMPARE(r[0].docdate.toUTC(), QDateTime(QDate(2026, 12, 15), QTime(3, 0), Qt::UTC));
        QCOMPARE(r[0].products.size(), 1);
        // The price is that of one unit, 25000, and not the line's 50000 for two.
        QCOMPARE(r[0].products[0].price, 25000.0);
        QCOMPARE(r[0].products[0].remark, QStringLiteral("ບໍ່ເຜັດ"));
        QVERIFY(qAbs(r[1].docdate.secsTo(QDateTime::currentDateTime())) < 60);
    }

    // The manager: "+" adds the typed table or the next one, "−" removes the typed table or
    // the highest one.
    void managerAddsAndRemoves()
    {
        freshTill();
        auto c = controller();
        QSignalSpy cleared(c.get(), &TablesController::fieldClearRequested);
        QCOMPARE(c->highestTableId(), QStringLiteral("8"));
        // An empty field means the next number: the highest id is 8, so this adds 9.
        QVERIFY(syncAwait(c->addTable(QString())));
        QCOMPARE(logic().state().tables.last().id, QStringLiteral("9"));
        // The name runs one ahead of the id: table 9 is called Table 10.
        QCOMPARE(logic().state().tables.last().name, QStringLiteral("Table 10"));
        QVERIFY(syncAwait(c->addTable(QStringLiteral("12"))));
        // Ids may have gaps: 12 is now the highest although 10 and 11 do not exist.
        QCOMPARE(c->highestTableId(), QStringLiteral("12"));
        QCOMPARE(cleared.size(), 2);
        const qsizetype mark = m_sim.requestCount();
        // Not a number, so it is turned down on the till before a request goes out. The field is
        // not cleared either: the count reaches 4 below through the two removals alone.
        QVERIFY(!syncAwait(c->addTable(QStringLiteral("x"))));
        QCOMPARE(m_sim.requestCount(), mark);

        // An empty field removes the highest table, here 12. With 9 gone too, the server is back
        // to the eight tables it began with.
        QVERIFY(syncAwait(c->removetable(QString())));
        QVERIFY(table(QStringLiteral("12")).id.isEmpty());
        QVERIFY(syncAwait(c->removetable(QStringLiteral("9"))));
        QVERIFY(table(QStringLiteral("9")).id.isEmpty());
        QCOMPARE(c->highestTableId(), QStringLiteral("8"));
        QCOMPARE(cleared.size(), 4);

        // Without tables the first one is "1", named Table 2 (the server already has a 1).
        logic().add(TableEventload{QStringLiteral("load"), {}});
        QCOMPARE(c->highestTableId(), QStringLiteral("1"));
        // The "1" above stands in for a missing highest table; there is still nothing to remove.
        QVERIFY(!syncAwait(c->removetable(QString())));
        // The count before the call is also the index of the next request, which is how the body
        // sent is found below.
        const qsizetype before = m_sim.requestCount();
        QVERIFY(!syncAwait(c->addTable(QString())));
        const Json sent = m_sim.requests().at(before)["body"]["table"][0];
        QCOMPARE(qstr(sent["id"].get<std::string>()), QStringLiteral("1"));
        QCOMPARE(qstr(sent["name"].get<std::string>()), QStringLiteral("Table 2"));
    }

    // The server failing a table's two roads, opening its order and moving it: an error, a
    // broken body, a dropped connection, a ten-second stall, and for the move an answer lost
    // after the server did it. Nothing crashes; an opened table shows what the server has once
    // it answers again; a move the server did not confirm leaves the till's tables as they
    // were; the order's lines are never lost or doubled on the server.
    void openAndMoveSurviveServerFaults()
    {
        freshTill();
        auto c = controller();
        const Json posted = syncAwait(ApiClient().postordersApi(savedOrder("7")));
        QVERIFY(qstr(posted.dump()).contains(QStringLiteral("\"success\":true")));
        // Reads the line ids straight from the server, past the till, so they carry no divider. An
        // answer that is not an array counts as no lines.
        const auto linesOn = [](const QString &tableId) {
            QStringList ids;
            const Json docs = syncAwait(ApiClient().getordersApi(tableId, kStore));
            for (const Json &doc : docs.is_array() ? docs : Json::array()) {
                for (const Json &line : doc.value("productorders", Json::array()))
                    ids << qstr(line.value("id", ""));
            }
            return ids;
        };
        const QStringList lines = linesOn(QStringLiteral("7"));
        QCOMPARE(lines, QStringList({"P001", "P026"}));
        QString seated = QStringLiteral("7");
        QString free = QStringLiteral("8");
        QSignalSpy closed(c.get(), &TablesController::closeRequested);

        // Each fault leaves out its path; the loop adds one for opening and then another for
        // moving.
        const QList<std::pair<const char *, Json>> faults = {
            {"500", {{"status", 500}}},
            {"malformed", {{"mode", "malformed"}}},
            {"dropped", {{"mode", "close"}, {"count", 3}}},
            {"stalled 10 s", {{"mode", "stall"}, {"ms", 10000}}},
        };
        for (const auto &[name, fault] : faults) {
            // Open: the chooser closes, the table is the open one; the next open shows the order.
            Json f = fault;
            // Matches the request for this table's order in any shop. It is set on a copy, which
            // the move below then points at its own path.
            f["path"] = "/apipos/api/rukorder/" + sstr(seated) + "/*";
            QVERIFY(m_sim.fault(f));
            const qsizetype before = closed.size();
            c->runEntry(QStringLiteral("1"), seated);
            // The 20 s limit leaves room for the 10 s stall. Closings are counted from before, as
            // the spy runs through all the faults.
            QTRY_VERIFY_WITH_TIMEOUT(closed.size() == before + 1, 20000);
            QCOMPARE(logic().state().tableopen, seated);
            QVERIFY(m_sim.clearFaults());
            c->runEntry(QStringLiteral("1"), seated);
            QTRY_VERIFY_WITH_TIMEOUT(closed.size() == before + 2, 20000);
            QCOMPARE(logic().state().ordersdoc.size(), 1);

            // Move: not confirmed, so nothing changes on the till or on the server.
            f["path"] = "/apipos/api/rukorder/movetable/*";
            QVERIFY(m_sim.fault(f));
            // A copy, so that it can be compared with the till's tables after the failed move.
            const QList<TableModel> tables = logic().state().tables;
            QVERIFY2(!syncAwait(c->movetable(seated, free)), name);
            QVERIFY2(logic().state().tables == tables, name);
            QVERIFY(m_sim.clearFaults());
            // Read only after the fault is cleared, so that the answer is the server's real
            // content.
            QCOMPARE(linesOn(seated), lines);
            QVERIFY(linesOn(free).isEmpty());
        }

        // The move done but its answer lost: the till says it failed; the server moved the
        // order once, and a second try is refused rather than doubling anything.
        QVERIFY(m_sim.fault({{"path", "/apipos/api/rukorder/movetable/*"}, {"mode", "lost"}}));
        QVERIFY(!syncAwait(c->movetable(seated, free)));
        QVERIFY(m_sim.clearFaults());
        QCOMPARE(linesOn(free), lines);
        QVERIFY(linesOn(seated).isEmpty());
        // Table 7 is already empty on the server, so repeating the lost move finds nothing to take
        // and the order stays on table 8 once.
        QVERIFY(!syncAwait(c->movetable(seated, free)));
        QCOMPARE(linesOn(free), lines);
        // Moving it back works at the first try, and both lines arrive once more without a copy
        // left behind.
        QVERIFY(syncAwait(c->movetable(free, seated)));
        QCOMPARE(linesOn(seated), lines);
        QVERIFY(linesOn(free).isEmpty());
    }
};

// The class is declared in this .cpp file, so its moc output is included right here; without it
// the signals and slots code of Q_OBJECT would not link.
QTEST_MAIN(TestTables)
#include "tst_tables.moc"
