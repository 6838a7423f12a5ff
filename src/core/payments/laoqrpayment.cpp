/*
 * Shows Lao QR codes in the till's popup and turns the bank's confirmations into settled bills or
 * recorded payments. A code for the open order is requested from the server, kept in m_codes and
 * shown through CreateEVQRPopup. Its confirmation comes back either live, through bankNotice and
 * checkConfirmation, or later from a kept notice, through settleNotice. Both ways meet in verify,
 * which goes by the server's payment record and not by the amount in the message, and ends in
 * record for a typed amount or settleBill for an order. The two ways share m_checking, the
 * document numbers now being checked, so that one can see that the other is at work on a code.
 */
#include "laoqrpayment.h"

#include "api/api_laoqr_client.h"
#include "api/api_rukconfig_client.h"
#include "api/apiclient.h"
#include "feedback/possound.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "signin/timebound.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "utils/helpers.h"
#include "utils/numberformat.h"

#include <QCoro/QCoroTimer>
#include <QDebug>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <exception>

namespace {

const QString kLaoQr = QStringLiteral("06");
// A code nobody paid within two days is abandoned: its bill has long been settled otherwise.
constexpr int kKeepCodesDays = 2;

void laoQrLog(const QString &text)
{
    // Without noquote, QDebug would put quotes round the QString and escape some of its
    // characters.
    qInfo().noquote() << text;
}

// Amounts are kip; a code is shown again for the same amount to the hundredth.
bool sameAmount(double a, double b)
{
    // Sums of doubles rarely match bit for bit, so equality is a margin: 15000 and 15000.004 count
    // as the same amount, 15000 and 15000.01 do not.
    return std::abs(a - b) < 0.005;
}

double totalOf(const QList<ModelOrderDoc> &docs)
{
    double due = 0;
    for (const ModelOrderDoc &d : docs)
        due += d.total;
    return due;
}

// A confirmation names codes by document number or table; the log says which, and the
// amount it claims. The payment id and the rest of the payload stay out.
QString describe(const BankConfirmation &c)
{
    return QStringLiteral("docno=") + c.docno + QStringLiteral(" billno=") + c.billno
        + QStringLiteral(" amount=") + c.amountText;
}

// Marks codes as being checked for as long as it lives.
class CheckingScope
{
public:
    CheckingScope(QStringList &checking, QStringList docnos)
        : m_checking(checking)
        , m_docnos(std::move(docnos))
    {
        m_checking.append(m_docnos);
    }
    ~CheckingScope()
    {
        // removeOne takes out one entry per number, so a number that another scope has also added
        // stays marked until that scope ends.
        for (const QString &d : std::as_const(m_docnos))
            m_checking.removeOne(d);
    }
    // A copy would remove the same numbers a second time when it is destroyed.
    CheckingScope(const CheckingScope &) = delete;
    CheckingScope &operator=(const CheckingScope &) = delete;

private:
    QStringList &m_checking;
    QStringList m_docnos;
};

} // namespace

LaoQrPayment::LaoQrPayment(Session &session, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_codes(session.database())
{
    // A forced logout or a new sign-in replaces every screen: no code stays up over them.
    connect(&session.navigator(), &NavigatorKey::replaceAllRequested, this,
            &LaoQrPayment::closeAnyPopup);
}

// Writes an amount for requests: no grouping commas, at most two decimals and no trailing zeros.
// 15000 gives "15000", and 12.5 becomes "12.50" and then "12.5".
QString LaoQrPayment::plainAmount(double amount)
{
    // The 1e15 limit keeps the cast within the range of qint64; larger whole amounts take the
    // decimal route below and lose their ".00" there.
    if (std::floor(amount) == amount && std::abs(amount) < 1e15)
        return QString::number(qint64(amount));
    QString text = QString::number(amount, 'f', 2);
    // The text has a decimal point here, so the loop stops at it and cannot eat zeros of the whole
    // part: 99.999 becomes "100.00", then "100.", and the next step drops the point.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// Signals only when the text or the problem flag really changes. An empty text clears the line.
void LaoQrPayment::setStatus(const QString &text, bool problem)
{
    if (m_statusText == text && m_statusIsProblem == problem)
        return;
    m_statusText = text;
    m_statusIsProblem = problem;
    Q_EMIT statusChanged();
}

// Stores a code so that a later confirmation can be matched to it, even when its popup is gone. A
// code without a document number is not stored, as there would be nothing to find it by.
void LaoQrPayment::keep(const Expected &expected)
{
    if (expected.docno.trimmed().isEmpty())
        return;
    const QDateTime now = m_session.now();
    try {
        // Old codes are cleared each time a new one is kept. With a code made at noon on the 10th,
        // the limit is noon on the 8th. If this throws, the new code is not kept either, because
        // both calls share the try block.
        m_codes.abandonIssuedBefore(now.addDays(-kKeepCodesDays));
        m_codes.issue({expected.docno.trimmed(), m_session.storeId(),
                       expected.kind == Kind::Order ? IssuedLaoQrCode::Kind::Order
                                                    : IssuedLaoQrCode::Kind::FreeAmount,
                       expected.table, expected.orderKey, expected.amount, now});
    } catch (const std::exception &e) {
        // Shown all the same; its confirmation will name no kept code and stay a notice.
        laoQrLog(QStringLiteral("Lao QR code not kept: ") + QString::fromUtf8(e.what()));
    }
}

// Puts up one code at a time: while a popup is open, a second call returns false and changes
// nothing, not even the kept codes.
bool LaoQrPayment::CreateEVQRPopup(const QString &payload, const QString &amountText,
                                   Expected expected)
{
    if (m_open)
        return false;
    // Must come before the std::move of expected below. bankNotice matches against kept codes, so
    // the code is kept before anything announces the popup.
    keep(expected);
    m_open = true;
    m_payload = payload;
    m_amountText = amountText;
    m_expected = std::move(expected);
    setStatus(QString(), false);
    Q_EMIT popupChanged();
    return true;
}

// Resets only the open flag and the status. The payload and m_expected keep their old values, so
// whoever reads m_expected has to test m_open as well.
void LaoQrPayment::popupClosed()
{
    if (!m_open)
        return;
    // Cleared before the signals go out, so a slot that calls popupClosed again returns at once.
    m_open = false;
    setStatus(QString(), false);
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

// True when this code is the one in the open popup. A popup whose code has no number matches
// nothing, so an empty number can never pair up with a kept code.
bool LaoQrPayment::onScreen(const IssuedLaoQrCode &code) const
{
    return m_open && !m_expected.docno.isEmpty() && m_expected.docno == code.docno;
}

// Shows a code for the open order, reusing the last one when it still fits and asking the server
// otherwise. Returns false when a popup or a request is already up, no order is open, or no code
// comes back, and also when another popup opened during the wait, since CreateEVQRPopup then
// refuses.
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
    // Reuse needs the same order, the same amount and a number that the settlement still holds for
    // this order. If the order went from 50,000 to 60,000, sameAmount fails and a new code is
    // requested; the same happens when the reserved number is gone or has been replaced.
    Settlement &settlement = m_session.settlement();
    if (m_issued.orderKey == orderKey && sameAmount(m_issued.amount, amount)
        && !m_issued.docno.isEmpty() && settlement.reservedNumber(state) == m_issued.docno) {
        co_return CreateEVQRPopup(m_issued.payload, formatNumber(amount),
                                  {Kind::Order, amount, table, m_issued.docno, orderKey});
    }

    // This object can be destroyed while the answer is awaited. The QPointer then turns null, and
    // no member may be touched after that.
    QPointer<LaoQrPayment> self(this);
    setRequesting(true);
    // The lambda captures nothing and takes its arguments by value, so they live in the
    // coroutine's own frame and stay valid while it waits, as does the client created inside.
    auto request = [](QNetworkAccessManager *network, QString store, QString amount,
                      QString lastname, QString count, QString table) -> QCoro::Task<Json> {
        Api_RukConfig_Client client(network);
        co_return co_await client.apiGenerateBankConfig(store, amount, lastname, count, table);
    };
    // Stays empty after a timeout and after an exception, so both end in the same branch below,
    // with the error sound.
    std::optional<Json> answer;
    try {
        QCoro::Task<Json> asking = request(m_session.network(), store, plainAmount(amount),
                                           lastname, QString::number(lines), table);
        answer = co_await withTimeout(std::move(asking), m_timeoutMs);
    } catch (const std::exception &e) {
        laoQrLog(QStringLiteral("Lao QR code: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return false;
    // Has to run before the early returns that follow; otherwise the guard at the top would turn
    // down later requests.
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
    // The state is read again because the cashier can edit the order during the wait. If it
    // changed, the code is still shown, tied to the old order key and amount, but its number is
    // not reserved and it is not remembered for reuse.
    if (Settlement::orderKey(now) == orderKey) {
        m_session.settlement().reserveNumber(now, docno);
        m_issued = {orderKey, amount, qrcode, docno};
    }
    co_return CreateEVQRPopup(qrcode, formatNumber(amount),
                              {Kind::Order, amount, table, docno, orderKey});
}

// Gives the cashier's wording of a verdict; the log uses logText instead. The switch has no
// default, so compilers that warn about unhandled enum values point here when a reason is added.
// Until then such a reason gives an empty text.
QString LaoQrPayment::reasonText(const LaoQrVerdict &verdict)
{
    using Reason = LaoQrVerdict::Reason;
    switch (verdict.reason) {
    case Reason::Settled:
        //: English original; faithful translation. %1: the amount paid, formatted
        return tr("Paid by Lao QR: %1 ₭").arg(formatNumber(verdict.paid));
    case Reason::Recorded:
        //: English original; faithful translation. A typed-amount code was paid; %1: the
        //: amount, formatted
        return tr("Lao QR payment recorded: %1 ₭").arg(formatNumber(verdict.paid));
    case Reason::OtherShop:
        //: English original; faithful translation
        return tr("This payment confirmation is for another shop.");
    case Reason::NamesNoCode:
        //: English original; faithful translation
        return tr("This payment confirmation names no Lao QR code of this till.");
    case Reason::OtherCode:
        //: English original; faithful translation
        return tr("This payment confirmation is for another code, not the one on screen.");
    case Reason::NoRecord:
        //: English original; faithful translation
        return tr("The server has no record of this payment.");
    case Reason::AlreadyUsed:
        //: English original; faithful translation
        return tr("This payment has already settled a bill.");
    case Reason::BillNotOpen:
        //: English original; faithful translation
        return tr("The bill this code was made for is no longer open.");
    // With 40,000 paid on a bill of 50,000 the text names 40,000 as paid and 10,000 as still due.
    case Reason::Underpaid:
        //: English original; faithful translation. %1: the amount paid, %2: what the bill
        //: still needs, both formatted
        return tr("Paid %1 ₭, still due %2 ₭")
            .arg(formatNumber(verdict.paid), formatNumber(verdict.due - verdict.paid));
    case Reason::NotSettled:
        //: English original; faithful translation
        return tr("The payment is confirmed but the sale was not posted. Settle it from the "
                  "notifications.");
    }
    return {};
}

// Logs a confirmation that settles nothing and, if asked to, puts the reason on the open popup. It
// does not store the message: that is left to the caller, through the returned BankNotice or
// through keepNotice.
void LaoQrPayment::refused(const LaoQrVerdict &verdict, const BankConfirmation &confirmation,
                           bool onPopup)
{
    laoQrLog(QStringLiteral("laoqr-bank: settles nothing, ") + verdict.logText()
             + QStringLiteral(": ") + describe(confirmation));
    if (onPopup && m_open)
        setStatus(reasonText(verdict), true);
}

// Puts the message into the notification list with a sound. checkConfirmation needs this because
// bankNotice has already answered Taken for the message by the time the check fails.
void LaoQrPayment::keepNotice(const Json &message)
{
    m_session.online().add(
        MessageReciptEventAdd{QStringLiteral("notify"), SocketService::bankNoticeRecord(message)});
    PosSound::playNotify();
}

// Decides at once, without waiting for the server, what becomes of a confirmation: Taken when a
// check is started, Dropped for a repeat, Stored when it stays as a notice. The order of the tests
// matters: the shop first, then typed-amount codes, then the code on screen, and last the codes
// that are not shown.
SocketService::BankNotice LaoQrPayment::bankNotice(const Json &message)
{
    using Reason = LaoQrVerdict::Reason;
    const BankConfirmation confirmation = BankConfirmation::fromMessage(message);
    const QString store = m_session.storeId();
    // A confirmation that carries no store at all passes this test and is judged by the codes it
    // names.
    if (!confirmation.store.isEmpty() && confirmation.store != store) {
        refused({Reason::OtherShop}, confirmation, true);
        return SocketService::BankNotice::Stored;
    }
    // If the kept codes cannot be read, this stays empty and the message goes on as one that names
    // no code.
    QList<IssuedLaoQrCode> named;
    try {
        named = codesNamed(confirmation, m_codes.codes(store));
    } catch (const std::exception &e) {
        laoQrLog(QStringLiteral("laoqr-bank: the kept codes cannot be read: ")
                 + QString::fromUtf8(e.what()));
    }
    const auto checking
        = [this](const IssuedLaoQrCode &code) { return m_checking.contains(code.docno); };
    const auto check = [&](const IssuedLaoQrCode &code) {
        if (checking(code)) {
            // The bank and the server send a confirmation more than once.
            laoQrLog(QStringLiteral("laoqr-bank: already being checked: ")
                     + describe(confirmation));
            return SocketService::BankNotice::Dropped;
        }
        // The socket handler returns at once; the checks run on the next turn.
        QTimer::singleShot(0, this, [this, confirmation, code, message] {
            // The timer has this object as its context, so the call is skipped if the object is
            // gone by then. The lambda holds copies, since the handler's arguments are gone too.
            // The returned task can be dropped: a QCoro task starts at once and runs on without
            // its handle.
            checkConfirmation(confirmation, code, message);
        });
        return SocketService::BankNotice::Taken;
    };

    // A typed-amount code is recorded wherever the popup is: it settles no order.
    for (const IssuedLaoQrCode &code : std::as_const(named)) {
        if (code.kind == IssuedLaoQrCode::Kind::FreeAmount)
            return check(code);
    }
    // A confirmation that names a table can match several kept codes, and the one on screen is
    // then chosen. If it matches only others, the popup says so and the message stays a notice. A
    // popup with a typed amount skips this block, so an order's confirmation goes to the end of
    // the method and leaves that popup alone.
    if (m_open && m_expected.kind == Kind::Order && !m_expected.docno.isEmpty()) {
        for (const IssuedLaoQrCode &code : std::as_const(named)) {
            if (onScreen(code))
                return check(code);
        }
        if (!named.isEmpty()) {
            refused({Reason::OtherCode}, confirmation, true);
            return SocketService::BankNotice::Stored;
        }
    }
    if (named.isEmpty()) {
        // A code that settled is no longer kept; its payment is. A confirmation that names it
        // is the bank's or the server's retry.
        const QString number
            = confirmation.billno.isEmpty() ? confirmation.docno : confirmation.billno;
        std::optional<SpentLaoQrPayment> spent;
        // A failed lookup leaves spent empty, so the confirmation is stored as a notice and not
        // dropped as a repeat.
        try {
            spent = m_codes.paymentOfCode(number);
        } catch (const std::exception &) {
        }
        if (spent) {
            laoQrLog(QStringLiteral("laoqr-bank: a repeat, the code settled already: ")
                     + describe(confirmation));
            return SocketService::BankNotice::Dropped;
        }
        refused({Reason::NamesNoCode}, confirmation, true);
        return SocketService::BankNotice::Stored;
    }
    // A code of this till that is not on screen: the cashier settles it from the list.
    laoQrLog(QStringLiteral("laoqr-bank: no code on screen, kept as a notice: ")
             + describe(confirmation));
    return SocketService::BankNotice::Stored;
}

// Runs the server check for one code and acts on the verdict. Settled and Recorded finish the
// matter, and AlreadyUsed counts as a repeat and leaves no notice. Every other reason keeps the
// message in the notification list, so that the cashier can try again.
QCoro::Task<> LaoQrPayment::checkConfirmation(BankConfirmation confirmation, IssuedLaoQrCode code,
                                              Json message)
{
    using Reason = LaoQrVerdict::Reason;
    QPointer<LaoQrPayment> self(this);
    // Held across the waits below: until this coroutine ends, bankNotice drops further
    // confirmations of this code and settleNotice turns its notice away.
    CheckingScope scope(m_checking, {code.docno});
    if (onScreen(code))
        //: English original; faithful translation
        setStatus(tr("Checking the payment with the server…"), false);
    LaoQrVerdict verdict;
    try {
        QList<IssuedLaoQrCode> one{code};
        verdict = co_await verify(std::move(one));
    } catch (const std::exception &e) {
        laoQrLog(QStringLiteral("submitpayer error: ") + QString::fromUtf8(e.what()));
        // An exception counts as not settled, so the message ends up as a notice and is not lost.
        verdict = {Reason::NotSettled};
    }
    if (!self)
        co_return;
    // Asked again after the wait, because the cashier may have closed the popup or opened another
    // code in the meantime.
    const bool shown = onScreen(code);
    if (verdict.reason == Reason::Settled) {
        laoQrLog(QStringLiteral("laoqr-bank: settled ") + code.docno + QStringLiteral(" for ")
                 + formatNumber(verdict.paid));
        setStatus(QString(), false);
        closeAnyPopup();
        Q_EMIT settled();
        co_return;
    }
    if (verdict.reason == Reason::Recorded) {
        laoQrLog(QStringLiteral("laoqr-bank: ") + verdict.logText() + QStringLiteral(": ")
                 + describe(confirmation));
        if (shown)
            closeAnyPopup();
        ToastUi::showSuccessToast(reasonText(verdict));
        co_return;
    }
    if (verdict.reason == Reason::AlreadyUsed) {
        laoQrLog(QStringLiteral("laoqr-bank: a repeat, ") + verdict.logText() + QStringLiteral(": ")
                 + describe(confirmation));
        if (shown)
            setStatus(reasonText(verdict), true);
        co_return;
    }
    // Passing shown keeps this reason off a popup that now displays a different code; the global
    // popup below carries it instead.
    refused(verdict, confirmation, shown);
    if (!shown)
        ToastUi::showGlobalPopup(reasonText(verdict));
    // For other reasons, such as Underpaid or NoRecord, the code stays up with the reason under
    // it.
    if (verdict.reason == Reason::NotSettled && shown) {
        // The bank has the money but the bill is still open: the code goes, and the payment
        // stays as a notice so the cashier settles it from the notification list.
        closeAnyPopup();
    }
    keepNotice(message);
}

// Settles a kept notice by the same check as a live confirmation, but hands verify all the codes
// the notice names. It shows nothing itself: the verdict goes back to the caller.
QCoro::Task<LaoQrVerdict> LaoQrPayment::settleNotice(Message notice)
{
    using Reason = LaoQrVerdict::Reason;
    const BankConfirmation confirmation = BankConfirmation::fromNotice(notice);
    QList<IssuedLaoQrCode> named;
    std::optional<SpentLaoQrPayment> spent;
    try {
        named = codesNamed(confirmation, m_codes.codes(m_session.storeId()));
        // A notice of a code that settled already names its number or its table.
        if (named.isEmpty())
            spent = m_codes.paymentOfCode(confirmation.docno);
        if (named.isEmpty() && !spent)
            spent = m_codes.lastPaymentOfTable(confirmation.docno);
    } catch (const std::exception &e) {
        laoQrLog(QStringLiteral("laoqr-bank: the kept codes cannot be read: ")
                 + QString::fromUtf8(e.what()));
    }
    LaoQrVerdict verdict;
    // No kept code matches. A payment found above means the code has settled before; otherwise,
    // also after a failed read, the notice names no code.
    if (named.isEmpty()) {
        verdict.reason = spent ? Reason::AlreadyUsed : Reason::NamesNoCode;
    } else if (std::any_of(named.begin(), named.end(), [this](const IssuedLaoQrCode &c) {
                   return m_checking.contains(c.docno);
               })) {
        laoQrLog(QStringLiteral("laoqr-bank: already being checked: ") + describe(confirmation));
        // One busy code is enough to turn the whole notice away: if it names A and B and A is
        // being checked, B is not tried either. The server is not asked.
        verdict.reason = Reason::NotSettled;
        co_return verdict;
    } else {
        // All the named codes are marked, because which of them was paid is known only once the
        // server's records are in.
        QStringList docnos;
        for (const IssuedLaoQrCode &c : std::as_const(named))
            docnos << c.docno;
        QPointer<LaoQrPayment> self(this);
        CheckingScope scope(m_checking, docnos);
        try {
            verdict = co_await verify(named);
        } catch (const std::exception &e) {
            laoQrLog(QStringLiteral("submitpayer error: ") + QString::fromUtf8(e.what()));
            verdict.reason = Reason::NotSettled;
        }
        if (!self)
            co_return verdict;
    }
    if (verdict.done())
        laoQrLog(QStringLiteral("laoqr-bank: notice ") + verdict.logText() + QStringLiteral(": ")
                 + describe(confirmation));
    else
        laoQrLog(QStringLiteral("laoqr-bank: notice settles nothing, ") + verdict.logText()
                 + QStringLiteral(": ") + describe(confirmation));
    co_return verdict;
}

// Takes the steps in order: find an unused payment record for one of the codes, find the bill,
// compare the amounts, settle. Typed-amount codes leave after the first step, as they have no
// bill. If this object disappears during a wait, the answer is NotSettled.
QCoro::Task<LaoQrVerdict> LaoQrPayment::verify(QList<IssuedLaoQrCode> codes)
{
    using Reason = LaoQrVerdict::Reason;
    QPointer<LaoQrPayment> self(this);
    bool spentOnly = false;
    const std::optional<Paid> paid = co_await serverPayment(codes, &spentOnly);
    if (!self)
        co_return LaoQrVerdict{Reason::NotSettled};
    if (!paid) {
        // Tells a payment that was used before from one the server does not list;
        // checkConfirmation treats the first as a repeat and keeps a notice for the second.
        LaoQrVerdict v{spentOnly ? Reason::AlreadyUsed : Reason::NoRecord};
        v.docno = codes.isEmpty() ? QString() : codes.first().docno;
        co_return v;
    }
    if (paid->code.kind == IssuedLaoQrCode::Kind::FreeAmount)
        co_return record(*paid);
    const std::optional<QList<ModelOrderDoc>> bill = co_await billOf(paid->code);
    if (!self)
        co_return LaoQrVerdict{Reason::NotSettled};
    if (!bill)
        co_return LaoQrVerdict{Reason::BillNotOpen, paid->record.amount, 0, paid->code.docno};
    // The due amount comes from the bill as it stands now, not from the amount in the code. If a
    // code was made for 50,000 and the same order now totals 60,000, a payment of 50,000 is
    // Underpaid.
    const double due = totalOf(*bill);
    if (!covers(paid->record.amount, due))
        co_return LaoQrVerdict{Reason::Underpaid, paid->record.amount, due, paid->code.docno};
    co_return co_await settleBill(*paid, *bill);
}

// Asks for the shop's payment records again and again until one of the codes has a payment that
// has not settled a bill, or the time is up. The codes are tried in list order and the first match
// wins. An empty result with spentOnly set means that each code's payment was used already.
QCoro::Task<std::optional<LaoQrPayment::Paid>>
LaoQrPayment::serverPayment(QList<IssuedLaoQrCode> codes, bool *spentOnly)
{
    *spentOnly = false;
    if (codes.isEmpty())
        co_return std::nullopt;
    QPointer<LaoQrPayment> self(this);
    // Becomes the earliest valid issue time: codes of the 3rd and the 5th make the search start on
    // the 3rd at midnight. If no code has a valid time, it starts today.
    QDateTime first = codes.first().issuedAt;
    for (const IssuedLaoQrCode &c : std::as_const(codes)) {
        if (c.issuedAt.isValid() && (!first.isValid() || c.issuedAt < first))
            first = c.issuedAt;
    }
    const QString store = m_session.storeId();
    // The server files a payment under the day the bank confirmed it: from the day the
    // oldest code was issued to today.
    const QString start = (first.isValid() ? first.toLocalTime() : m_session.now())
                              .toString(QStringLiteral("yyyy-MM-dd 00:00:00.000"));
    // Requests count towards the limit as well as pauses, and no pause is begun that would pass
    // it. With a limit of 10000 ms and a step of 2000 ms, a round that ends at 8500 ms would be
    // the last.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Worked out anew in each round, so a wait that runs past midnight covers the new day too.
        const QString end = m_session.now().toString(QStringLiteral("yyyy-MM-dd 23:59:59.999"));
        // The outer optional is empty when no answer came in time, the inner one when the client
        // returned no list. Either way the loop tries again while time remains.
        std::optional<std::optional<QList<EvlaoqrModel>>> records;
        try {
            Api_LaoQr_Client client(m_session.network());
            QCoro::Task<std::optional<QList<EvlaoqrModel>>> asking
                = client.paymentRecords(store, start, end);
            records = co_await withTimeout(std::move(asking), m_timeoutMs);
        } catch (const std::exception &e) {
            laoQrLog(QStringLiteral("laoqr-bank: payment records: ") + QString::fromUtf8(e.what()));
        }
        if (!self)
            co_return std::nullopt;
        if (records && *records) {
            int spent = 0;
            for (const IssuedLaoQrCode &code : std::as_const(codes)) {
                const std::optional<EvlaoqrModel> found = recordOfCode(**records, code.docno);
                if (!found)
                    continue;
                // Only a settled payment is passed over. One that is stored but not settled can be
                // tried again, and the claim in settleBill decides whether it may be used.
                const std::optional<SpentLaoQrPayment> used = m_codes.payment(found->id);
                if (used && used->settled) {
                    ++spent;
                    continue;
                }
                co_return Paid{code, *found};
            }
            // With two codes of which one is spent, the count is 1 and not 2, so the loop keeps
            // waiting for the other. If that payment never appears, the result is NoRecord and not
            // AlreadyUsed.
            if (spent == codes.size()) {
                *spentOnly = true;
                co_return std::nullopt;
            }
        }
        // The record may land just after the bank's message.
        if (waited.elapsed() + m_recordStepMs > m_recordWaitMs)
            co_return std::nullopt;
        co_await QCoro::sleepFor(std::chrono::milliseconds(m_recordStepMs));
        if (!self)
            co_return std::nullopt;
    }
}

// Finds the order a code was made for: the open one if its key matches, otherwise the table's
// order fetched from the server. Returns nothing when there is no answer or the table now holds a
// different order.
QCoro::Task<std::optional<QList<ModelOrderDoc>>> LaoQrPayment::billOf(IssuedLaoQrCode code)
{
    const LogicState state = m_session.logic().state();
    if (!state.ordersdoc.isEmpty() && Settlement::orderKey(state) == code.orderKey)
        co_return state.ordersdoc;
    // An order without a table can be found only while it is the open one.
    if (code.table.isEmpty())
        co_return std::nullopt;
    std::optional<Json> answer;
    try {
        ApiClient client(m_session.network());
        QCoro::Task<Json> asking = client.getordersApi(code.table, storeIdOf(state));
        answer = co_await withTimeout(std::move(asking), m_timeoutMs);
    } catch (const std::exception &e) {
        laoQrLog(QStringLiteral("laoqr-bank: the table's order: ") + QString::fromUtf8(e.what()));
    }
    if (!answer)
        co_return std::nullopt;
    // The bill is the one the code was issued for: the same table and order, whatever else
    // is open now.
    LogicState probe = m_session.logic().state();
    // The probe is a copy of the state with the table and documents swapped in, so orderKey works
    // on it as on a real order while the till's own state stays untouched.
    probe.tableopen = code.table;
    probe.ordersdoc = parseOrderDocs(*answer, code.table);
    if (probe.ordersdoc.isEmpty() || Settlement::orderKey(probe) != code.orderKey)
        co_return std::nullopt;
    co_return probe.ordersdoc;
}

// Posts the sale for a payment that covers the bill. The payment is claimed before anything is
// posted, so that the same record cannot pay for two bills; a sale that fails gives the claim
// back, and a settled one marks the payment as spent.
QCoro::Task<LaoQrVerdict> LaoQrPayment::settleBill(Paid paid, QList<ModelOrderDoc> bill)
{
    using Reason = LaoQrVerdict::Reason;
    const IssuedLaoQrCode &code = paid.code;
    const EvlaoqrModel &record = paid.record;
    const double due = totalOf(bill);
    LaoQrVerdict verdict{Reason::NotSettled, record.amount, due, code.docno};
    // Tested before the claim, so there is nothing to release on this way out.
    if (!m_session.navigator().isMounted())
        co_return verdict;
    const LaoQrCodeStore::Claim claim
        = m_codes.claim(record.id, code.docno, code.table, record.amount, m_session.now());
    if (claim != LaoQrCodeStore::Claim::Claimed) {
        verdict.reason = Reason::AlreadyUsed;
        co_return verdict;
    }
    QPointer<LaoQrPayment> self(this);
    LogicBloc &logic = m_session.logic();
    if (Settlement::orderKey(logic.state()) != code.orderKey) {
        // The bill of a notice becomes the open order, as the cashier would open its table.
        logic.add(OrderEventload{QStringLiteral("clear"), {}, {}, {}});
        logic.add(isTableLoad{code.table});
        logic.add(OrderEventload{QStringLiteral("load"), bill, {}, {}});
    }
    // Checks that the loaded bill really is the code's order before money is posted on it. The
    // state is read straight after the events, so this relies on the bloc having applied them when
    // add returns. The claim must be released here, as no sale follows.
    if (Settlement::orderKey(logic.state()) != code.orderKey) {
        m_codes.release(record.id);
        verdict.reason = Reason::BillNotOpen;
        co_return verdict;
    }
    Settlement &settlement = m_session.settlement();
    // The sale carries the code's number: posted again after a lost answer or a restart, the
    // server knows it for the same sale.
    if (settlement.reservedNumber(logic.state()).isEmpty())
        settlement.reserveNumber(logic.state(), code.docno);
    // The amount in the server's record is posted, not the bill's total.
    const QString pay = plainAmount(record.amount);
    const Settlement::Outcome outcome = co_await settlement.submitpayer(pay, kLaoQr);
    if (!self)
        co_return verdict;
    // Releasing the claim leaves the payment free for another try, for instance from its notice.
    if (outcome != Settlement::Outcome::Settled) {
        m_codes.release(record.id);
        co_return verdict;
    }
    m_codes.spend(record.id, code.docno, m_session.now());
    verdict.reason = Reason::Settled;
    co_return verdict;
}

// Finishes a typed-amount payment: there is no bill, so nothing is claimed, compared or posted as
// a sale. The verdict carries the recorded amount as paid and the code's own amount as due.
LaoQrVerdict LaoQrPayment::record(const Paid &paid)
{
    m_codes.spend(paid.record.id, paid.code.docno, m_session.now());
    // The page lists the server's records: this one joins them at once.
    QList<EvlaoqrModel> records = m_session.online().state().laoevqr;
    // The list may already hold the record if the page was refreshed after the payment; adding it
    // again would show it twice.
    const bool listed = std::any_of(records.begin(), records.end(),
                                    [&](const EvlaoqrModel &r) { return r.id == paid.record.id; });
    if (!listed) {
        records.append(paid.record);
        m_session.online().add(LaoEvqrEventAdd{QStringLiteral("load"), records});
    }
    return {LaoQrVerdict::Reason::Recorded, paid.record.amount, paid.code.amount, paid.code.docno};
}
