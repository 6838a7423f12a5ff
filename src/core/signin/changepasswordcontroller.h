#pragma once

#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

class ServiceLogin;

// The change-password popup, in mode "login" (forced after signing in with a mailed code,
// the old password filled in) or "change" (offered from the account screen).
class ChangePasswordController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY changed)
    Q_PROPERTY(QString oldPassword READ oldPassword WRITE setOldPassword NOTIFY changed)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY changed)
    Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)

public:
    explicit ChangePasswordController(QObject *parent = nullptr);
    explicit ChangePasswordController(Session &session, QObject *parent = nullptr);

    // The alerts, in the active language; the "❌ " in front makes them errors.
    [[nodiscard]] static QString mismatch();
    [[nodiscard]] static QString wrongOld();

    [[nodiscard]] QString mode() const { return m_mode; }
    void setMode(const QString &v) { set(m_mode, v); }
    [[nodiscard]] QString username() const { return m_username; }
    void setUsername(const QString &v) { set(m_username, v); }
    [[nodiscard]] QString oldPassword() const { return m_old; }
    void setOldPassword(const QString &v) { set(m_old, v); }
    [[nodiscard]] QString newPassword() const { return m_new; }
    void setNewPassword(const QString &v) { set(m_new, v); }
    [[nodiscard]] QString confirmPassword() const { return m_confirm; }
    void setConfirmPassword(const QString &v) { set(m_confirm, v); }
    [[nodiscard]] bool running() const { return m_running; }

    // The alert's icon: red error when the message carries "❌", else the green check.
    Q_INVOKABLE static QString alertIcon(const QString &message);
    // Empties every field (a popup opened again starts clean).
    Q_INVOKABLE void reset(const QString &mode, const QString &username, const QString &password);

    Q_INVOKABLE void save() { saveTask(); }
    QCoro::Task<> saveTask();

Q_SIGNALS:
    void changed();
    void alert(const QString &message);
    // "success": the password changed; the popup closes with it.
    void finished(const QString &result);

private:
    // The session's account service; null while the secure store is still opening.
    [[nodiscard]] ServiceLogin *account() const;

private:
    void set(QString &field, const QString &value);

    QString m_mode = QStringLiteral("change");
    QString m_username;
    QString m_old;
    QString m_new;
    QString m_confirm;
    bool m_running = false;
};
