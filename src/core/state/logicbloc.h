#pragma once

#include "eventqueue.h"
#include "logicevents.h"
#include "logicstate.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>

#include <functional>

class AccountService;

// The sale's state holder. Events are handled one at a time in the order posted; a handler
// that has to wait (sign-in, profile update) yields and later events run meanwhile. A new
// state equal to the current one notifies nobody.
class LogicBloc : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    explicit LogicBloc(AccountService *account = nullptr, Clock clock = {},
                       QObject *parent = nullptr);

    [[nodiscard]] const LogicState &state() const { return m_state; }
    // The full product list as last loaded; searches and category filters select from it.
    [[nodiscard]] const QList<ProductModel> &masterCatalogue() const { return m_master; }

    void add(LogicEvent event);

    // The account service arrives once the secure store is open at start.
    void setAccountService(AccountService *account) { m_account = account; }

Q_SIGNALS:
    void stateChanged();

private:
    struct SearchKey
    {
        QString name;
        QString id;
        QString unitIds; // every unit id, separated so a search cannot span two of them
        QString category;
    };

    void emitState(LogicState next);
    void setMaster(QList<ProductModel> products);

    QCoro::Task<> handleLogin(LoginEventAdd event);
    QCoro::Task<> handleUserUpdate(LoginEventUpdate event);
    void handle(const onlineEventload &event);
    void handle(const Filterproduct &event);
    void handle(const AddDateEventAdd &event);
    void handle(const CustomersEventAdd &event);
    void handle(const OrderEventload &event);
    void handle(const ClearOrderEventload &event);
    void handle(const TableEventload &event);
    void handle(const isTableLoad &event);
    void handle(const CategoryEvent &event);
    void handle(const gobalStringEvent &event);
    void handle(const addProductEvent &event);
    void handle(const addPrinterEvent &event);
    void handle(const AddValueEventAdd &event);
    void handle(const ClearData &event);

    [[nodiscard]] QList<ProductModel> searchCatalogue(const QString &value) const;
    [[nodiscard]] QList<ProductModel> filterCategory(const QString &value) const;
    void emitWithCounters(QList<ProductModel> products);
    void emitOrderAndTotals(QList<ModelOrderDoc> docs);

    AccountService *m_account;
    Clock m_clock;
    LogicState m_state;
    QList<ProductModel> m_master;
    QList<SearchKey> m_searchKeys;
    EventQueue<LogicEvent> m_queue;
};
