#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class NavigatorKey;
class QQmlEngine;
class QJSEngine;

// What the shell's overlay draws: the requests of the session's navigator and the progress
// dialog's texts and enabled state. The rules themselves live in the core's feedback classes.
class FeedbackController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool progressIndeterminate READ progressIndeterminate NOTIFY progressChanged)
    Q_PROPERTY(double progressFraction READ progressFraction NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(QString loadingText READ loadingText NOTIFY progressChanged)
    Q_PROPERTY(bool cancelEnabled READ cancelEnabled NOTIFY progressChanged)

public:
    static FeedbackController *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] bool progressIndeterminate() const;
    [[nodiscard]] double progressFraction() const;
    [[nodiscard]] QString progressText() const;
    [[nodiscard]] QString loadingText() const;
    [[nodiscard]] bool cancelEnabled() const;

    Q_INVOKABLE int toastLifetime(const QString &kind) const;
    // choice: 0 tapped outside, 1 "ຍົກເລີກ", 2 "ຢືນຢັນ"
    Q_INVOKABLE void resolveConfirm(int id, int choice);
    Q_INVOKABLE void pressProgressCancel();
    // "Cancel..." of the loading dialog: a polite pop that forgets the request.
    Q_INVOKABLE void loadingCancelled();

Q_SIGNALS:
    void toastRequested(const QString &kind, const QString &message, const QString &icon);
    void glassPopupRequested(const QString &message, const QString &icon);
    void resultSnackRequested(bool success, const QString &message);
    void busyDialogRequested(const QString &kind, const QString &title, const QString &subtitle);
    void busyDialogCloseRequested(const QString &kind);
    void confirmRequested(int id, const QString &title, const QString &message);
    void progressDialogRequested(const QString &kind);
    void progressDialogCloseRequested();
    void progressChanged();

private:
    explicit FeedbackController(NavigatorKey *key, QObject *parent = nullptr);

    NavigatorKey *m_key;
};
