/*
 * Relays the navigator's feedback requests to QML and turns the shared progress value into what
 * the dialogs show. Requests pass through as signals, while the progress getters keep no state and
 * compute from progressNotifier() at each read. Answers from the screen go back through ToastUi or
 * the navigator, so the controller itself holds nothing but the navigator pointer.
 */
#include "feedbackcontroller.h"

#include "app.h"

#include "feedback/navigatorkey.h"
#include "feedback/progressnotifier.h"
#include "feedback/toastui.h"

#include <QJSEngine>

FeedbackController::FeedbackController(NavigatorKey *key, QObject *parent)
    : QObject(parent)
    , m_key(key)
{
    connect(key, &NavigatorKey::toastRequested, this, &FeedbackController::toastRequested);
    connect(key, &NavigatorKey::glassPopupRequested, this,
            &FeedbackController::glassPopupRequested);
    connect(key, &NavigatorKey::resultSnackRequested, this,
            &FeedbackController::resultSnackRequested);
    connect(key, &NavigatorKey::busyDialogRequested, this,
            &FeedbackController::busyDialogRequested);
    connect(key, &NavigatorKey::busyDialogCloseRequested, this,
            &FeedbackController::busyDialogCloseRequested);
    connect(key, &NavigatorKey::confirmRequested, this, &FeedbackController::confirmRequested);
    // Directly connected receivers run in connection order, so QML hears of the dialog before the
    // progressChanged connected further down makes it read the progress values again.
    connect(key, &NavigatorKey::progressDialogRequested, this,
            &FeedbackController::progressDialogRequested);
    connect(key, &NavigatorKey::progressDialogCloseRequested, this,
            &FeedbackController::progressDialogCloseRequested);
    connect(progressNotifier(), &ProgressNotifier::valueChanged, this,
            &FeedbackController::progressChanged);
    // The cancel action comes and goes with the dialog.
    connect(key, &NavigatorKey::progressDialogRequested, this,
            &FeedbackController::progressChanged);
    connect(key, &NavigatorKey::progressDialogCloseRequested, this,
            &FeedbackController::progressChanged);
}

FeedbackController *FeedbackController::create(QQmlEngine *engine, QJSEngine *js)
{
    // One per engine, on the navigator of the engine's session; the engine owns it.
    App *app = App::create(engine, js);
    auto *controller = new FeedbackController(app->navigator());
    // The progress dialogs' waiting texts follow the language.
    connect(app, &App::localeChanged, controller, &FeedbackController::progressChanged);
    return controller;
}

bool FeedbackController::progressIndeterminate() const
{
    return ProgressView::isIndeterminate(progressNotifier()->value());
}

double FeedbackController::progressFraction() const
{
    return ProgressView::fraction(progressNotifier()->value());
}

QString FeedbackController::progressText() const
{
    return ProgressView::text(progressNotifier()->value(), ProgressView::Style::Toast);
}

QString FeedbackController::loadingText() const
{
    return ProgressView::text(progressNotifier()->value(), ProgressView::Style::Loading);
}

bool FeedbackController::cancelEnabled() const
{
    // The answer depends on the progress value and on whether a cancel action is registered. The
    // notifier reports just the first, so the dialog signals must also trigger progressChanged.
    return ProgressView::cancelEnabled(progressNotifier()->value(), ToastUi::hasProgressCancel());
}

int FeedbackController::toastLifetime(const QString &kind) const
{
    return ToastUi::lifetimeMs(kind);
}

void FeedbackController::resolveConfirm(int id, int choice)
{
    // The number comes from QML, so it is limited to 0 to 2 before the cast: -1 becomes 0 and 5
    // becomes 2.
    ToastUi::resolveConfirm(id, static_cast<ToastUi::ConfirmChoice>(std::clamp(choice, 0, 2)));
}

void FeedbackController::pressProgressCancel()
{
    ToastUi::pressProgressCancel();
}

void FeedbackController::loadingCancelled()
{
    // Emitted on the navigator, not on this object, so its other listeners hear it too. The
    // constructor's connections bring it back as progressDialogCloseRequested and progressChanged.
    // Unlike pressProgressCancel(), this does not go through ToastUi.
    Q_EMIT m_key->progressDialogCloseRequested();
}
