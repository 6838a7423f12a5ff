/*
 * Holds the online state and changes it one event at a time. add posts to m_queue, which
 * dispatches each event by type; a handler with something to change copies m_state, edits the copy
 * and passes it to emitState, which stores it and signals only a real change. markPrinting stands
 * apart: it writes to disk at once, without queue or state. The loadSocket handler is a coroutine,
 * so it takes its copies of m_state after the connection has been awaited.
 */
#include "onlinebloc.h"

#include "db/configdatabase.h"
#include "db/ordermessagedao.h"
#include "logicbloc.h"
#include "models/jsonfields.h"
#include "notify/noticesender.h"
#include "notify/notifylocalstorage.h"
#include "realtimesession.h"
#include "utils/helpers.h"

#include <QDebug>
#include <QPointer>

namespace {

// The names the settings are stored under. They must match the names OnlineState's getters look
// up, or a loaded switch reads as false.
const QStringList kSettingNames
    = {QStringLiteral("confirmPrintorder"), QStringLiteral("configTableOpen"),
       QStringLiteral("laoqrcodepayer")};

// Maps a toggle event's key to its stored name, for example "configtablebool" to
// "configTableOpen". An unknown key gives an empty name, which makes the toggle do nothing.
QString settingForKey(const QString &key)
{
    if (key == QLatin1String("confignamebool"))
        return QStringLiteral("confirmPrintorder");
    if (key == QLatin1String("configtablebool"))
        return QStringLiteral("configTableOpen");
    if (key == QLatin1String("laoqrcodepayerbool"))
        return QStringLiteral("laoqrcodepayer");
    return {};
}

} // namespace

OnlineBloc::OnlineBloc(LogicBloc &logic, ConfigDatabase &db, OrderMessageDao &dao,
                       NotifyLocalStorage &notifications, RealtimeSession *session, QObject *parent)
    : QObject(parent)
    , m_logic(logic)
    , m_db(db)
    , m_dao(dao)
    , m_notifications(notifications)
    , m_session(session)
{
}

void OnlineBloc::add(OnlineEvent event)
{
    // loadSocket needs its own lambda because no handle overload takes it; being a non-template,
    // that lambda wins over the generic one, which forwards the remaining events by type.
    m_queue.post(std::move(event), [this](OnlineEvent &next) {
        std::visit(overloaded{
                       [this](loadSocket &) { handleLoadSocket(); },
                       [this](auto &e) { handle(e); },
                   },
                   next);
    });
}

void OnlineBloc::emitState(OnlineState next)
{
    // Equal states stop here, so handlers may emit without checking whether they changed anything.
    if (next == m_state)
        return;
    m_state = std::move(next);
    Q_EMIT stateChanged();
}

QCoro::Task<> OnlineBloc::handleLoadSocket()
{
    // The bloc can be destroyed while connect is suspended, so this guard is tested before a
    // member is used again.
    QPointer<OnlineBloc> self(this);
    const QString userId = storeIdOf(m_logic.state());
    if (m_session) {
        co_await m_session->connect(userId, this);
        if (!self)
            co_return;
    } else {
        qInfo().noquote() << "[Socket] not connected";
    }

    // A damaged notification cache must not keep the shop's settings from loading.
    try {
        // Copied only now, after the await, so changes made by events handled during the
        // connection are not overwritten.
        OnlineState next = m_state;
        next.notify = m_notifications.loadMessages();
        emitState(std::move(next));
    } catch (const std::exception &e) {
        qWarning().noquote() << "stored notifications unreadable:" << e.what();
    }

    const QMap<QString, bool> stored = ConfigHelper::loadConfigs(m_db, kSettingNames);
    OnlineState next = m_state;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        next.configs.insert(it.key(), it.value());
    // Passed as a copy, not moved, because next is used again below.
    emitState(next);

    // Table mode is on until the shop switches it off.
    if (!stored.contains(QStringLiteral("configTableOpen"))) {
        next.configs.insert(QStringLiteral("configTableOpen"), true);
        emitState(std::move(next));
    }
}

void OnlineBloc::markPrinting(const QString &ids, bool printing)
{
    // A failed write is logged and not passed on, so the caller carries on without the note.
    try {
        m_dao.markPrinting(ids, printing);
    } catch (const std::exception &e) {
        qWarning().noquote() << "kitchen line state not stored:" << e.what();
    }
}

void OnlineBloc::handle(const eventOrderMsg &event)
{
    const QString &action = event.action;
    OnlineState next = m_state;
    if (action == QLatin1String("load")) {
        next.orderoflineitem = event.lines;
        emitState(std::move(next));
    } else if (action == QLatin1String("add")) {
        for (const NotiOrderOneItem &line : event.lines) {
            // Lines are matched by ids and replaced in place: with A and B waiting, adding a new B
            // and a C leaves A, the new B, C.
            auto it = std::find_if(next.orderoflineitem.begin(), next.orderoflineitem.end(),
                                   [&](const NotiOrderOneItem &l) { return l.ids == line.ids; });
            if (it != next.orderoflineitem.end())
                *it = line;
            else
                next.orderoflineitem.append(line);
        }
        emitState(std::move(next));
    } else if (action == QLatin1String("remove")) {
        // The printer that printed the line is sound again; the others keep their warnings.
        for (const NotiOrderOneItem &line : event.lines)
            next.printerFaults.remove(line.printer);
        if (!event.text.isEmpty()) {
            next.orderoflineitem.removeIf(
                [&](const NotiOrderOneItem &l) { return l.ids == event.text; });
        }
        // Runs after the line is gone, since it judges each printer by the lines still waiting.
        settleFaults(next);
        emitState(std::move(next));
        if (!event.text.isEmpty())
            m_dao.deleteById(event.text);
    } else if (action == QLatin1String("removeMany")) {
        QSet<QString> keys;
        for (const NotiOrderOneItem &line : event.lines)
            keys.insert(line.ids);
        if (!keys.isEmpty()) {
            next.orderoflineitem.removeIf(
                [&](const NotiOrderOneItem &l) { return keys.contains(l.ids); });
        }
        // Unlike "remove", the printers of the event's lines are not cleared outright; a warning
        // goes only if settleFaults finds no reason to keep it.
        settleFaults(next);
        emitState(std::move(next));
        if (!keys.isEmpty()) {
            QStringList ids;
            for (const NotiOrderOneItem &line : event.lines)
                ids << line.ids;
            m_dao.deleteByIds(ids);
        }
    } else if (action == QLatin1String("markFail")) {
        // Failed lines stay in orderoflineitem. Several lines of one printer share a single fault
        // entry, which holds the latest reason.
        for (const NotiOrderOneItem &line : event.lines) {
            next.failIds.insert(line.ids);
            next.printerFaults.insert(line.printer, event.text);
        }
        next.lastErrorReason = event.text;
        next.iscnprinter = true;
        emitState(std::move(next));
    }
}

void OnlineBloc::settleFaults(OnlineState &state)
{
    // A printer with no line left waiting has nothing in trouble to warn about, except one
    // whose kind does not exist on this device: its lines were dropped, and the warning says
    // so until the app starts again.
    for (auto it = state.printerFaults.begin(); it != state.printerFaults.end();) {
        const QString &printer = it.key();
        const bool waiting
            = std::any_of(state.orderoflineitem.cbegin(), state.orderoflineitem.cend(),
                          [&](const NotiOrderOneItem &l) { return l.printer == printer; });
        const bool keep = waiting || it.value() == QLatin1String("not available");
        // erase returns the entry that follows, so the loop advances exactly once either way. keep
        // is worked out first because printer refers into the entry that may go.
        it = keep ? std::next(it) : state.printerFaults.erase(it);
    }
    state.iscnprinter = !state.printerFaults.isEmpty();
}

void OnlineBloc::handle(const MessageReciptEventAdd &event)
{
    const Json &payload = event.payload;
    // "<receiving user>-<sender>". Without a "-" there is only one piece; it names both, so
    // the notice still has a sender to show and to match on.
    const NoticeSender from
        = splitNoticeSender(readText(payload, "sender"), storeIdOf(m_logic.state()));
    Message m;
    if (const Json *id = jsonField(payload, "id"); id && !id->is_null())
        m.sid = jsonText(*id);
    m.toUser = from.toUser;
    m.sender = from.sender;
    m.message = readText(payload, "message");
    m.timestamp = readText(payload, "timestamp");
    m.source = readText(payload, "source");

    const bool onePerSender
        = m.source == QLatin1String("ruk-qrcode-bill") || m.source == QLatin1String("laoqr-bank");
    // For these two sources, a sender with a notice already pending, whatever that notice's
    // source, gets no second one; the new notice is dropped before it reaches state or storage.
    // Notices from other sources are appended without this check.
    if (onePerSender) {
        const bool pending = std::any_of(m_state.notify.begin(), m_state.notify.end(),
                                         [&](const Message &n) { return n.sender == m.sender; });
        if (pending)
            return;
    }
    OnlineState next = m_state;
    next.notify.append(m);
    emitState(std::move(next));
    m_notifications.addMessage(m);
}

void OnlineBloc::handle(const MessageReciptEventRemove &event)
{
    OnlineState next = m_state;
    const QString key = event.message.key();
    next.notify.removeIf([&](const Message &n) { return n.key() == key; });
    emitState(std::move(next));
}

void OnlineBloc::handle(const LaoEvqrEventAdd &event)
{
    // The list is replaced whole, not merged with earlier records.
    OnlineState next = m_state;
    next.laoevqr = event.records;
    emitState(std::move(next));
}

void OnlineBloc::handle(const IsconfirmPrint &event)
{
    const QString name = settingForKey(event.key);
    if (name.isEmpty())
        return;
    // A setting never loaded counts as on here, so its first toggle switches it off.
    const bool value = !m_state.configs.value(name, true);
    OnlineState next = m_state;
    next.configs.insert(name, value);
    emitState(std::move(next));
    m_db.upsertConfig({{QStringLiteral("name"), name}, {QStringLiteral("acction"), value}});
}

void OnlineBloc::handle(const loadBankQRConfig &event)
{
    OnlineState next = m_state;
    next.configbankqr = event.config;
    emitState(std::move(next));
}

void OnlineBloc::handle(const Eventloadcxchangerate &event)
{
    OnlineState next = m_state;
    next.exchangerates = event.rates;
    emitState(std::move(next));
}

// Empty but needed: the visitor in add must compile for every alternative of OnlineEvent.
void OnlineBloc::handle(const SocketUserStatusUpdate &) { }
