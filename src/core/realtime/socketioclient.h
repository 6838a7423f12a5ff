#pragma once

#include "utils/json.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

// A Socket.IO v5 client (Engine.IO v4 framing) over the websocket transport, for the
// default namespace. It reconnects by itself after a lost connection (1 s, doubling, at most
// 5 s, with jitter, without limit) but never after disconnectFromServer(). Frames that do not
// parse are logged and dropped.
class SocketIoClient : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QUrl server; // http(s)://host[:port][/...]
        QString path = QStringLiteral("/apipos/socket.io");
        Json auth = Json::object(); // sent with the namespace connect
        bool reconnect = true;
    };

    explicit SocketIoClient(Options options, QObject *parent = nullptr);
    ~SocketIoClient() override;

    void connectToServer();
    void disconnectFromServer();
    // An event with its arguments (a JSON array). Dropped, with a log line, while not connected.
    void emitEvent(const QString &event, const Json &args = Json::array());

    [[nodiscard]] bool isConnected() const { return m_namespaceConnected; }
    // The websocket address: ws:// for http, wss:// for https, EIO=4 and the websocket transport.
    [[nodiscard]] static QUrl socketUrl(const QUrl &server, const QString &path);

    // Reconnection delays, exposed so tests can see the schedule.
    [[nodiscard]] static int reconnectDelayMs(int attempt, double jitter);

Q_SIGNALS:
    void connected();
    void disconnected(const QString &reason);
    void connectError(const Json &data);
    void eventReceived(const QString &name, const Json &args);

private:
    void onTextMessage(const QString &frame);
    void onSocketClosed();
    void handlePacket(const QString &packet);
    void scheduleReconnect();
    void armPingWatch();

    Options m_options;
    QWebSocket m_socket;
    QTimer m_reconnectTimer;
    QTimer m_pingWatch;
    int m_pingInterval = 25000;
    int m_pingTimeout = 20000;
    int m_attempt = 0;
    bool m_wanted = false;
    bool m_namespaceConnected = false;
    bool m_serverDisconnected = false; // the server sent DISCONNECT
};
