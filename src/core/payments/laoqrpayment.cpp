#include "laoqrpayment.h"

#include "api/api_rukconfig_client.h"
#include "feedback/possound.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "signin/timebound.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "utils/helpers.h"
#include "utils/numberformat.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <exception>

namespace {

const QString kLaoQr = QStringLiteral("06");

void laoQrLog(const QString &text)
{
    qInfo().noquote() << text;
}

// Amounts are kip; a confirmation matches when it is the same to the hundredth.
bool sameAmount(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

} // namespace

LaoQrPayment::LaoQrPayment(Session &session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
    // A forced logout or a new sign-in replaces every screen: no code stays up over them.
    connect(&session.navigator(), &NavigatorKey::replaceAllRequested, this,
            &LaoQrPayment::closeAnyPopup);
}

QString LaoQrPayment::plainAmount(double amount)
{
    if (std::floor(amount) == amount && std::abs(amount) < 1e15)
        return QString::number(qint64(amount));
    QString text = QString::number(amount, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

bool LaoQrPayment::CreateEVQRPopup(const QString &payload, const QString &amountText,
                                   Expected expected)
{
    if (m_open)
        return false;
    m_open = true;
    m_payload = payload;
    m_amountText = amountText;
    m_expected = std::move(expected);
    Q_EMIT popupChanged();
    return true;
}

void LaoQrPayment::popupClosed()
{
    if (!m_open)
        return;
    m_open = false;
    Q_EMIT popupChanged();
}

void LaoQrPayment::closeAnyPopup()
{
    popupClosed();
}

void LaoQrPayment::setRequesting(bool on)
{
    if (m_requesting == on)
        return;
    m_requesting = on;
    Q_EMIT requestingChanged();
}

QCoro::Task<bool> LaoQrPayment::requestOrderCode()
{
    if (m_open || m_requesting)
        co_return false;
    const LogicState state = m_session.logic().state();
    if (state.ordersdoc.isEmpty())
        co_return false;
    double amount = 0;
    int lines = 0;
    for (const ModelOrderDoc &doc : state.ordersdoc) {
        amount += doc.amount;
        lines += int(doc.productorders.size());
    }
    const QString store = storeIdOf(state);
    const QString lastname = state.users.isEmpty() ? QString() : state.users.first().lastname;
    const QString table = state.tableopen;

    // The code already issued for this order and amount is shown again: asking anew would
    // draw another document number for the same sale.
    const QString orderKey = Settlement::orderKey(state);
    Settlement &settlement = m_session.settlement();
    if (m_issued.orderKey == orderKey && sameAmount(m_issued.amount, amount)
        && !m_issued.docno.isEmpty() && settlement.reservedNumber(state) == m_issued.docno) {
        co_return CreateEVQRPopup(m_issued.payload, formatNumber(amount),
                                  {Kind::Order, amount, table});
    }

    QPointer<LaoQrPayment> self(this);
    setRequesting(true);
    auto request = [](QNetworkAccessManager *network, QString store, QString amount,
                      QString lastname, QString count, QString table) -> QCoro::Task<Json> {
        Api_RukConfig_Client client(network);
        co_return co_await client.apiGenerateBankConfig(store, amount, lastname, count, table);
    };
    std::optional<Json> answer;
    try {
        answer = co_await withTimeout(request(m_session.network(), store, plainAmount(amount),
                                              lastname, QString::number(lines), table),
                                      m_timeoutMs);
    } catch (const std::exception &e) {
        laoQrLog(QStringLiteral("Lao QR code: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return false;
    setRequesting(false);
    if (!answer) {
        laoQrLog(QStringLiteral("Lao QR code: no answer in time"));
        PosSound::playError();
        co_return false;
    }
    if (!isTrueFlag(*answer, "status"))
        co_return false;
    const QString qrcode = readText(*answer, "qrcode");
    if (qrcode.isEmpty())
        co_return false;
    // The number printed in the code becomes the sale's, unless the order changed meanwhile.
    const LogicState now = m_session.logic().state();
    const QString docno = readText(*answer, "docno");
    if (Settlement::orderKey(now) == orderKey) {
        m_session.settlement().reserveNumber(now, docno);
        m_issued = {orderKey, amount, qrcode, docno};
    }
    co_return CreateEVQRPopup(qrcode, formatNumber(amount), {Kind::Order, amount, table});
}

QString LaoQrPayment::confirmationKey(const Json &message)
{
    const QString uuid = readText(message, "uuid");
    if (!uuid.isEmpty())
        return uuid;
    return readText(message, "docno") + QLatin1Char('|') + readText(message, "amount");
}

SocketService::BankNotice LaoQrPayment::bankNotice(const Json &message)
{
    const QString store = readText(message, "store");
    if (!store.isEmpty() && store != m_session.storeId()) {
        laoQrLog(QStringLiteral("laoqr-bank: a notice for another shop, dropped"));
        return SocketService::BankNotice::Dropped;
    }
    const QString key = confirmationKey(message);
    if (m_taken.contains(key)) {
        laoQrLog(QStringLiteral("laoqr-bank: repeated notice, already settled"));
        return SocketService::BankNotice::Dropped;
    }
    if (!m_open)
        return SocketService::BankNotice::Stored;

    const QString amountText = readText(message, "amount");
    const double amount = formatStringtoNumber(amountText);
    const QString table = readText(message, "docno");
    const bool amountMatches = !amountText.isEmpty() && sameAmount(amount, m_expected.amount);
    if (m_expected.kind == Kind::FreeAmount) {
        // The typed-amount code is the device's own: its payment settles no order. The
        // popup closes and the payment is kept as a notice.
        if (amountMatches)
            closeAnyPopup();
        return SocketService::BankNotice::Stored;
    }
    if (!amountMatches || (!table.isEmpty() && table != m_expected.table)) {
        laoQrLog(QStringLiteral("laoqr-bank: not the payment of the code on screen"));
        return SocketService::BankNotice::Stored;
    }
    if (m_settling) {
        laoQrLog(QStringLiteral("laoqr-bank: a settlement is running, notice kept"));
        return SocketService::BankNotice::Stored;
    }
    m_taken.insert(key);
    m_settling = true;
    // The socket handler returns at once; the settlement runs on the next turn.
    QTimer::singleShot(0, this,
                       [this, amountText, table, message] { settle(amountText, table, message); });
    return SocketService::BankNotice::Taken;
}

QCoro::Task<> LaoQrPayment::settle(QString amount, QString table, Json message)
{
    QPointer<LaoQrPayment> self(this);
    const Json notice = SocketService::bankNoticeRecord(message);
    Settlement::Outcome outcome = Settlement::Outcome::PostFailed;
    if (m_session.navigator().isMounted()) {
        try {
            if (!table.isEmpty())
                m_session.logic().add(isTableLoad{table});
            outcome = co_await m_session.settlement().submitpayer(amount, kLaoQr);
        } catch (const std::exception &e) {
            laoQrLog(QStringLiteral("submitpayer error: ") + QString::fromUtf8(e.what()));
        }
    }
    if (!self)
        co_return;
    m_settling = false;
    try {
        closeAnyPopup();
    } catch (const std::exception &e) {
        laoQrLog(QStringLiteral("closeAnyPopup error: ") + QString::fromUtf8(e.what()));
    }
    if (outcome == Settlement::Outcome::Settled) {
        Q_EMIT settled();
        co_return;
    }
    // The bank has the money but the bill is still open: keep the payment as a notice so the
    // cashier settles it from the notification list.
    laoQrLog(QStringLiteral("laoqr-bank: the paid order did not settle, kept as a notice"));
    m_session.online().add(MessageReciptEventAdd{QStringLiteral("notify"), notice});
    PosSound::playNotify();
}
