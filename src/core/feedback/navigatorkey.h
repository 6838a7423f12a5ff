#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class Approuter;

// The app's one navigator. Screens and controllers push, pop and reset through it; code that
// has no screen of its own (API clients, the socket session, the print worker) also asks here
// for toasts, pop-ups and dialogs. The window handles every request once. The session makes
// the instance; before the first screen is up nothing listens, and requests that need a
// screen are dropped with a log line.
class NavigatorKey : public QObject
{
    Q_OBJECT
    // The window reports how many screens it stacks and its size; controllers read them to
    // decide what to close after an operation.
    Q_PROPERTY(int depth READ depth WRITE setDepth NOTIFY depthChanged)
    Q_PROPERTY(QSizeF windowSize READ windowSize WRITE setWindowSize NOTIFY windowSizeChanged)

public:
    explicit NavigatorKey(const Approuter *router = nullptr, QObject *parent = nullptr);
    ~NavigatorKey() override;

    // The navigator of the session that runs; a fallback that reaches no window before one.
    static NavigatorKey *instance();
    // Makes this the navigator instance() returns (the session's own); null restores the
    // fallback.
    static void install(NavigatorKey *key);

    // True once the app has a window able to show overlays and dialogs.
    [[nodiscard]] bool isMounted() const { return m_mounted; }
    void setMounted(bool mounted) { m_mounted = mounted; }

    // Opens a route or page on top; false (and nothing happens) when it has no screen.
    Q_INVOKABLE bool push(const QString &route, const QVariantMap &properties = {});
    // Closes the screen on top; false when only one screen is left.
    Q_INVOKABLE bool pop();
    // Closes the screen on top only when it is this route's (a result that arrives late must
    // not close whatever the cashier opened since).
    Q_INVOKABLE bool popIf(const QString &route);
    // The route or page on top, as far as the navigator opened it.
    [[nodiscard]] QString currentRoute() const
    {
        return m_routes.isEmpty() ? QString() : m_routes.last();
    }
    // Replaces every screen by this route or page ("login" for the sign-in screen).
    Q_INVOKABLE bool replaceAll(const QString &route);
    // Whether a route or page has a screen.
    [[nodiscard]] Q_INVOKABLE bool hasScreen(const QString &route) const;
    // The screen of a route or page, or an empty URL.
    [[nodiscard]] Q_INVOKABLE QUrl screenUrl(const QString &route) const;

    [[nodiscard]] int depth() const { return m_depth; }
    void setDepth(int depth);
    [[nodiscard]] QSizeF windowSize() const { return m_windowSize; }
    void setWindowSize(QSizeF size);
    // The phone rule: a window whose shorter side is 600 or less.
    [[nodiscard]] bool isPhone() const;

Q_SIGNALS:
    void pushRequested(const QString &route, const QUrl &screen, const QVariantMap &properties);
    void popRequested();
    void replaceAllRequested(const QString &route, const QUrl &screen);
    void depthChanged();
    void windowSizeChanged();

    // kind: "custom" (bottom, warning icon, 1 s), "top" (top, error icon, 3 s),
    // "topCustom" (given icon, 3 s), "global" (bottom bar, 2 s), "success" (green, bottom,
    // 4 s)
    void toastRequested(const QString &kind, const QString &message, const QString &icon);
    // A modal glass pop-up with one close button; icon: "warning", "error", "success", "info".
    void glassPopupRequested(const QString &message, const QString &icon);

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
    const Approuter *m_router;
    bool m_mounted = false;
    int m_depth = 0;
    QSizeF m_windowSize;
    // The window's screens as routes, bottom first; it starts on the sign-in screen.
    QStringList m_routes{QStringLiteral("login")};
};
