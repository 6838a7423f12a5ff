/*
 * Turns the session's online state into lists for the screens and carries out the taps made on
 * them. Nothing is cached here: each read walks the current state, and each state change makes the
 * screens read again. Changes go the other way as events added to the online bloc. The longer
 * actions are coroutines that may outlive the controller or the session, so they hold guarded
 * pointers and test them after a wait before using either object. A tapped notice is looked up by
 * key, handled by its kind, and then removed from both the state and the stored messages.
 */
#include "notifycontroller.h"

#include "api/apiclient.h"
#include "db/ordermessagedao.h"
#include "feedback/possound.h"
#include "feedback/printprogressux.h"
#include "feedback/toastui.h"
#include "models/ordermodel.h"
#include "notify/noticesender.h"
#include "notify/notifylocalstorage.h"
#include "payments/laoqrpayment.h"
#include "payments/settlement.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "tables/tablescontroller.h"
#include "utils/dateformat.h"
#include "utils/helpers.h"

#include <QCoroTimer>
#include <QDebug>
#include <QPointer>

#include <chrono>

NotifyController::NotifyController(QObject *parent)
    : SessionController(parent)
{
}

NotifyController::NotifyController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void NotifyController::sessionBound()
{
    // The bloc has one signal for its whole state, so both lists are announced even when only one
    // of them changed.
    connect(&session()->online(), &OnlineBloc::stateChanged, this, [this] {
        Q_EMIT linesChanged();
        Q_EMIT notificationsChanged();
    });
    // A screen reads its lists as it is built, before the session reaches the controller;
    // what it read then was empty.
    Q_EMIT linesChanged();
    Q_EMIT notificationsChanged();
}

QString NotifyController::kindOf(const QString &source)
{
    if (source == QLatin1String("ruk-qrcode-myorder"))
        return QStringLiteral("myorder");
    if (source == QLatin1String("ruk-qrcode-bill"))
        return QStringLiteral("bill");
    if (source == QLatin1String("laoqr-bank"))
        return QStringLiteral("bank");
    // An unknown source falls through to this kind, so its notice is still listed and can be
    // confirmed like a staff call.
    return QStringLiteral("callstaff");
}

QVariantList NotifyController::orderGroups() const
{
    QVariantList out;
    if (!session())
        return out;
    for (const OrderMessageOfine &group :
         groupOrdersByToUser(session()->online().state().orderoflineitem)) {
        QVariantList lines;
        for (const msgOflineQrModel &line : group.items) {
            // A quantity of "2" and the name "Tea" give the text "2 x Tea".
            lines << QVariantMap{
                {QStringLiteral("key"), line.ids},
                {QStringLiteral("text"), line.qty + QStringLiteral(" x ") + line.name},
                {QStringLiteral("remark"), line.remark}};
        }
        out << QVariantMap{{QStringLiteral("sender"), group.sender},
                           {QStringLiteral("toUser"), group.toUser},
                           {QStringLiteral("createdAt"), group.createdAt},
                           {QStringLiteral("lines"), lines}};
    }
    return out;
}

int NotifyController::lineCount() const
{
    // Counts single lines, not groups: two groups of three lines give 6.
    return session() ? int(session()->online().state().orderoflineitem.size()) : 0;
}

void NotifyController::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    // The filter and the filtered list share this signal, so the screen reads the list again
    // through the new filter.
    Q_EMIT notificationsChanged();
}

QVariantList NotifyController::notifications() const
{
    QVariantList out;
    if (!session())
        return out;
    for (const Message &m : session()->online().state().notify) {
        const QString kind = kindOf(m.source);
        if (m_filter != QLatin1String("all") && kind != m_filter)
            continue;
        bool whole = false;
        // A timestamp that is not a whole number is shown as it came instead of being converted.
        const qint64 ms = m.timestamp.toLongLong(&whole);
        out << QVariantMap{{QStringLiteral("key"), m.key()},
                           {QStringLiteral("kind"), kind},
                           {QStringLiteral("time"), whole ? convertintotime(ms) : m.timestamp},
                           {QStringLiteral("message"), m.message},
                           {QStringLiteral("sender"), m.sender},
                           {QStringLiteral("table"), tableOfSender(m.sender)}};
    }
    return out;
}

int NotifyController::notificationCount() const
{
    // The filter plays no part here: with five notices of which two are shown, this is still 5.
    return session() ? int(session()->online().state().notify.size()) : 0;
}

void NotifyController::dropLine(const QString &key)
{
    if (session() && !key.isEmpty())
        session()->online().add(eventOrderMsg{QStringLiteral("remove"), {}, key});
}

QCoro::Task<bool> NotifyController::_printting(QString key)
{
    if (!session())
        co_return false;
    //: Thai original "โปรดรอสักครู่..." and "กำลังพีม..."; faithful translation
    PrintProgressUX::showSavingDialog(tr("Please wait..."), tr("Printing..."));
    if (m_requeueing)
        co_return false;
    // The line and its group as they are now.
    const QList<NotiOrderOneItem> queued = session()->online().state().orderoflineitem;
    // Points into the local list of groups below, so that list must stay alive until the new line
    // has been filled in.
    const OrderMessageOfine *group = nullptr;
    const QList<OrderMessageOfine> groups = groupOrdersByToUser(queued);
    for (const OrderMessageOfine &g : groups) {
        for (const msgOflineQrModel &line : g.items) {
            if (line.ids == key)
                group = &g;
        }
    }
    const auto old = std::find_if(queued.begin(), queued.end(),
                                  [&](const NotiOrderOneItem &l) { return l.ids == key; });
    // A line can leave the queue between the drawing of the screen and the tap; the dialog opened
    // above must then be closed again.
    if (!group || old == queued.end()) {
        closeSavingDialogSafe();
        co_return false;
    }
    // Set before the first wait, so a second request made during the pause finds it and returns.
    m_requeueing = true;
    Q_EMIT requeueingChanged();
    QPointer<NotifyController> self(this);
    QPointer<Session> owner(session());

    NotiOrderOneItem fresh = *old;
    // The new key is sender, user and a fresh code, joined by underscores.
    fresh.ids
        = group->sender + QLatin1Char('_') + group->toUser + QLatin1Char('_') + generateCode();
    fresh.toUser = group->toUser;
    fresh.sender = group->sender;
    fresh.createdAt = group->createdAt;
    bool queuedAgain = false;
    try {
        // The old key leaves the queue before the pause, and the copy made above no longer depends
        // on the queue.
        owner->online().add(eventOrderMsg{QStringLiteral("remove"), {}, key});
        co_await QCoro::sleepFor(std::chrono::seconds(1));
        if (owner) {
            PosSound::playFoodNotifyDebounced();
            // The row is stored before the line is queued: stored rows are what the next start
            // reads back into the queue.
            co_await owner->kitchenLines().insertOrders(fresh);
        }
        if (owner) {
            owner->online().add(eventOrderMsg{QStringLiteral("add"), {fresh}, {}});
            queuedAgain = true;
        }
    } catch (const std::exception &e) {
        logapp(QStringLiteral("❌ Error during printing: ") + QString::fromUtf8(e.what()));
    }
    // Whatever happened, the screen takes taps again and the dialog goes.
    if (self) {
        // The screen may have closed during the wait. The controller and the session can go
        // separately, so each has its own guard.
        self->m_requeueing = false;
        Q_EMIT self->requeueingChanged();
    }
    closeSavingDialogSafe();
    co_return queuedAgain;
}

void NotifyController::printAgain(const QString &key)
{
    // The returned task is dropped, but a QCoro task starts at once and runs on without its
    // handle. The coroutine takes the key by value because the caller's string may be gone after
    // the first wait.
    _printting(key);
}

void NotifyController::removeNotice(const Message &message)
{
    if (!session())
        return;
    // The event clears the list on screen and the delete clears the stored message; both identify
    // the same notice, so they belong together.
    session()->online().add(MessageReciptEventRemove{QStringLiteral("remove"), message});
    session()->notifications().deleteMessageBySid(message.key());
}

// The caller must have checked that a session exists. After the first wait only the guarded
// session is used, never the controller, so settling goes on if the screen closes meanwhile. That
// is why the removal is written out here: removeNotice would need a living controller.
QCoro::Task<> NotifyController::settleBankPayment(Message message)
{
    QPointer<Session> owner(session());
    // The notice is a hint: the payment checks decide, against the code it names, the
    // server's records and the bill that code was issued for. It leaves the list only once
    // its sale is posted (or its typed-amount payment recorded).
    const LaoQrVerdict verdict = co_await owner->laoQr().settleNotice(message);
    if (!owner)
        co_return;
    if (verdict.done()) {
        owner->online().add(MessageReciptEventRemove{QStringLiteral("remove"), message});
        owner->notifications().deleteMessageBySid(message.key());
        co_return;
    }
    const QString reason = LaoQrPayment::reasonText(verdict);
    PosSound::playError();
    if (verdict.reason == LaoQrVerdict::Reason::NotSettled) {
        // Nothing is wrong with the payment: the notice stays for the next try.
        ToastUi::showGlassPopup(reason, QStringLiteral("warning"));
        co_return;
    }
    // A person looked at it and may decide it is settled otherwise (the rest taken in cash,
    // a notice for another till).
    bool remove = false;
    //: English original; faithful translation. Asked under the reason a bank notice settled
    //: nothing
    const QString question = reason + QLatin1Char('\n') + tr("Remove this notice anyway?");
    //: English original; faithful translation. The button that removes a bank notice that
    //: settled nothing
    const QString removeLabel = tr("Remove the notice");
    const ToastUi::Action keep;
    // Sets a local of this coroutine, which stays valid while the dialog is awaited; the flag is
    // read only after that.
    const ToastUi::Action removeIt = [&remove] { remove = true; };
    co_await ToastUi::showAnimatedConfirmDialogglass(question, keep, removeIt, removeLabel);
    if (remove && owner) {
        owner->online().add(MessageReciptEventRemove{QStringLiteral("remove"), message});
        owner->notifications().deleteMessageBySid(message.key());
    }
}

QCoro::Task<> NotifyController::_onItemTapped(QString key)
{
    if (!session())
        co_return;
    const QList<Message> all = session()->online().state().notify;
    const auto found
        = std::find_if(all.begin(), all.end(), [&](const Message &m) { return m.key() == key; });
    if (found == all.end())
        co_return;
    // A copy, because the list can change while a dialog is open or a payment is being checked.
    const Message message = *found;
    qDebug().noquote() << QStringLiteral("🔔 Notification tapped: ") + message.message
            + QStringLiteral(" | source: ") + message.source;
    QPointer<NotifyController> self(this);
    QPointer<Session> owner(session());
    const QString kind = kindOf(message.source);
    if (kind == QLatin1String("bank")) {
        co_await settleBankPayment(message);
        // Nothing of the controller may be touched here, since it can be gone once the payment has
        // been settled.
        co_return;
    }
    bool confirmed = false;
    co_await ToastUi::showAnimatedConfirmDialogglass(
        //: Lao original "ທ່ານຕ້ອງການຢືນຢັນ ແທ້ບໍ່?"; faithful translation
        tr("Do you really want to confirm?"), [] { qDebug().noquote() << QStringLiteral("ຍົກເລີກ"); },
        [&confirmed] { confirmed = true; },
        //: Lao original "ຢືນຢັນການ ຮັບແລ້ວ"; faithful translation
        tr("Confirm it was received"));
    // The dialog can stay open for long, so the answer counts only if both the controller and the
    // session are still there.
    if (!confirmed || !self || !owner)
        co_return;
    if (kind == QLatin1String("bill")) {
        // Lives in the coroutine's frame until the awaited bill call returns, so it needs no owner
        // of its own.
        TablesController tables(*owner);
        co_await tables.billTable(tableOfSender(message.sender));
    }
    // Tested again because billing waits too. For the other kinds asked about, removing the notice
    // is all that confirming does.
    if (self)
        self->removeNotice(message);
}

void NotifyController::confirm(const QString &key)
{
    _onItemTapped(key);
}

void NotifyController::back()
{
    PosSound::playClose();
    if (session())
        session()->navigator().pop();
}

QString NotifyController::_formatAgo(const QDateTime &time, const QDateTime &now)
{
    // A time ahead of the clock counts as zero and shows "0s ago".
    const qint64 seconds = std::max<qint64>(0, time.secsTo(now));
    if (seconds < 60)
        return QString::number(seconds) + QStringLiteral("s ago");
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return QString::number(minutes) + QStringLiteral("m ago");
    // Hours are not turned into days: 3900 seconds are 65 minutes and give "1h 5m ago", while two
    // days give "48h 0m ago".
    return QString::number(minutes / 60) + QStringLiteral("h ") + QString::number(minutes % 60)
        + QStringLiteral("m ago");
}
