/*
 * Lists received Lao QR payments and creates new codes for a typed amount. Loading asks the server
 * for the filter's period and adds the answer to the online state, whose change signal makes the
 * view read records and sumText again; the controller keeps no list itself. Creating a code reads
 * the merchant settings from the secure store, checks them, draws a bill number, builds the
 * payload and hands it to the session's payment popup. Both paths are coroutines that check after
 * waiting whether the controller and session still exist.
 */
#include "laoqrpagecontroller.h"

#include "api/api_laoqr_client.h"
#include "evqrsettingscontroller.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/autoidgenerator.h"
#include "storage/constantsstorerage.h"
#include "storage/storekeys.h"
#include "utils/emvqrcode.h"
#include "utils/helpers.h"
#include "utils/numberformat.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <QCoro/QCoroTimer>

#include <exception>

namespace {

// A filter date as the server reads it: local time, "yyyy-MM-dd HH:mm:ss.zzz".
QString plainDate(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

// A time with a zone is converted to local time, and text that is no ISO date is shown unchanged.
QString localTimeText(const QString &serverTime)
{
    QDateTime t = QDateTime::fromString(serverTime, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(serverTime, Qt::ISODate);
    if (!t.isValid())
        return serverTime;
    return t.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace

LaoQrPageController::LaoQrPageController(QObject *parent)
    : SessionController(parent)
{
}

LaoQrPageController::LaoQrPageController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void LaoQrPageController::sessionBound()
{
    // Any online state change is forwarded, not only a change in the payments, so the list may be
    // read again without a difference.
    connect(&session()->online(), &OnlineBloc::stateChanged, this,
            &LaoQrPageController::recordsChanged);
    Q_EMIT recordsChanged();
}

QVariantList LaoQrPageController::records() const
{
    QVariantList out;
    if (!session())
        return out;
    const QList<EvlaoqrModel> &list = session()->online().state().laoevqr;
    // The list is walked backwards, so the record added last comes first on the page.
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        out.append(QVariantMap{{QStringLiteral("docno"), it->docno},
                               {QStringLiteral("dateText"), localTimeText(it->datecallback)},
                               {QStringLiteral("amountText"), formatNumber(it->amount)}});
    }
    return out;
}

QString LaoQrPageController::sumText() const
{
    double sum = 0;
    if (session()) {
        for (const EvlaoqrModel &r : session()->online().state().laoevqr)
            sum += r.amount;
    }
    return formatNumber(sum);
}

void LaoQrPageController::setLoading(bool on)
{
    if (m_loading == on)
        return;
    m_loading = on;
    Q_EMIT loadingChanged();
}

QCoro::Task<bool> LaoQrPageController::load()
{
    if (!session())
        co_return false;
    QPointer<LaoQrPageController> self(this);
    // Loads may overlap, so they are counted: if a second starts before the first ends, the count
    // goes 1, 2, 1, 0 and the loading flag drops only at 0.
    ++m_loads;
    setLoading(true);
    QTimer pause;
    pause.setSingleShot(true);
    pause.start(m_delayMs);
    co_await pause;
    // The page may have been closed or the session dropped during the pause, so both are checked
    // before any state is read.
    if (!self || !session()) {
        co_return false;
    }
    const LogicState &logic = session()->logic().state();
    const QDateTime now = session()->now();
    const FilterModel filter = logic.filter.isEmpty() ? FilterModel{} : logic.filter.first();
    // Each end of the period falls back to the current time on its own, so a filter with one valid
    // date still applies that date.
    const QString start = plainDate(filter.date1.isValid() ? filter.date1 : now);
    const QString end = plainDate(filter.date2.isValid() ? filter.date2 : now);
    bool loaded = false;
    try {
        Api_LaoQr_Client client(session()->network());
        const Json answer = co_await client.loadToGet(storeIdOf(logic), start, end);
        if (self && session() && isTrueFlag(answer, "status")) {
            const Json *message = jsonField(answer, "message");
            // A successful answer without a message is passed on as an empty list and still counts
            // as loaded.
            session()->online().add(
                LaoEvqrEventAdd{QStringLiteral("load"),
                                message ? parseEvlaoqrList(*message) : QList<EvlaoqrModel>{}});
            loaded = true;
        }
    } catch (const std::exception &e) {
        qInfo().noquote() << (QStringLiteral("laoqrload: ") + QString::fromUtf8(e.what()));
    }
    // The count is a member, so it may only be lowered while the controller exists.
    if (self && --m_loads == 0)
        setLoading(false);
    co_return loaded;
}

// Only whole amounts are regrouped. "1,234" is stripped to 1234 and formatted again, while "12.5",
// an empty text or a number too large for 64 bits comes back exactly as typed, commas included.
QString LaoQrPageController::formatAmount(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char(','));
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    if (!whole.match(digits).hasMatch())
        return text;
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok)
        return text;
    return formatNumber(double(value));
}

// An empty object stands for every way of having no settings: no session or store, no text,
// unreadable JSON, or a failed read. Callers therefore need only one test.
QCoro::Task<Json> LaoQrPageController::storedSettings()
{
    if (!session() || !session()->secureStore())
        co_return Json::object();
    try {
        ConstantsStorerage store(session()->secureStore());
        const Json stored = co_await store.readstorerage(StoreKeys::evqrMcid);
        const QString text = readText(stored, "status");
        if (text.isEmpty())
            co_return Json::object();
        const Json decoded = Json::parse(text.toStdString(), nullptr, false);
        co_return decoded.is_object() ? decoded : Json::object();
    } catch (const std::exception &e) {
        qInfo().noquote() << (QStringLiteral("evqr_mcid: ") + QString::fromUtf8(e.what()));
        co_return Json::object();
    }
}

// The task is not awaited; the result arrives later through settingsRequested.
void LaoQrPageController::openSettings()
{
    prepareSettings();
}

QCoro::Task<> LaoQrPageController::prepareSettings()
{
    QPointer<LaoQrPageController> self(this);
    const Json stored = co_await storedSettings();
    // The signal is sent even when nothing is stored, so the settings can still be opened and
    // filled in.
    if (self)
        Q_EMIT settingsRequested(readText(stored, "mcid"), readText(stored, "mcc"));
}

QString LaoQrPageController::buildPayload(const QString &mcid, const QString &mcc,
                                          const QString &typed, const QString &billNumber,
                                          const QString &store)
{
    // The arguments are matched by position, and most are plain strings, so a changed order would
    // build a different code without a compile error.
    const HelloWorldQRBCEL code(
        {mcid, mcc, QStringLiteral("MyShop"), QStringLiteral("1"), typed, billNumber},
        QStringLiteral("POS01"), store,
        {QString(), QString(), QString(), QStringLiteral("BranchA")});
    return code.generateEMVQR();
}

QCoro::Task<bool> LaoQrPageController::create(QString typed)
{
    if (!session())
        co_return false;
    QPointer<LaoQrPageController> self(this);
    const Json stored = co_await storedSettings();
    if (!self || !session())
        co_return false;
    // Nothing stored gets its own message. An object that lacks one of the fields passes this test
    // and is caught by the check below.
    if (stored.empty()) {
        //: Lao original; faithful translation
        ToastUi::showGlobalPopup(tr("Please set the EVQR code first"));
        co_return false;
    }
    const QString mcid = readText(stored, "mcid");
    const QString mcc = readText(stored, "mcc");
    // Stored values go through the same rules as the settings popup, since this text was read back
    // from storage and not just typed.
    const QString problem = EvqrSettingsController::problem(mcid, mcc);
    if (!problem.isEmpty()) {
        ToastUi::showGlobalPopup(problem);
        co_return false;
    }
    LaoQrPayment &laoQr = session()->laoQr();
    // An open popup ends the call before a bill number is generated, so no number is spent on a
    // code that will not be shown.
    if (laoQr.popupOpen())
        co_return false;
    const QString amount = HelloWorldQRBCEL::amountText(typed);
    const QString bill
        = AutoIdGenerator(&session()->preferences(), [s = QPointer<Session>(session())] {
              // The clock function holds a guarded pointer and falls back to system time if the
              // session is gone when it is called.
              return s ? s->now() : QDateTime::currentDateTime();
          }).generateId();
    const QString payload = buildPayload(mcid, mcc, amount, bill, session()->storeId());
    // The input can be cleared before the popup is awaited because typed is this coroutine's own
    // copy.
    Q_EMIT amountCleared();
    // An empty entry is displayed as "0". The same bill number goes into the payload and into the
    // details given to the popup, so both refer to one code.
    co_return laoQr.CreateEVQRPopup(
        payload, typed.isEmpty() ? QStringLiteral("0") : typed,
        {LaoQrPayment::Kind::FreeAmount, formatStringtoNumber(amount), QString(), bill, QString()});
}
