#pragma once

#include "db/laoqrcodestore.h"
#include "laoqrcheck.h"
#include "models/message.h"
#include "models/ordermodel.h"
#include "realtime/socketservice.h"
#include "utils/json.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

class Session;

// The dynamic Lao QR code on screen and the bank's word on it. One QR popup at most is up at
// a time (the popup-open flag); the popup itself is drawn by the window, which reports every
// way it closes through popupClosed().
//
// Every code shown with a document number is kept (LaoQrCodeStore) until its payment settles
// it. A bank's confirmation over the socket is only a hint: it must name a kept code, the
// server's own payment records (loadToGet, asked again for a short while) must hold a complete
// payment under that code's number that covers the bill, and that payment's id must never have
// been spent before. Then, and only then, the bill the code was issued for settles with cash
// type "06" and the amount the server recorded. A typed-amount code's payment is recorded on
// the Lao QR page and settles nothing. A confirmation that fails a check settles nothing, is
// logged with the reason and kept as a notice; the popup shows why.
class LaoQrPayment : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool popupOpen READ popupOpen NOTIFY popupChanged)
    Q_PROPERTY(QString payload READ payload NOTIFY popupChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY popupChanged)
    Q_PROPERTY(bool requesting READ requesting NOTIFY requestingChanged)
    // Under the code: the server being asked, or why a confirmation settled nothing.
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool statusIsProblem READ statusIsProblem NOTIFY statusChanged)

public:
    enum class Kind { Order, FreeAmount };
    // What the code on screen asks for: the amount, its document number and, for an order,
    // the table and the open order it was issued for (Settlement::orderKey).
    struct Expected
    {
        Kind kind = Kind::FreeAmount;
        double amount = 0;
        QString table;
        QString docno;
        QString orderKey;
    };

    explicit LaoQrPayment(Session &session, QObject *parent = nullptr);

    [[nodiscard]] bool popupOpen() const { return m_open; }
    [[nodiscard]] QString payload() const { return m_payload; }
    [[nodiscard]] QString amountText() const { return m_amountText; }
    [[nodiscard]] bool requesting() const { return m_requesting; }
    [[nodiscard]] const Expected &expected() const { return m_expected; }
    [[nodiscard]] QString statusText() const { return m_statusText; }
    [[nodiscard]] bool statusIsProblem() const { return m_statusIsProblem; }
    [[nodiscard]] LaoQrCodeStore &codes() { return m_codes; }

    // Shows the popup with the code and the amount; false, changing nothing, when one is up.
    // A code with a document number is kept for its confirmation.
    bool CreateEVQRPopup(const QString &payload, const QString &amountText, Expected expected);
    // The window's popup closed, however: tapped away, Escape, closed from here. The flag
    // drops; the code stays kept (the customer may have paid it as it closed).
    Q_INVOKABLE void popupClosed();
    // Closes the popup on screen, if any.
    Q_INVOKABLE void closeAnyPopup();

    // The "06" row of the payment sheet: asks the server for the order's code and shows it.
    // False when nothing is shown: no order, a popup or request already running, the request
    // failed, timed out or answered "status" false.
    Q_INVOKABLE void payOrder() { requestOrderCode(); }
    QCoro::Task<bool> requestOrderCode();
    // How long a request may take before it is given up.
    void setRequestTimeout(int ms) { m_timeoutMs = ms; }
    // How long the server's record of a payment is waited for, and how often it is asked.
    void setRecordWait(int totalMs, int stepMs)
    {
        m_recordWaitMs = totalMs;
        m_recordStepMs = stepMs;
    }

    // A bank confirmation's "message" ("amount", "docno": a table or a document number,
    // "uuid", optionally "billno" and "store"). Taken when it names a kept code that a check
    // now runs for; dropped when it repeats a payment already settled or one being checked;
    // stored as a notice otherwise (with the reason logged).
    SocketService::BankNotice bankNotice(const Json &message);

    // A stored bank notice confirmed in the notification list: the same checks, and the bill
    // its code was issued for (loaded from the server when it is not the open one).
    QCoro::Task<LaoQrVerdict> settleNotice(Message notice);

    // What the cashier reads for a verdict.
    [[nodiscard]] static QString reasonText(const LaoQrVerdict &verdict);

    // The order amount a code is asked for: the sum of the open documents before discount,
    // as plain number text ("1500", "12.5").
    static QString plainAmount(double amount);

Q_SIGNALS:
    void popupChanged();
    void requestingChanged();
    void statusChanged();
    // An order paid by Lao QR was settled; the payment screen closes.
    void settled();

private:
    QCoro::Task<> checkConfirmation(BankConfirmation confirmation, IssuedLaoQrCode code,
                                    Json message);
    // The checks and, when all hold, the settlement (an order code) or the record (a typed
    // amount). codes: the kept codes the confirmation names, newest first.
    QCoro::Task<LaoQrVerdict> verify(QList<IssuedLaoQrCode> codes);
    // The server's complete, unspent payment of one of the codes, asked again for a while.
    struct Paid
    {
        IssuedLaoQrCode code;
        EvlaoqrModel record;
    };
    QCoro::Task<std::optional<Paid>> serverPayment(QList<IssuedLaoQrCode> codes, bool *spentOnly);
    // The open documents of the bill a code was issued for: the open order when it is that
    // bill, else the table's open order from the server when it still is; none otherwise.
    QCoro::Task<std::optional<QList<ModelOrderDoc>>> billOf(IssuedLaoQrCode code);
    QCoro::Task<LaoQrVerdict> settleBill(Paid paid, QList<ModelOrderDoc> bill);
    LaoQrVerdict record(const Paid &paid);

    // Logs why a confirmation settles nothing; onPopup: the code on screen shows it too.
    void refused(const LaoQrVerdict &verdict, const BankConfirmation &confirmation, bool onPopup);
    void keepNotice(const Json &message);
    void setStatus(const QString &text, bool problem);
    void setRequesting(bool on);
    void keep(const Expected &expected);
    [[nodiscard]] bool onScreen(const IssuedLaoQrCode &code) const;

    Session &m_session;
    LaoQrCodeStore m_codes;
    bool m_open = false;
    bool m_requesting = false;
    QString m_payload;
    QString m_amountText;
    QString m_statusText;
    bool m_statusIsProblem = false;
    Expected m_expected;
    // Codes whose confirmation is being checked now; another confirmation of one waits for
    // nothing and is dropped.
    QStringList m_checking;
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
    int m_recordWaitMs = 8000;
    int m_recordStepMs = 1000;
};
