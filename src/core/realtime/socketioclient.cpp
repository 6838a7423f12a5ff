/*
 * Speaks the Socket.IO protocol over one WebSocket and keeps that connection alive. After the
 * socket opens, the server's open frame is answered with a connect packet carrying the auth data,
 * and only the server's acceptance of it allows events to be sent. Incoming frames are sorted by
 * their first character, and messages go on to a second sorting by packet type. Losses of the
 * socket end in one handler, which reports them and plans a retry while the connection is still
 * wanted. A ping watch ends connections that have gone silent.
 */
#include "socketioclient.h"

#include "api/httpcore.h"

#include <utility>

#include <QDebug>
#include <QRandomGenerator>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

namespace {

void socketLog(const QString &text)
{
    qInfo().noquote() << QStringLiteral("[Socket] ") + text;
}

} // namespace

SocketIoClient::SocketIoClient(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    m_reconnectTimer.setSingleShot(true);
    m_pingWatch.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &SocketIoClient::connectToServer);
    connect(&m_pingWatch, &QTimer::timeout, this, [this] {
        // No ping from the server in time: the connection is gone even if TCP has not noticed.
        socketLog(QStringLiteral("ping timeout"));
        // abort() drops the socket at once; close() would start a closing handshake with a peer
        // that no longer answers.
        m_socket.abort();
    });
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &SocketIoClient::onTextMessage);
    connect(&m_socket, &QWebSocket::disconnected, this, &SocketIoClient::onSocketClosed);
    connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError) {
                socketLog(QStringLiteral("transport error: ") + m_socket.errorString());
                // A failed opening never reaches "disconnected"; make sure a retry is planned.
                if (m_socket.state() == QAbstractSocket::UnconnectedState)
                    onSocketClosed();
            });
}

SocketIoClient::~SocketIoClient()
{
    // Cleared before the abort, which can report the loss at once; the handler would otherwise
    // plan a retry for an object being destroyed.
    m_wanted = false;
    m_socket.abort();
}

// A path of "/socket.io" on an https server gives a wss address with path "/socket.io/" and query
// "EIO=4&transport=websocket". The server address's own path, query and fragment are replaced. EIO
// is the protocol version, and the transport entry skips the usual start over HTTP polling.
QUrl SocketIoClient::socketUrl(const QUrl &server, const QString &path)
{
    QUrl url(server);
    url.setScheme(server.scheme() == QLatin1String("https") ? QStringLiteral("wss")
                                                            : QStringLiteral("ws"));
    QString p = path;
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    url.setPath(p);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("EIO"), QStringLiteral("4"));
    query.addQueryItem(QStringLiteral("transport"), QStringLiteral("websocket"));
    url.setQuery(query);
    url.setFragment({});
    return url;
}

int SocketIoClient::reconnectDelayMs(int attempt, double jitter)
{
    // Attempts 0, 1, 2 and 3 have a base of 1000, 2000, 4000 and 5000 ms, the last cut down from
    // 8000. With a jitter of -1 attempt 2 waits 2000 ms; with 0.5 it waits 5000. A negative
    // attempt counts as 0.
    const double base = std::min(5000.0, 1000.0 * std::pow(2.0, std::max(0, attempt)));
    // Up to half the delay either way, never beyond the 5 s ceiling.
    const double spread = base * 0.5 * std::clamp(jitter, -1.0, 1.0);
    return int(std::clamp(base + spread, 500.0, 5000.0));
}

void SocketIoClient::connectToServer()
{
    m_wanted = true;
    // A direct call replaces a planned retry, which would otherwise still fire later.
    m_reconnectTimer.stop();
    // A socket that is opening or still closing is left alone. As m_wanted is already set, the end
    // of a closing one leads to a retry if reconnecting is enabled.
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        return;
    // The session's first message carries the API key: never over plain ws:// beyond this
    // machine, as requests are never sent over plain http:// there.
    if (const std::optional<QString> refused = HttpCore::refusal(m_options.server)) {
        socketLog(*refused);
        // The same address would be refused again, so no retry is wanted.
        m_wanted = false;
        return;
    }
    m_socket.open(socketUrl(m_options.server, m_options.path));
}

void SocketIoClient::disconnectFromServer()
{
    // Has to come before close(), so that the closing handler plans no retry and reports a
    // disconnect by the client.
    m_wanted = false;
    m_reconnectTimer.stop();
    m_pingWatch.stop();
    if (m_namespaceConnected)
        m_socket.sendTextMessage(QStringLiteral("41"));
    m_socket.close();
}

void SocketIoClient::emitEvent(const QString &event, const Json &args)
{
    // Events are not queued: one sent before the server's acceptance, or between two connections,
    // is lost, and the caller learns of it only from the log.
    if (!m_namespaceConnected) {
        socketLog(QStringLiteral("not connected; dropped ") + event);
        return;
    }
    Json packet = Json::array({sstr(event)});
    // An array is spread over the event's arguments: "sale" with [1,"a"] goes out as
    // 42["sale",1,"a"]. To send an array as one argument, wrap it in another. Anything else is a
    // single argument.
    if (args.is_array()) {
        for (const Json &a : args)
            packet.push_back(a);
    } else {
        packet.push_back(args);
    }
    // Invalid UTF-8 is replaced by a substitute character; the default handling would throw.
    m_socket.sendTextMessage(QStringLiteral("42")
                             + qstr(packet.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

void SocketIoClient::armPingWatch()
{
    // Starting a running timer begins its wait again, so each ping moves the deadline. With the
    // default timings that is 25000 + 20000 = 45000 ms of silence.
    m_pingWatch.start(m_pingInterval + m_pingTimeout);
}

void SocketIoClient::onTextMessage(const QString &frame)
{
    if (frame.isEmpty()) {
        socketLog(QStringLiteral("empty frame dropped"));
        return;
    }
    const QChar type = frame.at(0);
    const QString rest = frame.mid(1);
    if (type == QLatin1Char('0')) { // open
        // With exceptions turned off, unreadable text gives a discarded value, which fails the
        // object test below.
        const Json open = Json::parse(sstr(rest), nullptr, false);
        if (!open.is_object()) {
            socketLog(QStringLiteral("bad open packet dropped"));
            return;
        }
        // A server's timings are taken only when they make sense: whole milliseconds up to
        // ten minutes. Anything else (text, null, a huge float) keeps the default.
        const auto timing = [&open](const char *key, int fallback) {
            const auto it = open.find(key);
            if (it == open.end() || !it->is_number_integer())
                return fallback;
            // Read as a wide integer so that a huge number is judged by its real size before it is
            // narrowed to int. 600000 is accepted, 600001 is not.
            const auto ms = it->get<long long>();
            return ms > 0 && ms <= 600000 ? int(ms) : fallback;
        };
        m_pingInterval = timing("pingInterval", 25000);
        m_pingTimeout = timing("pingTimeout", 20000);
        armPingWatch();
        m_socket.sendTextMessage(QStringLiteral("40") + qstr(m_options.auth.dump()));
    } else if (type == QLatin1Char('2')) { // ping
        // In this protocol version the server sends the pings and drops a client that does not
        // answer.
        m_socket.sendTextMessage(QStringLiteral("3"));
        armPingWatch();
    } else if (type == QLatin1Char('1')) { // close
        m_socket.close();
    } else if (type == QLatin1Char('4')) { // message: a Socket.IO packet
        handlePacket(rest);
    } else if (type == QLatin1Char('6') || type == QLatin1Char('3')) {
        // noop / pong
    } else {
        socketLog(QStringLiteral("unknown frame dropped"));
    }
}

// Takes a packet apart from left to right. 2/shop,12["sale",5] has type 2; removing the namespace
// leaves 12["sale",5], and skipping the two digits leaves the JSON array.
void SocketIoClient::handlePacket(const QString &packet)
{
    if (packet.isEmpty()) {
        socketLog(QStringLiteral("empty packet dropped"));
        return;
    }
    const QChar type = packet.at(0);
    QString rest = packet.mid(1);
    // A namespace other than "/" is written "/name," before the data.
    if (rest.startsWith(QLatin1Char('/'))) {
        const int comma = rest.indexOf(QLatin1Char(','));
        rest = comma >= 0 ? rest.mid(comma + 1) : QString();
    }
    // An acknowledgement id may precede the data.
    int digits = 0;
    while (digits < rest.size() && rest.at(digits).isDigit())
        ++digits;
    const QString data = rest.mid(digits);
    // Packets such as a plain disconnect have no data; they get a null body, which is not a
    // discarded one and so passes the next test.
    const Json body = data.isEmpty() ? Json() : Json::parse(sstr(data), nullptr, false);
    if (body.is_discarded()) {
        socketLog(QStringLiteral("unreadable packet dropped"));
        return;
    }
    if (type == QLatin1Char('0')) { // CONNECT accepted
        m_namespaceConnected = true;
        // Reset at the acceptance and not when the socket opens, so a server that opens but never
        // accepts still meets growing delays.
        m_attempt = 0;
        socketLog(QStringLiteral("connected"));
        Q_EMIT connected();
    } else if (type == QLatin1Char('4')) { // CONNECT_ERROR
        socketLog(QStringLiteral("connect error"));
        Q_EMIT connectError(body);
    } else if (type == QLatin1Char('1')) { // DISCONNECT from the server
        // Reported like any other loss; the till keeps trying to come back.
        m_serverDisconnected = true;
        m_socket.close();
    } else if (type == QLatin1Char('2')) { // EVENT
        // front() must not be called on an empty array, so the emptiness test has to come before
        // it.
        if (!body.is_array() || body.empty() || !body.front().is_string()) {
            socketLog(QStringLiteral("malformed event dropped"));
            return;
        }
        // Listeners get an array without the event's name, and an empty one when the event had no
        // arguments.
        Json args = Json::array();
        for (auto it = body.begin() + 1; it != body.end(); ++it)
            args.push_back(*it);
        Q_EMIT eventReceived(qstr(body.front().get<std::string>()), args);
    }
}

void SocketIoClient::onSocketClosed()
{
    // A watch left running could abort the next connection.
    m_pingWatch.stop();
    // Remembered before it is cleared, so that only a connection that had been accepted is
    // reported as lost. A second call for the same loss reports nothing.
    const bool was = m_namespaceConnected;
    m_namespaceConnected = false;
    // Read and cleared in one step, so that the next loss is not put down to the server as well.
    const bool byServer = std::exchange(m_serverDisconnected, false);
    if (was) {
        socketLog(QStringLiteral("disconnected"));
        Q_EMIT disconnected(byServer       ? QStringLiteral("io server disconnect")
                                : m_wanted ? QStringLiteral("transport close")
                                           : QStringLiteral("io client disconnect"));
    }
    // Tested after the signal, so a listener that calls disconnectFromServer() directly in
    // response prevents the retry.
    if (m_wanted && m_options.reconnect)
        scheduleReconnect();
}

void SocketIoClient::scheduleReconnect()
{
    // One loss can be reported by both the error and the disconnected signal; the second must
    // neither restart the wait nor count as another attempt.
    if (m_reconnectTimer.isActive())
        return;
    // Maps 0 up to 1 onto -1 up to 1, so that many clients do not return at the same moment. A
    // random 0.25 gives -0.5, and the first retry then waits 750 ms.
    const double jitter = QRandomGenerator::global()->generateDouble() * 2 - 1;
    const int delay = reconnectDelayMs(m_attempt++, jitter);
    socketLog(QStringLiteral("reconnect in %1 ms").arg(delay));
    m_reconnectTimer.start(delay);
}
