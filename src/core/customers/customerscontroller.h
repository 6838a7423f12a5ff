/*
 * Backs the customer screens with three controllers that share one session base class: a list of
 * cards, an editor and a chooser. Views read state through the property getters and re-read it
 * when the matching NOTIFY signal fires, so a change to a member behind a property stays invisible
 * until its signal is emitted. User actions come in through the invokable methods. The controllers
 * hook into the session by overriding sessionBound(), and each can be constructed with or without
 * a Session.
 */
#pragma once

#include "api/canceltoken.h"
#include "models/customermodel.h"
#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVariantList>

// The customers page: the store's customers as cards; a card opens the editor.
class CustomerScreenController : public SessionController
{
    Q_OBJECT
    // One map per customer, in state order: "uid", "id", "name", "phone", "address".
    Q_PROPERTY(QVariantList customers READ customers NOTIFY customersChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    explicit CustomerScreenController(QObject *parent = nullptr);
    explicit CustomerScreenController(Session &session, QObject *parent = nullptr);

    // Returns by value, which is cheap because Qt lists share their data until one copy is
    // changed.
    [[nodiscard]] QVariantList customers() const { return m_customers; }
    [[nodiscard]] int selectedIndex() const { return m_selected; }

    Q_INVOKABLE void openCustomer(int index);
    Q_INVOKABLE void addCustomer();
    // The header's search field only writes what was submitted to the log.
    Q_INVOKABLE static void submitSearch(const QString &text);

Q_SIGNALS:
    void customersChanged();
    void selectedIndexChanged();

protected:
    void sessionBound() override;

private:
    void refresh();

    QVariantList m_customers;
    // Starts at -1, one below the first valid list index, so index 0 is not taken for a selection
    // before one is made.
    int m_selected = -1;
};

// The customer editor: a new customer ("add") or one of the list ("edit").
class CustomerEditController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY modeChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY fieldsChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY fieldsChanged)
    // "code", "name": the messages under the fields after a save was tried.
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit CustomerEditController(QObject *parent = nullptr);
    explicit CustomerEditController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QString mode() const { return m_mode; }
    void setMode(const QString &mode);
    [[nodiscard]] QString customerId() const { return m_customerId; }
    void setCustomerId(const QString &id);
    [[nodiscard]] QString code() const { return m_code; }
    void setCode(const QString &v);
    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &v);
    [[nodiscard]] QString address() const { return m_address; }
    void setAddress(const QString &v);
    [[nodiscard]] QString phone() const { return m_phone; }
    void setPhone(const QString &v);
    [[nodiscard]] QVariantMap errors() const { return m_errors; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool saving() const { return m_saving; }

    Q_INVOKABLE void save();
    Q_INVOKABLE void back();
    // A QCoro coroutine: it starts running when called, and its bool is available only once the
    // task finishes, so callers have to co_await it. save() is the plain void form that a view can
    // invoke.
    QCoro::Task<bool> saveCustomer();

Q_SIGNALS:
    // Serves both mode and customerId, so a binding to either one is evaluated again when the
    // other changes.
    void modeChanged();
    // Shared by code, name, address and phone: one emission makes a view re-read all four, so
    // several fields can be filled before a single signal.
    void fieldsChanged();
    void errorsChanged();
    void messageChanged();
    void savingChanged();

protected:
    void sessionBound() override;

private:
    void load();
    bool validate();
    void setMessage(const QString &text);

    // An editor whose mode is never set is therefore adding a new customer.
    QString m_mode = QStringLiteral("add");
    QString m_customerId;
    CustomerModel m_original;
    QString m_code, m_name, m_address, m_phone;
    QVariantMap m_errors;
    QString m_message;
    bool m_saving = false;
};

// The customer chooser (route "filtercustomer"): the customers whose names hold the query,
// and choosing the customer of the sale.
class CustomerListController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // The customers shown: "id", "name", "selected".
    Q_PROPERTY(QVariantList customers READ customers NOTIFY customersChanged)
    Q_PROPERTY(bool hasCustomers READ hasCustomers NOTIFY customersChanged)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY customersChanged)

public:
    explicit CustomerListController(QObject *parent = nullptr);
    explicit CustomerListController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);
    // This class declares no list member, only the query and the chosen id, so views learn of a
    // different result only through customersChanged.
    [[nodiscard]] QVariantList customers() const;
    [[nodiscard]] bool hasCustomers() const;
    [[nodiscard]] QString selectedId() const { return m_selectedId; }

    // Takes an id where the cards page takes an index: an id still names the same customer after a
    // new query has changed which rows are shown.
    Q_INVOKABLE void pick(const QString &customerId);
    Q_INVOKABLE void back();

Q_SIGNALS:
    void queryChanged();
    // Covers customers, hasCustomers and selectedId together. A changed selection needs it as much
    // as a changed list, because the shown maps carry a "selected" entry of their own.
    void customersChanged();

protected:
    void sessionBound() override;

private:
    QString m_query;
    QString m_selectedId;
};
