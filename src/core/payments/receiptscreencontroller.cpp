/*
 * Drives the payment screen from the session's sale state: keypad entry, balance, method sheet and
 * the settling of the bill. State changes are passed on as notify signals and the order's texts
 * are computed on each read, so what is kept here is the entry, its message, the last result, the
 * sheet's rows and two flags. confirm() runs submit(), whose result blocks the keypad until
 * dismissResult() leaves the screen. A bill settled by Lao QR skips that result and leaves through
 * the same leaveAfterSettling().
 */
#include "receiptscreencontroller.h"

#include "amountentry.h"
#include "feedback/possound.h"
#include "models/jsonfields.h"
#include "sale/keypadentry.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/constantsstorerage.h"
#include "storage/storekeys.h"
#include "utils/helpers.h"
#include "utils/numberformat.h"

#include <algorithm>
#include <exception>

namespace {
const QString kLaoQr = QStringLiteral("06");
}

ReceiptScreenController::ReceiptScreenController(QObject *parent)
    : SessionController(parent)
{
}

ReceiptScreenController::ReceiptScreenController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void ReceiptScreenController::sessionBound()
{
    // Total, balance and method name all derive from the sale state, so one change of it announces
    // all three groups.
    connect(&session()->logic(), &LogicBloc::stateChanged, this, [this] {
        Q_EMIT orderChanged();
        Q_EMIT amountChanged();
        Q_EMIT methodChanged();
        refreshSheet();
    });
    connect(&session()->online(), &OnlineBloc::stateChanged, this,
            &ReceiptScreenController::refreshSheet);
    // The bank paid the order's Lao QR code and the bill settled: the sheet closes and the
    // screen is left as after any settled bill.
    connect(&session()->laoQr(), &LaoQrPayment::settled, this, [this] {
        Q_EMIT methodSheetCloseRequested();
        leaveAfterSettling();
    });
    connect(session(), &Session::localeChanged, this, [this] {
        Q_EMIT methodChanged();
        Q_EMIT amountChanged();
        Q_EMIT resultChanged();
        m_methods.retranslate();
    });
    // The session may already hold an order and methods when it is bound, so the first values are
    // announced without waiting for a change.
    refreshSheet();
    Q_EMIT orderChanged();
    Q_EMIT amountChanged();
    Q_EMIT methodChanged();
}

// The methods come from the sale state and the Lao QR switch from the online state, so a change of
// either ends up here. An unchanged list costs no reset.
void ReceiptScreenController::refreshSheet()
{
    const bool laoQr = session()->online().state().laoqrcodepayer();
    m_methods.setMethods(session()->logic().state().paymentall, laoQr);
}

// An empty or unknown id falls back to the first method of the state, and to built-in cash when
// there is no session or no list, so the caller gets a method in every case.
PaymentMethod ReceiptScreenController::methodFor(const QString &id) const
{
    if (!session())
        return PaymentMethod::cash();
    const QList<PaymentMethod> &all = session()->logic().state().paymentall;
    for (const PaymentMethod &m : all) {
        if (m.id == id)
            return m;
    }
    return all.isEmpty() ? PaymentMethod::cash() : all.first();
}

// A failed read is logged and answered like a missing value, so callers have one case to handle:
// the empty text.
QCoro::Task<QString> ReceiptScreenController::storedMethodId()
{
    if (!session() || !session()->secureStore())
        co_return QString();
    try {
        ConstantsStorerage store(session()->secureStore());
        const Json stored = co_await store.readstorerage(StoreKeys::paymentId);
        co_return readText(stored, "status");
    } catch (const std::exception &e) {
        logapp(QStringLiteral("PaymentId: ") + QString::fromUtf8(e.what()));
        co_return QString();
    }
}

QCoro::Task<> ReceiptScreenController::open()
{
    // The screen may be destroyed while the store is being read, so this pointer is tested after
    // the wait, before any member is touched.
    QPointer<ReceiptScreenController> self(this);
    const QString id = co_await storedMethodId();
    if (!self || !session())
        co_return;
    // The mark follows the stored id as it is, while the name goes through the fallback: with
    // nothing stored, the state still gets the first method's name.
    m_methods.setSelectedId(id);
    session()->logic().add(Filterproduct{QStringLiteral("updatepayment"), methodFor(id).name});
}

bool ReceiptScreenController::hasOrder() const
{
    return session() && !session()->logic().state().ordersdoc.isEmpty();
}

// The name is read from the sale state, where open() and choose() put it, not from the stored id.
QString ReceiptScreenController::methodName() const
{
    return session() ? PaymentMethod::shownName(session()->logic().state().payment) : QString();
}

double ReceiptScreenController::saleTotal() const
{
    return hasOrder() ? ordersTotal(session()->logic().state().ordersdoc) : 0;
}

QString ReceiptScreenController::saleTotalText() const
{
    return formatNumber(saleTotal());
}

ReceiptScreenController::Balance ReceiptScreenController::balance(double total, double paid)
{
    // A total of 1,500 paid with 2,000 leaves -500, so the change is 500. Paid with 1,500.4 it
    // leaves -0.4, which becomes 0 outstanding.
    const double left = total - paid;
    // Amounts are shown rounded to the kip: a change under half a kip is no change.
    if (left < -0.5)
        return {true, -left};
    return {false, std::max(left, 0.0)};
}

QString ReceiptScreenController::balanceLabelFor(bool change)
{
    if (change) {
        //: Lao original (the receipt's change row); faithful translation. The money to give
        //: back when more than the total was paid
        return tr("Change");
    }
    //: Lao original; faithful translation. The total minus the amount typed
    return tr("Outstanding");
}

QString ReceiptScreenController::balanceLabel() const
{
    return balanceLabelFor(givesChange());
}

QString ReceiptScreenController::balanceText() const
{
    return formatNumber(balance(saleTotal(), AmountEntry::valueOrZero(m_entry)).amount);
}

bool ReceiptScreenController::givesChange() const
{
    return balance(saleTotal(), AmountEntry::valueOrZero(m_entry)).change;
}

double ReceiptScreenController::maxAmount() const
{
    // A bill above kMaxTender raises the limit to its own total, so it can still be paid in full.
    return std::max(kMaxTender, saleTotal());
}

QString ReceiptScreenController::amountText() const
{
    return formatNumber(AmountEntry::valueOrZero(m_entry));
}

bool ReceiptScreenController::showsFullAmount() const
{
    // The value decides, not the text, so an entry of "0" still counts as nothing typed.
    return AmountEntry::valueOrZero(m_entry) == 0;
}

void ReceiptScreenController::setEntry(const QString &entry)
{
    if (entry == m_entry)
        return;
    m_entry = entry;
    Q_EMIT amountChanged();
}

void ReceiptScreenController::press(const QString &key)
{
    if (m_result.shown)
        return;
    // The new entry is judged before it is stored, so a refused key leaves the old entry and its
    // balance standing. With a small bill, 20000000 followed by another "0" would pass the limit
    // and is refused.
    const QString next = AmountEntry::press(m_entry, key);
    if (AmountEntry::valueOrZero(next) > maxAmount()) {
        //: English original; faithful translation. %1: the largest amount the keypad takes
        m_entryMessage = tr("The amount can be at most %1 ₭").arg(formatNumber(maxAmount()));
        PosSound::playError();
        Q_EMIT amountChanged();
        return;
    }
    // setEntry() announces a changed entry and the cleared message together. A key that leaves the
    // entry as it was needs its own signal, or the old message would stay on screen.
    const bool hadMessage = !m_entryMessage.isEmpty();
    m_entryMessage.clear();
    if (next != m_entry)
        setEntry(next);
    else if (hadMessage)
        Q_EMIT amountChanged();
}

bool ReceiptScreenController::keyPressed(int key, const QString &text)
{
    const QString name = KeypadEntry::keyName(key, text);
    if (name.isEmpty())
        return false;
    // While the result is up, other known keys are reported as taken but do nothing, so typing
    // cannot alter the entry behind it.
    if (m_result.shown) {
        if (name == QLatin1String("enter") || name == QLatin1String("escape"))
            dismissResult();
        return true;
    }
    if (name == QLatin1String("enter"))
        confirm();
    else if (name == QLatin1String("escape"))
        back();
    else
        press(name);
    return true;
}

void ReceiptScreenController::fullOrClear()
{
    if (m_result.shown)
        return;
    m_entryMessage.clear();
    if (showsFullAmount()) {
        // The total goes in as if it had been typed: further keys edit it, and submit() sends it
        // like any other entry.
        setEntry(doubleText(saleTotal()));
        PosSound::playClickNotify();
    } else {
        setEntry(QString());
        PosSound::playRemoveNotify();
    }
}

void ReceiptScreenController::confirm()
{
    if (m_result.shown)
        return;
    submit();
}

QCoro::Task<Settlement::Outcome> ReceiptScreenController::submit()
{
    // The flag refuses a second submit while the first still waits for the stored method, before
    // the settlement has taken its own busy guard.
    if (!session() || m_settling)
        co_return Settlement::Outcome::Busy;
    QPointer<ReceiptScreenController> self(this);
    m_settling = true;
    Q_EMIT settlingChanged();
    // Entry and total are copied before the first wait. Settling clears the order, after which
    // saleTotal() reads 0: a bill of 1,500 paid with 2,000 would then show 2,000 as change instead
    // of 500.
    const QString pay = m_entry;
    const double total = saleTotal();
    QString cashtype = co_await storedMethodId();
    if (!self || !session())
        co_return Settlement::Outcome::Ignored;
    // With nothing stored, the first method is used, or cash for an empty list. This is the same
    // fallback as methodFor(), so the id sent agrees with the name shown.
    if (cashtype.isEmpty()) {
        const QList<PaymentMethod> &all = session()->logic().state().paymentall;
        cashtype = all.isEmpty() ? PaymentMethod::cash().id : all.first().id;
    }
    // The settlement belongs to the session: it runs to its end even when this screen goes.
    Settlement &settlement = session()->settlement();
    const Settlement::Outcome outcome = co_await settlement.submitpayer(pay, cashtype);
    if (self) {
        m_settling = false;
        Q_EMIT settlingChanged();
        // Any other outcome leaves the entry in place, so the cashier can try again without
        // retyping it.
        if (outcome == Settlement::Outcome::Settled) {
            // The cashier reads the change before the screen goes.
            const double paid = AmountEntry::valueOrZero(pay);
            // The result holds its own amount and change, because the entry is cleared next and
            // the order is already gone.
            m_result = {true, PaymentMethod::shownName(methodFor(cashtype).name), paid,
                        balance(total, paid)};
            setEntry(QString());
            Q_EMIT resultChanged();
        }
    }
    co_return outcome;
}

QString ReceiptScreenController::resultTitle() const
{
    //: English original; faithful translation. Over the change after a settled bill
    return tr("Payment complete");
}

QString ReceiptScreenController::resultPaidText() const
{
    return formatNumber(m_result.paid);
}

QString ReceiptScreenController::resultBalanceLabel() const
{
    return balanceLabelFor(m_result.balance.change);
}

QString ReceiptScreenController::resultBalanceText() const
{
    return formatNumber(m_result.balance.amount);
}

void ReceiptScreenController::dismissResult()
{
    if (!m_result.shown)
        return;
    m_result.shown = false;
    Q_EMIT resultChanged();
    leaveAfterSettling();
}

void ReceiptScreenController::leaveAfterSettling()
{
    // Once: a Lao QR settlement and a dismissed result never close two screens each.
    if (m_left || !session())
        return;
    // Nothing clears this flag again, so one controller leaves its screen once, whether through
    // here or back().
    m_left = true;
    // A phone leaves the payment screen and the order screen under it, back to the sale
    // screen; a larger screen leaves only the payment screen.
    NavigatorKey &navigator = session()->navigator();
    if (!navigator.isMounted())
        return;
    if (navigator.isPhone())
        navigator.pop();
    navigator.pop();
}

void ReceiptScreenController::back()
{
    // Going back is refused while a settlement runs, so its result can still be shown on this
    // screen.
    if (m_left || m_settling || !session())
        return;
    PosSound::playClose();
    m_left = true;
    session()->navigator().pop();
}

void ReceiptScreenController::openMethodSheet()
{
    PosSound::playClickNotify();
    prepareMethodSheet();
}

QCoro::Task<> ReceiptScreenController::prepareMethodSheet()
{
    QPointer<ReceiptScreenController> self(this);
    const QString id = co_await storedMethodId();
    if (!self)
        co_return;
    // Rows and mark are brought up to date before the signal, so the sheet opens on current
    // values.
    refreshSheet();
    m_methods.setSelectedId(id);
    Q_EMIT methodSheetRequested();
}

void ReceiptScreenController::chooseMethod(const QString &id)
{
    choose(id);
}

QCoro::Task<> ReceiptScreenController::choose(QString id)
{
    // This branch ends before the store is touched: the earlier method stays stored, and a later
    // confirm() settles with that one.
    if (id == kLaoQr) {
        // The sheet stays under the code; nothing is stored.
        Q_EMIT laoQrRequested();
        if (session())
            session()->laoQr().payOrder();
        co_return;
    }
    QPointer<ReceiptScreenController> self(this);
    if (!session())
        co_return;
    try {
        ConstantsStorerage store(session()->secureStore());
        co_await store.savestorerage(StoreKeys::paymentId, id);
    } catch (const std::exception &e) {
        logapp(QStringLiteral("PaymentId: ") + QString::fromUtf8(e.what()));
    }
    // The save is a wait too, so both the screen and its session are checked again before they are
    // used.
    if (!self || !session())
        co_return;
    m_methods.setSelectedId(id);
    session()->logic().add(Filterproduct{QStringLiteral("updatepayment"), methodFor(id).name});
    PosSound::playClickNotify();
    Q_EMIT methodSheetCloseRequested();
}

void ReceiptScreenController::closeMethodSheet()
{
    PosSound::playClose();
    Q_EMIT methodSheetCloseRequested();
}
