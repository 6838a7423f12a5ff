#pragma once

#include "eventqueue.h"
#include "onlineevents.h"
#include "onlinestate.h"

#include <QCoro/QCoroTask>
#include <QObject>

class ConfigDatabase;
class LogicBloc;
class NotifyLocalStorage;
class OrderMessageDao;
class RealtimeSession;

// The online state holder: events are handled one at a time in the order posted; handlers
// that touch the local stores emit their new state first and then write.
class OnlineBloc : public QObject
{
    Q_OBJECT

public:
    OnlineBloc(LogicBloc &logic, ConfigDatabase &db, OrderMessageDao &dao,
               NotifyLocalStorage &notifications, RealtimeSession *session = nullptr,
               QObject *parent = nullptr);

    [[nodiscard]] const OnlineState &state() const { return m_state; }
    [[nodiscard]] LogicBloc &logic() const { return m_logic; }

    void add(OnlineEvent event);
    // The print worker is sending the line's ticket now (printing), or its printer did not
    // take it: noted on disk only, so a till stopped mid-ticket marks it a possible repeat.
    void markPrinting(const QString &ids, bool printing);

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(OnlineState next);

    QCoro::Task<> handleLoadSocket();
    void handle(const eventOrderMsg &event);
    // Drops the warnings of printers with no line left waiting and sets the warning flag.
    static void settleFaults(OnlineState &state);
    void handle(const MessageReciptEventAdd &event);
    void handle(const MessageReciptEventRemove &event);
    void handle(const LaoEvqrEventAdd &event);
    void handle(const IsconfirmPrint &event);
    void handle(const loadBankQRConfig &event);
    void handle(const Eventloadcxchangerate &event);
    void handle(const SocketUserStatusUpdate &event);

    LogicBloc &m_logic;
    ConfigDatabase &m_db;
    OrderMessageDao &m_dao;
    NotifyLocalStorage &m_notifications;
    RealtimeSession *m_session;
    OnlineState m_state;
    EventQueue<OnlineEvent> m_queue;
};
