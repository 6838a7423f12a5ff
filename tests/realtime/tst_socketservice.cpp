/*
 * Follows server events through the socket service into the till's state: calls and bank notices
 * become notifications, an order becomes kitchen lines and changes its table, malformed events
 * change nothing, and overlapping forced logouts run once. The simulator and one signed-in till
 * are shared, so state builds up from test to test, and the test that closes the socket comes
 * last. Events are sent to the room demo-store-0001, after which the tests wait for the state to
 * change.
 */
#include "db/ordermessagedao.h"
#include "feedback/navigatorkey.h"
#include "models/jsonfields.h"
#include "realtime/socketservice.h"
#include "settings/appsettings.h"
#include "signedintill.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"

#include <QCoro/QCoroTimer>
#include <QGuiApplication>
#include <QTest>

namespace {

// The items in customerOrderAsJsonText() name this printer, and printkitchen is what makes it take
// kitchen lines.
PrinterConfig kitchen()
{
    PrinterConfig c;
    c.id = QStringLiteral("pc_k");
    c.name = QStringLiteral("Kitchen");
    c.model = QStringLiteral("Ethernet");
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.paperWidth = QStringLiteral("80 mm");
    c.printkitchen = true;
    return c;
}

} // namespace

class TestSocketService : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    // Owns the blocs and the socket service. The raw pointers below only borrow from it and must
    // not be used once cleanupTestCase() has reset it.
    std::unique_ptr<SignedInTill> m_till;
    LogicBloc *m_logic = nullptr;
    OnlineBloc *m_online = nullptr;
    SocketService *m_socket = nullptr;
    int m_logouts = 0;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_sim.start(&error), qPrintable(error));
        // Stored before the till is built, so whatever it reads from the settings already points
        // to the simulator. The other settings stay as they were.
        AppSettings settings = AppSettings::current();
        settings.baseUrl = m_sim.baseUrl();
        settings.apiKey = BackendSimulator::apiKey();
        AppSettings::setCurrent(settings);

        m_till = std::make_unique<SignedInTill>();
        m_logic = &m_till->logic();
        m_online = &m_till->online();
        m_socket = &m_till->session().socket();
        m_logic->add(addPrinterEvent{QStringLiteral("load"), {kitchen()}});
        TableModel t;
        t.id = QStringLiteral("T7");
        t.status = QStringLiteral("1");
        m_logic->add(TableEventload{QStringLiteral("load"), {t}});
        // This id is the room the tests send to, so the user has to be loaded before loadSocket
        // opens the connection and registers.
        UserModels u;
        u.id = QStringLiteral("demo-store-0001");
        m_logic->add(LoginEventAdd{QStringLiteral("login"), {u}});
        // Counts instead of logging out. The 200 ms pause keeps the first logout running long
        // enough for a second one to arrive in the meantime.
        m_socket->setLogout([this]() -> QCoro::Task<> {
            ++m_logouts;
            co_await QCoro::sleepFor(std::chrono::milliseconds(200));
        });

        m_online->add(loadSocket{});
        // Checked without waiting: the socket exists as soon as the event has been added, before
        // the server has confirmed anything.
        QVERIFY(m_socket->hasSocket());
        // Registered once the server has the user in its room.
        auto registered = [this] {
            // Reads the simulator's own log, so the wait is for what the server has received and
            // not for what the till believes it sent.
            const QList<Json> log = m_sim.requests();
            return std::any_of(log.begin(), log.end(), [](const Json &r) {
                return r.value("event", "") == "register"
                    && r.value("userId", "") == "demo-store-0001";
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(registered(), 10000);
    }

    void cleanupTestCase()
    {
        // Closed first, while the till that the socket reports to still exists.
        m_socket->disconnectCurrent();
        m_till.reset();
    }

    void customerCallBecomesANotification()
    {
        Json payload = Json::object();
        // Split at the dash: T7 becomes the sender and store1 the toUser. The timestamp further
        // down is sent as a number but kept as text.
        payload["sender"] = "store1-T7";
        payload["message"] = "ເອີ້ນພະນັກງານ";
        payload["id"] = "m1";
        payload["timestamp"] = 1717243200000LL;
        payload["source"] = "ruk-qrcode-callstaff";
        QVERIFY(m_sim.emitEvent(QStringLiteral("rukprivateNotify"), payload,
                                QStringLiteral("demo-store-0001")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_online->state().notify.isEmpty(), 10000);
        const Message m = m_online->state().notify.last();
        QCOMPARE(m.sender, QStringLiteral("T7"));
        QCOMPARE(m.toUser, QStringLiteral("store1"));
        QCOMPARE(m.message, QStringLiteral("ເອີ້ນພະນັກງານ"));
        QCOMPARE(m.timestamp, QStringLiteral("1717243200000"));
    }

    void customerOrderAsJsonText()
    {
        Json payload = Json::object();
        payload["sender"] = "T7";
        payload["toUser"] = "grp1";
        // The message is a string that itself holds JSON, so it has to be parsed separately from
        // the event around it.
        payload["message"]
            = R"([{"id":"p1","name":"ເຝີ","qty":1,"printer":"Kitchen"},{"id":"p2","name":"ລາບ","qty":2,"printer":"Kitchen"}])";
        QVERIFY(m_sim.emitEvent(QStringLiteral("OrderNotification"), payload,
                                QStringLiteral("demo-store-0001")));
        QTRY_COMPARE_WITH_TIMEOUT(m_online->state().orderoflineitem.size(), 2, 10000);
        // The lines must also be in the session's own store of kitchen lines, not just in the
        // bloc's state.
        QCOMPARE(m_till->session().kitchenLines().getOldestAll().size(), 2);
        // T7 was loaded with status 1; the order moves it to 2.
        QCOMPARE(m_logic->state().tables.first().status, QStringLiteral("2"));
    }

    void wrongShapesChangeNothing()
    {
        // Copies of both states, to be compared once the malformed events have had time to arrive.
        const OnlineState before = m_online->state();
        const LogicState logicBefore = m_logic->state();
        Json bad = Json::object();
        bad["sender"] = 42; // not a text
        bad["message"] = "[]";
        // Called directly with no arguments, the handler throws. The malformed events sent through
        // the server below must leave both states as they were.
        QVERIFY_THROWS_EXCEPTION(JsonParseError, m_socket->onOrderNotification(Json::array()));
        QVERIFY(m_sim.emitEvent(QStringLiteral("OrderNotification"), bad,
                                QStringLiteral("demo-store-0001")));
        Json status = Json::object();
        status["username"] = 7;
        QVERIFY(m_sim.emitEvent(QStringLiteral("userStatus"), status));
        // No signal tells that nothing happened. With too short a wait the comparison could pass
        // merely because the events had not arrived yet.
        QTest::qWait(500);
        QCOMPARE(m_online->state(), before);
        QCOMPARE(m_logic->state(), logicBefore);
    }

    void bankNoticeWithoutAnOpenPopup()
    {
        Json payload = Json::object();
        payload["notify"] = "laoqr-bank";
        // JSON inside a string again: docno becomes the sender, and the amount is put into the
        // message text without a separator, as 125000.
        payload["message"] = R"({"docno":"T9","amount":125000,"uuid":"u-1"})";
        QVERIFY(m_sim.emitEvent(QStringLiteral("privateMessage"), payload,
                                QStringLiteral("demo-store-0001")));
        QTRY_VERIFY_WITH_TIMEOUT(
            std::any_of(m_online->state().notify.begin(), m_online->state().notify.end(),
                        [](const Message &m) { return m.source == QLatin1String("laoqr-bank"); }),
            10000);
        const auto &notify = m_online->state().notify;
        // Searched by source, because notifications from earlier tests are in the same list. The
        // wait above has already seen a match, so the result is not end().
        const auto it = std::find_if(notify.begin(), notify.end(), [](const Message &m) {
            return m.source == QLatin1String("laoqr-bank");
        });
        QCOMPARE(it->message, QStringLiteral("ຊຳລະເງິນສຳເລັດແລ້ວ 125000"));
        QCOMPARE(it->sender, QStringLiteral("T9"));
    }

    // Runs last: it closes the socket.
    void twoForcedLogoutsLogOutOnce()
    {
        QVERIFY(m_sim.emitEvent(QStringLiteral("forceLogout"),
                                Json::object({{"reason", "other device"}}),
                                QStringLiteral("demo-store-0001")));
        // One logout comes over the socket and one by direct call. Whichever starts first, the
        // other must find it under way and not start a second.
        m_socket->onForceLogout(Json::object());
        QTRY_COMPARE_WITH_TIMEOUT(m_logouts, 1, 10000);
        // Twice as long as one logout takes here, so a second one queued behind the first would
        // have been counted by now.
        QTest::qWait(400);
        QCOMPARE(m_logouts, 1);
        QVERIFY(!m_socket->hasSocket());
    }
};

QTEST_MAIN(TestSocketService)
#include "tst_socketservice.moc"
