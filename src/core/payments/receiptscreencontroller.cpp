#include "receiptscreencontroller.h"

#include "amountentry.h"
#include "models/jsonfields.h"
#include "shell/possound.h"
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
    : QObject(parent)
{
}

void ReceiptScreenController::setServices(ReceiptScreenServices services)
{
    m_services = std::move(services);
    connect(m_services.logic, &LogicBloc::stateChanged, this, [this] {
        Q_EMIT orderChanged();
        Q_EMIT amountChanged();
        Q_EMIT methodChanged();
        refreshSheet();
    });
    if (m_services.online)
        connect(m_services.online, &OnlineBloc::stateChanged, this,
                &ReceiptScreenController::refreshSheet);
    refreshSheet();
    Q_EMIT orderChanged();
    Q_EMIT amountChanged();
    Q_EMIT methodChanged();
}

void ReceiptScreenController::refreshSheet()
{
    const bool laoQr = m_services.online && m_services.online->state().laoqrcodepayer();
    m_methods.setMethods(m_services.logic->state().paymentall, laoQr);
}

PaymentMethod ReceiptScreenController::methodFor(const QString &id) const
{
    const QList<PaymentMethod> &all = m_services.logic->state().paymentall;
    for (const PaymentMethod &m : all) {
        if (m.id == id)
            return m;
    }
    return all.isEmpty() ? PaymentMethod::cash() : all.first();
}

QCoro::Task<QString> ReceiptScreenController::storedMethodId()
{
    if (!m_services.secureStore)
        co_return QString();
    try {
        ConstantsStorerage store(m_services.secureStore);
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
    if (!self)
        co_return;
    m_methods.setSelectedId(id);
    m_services.logic->add(Filterproduct{QStringLiteral("updatepayment"), methodFor(id).name});
}

bool ReceiptScreenController::hasOrder() const
{
    return m_services.logic && !m_services.logic->state().ordersdoc.isEmpty();
}

QString ReceiptScreenController::methodName() const
{
    return m_services.logic ? m_services.logic->state().payment : QString();
}

double ReceiptScreenController::saleTotal() const
{
    return hasOrder() ? ordersTotal(m_services.logic->state().ordersdoc) : 0;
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
    if (!m_services.settlement || m_settling)
        co_return Settlement::Outcome::Busy;
    QPointer<ReceiptScreenController> self(this);
    m_settling = true;
    Q_EMIT settlingChanged();
    const QString pay = m_entry;
    QString cashtype = co_await storedMethodId();
    if (!self)
        co_return Settlement::Outcome::Ignored;
    if (cashtype.isEmpty()) {
        const QList<PaymentMethod> &all = m_services.logic->state().paymentall;
        cashtype = all.isEmpty() ? PaymentMethod::cash().id : all.first().id;
    }
    Settlement *settlement = m_services.settlement;
    const Settlement::Outcome outcome = co_await settlement->submitpayer(pay, cashtype);
    if (self) {
        m_settling = false;
        Q_EMIT settlingChanged();
    }
    co_return outcome;
}

void ReceiptScreenController::back()
{
    PosSound::playClose();
    if (m_services.pop)
        m_services.pop();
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
        Q_EMIT laoQrRequested();
        co_return;
    }
    QPointer<ReceiptScreenController> self(this);
    try {
        ConstantsStorerage store(m_services.secureStore);
        co_await store.savestorerage(StoreKeys::paymentId, id);
    } catch (const std::exception &e) {
        logapp(QStringLiteral("PaymentId: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    m_methods.setSelectedId(id);
    m_services.logic->add(Filterproduct{QStringLiteral("updatepayment"), methodFor(id).name});
    PosSound::playClickNotify();
    Q_EMIT methodSheetCloseRequested();
}

void ReceiptScreenController::closeMethodSheet()
{
    PosSound::playClose();
    Q_EMIT methodSheetCloseRequested();
}
