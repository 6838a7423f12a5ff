#pragma once

#include "eventqueue.h"
#include "logicevents.h"
#include "logicstate.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>

#include <functional>

class AccountService;

// The sale's state holder. Events are handled one at a time in the order posted; a handler
// that has to wait (sign-in, profile update) yields and later events run meanwhile. A
// handler may step through several states; listeners hear once per event (and once per
// wait of a waiting handler) which slices of the state changed. A new state equal to the
// current one notifies nobody.
class LogicBloc : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // The parts of the state a listener may care about.
    enum Slice {
        User = 0x01, // users, isLoggedIn
        Catalogue = 0x02, // products (with their counters), groupmodel, categorieselect
        Orders = 0x04, // ordersdoc, tableopen, customer
        Tables = 0x08,
        Customers = 0x10,
        Printers = 0x20,
        Payments = 0x40, // paymentall, payment
        Reports = 0x80, // filter, saledoc, salebyitem, receiptdoc
    };
    Q_DECLARE_FLAGS(Slices, Slice)
    Q_FLAG(Slices)

    explicit LogicBloc(AccountService *account = nullptr, Clock clock = {},
                       QObject *parent = nullptr);

    [[nodiscard]] const LogicState &state() const { return m_state; }
    // The full product list as last loaded; searches and category filters select from it.
    [[nodiscard]] const QList<ProductModel> &masterCatalogue() const { return m_master; }

    void add(LogicEvent event);

    // The account service arrives once the secure store is open at start.
    void setAccountService(AccountService *account) { m_account = account; }

    // Sees every state a handler steps through, notified or not; for tests of the order
    // in which a handler changes things.
    void setStepObserver(std::function<void(const LogicState &)> observer)
    {
        m_stepObserver = std::move(observer);
    }

    // Which slices differ between two states.
    static Slices changedSlices(const LogicState &before, const LogicState &after);

Q_SIGNALS:
    void stateChanged(LogicBloc::Slices changed);

private:
    struct SearchKey
    {
        QString name;
        QString id;
        QString unitIds; // every unit id, separated so a search cannot span two of them
        QString category;
    };

    void emitState(LogicState next);
    void notify();
    // Brings the product counters from one order to the next: only the products of their
    // lines move. True when a counter changed.
    bool updateCounters(const QList<ModelOrderDoc> &before, const QList<ModelOrderDoc> &after);
    // The counters changed in place: a step of its own.
    void counted();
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

    // The master products whose search keys match, in master order.
    [[nodiscard]] QList<ProductModel>
    pick(const std::function<bool(const SearchKey &)> &matches) const;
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
    int m_handling = 0;
    Slices m_pending;
    std::function<void(const LogicState &)> m_stepObserver;
    // Where each sku sits in m_state.products; rebuilt when that list is replaced.
    QHash<QString, QList<qsizetype>> m_skuRows;
    bool m_skuRowsValid = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(LogicBloc::Slices)
