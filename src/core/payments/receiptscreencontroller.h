#pragma once

#include "paymentmethodsmodel.h"
#include "session/sessioncontroller.h"
#include "settlement.h"

#include <QCoro/QCoroTask>

// The payment screen: the selected method, the sale total and what is still owed, the
// amount keypad's entry, the full-amount / clear button and "ຕົກລົງ"; and the method sheet.
class ReceiptScreenController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY orderChanged)
    Q_PROPERTY(QString methodName READ methodName NOTIFY methodChanged)
    Q_PROPERTY(QString saleTotalText READ saleTotalText NOTIFY orderChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY amountChanged)
    Q_PROPERTY(QString entry READ entry NOTIFY amountChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountChanged)
    Q_PROPERTY(bool showsFullAmount READ showsFullAmount NOTIFY amountChanged)
    Q_PROPERTY(bool settling READ settling NOTIFY settlingChanged)
    Q_PROPERTY(PaymentMethodsModel *methods READ methods CONSTANT)

public:
    explicit ReceiptScreenController(QObject *parent = nullptr);
    explicit ReceiptScreenController(Session &session, QObject *parent = nullptr);

    // The screen opened: the stored method's name goes to the sale state.
    Q_INVOKABLE void start() { open(); }
    QCoro::Task<> open();

    [[nodiscard]] bool hasOrder() const;
    [[nodiscard]] QString methodName() const;
    [[nodiscard]] double saleTotal() const;
    [[nodiscard]] QString saleTotalText() const;
    [[nodiscard]] QString remainingText() const;
    [[nodiscard]] QString entry() const { return m_entry; }
    [[nodiscard]] QString amountText() const;
    // The round button shows "ຈ່າຍເຕັມ" while the amount is 0, a clear icon otherwise.
    [[nodiscard]] bool showsFullAmount() const;
    [[nodiscard]] bool settling() const { return m_settling; }
    [[nodiscard]] PaymentMethodsModel *methods() { return &m_methods; }

    // "0" to "9", "." or "back".
    Q_INVOKABLE void press(const QString &key);
    // The round button: the whole total when nothing is entered, otherwise clear.
    Q_INVOKABLE void fullOrClear();
    // "ຕົກລົງ": settles with the stored method, the first of the list when none is stored.
    // A settled bill closes the payment screen, and on a phone the order screen under it.
    Q_INVOKABLE void confirm();
    QCoro::Task<Settlement::Outcome> submit();
    Q_INVOKABLE void back();

    // The pay-type button: the sheet opens with the stored method checked.
    Q_INVOKABLE void openMethodSheet();
    QCoro::Task<> prepareMethodSheet();
    // A row of the sheet. Lao QR asks for its QR (not stored); any other is stored.
    Q_INVOKABLE void chooseMethod(const QString &id);
    QCoro::Task<> choose(QString id);
    Q_INVOKABLE void closeMethodSheet();

    // The stored "PaymentId", empty when none.
    QCoro::Task<QString> storedMethodId();

Q_SIGNALS:
    void orderChanged();
    void methodChanged();
    void amountChanged();
    void settlingChanged();
    void methodSheetRequested();
    void methodSheetCloseRequested();
    // Lao QR was chosen in the sheet: the order's code is asked for and shown over it.
    void laoQrRequested();

protected:
    void sessionBound() override;

private:
    void leaveAfterSettling();
    [[nodiscard]] PaymentMethod methodFor(const QString &id) const;
    void setEntry(const QString &entry);
    void refreshSheet();

    QString m_entry;
    bool m_settling = false;
    PaymentMethodsModel m_methods;
};
