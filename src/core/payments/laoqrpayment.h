#pragma once

#include "realtime/socketservice.h"
#include "utils/json.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>

class Session;

// The dynamic Lao QR code on screen and the bank's word on it. One QR popup at most is up at
// a time (the popup-open flag); the popup itself is drawn by the window, which reports every
// way it closes through popupClosed().
//
// A code for an order (the "06" row of the payment sheet) is issued by the server for the
// open table and the order's amount; when the bank confirms a payment of that amount for
// that table, the order settles with cash type "06", the popup closes and settled() follows.
// A code for a typed amount (the Lao QR page) settles nothing: its confirmation closes it.
class LaoQrPayment : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool popupOpen READ popupOpen NOTIFY popupChanged)
    Q_PROPERTY(QString payload READ payload NOTIFY popupChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY popupChanged)
    Q_PROPERTY(bool requesting READ requesting NOTIFY requestingChanged)

public:
    enum class Kind { Order, FreeAmount };
    // What the code on screen asks for: the amount, and for an order the table it was issued for.
    struct Expected
    {
        Kind kind = Kind::FreeAmount;
        double amount = 0;
        QString table;
    };

    explicit LaoQrPayment(Session &session, QObject *parent = nullptr);

    [[nodiscard]] bool popupOpen() const { return m_open; }
    [[nodiscard]] QString payload() const { return m_payload; }
    [[nodiscard]] QString amountText() const { return m_amountText; }
    [[nodiscard]] bool requesting() const { return m_requesting; }
    [[nodiscard]] const Expected &expected() const { return m_expected; }

    // Shows the popup with the code and the amount; false, changing nothing, when one is up.
    bool CreateEVQRPopup(const QString &payload, const QString &amountText, Expected expected);
    // The window's popup closed, however: tapped away, Escape, closed from here. The flag
    // drops.
    Q_INVOKABLE void popupClosed();
    // Closes the popup on screen, if any.
    Q_INVOKABLE void closeAnyPopup();

    // The "06" row of the payment sheet: asks the server for the order's code and shows it.
    // False when nothing is shown: no order, a popup or request already running, the request
    // failed, timed out or answered "status" false.
    Q_INVOKABLE void payOrder() { requestOrderCode(); }
    QCoro::Task<bool> requestOrderCode();
    // How long the code request may take before the sheet gives up on it.
    void setRequestTimeout(int ms) { m_timeoutMs = ms; }

    // A bank confirmation's "message" ("amount", "docno": the table, "uuid": the payment,
    // optionally "store"). Taken when it pays the order code on screen; dropped when it
    // names another shop or repeats one already taken; stored as a notice otherwise.
    SocketService::BankNotice bankNotice(const Json &message);

    // The order amount a code is asked for: the sum of the open documents before discount,
    // as plain number text ("1500", "12.5").
    static QString plainAmount(double amount);

Q_SIGNALS:
    void popupChanged();
    void requestingChanged();
    // An order paid by Lao QR was settled; the payment screen closes.
    void settled();

private:
    QCoro::Task<> settle(QString amount, QString table, Json message);
    void setRequesting(bool on);
    static QString confirmationKey(const Json &message);

    Session &m_session;
    bool m_open = false;
    bool m_requesting = false;
    bool m_settling = false;
    QString m_payload;
    QString m_amountText;
    Expected m_expected;
    QSet<QString> m_taken;
    // The last code issued for an order: which order, its amount, the payload and the
    // document number the server gave it.
    struct Issued
    {
        QString orderKey;
        double amount = 0;
        QString payload;
        QString docno;
    };
    Issued m_issued;
    int m_timeoutMs = 20000;
};
