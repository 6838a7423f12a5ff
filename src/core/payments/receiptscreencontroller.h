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
    // What the amount typed leaves: "Outstanding" and what is still owed, or, once more than
    // the total is typed, "Change" and the change to give back (never a negative amount).
    Q_PROPERTY(QString balanceLabel READ balanceLabel NOTIFY amountChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY amountChanged)
    Q_PROPERTY(bool givesChange READ givesChange NOTIFY amountChanged)
    // Why the last key was refused (the amount would pass the largest a till takes); empty
    // once a key is taken again.
    Q_PROPERTY(QString entryMessage READ entryMessage NOTIFY amountChanged)
    Q_PROPERTY(QString entry READ entry NOTIFY amountChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountChanged)
    Q_PROPERTY(bool showsFullAmount READ showsFullAmount NOTIFY amountChanged)
    Q_PROPERTY(bool settling READ settling NOTIFY settlingChanged)
    Q_PROPERTY(PaymentMethodsModel *methods READ methods CONSTANT)
    // After a settled bill: the method and amount received and the change, shown until the
    // cashier dismisses them; the screen closes then.
    Q_PROPERTY(bool resultShown READ resultShown NOTIFY resultChanged)
    Q_PROPERTY(QString resultTitle READ resultTitle NOTIFY resultChanged)
    Q_PROPERTY(QString resultPaidLabel READ resultPaidLabel NOTIFY resultChanged)
    Q_PROPERTY(QString resultPaidText READ resultPaidText NOTIFY resultChanged)
    Q_PROPERTY(QString resultBalanceLabel READ resultBalanceLabel NOTIFY resultChanged)
    Q_PROPERTY(QString resultBalanceText READ resultBalanceText NOTIFY resultChanged)

public:
    // The largest amount the keypad takes, in kip, unless the bill itself is larger: a
    // thousand of the largest note (100,000 ₭), far beyond any cash handed over at a counter,
    // so a key held down or an extra zero is caught before it is settled and printed.
    static constexpr double kMaxTender = 100'000'000;

    // What an amount paid leaves of a total: the change to give (change true) or what is
    // still owed, never negative.
    struct Balance
    {
        bool change = false;
        double amount = 0;
    };
    [[nodiscard]] static Balance balance(double total, double paid);

    explicit ReceiptScreenController(QObject *parent = nullptr);
    explicit ReceiptScreenController(Session &session, QObject *parent = nullptr);

    // The screen opened: the stored method's name goes to the sale state.
    Q_INVOKABLE void start() { open(); }
    QCoro::Task<> open();

    [[nodiscard]] bool hasOrder() const;
    [[nodiscard]] QString methodName() const;
    [[nodiscard]] double saleTotal() const;
    [[nodiscard]] QString saleTotalText() const;
    [[nodiscard]] QString balanceLabel() const;
    [[nodiscard]] QString balanceText() const;
    [[nodiscard]] bool givesChange() const;
    [[nodiscard]] QString entryMessage() const { return m_entryMessage; }
    // The largest amount the keypad takes for this bill.
    [[nodiscard]] double maxAmount() const;
    [[nodiscard]] QString entry() const { return m_entry; }
    [[nodiscard]] QString amountText() const;
    // The round button shows "ຈ່າຍເຕັມ" while the amount is 0, a clear icon otherwise.
    [[nodiscard]] bool showsFullAmount() const;
    [[nodiscard]] bool settling() const { return m_settling; }
    [[nodiscard]] PaymentMethodsModel *methods() { return &m_methods; }
    [[nodiscard]] bool resultShown() const { return m_result.shown; }
    [[nodiscard]] QString resultTitle() const;
    [[nodiscard]] QString resultPaidLabel() const { return m_result.method; }
    [[nodiscard]] QString resultPaidText() const;
    [[nodiscard]] QString resultBalanceLabel() const;
    [[nodiscard]] QString resultBalanceText() const;

    // "0" to "9", "." or "back". A key that would take the amount past maxAmount() is
    // refused with entryMessage.
    Q_INVOKABLE void press(const QString &key);
    // A key of a physical keyboard: digits, the point and Backspace type as the keypad does;
    // Enter is "ຕົກລົງ" (or dismisses the result), Escape goes back (or dismisses the result).
    // False for a key the screen does not take.
    Q_INVOKABLE bool keyPressed(int key, const QString &text);
    // The round button: the whole total when nothing is entered, otherwise clear.
    Q_INVOKABLE void fullOrClear();
    // "ຕົກລົງ": settles with the stored method, the first of the list when none is stored.
    // A settled bill shows its result; dismissing it closes the payment screen, and on a
    // phone the order screen under it.
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void dismissResult();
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
    void resultChanged();
    void methodSheetRequested();
    void methodSheetCloseRequested();
    // Lao QR was chosen in the sheet: the order's code is asked for and shown over it.
    void laoQrRequested();

protected:
    void sessionBound() override;

private:
    void leaveAfterSettling();
    [[nodiscard]] static QString balanceLabelFor(bool change);
    [[nodiscard]] PaymentMethod methodFor(const QString &id) const;
    void setEntry(const QString &entry);
    void refreshSheet();

    struct Result
    {
        bool shown = false;
        QString method;
        double paid = 0;
        Balance balance;
    };

    QString m_entry;
    QString m_entryMessage;
    bool m_settling = false;
    bool m_left = false;
    Result m_result;
    PaymentMethodsModel m_methods;
};
