#pragma once

#include <QObject>
#include <QString>

// The app's global navigator, for code that has no screen of its own (API clients, the
// socket session, the print worker). Core code asks for toasts, pop-ups, dialogs and route
// changes here; the app's shell shows them. Before the first screen is up nothing listens,
// and requests that need a screen are dropped with a log line.
class NavigatorKey : public QObject
{
    Q_OBJECT

public:
    static NavigatorKey *instance();

    // True once the app has a window able to show overlays and dialogs.
    [[nodiscard]] bool isMounted() const { return m_mounted; }
    void setMounted(bool mounted) { m_mounted = mounted; }

Q_SIGNALS:
    // kind: "custom" (bottom, warning icon, 1 s), "top" (top, error icon, 3 s),
    // "topCustom" (given icon, 3 s), "global" (bottom bar, 2 s)
    void toastRequested(const QString &kind, const QString &message, const QString &icon);
    // A modal glass pop-up with one close button; icon: "warning", "error", "success", "info".
    void glassPopupRequested(const QString &message, const QString &icon);
    // Replace the whole navigation stack with this route (logout, forced logout).
    void routeResetRequested(const QString &route);

    // The save outcome pill: green with a check when success, red with an error icon
    // otherwise; 2 s.
    void resultSnackRequested(bool success, const QString &message);
    // A busy dialog that only code closes; kind: "saving" (SaveUX) or "printing"
    // (PrintProgressUX).
    void busyDialogRequested(const QString &kind, const QString &title, const QString &subtitle);
    void busyDialogCloseRequested(const QString &kind);
    // A confirmation; the shell answers with ToastUi::resolveConfirm(id, …).
    void confirmRequested(int id, const QString &title, const QString &message);
    void confirmFinished(int id);
    // A progress dialog bound to progressNotifier; kind: "toast" (circular, "ຍົກເລີກ")
    // or "loading" (linear bar, "Cancel...").
    void progressDialogRequested(const QString &kind);
    void progressDialogCloseRequested();

private:
    using QObject::QObject;
    bool m_mounted = false;
};
