/*
 * Turns toast, pop-up and dialog calls into signals on the NavigatorKey singleton and draws
 * nothing itself. Two things are remembered between calls, in function-local statics: the actions
 * of open confirmations by id, and the single cancel action of the progress dialog. A confirmation
 * goes out with its id through confirmRequested and comes back through resolveConfirm(), whose
 * confirmFinished then wakes the waiting coroutine.
 */
#include "toastui.h"

#include "navigatorkey.h"
#include "progressnotifier.h"

#include <QCoroSignal>
#include <QDebug>
#include <QHash>

namespace {

struct PendingConfirm
{
    ToastUi::Action onCancel;
    ToastUi::Action onConfirm;
};

QHash<int, PendingConfirm> &pendingConfirms()
{
    static QHash<int, PendingConfirm> pending;
    return pending;
}

ToastUi::Action &progressCancel()
{
    static ToastUi::Action action;
    return action;
}

} // namespace

void ToastUi::showCustomToast(const QString &message)
{
    Q_EMIT NavigatorKey::instance()->toastRequested(QStringLiteral("custom"), message,
                                                    QStringLiteral("warning"));
}

void ToastUi::showSuccessToast(const QString &message)
{
    Q_EMIT NavigatorKey::instance()->toastRequested(QStringLiteral("success"), message,
                                                    QStringLiteral("success"));
}

QString ToastUi::noDataText()
{
    //: Lao original; faithful translation
    return tr("No data found");
}

void ToastUi::showTopCustomToast()
{
    Q_EMIT NavigatorKey::instance()->toastRequested(QStringLiteral("top"), noDataText(),
                                                    QStringLiteral("error"));
}

void ToastUi::showGlobalPopup(const QString &message)
{
    NavigatorKey *key = NavigatorKey::instance();
    if (!key->isMounted()) {
        qDebug().noquote() << QStringLiteral("⚠️ Overlay ยังไม่พร้อม");
        return;
    }
    Q_EMIT key->toastRequested(QStringLiteral("global"), message, QString());
}

void ToastUi::showGlassPopup(const QString &message, const QString &icon)
{
    Q_EMIT NavigatorKey::instance()->glassPopupRequested(message, icon);
}

// Texts and actions are taken by value because the coroutine frame must own them while it is
// suspended. Ids count up from 1, so a late answer to an earlier dialog does not hit a newer one.
QCoro::Task<> ToastUi::showAnimatedConfirmDialogglass(QString message, Action onCancel,
                                                      Action onConfirm, QString title)
{
    NavigatorKey *key = NavigatorKey::instance();
    if (!key->isMounted()) {
        qDebug().noquote() << QStringLiteral("[Dialog] no screen for the confirmation");
        co_return;
    }
    static int lastId = 0;
    const int id = ++lastId;
    pendingConfirms().insert(id, PendingConfirm{std::move(onCancel), std::move(onConfirm)});
    Q_EMIT key->confirmRequested(id, title, message);
    // confirmFinished is shared by all confirmations, so a wake-up for another id goes back to
    // waiting. The contains() test comes first because a listener may answer during the emit
    // above, and the signal would then already be past.
    while (pendingConfirms().contains(id)) {
        const int finished = co_await qCoro(key, &NavigatorKey::confirmFinished);
        if (finished == id)
            break;
    }
}

void ToastUi::resolveConfirm(int id, ConfirmChoice choice)
{
    const auto it = pendingConfirms().constFind(id);
    if (it == pendingConfirms().constEnd())
        return;
    // Copied out and erased before the action runs: the action may open another confirmation and
    // change the hash, and a second answer with this id finds nothing. Dismissed runs no action
    // but still reaches confirmFinished.
    const PendingConfirm pending = *it;
    pendingConfirms().erase(it);
    // The dialog is already closed here; the action runs after it, as the buttons promise.
    if (choice == ConfirmChoice::Cancel && pending.onCancel)
        pending.onCancel();
    else if (choice == ConfirmChoice::Confirm && pending.onConfirm)
        pending.onConfirm();
    Q_EMIT NavigatorKey::instance()->confirmFinished(id);
}

void ToastUi::showProgressDialog(Action onCancel)
{
    // Stored before the signal, so a listener that asks hasProgressCancel() during the emit gets
    // the answer for this dialog.
    progressCancel() = std::move(onCancel);
    Q_EMIT NavigatorKey::instance()->progressDialogRequested(QStringLiteral("toast"));
}

void ToastUi::closeProgressDialog()
{
    progressCancel() = {};
    Q_EMIT NavigatorKey::instance()->progressDialogCloseRequested();
}

bool ToastUi::pressProgressCancel()
{
    if (!ProgressView::cancelEnabled(progressNotifier()->value(), hasProgressCancel()))
        return false;
    // Copied: the action may close the dialog, which drops the stored one.
    const Action action = progressCancel();
    action();
    return true;
}

bool ToastUi::hasProgressCancel()
{
    return static_cast<bool>(progressCancel());
}

int ToastUi::lifetimeMs(const QString &kind)
{
    if (kind == QLatin1String("custom"))
        return 1000;
    if (kind == QLatin1String("global") || kind == QLatin1String("saved")
        || kind == QLatin1String("notSaved"))
        return 2000;
    if (kind == QLatin1String("success"))
        return 4000;
    return 3000;
}

void showTopCustomToast(const QString &message, const QString &icon)
{
    Q_EMIT NavigatorKey::instance()->toastRequested(QStringLiteral("topCustom"), message, icon);
}

void showProgressDialog()
{
    // Drops an action left by the toast dialog, so pressProgressCancel() returns false for this
    // one.
    progressCancel() = {};
    Q_EMIT NavigatorKey::instance()->progressDialogRequested(QStringLiteral("loading"));
}
