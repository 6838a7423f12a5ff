/*
 * Holds one Socket.IO client for the signed-in user and turns the server's events into state
 * events, popups, sounds and log lines. connect() drops the previous client, wires the new one and
 * starts it; from then on events arrive in dispatch(), which picks a handler by name and catches
 * what it throws on a malformed payload. Handlers reach the app's state through m_online, a
 * QPointer that becomes null when the bloc is destroyed, so they test it first. A forced logout
 * closes the socket from inside one of its own signals, which is why disconnectCurrent() defers
 * the deletion.
 */
#include "socketservice.h"

#include "feedback/navigatorkey.h"
#include "feedback/possound.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "printing/printjobrepository.h"
#include "settings/appsettings.h"
#include "socketioclient.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "utils/helpers.h"
#include "utils/serveraddress.h"

#include <QDateTime>
#include <QDebug>

namespace {

void sessionLog(const QString &text)
{
    qInfo().noquote() << text;
}

// Compact one-line JSON for the log. The replace handler swaps invalid UTF-8 for a substitute
// character; the default one would throw, and a log call would then end the handler.
QString payloadText(const Json &payload)
{
    return qstr(payload.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// A map as it came, or JSON text holding one.
Json asMap(const Json &value)
{
    if (value.is_object())
        return value;
    if (value.is_string()) {
        // With exceptions turned off, bad text yields a discarded value, which is not an object,
        // so it falls through to the throw below. Text such as "[1]" parses but ends there too.
        Json decoded = Json::parse(value.get<std::string>(), nullptr, false);
        if (decoded.is_object())
            return decoded;
    }
    throw JsonParseError(std::string("Expected Map or JSON string, got ") + value.type_name());
}

} // namespace

SocketService::SocketService(OrderMessageDao &dao, QObject *parent)
    : QObject(parent)
    , m_repository(dao)
{
}

// Takes the same path as a normal disconnect, so the client is closed and handed to deleteLater()
// before m_socket's own destructor could delete it on the spot.
SocketService::~SocketService()
{
    disconnectCurrent();
}

// The first printer whose name matches exactly, case included, wins; with no match the caller gets
// PrinterConfig::unknown() and not an error.
PrinterConfig SocketService::getPrinterConfig(const QString &printerName,
                                              const LogicBloc &logicBloc)
{
    for (const PrinterConfig &p : logicBloc.state().printers) {
        if (p.name == printerName)
            return p;
    }
    return PrinterConfig::unknown();
}

// Nothing is awaited here, so the whole body has run by the time the caller gets the task. The
// connection itself comes up later and is reported by the client's signals.
QCoro::Task<> SocketService::connect(QString userId, OnlineBloc *onlineBloc)
{
    disconnectCurrent();
    m_online = onlineBloc;
    m_userId = userId;

    SocketIoClient::Options options;
    const QUrl base(ServerAddress::baseUrl());
    QUrl origin;
    // Just scheme, host and port are carried over, so a path in the base address does not reach
    // the client. Without an explicit port, port() gives -1, and setPort(-1) leaves it unset.
    origin.setScheme(base.scheme());
    origin.setHost(base.host());
    origin.setPort(base.port());
    options.server = origin;
    Json auth = Json::object();
    // The key is read once, here. After it changes, another connect() is needed for the server to
    // see the new one.
    auth["token"] = sstr(AppSettings::current().apiKey);
    options.auth = auth;
    m_socket = std::make_unique<SocketIoClient>(options);

    SocketIoClient *socket = m_socket.get();
    // QObject:: is spelled out because this class's own connect() hides the inherited one. The
    // captured pointer is the signal's sender, so it exists whenever the lambda runs.
    QObject::connect(socket, &SocketIoClient::connected, this, [this, socket] {
        sessionLog(QStringLiteral("✅ Connected to socket server"));
        socket->emitEvent(QStringLiteral("register"), Json::array({sstr(m_userId)}));
    });
    QObject::connect(socket, &SocketIoClient::disconnected, this,
                     [] { sessionLog(QStringLiteral("❌ Disconnected from socket server")); });
    QObject::connect(socket, &SocketIoClient::eventReceived, this, &SocketService::dispatch);
    // Started after the wiring, so no early signal is missed.
    socket->connectToServer();
    co_return;
}

// release() empties m_socket before anything else happens, so hasSocket() is false at once and a
// nested call returns at the first test.
void SocketService::disconnectCurrent()
{
    if (!m_socket)
        return;
    // Called from inside the socket's own event handlers too (a forced logout), so the
    // socket is destroyed once control is back in the event loop, never under its own feet.
    SocketIoClient *socket = m_socket.release();
    try {
        // Cut the signals first: closing the client then neither logs a disconnect nor delivers a
        // last event to this object.
        socket->disconnect(this);
        socket->disconnectFromServer();
    } catch (const std::exception &e) {
        sessionLog(QStringLiteral("disconnect error: ") + QString::fromUtf8(e.what()));
    }
    socket->deleteLater();
}

void SocketService::dispatch(const QString &event, const Json &args)
{
    // Handlers get the first argument alone; an empty or non-array list becomes a null payload.
    // Events with a name not listed below are ignored without a log line.
    const Json payload = args.is_array() && !args.empty() ? args.front() : Json();
    try {
        if (event == QLatin1String("forceLogout")) {
            onForceLogout(payload);
        } else if (event == QLatin1String("registerError")) {
            sessionLog(QStringLiteral("❌ Register error: ") + payloadText(payload));
        } else if (event == QLatin1String("privateMessage")) {
            onPrivateMessage(payload);
        } else if (event == QLatin1String("groupMessage")) {
            sessionLog(QStringLiteral("💬 Group Message: ") + payloadText(payload));
        } else if (event == QLatin1String("userStatus")) {
            onUserStatus(payload);
        } else if (event == QLatin1String("messageRead")) {
            sessionLog(QStringLiteral("❌ MessageRead from socket server") + payloadText(payload));
        } else if (event == QLatin1String("rukprivateNotify")) {
            onRukPrivateNotify(payload);
        } else if (event == QLatin1String("OrderNotification")) {
            onOrderNotification(payload);
        }
    } catch (const std::exception &e) {
        // A payload of the wrong shape stops its own handler and nothing else.
        sessionLog(event + QStringLiteral(" ignored: ") + QString::fromUtf8(e.what()));
    }
}

void SocketService::onRukPrivateNotify(const Json &payload)
{
    PosSound::playNotify();
    // For example, "12-5" gives two pieces and shows "Table: 5", while "5" gives one and shows the
    // same. With three or more pieces no table is named and the popup carries just the message.
    const QStringList pieces = stringsplit(readText(payload, "sender"));
    QString text;
    // Two pieces are "<store>-<table>"; without a "-" the one piece names the table.
    if (pieces.size() <= 2)
        //: English original; faithful translation. %1: the table the customer sits at
        text = QCoreApplication::translate("SocketService", "Table: %1")
                   .arg(pieces.value(pieces.size() == 2 ? 1 : 0));
    text += QLatin1Char(' ') + readText(payload, "message");
    ToastUi::showGlobalPopup(text);
    if (m_online)
        m_online->add(MessageReciptEventAdd{QStringLiteral("notify"), payload});
}

void SocketService::onOrderNotification(const Json &raw)
{
    const Json payload = asMap(raw);
    // The sender is checked before the repository is called, so a payload without it stores no
    // kitchen line. It is used whole as the table id, unlike in onRukPrivateNotify(), which splits
    // it.
    const Json *sender = jsonField(payload, "sender");
    if (!sender || !sender->is_string())
        throw JsonParseError("sender", "must be text");
    if (!m_online)
        return;
    m_repository.initOneitem(payload, m_online, &m_online->logic());
    TableModel table;
    table.id = qstr(sender->get<std::string>());
    table.status = QStringLiteral("2");
    table.list = 0;
    table.total = 0;
    m_online->logic().add(TableEventload{QStringLiteral("update"), {table}});
}

void SocketService::onPrivateMessage(const Json &payload)
{
    if (readText(payload, "notify") != QLatin1String("laoqr-bank")) {
        sessionLog(QStringLiteral("privateMessage: ") + payloadText(payload));
        return;
    }
    const Json map = asMap(payload);
    // The inner "message" may also be an object or JSON text. Its presence is tested first because
    // operator[] on a const Json requires the key to exist; a missing one becomes null, which
    // asMap() rejects by throwing.
    const Json message = asMap(map.contains("message") ? map["message"] : Json());
    // When a handler is set its answer decides alone and the popup test is not consulted. Stored,
    // or no handler and no open popup, leads on to the notice and the sound.
    if (m_bankNotice) {
        const BankNotice what = m_bankNotice(message);
        if (what != BankNotice::Stored)
            return;
    } else if (m_laoQrPopupOpen && m_laoQrPopupOpen()) {
        sessionLog(QStringLiteral("laoqr-bank: a QR popup is open, but nothing settles it"));
        return;
    }
    if (m_online)
        m_online->add(MessageReciptEventAdd{QStringLiteral("notify"), bankNoticeRecord(message)});
    PosSound::playNotify();
}

// The document number is doubled to give the sender the two-piece form: "A7" becomes "A7-A7". The
// timestamp is this device's clock in milliseconds, not a time from the bank's message.
Json SocketService::bankNoticeRecord(const Json &message)
{
    const QString docno = readText(message, "docno");
    Json notice = Json::object();
    notice["id"] = sstr(readText(message, "uuid"));
    notice["sender"] = sstr(docno + QLatin1Char('-') + docno);
    notice["message"] = sstr(QStringLiteral("ຊຳລະເງິນສຳເລັດແລ້ວ ") + readText(message, "amount"));
    notice["timestamp"] = QDateTime::currentMSecsSinceEpoch();
    notice["source"] = "laoqr-bank";
    return notice;
}

// The payload is taken by value because the coroutine can outlive dispatch(), whose local copy is
// gone once this suspends at m_logout().
QCoro::Task<> SocketService::onForceLogout(Json payload)
{
    sessionLog(QStringLiteral("⚠️ forceLogout: ") + payloadText(payload)
               + QStringLiteral(" socket=")
               + (m_socket ? QStringLiteral("open") : QStringLiteral("none")));
    // A repeated forceLogout that arrives while the first is still awaiting m_logout() stops here,
    // so the sign-out does not run twice at once.
    if (m_loggingOut)
        co_return;
    m_loggingOut = true;
    // Closed before the sign-out, so no further server events come in while it is awaited.
    disconnectCurrent();
    if (NavigatorKey::instance()->isMounted() && m_logout) {
        try {
            co_await m_logout();
        } catch (const std::exception &e) {
            sessionLog(QStringLiteral("forceLogout error: ") + QString::fromUtf8(e.what()));
        }
    }
    // Reached after a caught failure as well; otherwise one failed sign-out would block later
    // ones.
    m_loggingOut = false;
}

// The two fields are checked for shape, but their values are not passed on: the event merely
// signals that a user's status changed.
void SocketService::onUserStatus(const Json &payload)
{
    const Json *user = jsonField(payload, "username");
    const Json *online = jsonField(payload, "online");
    if (!user || !user->is_string() || !online || !online->is_boolean())
        throw JsonParseError("userStatus", "needs a text username and a boolean online");
    if (m_online)
        m_online->add(SocketUserStatusUpdate{});
}
