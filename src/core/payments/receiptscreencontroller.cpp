#include "receiptscreencontroller.h"

#include "amountentry.h"
#include "feedback/possound.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/constantsstorerage.h"
#include "storage/storekeys.h"
#include "utils/helpers.h"
#include "utils/numberformat.h"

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
        m_methods.retranslate();
    });
    refreshSheet();
    Q_EMIT orderChanged();
    Q_EMIT amountChanged();
    Q_EMIT methodChanged();
}

void ReceiptScreenController::refreshSheet()
{
    const bool laoQr = session()->online().state().laoqrcodepayer();
    m_methods.setMethods(session()->logic().state().paymentall, laoQr);
}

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
    QPointer<ReceiptScreenController> self(this);
    const QString id = co_await storedMethodId();
    if (!self || !session())
        co_return;
    m_methods.setSelectedId(id);
    session()->logic().add(Filterproduct{QStringLiteral("updatepayment"), methodFor(id).name});
}

bool ReceiptScreenController::hasOrder() const
{
    return session() && !session()->logic().state().ordersdoc.isEmpty();
}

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

QString ReceiptScreenController::remainingText() const
{
    return formatNumber(saleTotal() - AmountEntry::valueOrZero(m_entry));
}

QString ReceiptScreenController::amountText() const
{
    return formatNumber(AmountEntry::valueOrZero(m_entry));
}

bool ReceiptScreenController::showsFullAmount() const
{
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
    setEntry(AmountEntry::press(m_entry, key));
}

void ReceiptScreenController::fullOrClear()
{
    if (showsFullAmount()) {
        setEntry(doubleText(saleTotal()));
        PosSound::playClickNotify();
    } else {
        setEntry(QString());
        PosSound::playRemoveNotify();
    }
}

void ReceiptScreenController::confirm()
{
    submit();
}

QCoro::Task<Settlement::Outcome> ReceiptScreenController::submit()
{
    if (!session() || m_settling)
        co_return Settlement::Outcome::Busy;
    QPointer<ReceiptScreenController> self(this);
    m_settling = true;
    Q_EMIT settlingChanged();
    const QString pay = m_entry;
    QString cashtype = co_await storedMethodId();
    if (!self || !session())
        co_return Settlement::Outcome::Ignored;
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
        if (outcome == Settlement::Outcome::Settled)
            leaveAfterSettling();
    }
    co_return outcome;
}

void ReceiptScreenController::leaveAfterSettling()
{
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
    PosSound::playClose();
    if (session())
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
