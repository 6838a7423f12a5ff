#pragma once

#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

class ServiceLogin;

// The registration screen: the form, validated at every change, and the account creation
// with its mailed first password.
class RegisterController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY formChanged)
    Q_PROPERTY(QString shopName READ shopName WRITE setShopName NOTIFY formChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY formChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY formChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY formChanged)
    Q_PROPERTY(QString shopNameError READ shopNameError NOTIFY formChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)

public:
    explicit RegisterController(QObject *parent = nullptr);
    explicit RegisterController(Session &session, QObject *parent = nullptr);

    // The account-created dialog's message, in the active language.
    [[nodiscard]] static QString createdMessage();

    [[nodiscard]] QString email() const { return m_email; }
    void setEmail(const QString &v)
    {
        m_emailTouched = true;
        set(m_email, v);
    }
    [[nodiscard]] QString shopName() const { return m_shopName; }
    void setShopName(const QString &v)
    {
        m_shopNameTouched = true;
        set(m_shopName, v);
    }
    [[nodiscard]] QString address() const { return m_address; }
    void setAddress(const QString &v) { set(m_address, v); }
    [[nodiscard]] QString phone() const { return m_phone; }
    void setPhone(const QString &v) { set(m_phone, v); }

    // The messages under the fields, once the user has typed in them; they follow the
    // language (formChanged).
    [[nodiscard]] QString emailError() const { return m_emailTouched ? emailProblem() : QString(); }
    [[nodiscard]] QString shopNameError() const
    {
        return m_shopNameTouched ? shopNameProblem() : QString();
    }
    [[nodiscard]] QString emailProblem() const;
    [[nodiscard]] QString shopNameProblem() const;
    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] bool canSubmit() const;

    Q_INVOKABLE void submit() { submitTask(); }
    QCoro::Task<> submitTask();

Q_SIGNALS:
    void formChanged();
    void runningChanged();
    void canSubmitChanged();
    // The e-mail has an account already: drop the keyboard, nothing else.
    void dropFocus();
    // Opens the account-created dialog with this message.
    void accountCreated(const QString &message);

protected:
    void sessionBound() override;

private:
    // The session's account service; null while the secure store is still opening.
    [[nodiscard]] ServiceLogin *account() const;

private:
    void set(QString &field, const QString &value);
    void setRunning(bool on);

    QString m_email;
    QString m_shopName;
    QString m_address;
    QString m_phone;
    bool m_running = false;
    bool m_emailTouched = false;
    bool m_shopNameTouched = false;
};
