/*
 * Checks the Socket.IO client: the address it derives, its retry delays, events in both
 * directions, refusal of a wrong key or a plain address beyond loopback, and its return after a
 * lost connection. One backend simulator serves all the tests, while tests that connect build
 * their own client from optionsFor(). Signal handlers are attached before connectToServer(), so an
 * early signal is not missed, and results are awaited with the event loop running.
 */
#include "../api/simulator.h"
#include "realtime/socketioclient.h"

#include <QHostInfo>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {

// The key goes into the auth object as "token" and not into the address, so a test that wants to
// be refused changes nothing but the key.
SocketIoClient::Options optionsFor(const BackendSimulator &sim, const QString &key)
{
    SocketIoClient::Options o;
    o.server = QUrl(sim.origin());
    Json auth = Json::object();
    auth["token"] = sstr(key);
    o.auth = auth;
    return o;
}

} // namespace

class TestSocketIo : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_sim.start(&error), qPrintable(error));
    }

    void socketAddress_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("socket");
        // https becomes wss and http becomes ws, with host and port kept. The path gains a closing
        // slash, and the query asks for protocol 4 directly over WebSocket.
        QTest::newRow("https") << "https://shop.example"
                               << "wss://shop.example/apipos/socket.io/?EIO=4&transport=websocket";
        QTest::newRow("loopback http")
            << "http://127.0.0.1:8787"
            << "ws://127.0.0.1:8787/apipos/socket.io/?EIO=4&transport=websocket";
    }
    void socketAddress()
    {
        QFETCH(QString, server);
        QFETCH(QString, socket);
        QCOMPARE(
            SocketIoClient::socketUrl(QUrl(server), QStringLiteral("/apipos/socket.io")).toString(),
            socket);
    }

    void reconnectSchedule_data()
    {
        QTest::addColumn<int>("attempt");
        QTest::addColumn<double>("jitter");
        QTest::addColumn<int>("delay");
        // Without jitter the delay starts at 1000 ms and doubles with each attempt until it meets
        // the cap of 5000.
        QTest::newRow("first") << 0 << 0.0 << 1000;
        QTest::newRow("second") << 1 << 0.0 << 2000;
        QTest::newRow("third") << 2 << 0.0 << 4000;
        // Seven doublings of 1000 would give 128000, so the cap alone decides the result.
        QTest::newRow("capped") << 7 << 0.0 << 5000;
        // Attempt 3 already stands at 8000 before the cap, and full upward jitter must not lift
        // the result above 5000.
        QTest::newRow("jitter never passes the cap") << 3 << 1.0 << 5000;
        // Full downward jitter takes off half: 2000 becomes 1000.
        QTest::newRow("jitter down") << 1 << -1.0 << 1000;
    }
    void reconnectSchedule()
    {
        QFETCH(int, attempt);
        QFETCH(double, jitter);
        QFETCH(int, delay);
        QCOMPARE(SocketIoClient::reconnectDelayMs(attempt, jitter), delay);
    }

    void registerAndReceiveEvents()
    {
        SocketIoClient client(optionsFor(m_sim, BackendSimulator::apiKey()));
        QSignalSpy connected(&client, &SocketIoClient::connected);
        QList<QPair<QString, Json>> events;
        connect(&client, &SocketIoClient::eventReceived, &client,
                [&](const QString &name, const Json &args) {
                    events.append({name, args});
                });
        client.connectToServer();
        QVERIFY(connected.wait(10000));
        QVERIFY(client.isConnected());
        // Registering puts this socket into the store's room, which the event sent to
        // demo-store-0001 further down depends on.
        client.emitEvent(QStringLiteral("register"), Json::array({"demo-store-0001"}));
        QTRY_VERIFY(!events.isEmpty()); // the server announces the user's status to everyone

        Json payload = Json::object();
        payload["sender"] = "demo-store-0001-T3";
        payload["message"] = "ຂໍບິນ";
        payload["source"] = "ruk-qrcode-bill";
        QVERIFY(m_sim.emitEvent(QStringLiteral("rukprivateNotify"), payload,
                                QStringLiteral("demo-store-0001")));
        // Searched by name rather than by position, because status events land in the same list.
        QTRY_VERIFY(std::any_of(events.begin(), events.end(), [](const auto &e) {
            return e.first == QLatin1String("rukprivateNotify");
        }));
        for (const auto &e : events) {
            if (e.first == QLatin1String("rukprivateNotify")) {
                const Json &args = e.second;
                // The payload is the event's single argument, so it arrives as the first element
                // of a one-element array.
                QCOMPARE(args.size(), size_t(1));
                QCOMPARE(args[0]["message"].get<std::string>(), std::string("ຂໍບິນ"));
            }
        }
        client.disconnectFromServer();
    }

    void wrongKeyIsRefused()
    {
        SocketIoClient client(optionsFor(m_sim, QStringLiteral("not-the-key")));
        int refused = 0;
        connect(&client, &SocketIoClient::connectError, &client, [&](const Json &) { ++refused; });
        QSignalSpy connected(&client, &SocketIoClient::connected);
        client.connectToServer();
        QTRY_COMPARE_WITH_TIMEOUT(refused, 1, 10000);
        // The refusal comes instead of the connected signal, not after it.
        QVERIFY(connected.isEmpty());
        client.disconnectFromServer();
    }

    // A plain http:// server address that names this machine by its host name rather than
    // as loopback counts as another host: the socket (whose first message carries the key)
    // never opens, as a request there is never sent.
    void plainAddressBeyondLoopbackIsRefused()
    {
        const QString name = QHostInfo::localHostName();
        const QHostInfo info = QHostInfo::fromName(name);
        // The listener binds to the first address of the name. Only if that is loopback does the
        // name differ from a loopback address in its text alone, which is the case to be tested.
        if (name.isEmpty() || info.addresses().isEmpty() || !info.addresses().first().isLoopback())
            QSKIP("this machine's host name does not lead to loopback");
        QTcpServer listener;
        // Port 0 lets the system choose a free port; serverPort() supplies it for both addresses
        // below.
        QVERIFY(listener.listen(info.addresses().first(), 0));
        SocketIoClient::Options o = optionsFor(m_sim, BackendSimulator::apiKey());
        o.server = QUrl(QStringLiteral("http://%1:%2/apipos").arg(name).arg(listener.serverPort()));
        // Limits each client to a single attempt. The setting also holds for the https client,
        // since only the server is changed in these options.
        o.reconnect = false;
        QSignalSpy accepted(&listener, &QTcpServer::newConnection);
        SocketIoClient client(o);
        client.connectToServer();
        // The listener would notice a bare TCP connection even if nothing were sent over it, so
        // the refusal has to come before a socket is opened.
        QVERIFY(!accepted.wait(1500));

        // The same over https would be tried (and fail on this plain listener).
        o.server
            = QUrl(QStringLiteral("https://%1:%2/apipos").arg(name).arg(listener.serverPort()));
        // This also proves that the name and the listener can be reached, so the silence before it
        // was the client's refusal and not a dead address.
        SocketIoClient secure(o);
        secure.connectToServer();
        QVERIFY(accepted.wait(5000));
        secure.disconnectFromServer();
    }

    void lostConnectionComesBackAndRegistersAgain()
    {
        SocketIoClient client(optionsFor(m_sim, BackendSimulator::apiKey()));
        int registrations = 0;
        // What the session does: every (re)connect registers the user again.
        connect(&client, &SocketIoClient::connected, &client, [&] {
            ++registrations;
            client.emitEvent(QStringLiteral("register"), Json::array({"demo-store-0001"}));
        });
        QSignalSpy disconnected(&client, &SocketIoClient::disconnected);
        client.connectToServer();
        QTRY_COMPARE_WITH_TIMEOUT(registrations, 1, 10000);
        QVERIFY(m_sim.dropSockets());
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 10000);
        // The reason text tells the two kinds of loss apart: here the connection just broke, while
        // further down the server ended the session.
        QCOMPARE(disconnected.last().first().toString(), QStringLiteral("transport close"));
        // The test makes no second connectToServer() call, so this registration can only come from
        // the client's own reconnect.
        QTRY_COMPARE_WITH_TIMEOUT(registrations, 2, 10000);

        // The server ending the session is reported too, and the till comes back.
        QVERIFY(m_sim.kickSockets());
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 2, 10000);
        QCOMPARE(disconnected.last().first().toString(), QStringLiteral("io server disconnect"));
        QTRY_COMPARE_WITH_TIMEOUT(registrations, 3, 10000);

        // A deliberate disconnect stays disconnected.
        client.disconnectFromServer();
        // Longer than the first retry delay of 1000 ms, so a reconnect that was still planned
        // would have raised the count to 4 by now.
        QTest::qWait(2500);
        QCOMPARE(registrations, 3);
        QVERIFY(!client.isConnected());
    }
};

QTEST_GUILESS_MAIN(TestSocketIo)
#include "tst_socketio.moc"
