#pragma once

#include "utils/json.h"

#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

class SecureStore;
class ServiceLogin;

// The sign-in screen: its form, the remembered e-mail, sign-in with its outcomes and the
// password reset by e-mail. The screen binds its fields here and reacts to signedIn() and
// changePasswordRequested().
class LoginController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool resetOverlay READ resetOverlay NOTIFY resetOverlayChanged)
    Q_PROPERTY(bool passwordHidden READ passwordHidden NOTIFY passwordHiddenChanged)
    Q_PROPERTY(
        bool rememberEmail READ rememberEmail WRITE setRememberEmail NOTIFY rememberEmailChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY passwordErrorChanged)
    Q_PROPERTY(QString titleText READ titleText NOTIFY languageChanged)
    Q_PROPERTY(QString emailLabel READ emailLabel NOTIFY languageChanged)
    Q_PROPERTY(QString passwordLabel READ passwordLabel NOTIFY languageChanged)
    Q_PROPERTY(QString eyeTooltip READ eyeTooltip NOTIFY languageChanged)
    Q_PROPERTY(QString rememberText READ rememberText CONSTANT)
    Q_PROPERTY(QString forgotText READ forgotText NOTIFY languageChanged)
    Q_PROPERTY(QString signInText READ signInText NOTIFY languageChanged)
    Q_PROPERTY(QString signUpText READ signUpText NOTIFY languageChanged)
    Q_PROPERTY(QString footnoteText READ footnoteText NOTIFY languageChanged)
    Q_PROPERTY(QString processingText READ processingText NOTIFY languageChanged)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY languageChanged)

public:
    explicit LoginController(QObject *parent = nullptr);
    explicit LoginController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QString email() const { return m_email; }
    void setEmail(const QString &email);
    [[nodiscard]] QString password() const { return m_password; }
    void setPassword(const QString &password);
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool resetOverlay() const { return m_resetOverlay; }
    [[nodiscard]] bool passwordHidden() const { return m_passwordHidden; }
    [[nodiscard]] bool rememberEmail() const { return m_rememberEmail; }
    void setRememberEmail(bool on);
    [[nodiscard]] bool canSubmit() const;
    [[nodiscard]] QString passwordError() const { return m_passwordError; }

    [[nodiscard]] QString titleText() const;
    [[nodiscard]] QString emailLabel() const;
    [[nodiscard]] QString passwordLabel() const;
    [[nodiscard]] QString eyeTooltip() const;
    // Always Lao, whatever the language: not a catalogue text.
    [[nodiscard]] QString rememberText() const { return QStringLiteral("ຈົດຈຳອີເມວ"); }
    [[nodiscard]] QString forgotText() const;
    [[nodiscard]] QString signInText() const;
    [[nodiscard]] QString signUpText() const;
    [[nodiscard]] QString footnoteText() const;
    [[nodiscard]] QString processingText() const;
    [[nodiscard]] QString cancelText() const;

    // The password rule's message for a value, or "" when it passes.
    [[nodiscard]] QString validatePassword(const QString &password) const;

    Q_INVOKABLE void togglePasswordHidden();
    Q_INVOKABLE void toggleRememberEmail() { setRememberEmail(!m_rememberEmail); }
    // "Cancel" of the reset overlay: hides it; the reset requests go on.
    Q_INVOKABLE void cancelResetOverlay() { setResetOverlay(false); }
    // Fills the e-mail remembered at the last sign-in.
    Q_INVOKABLE void loadRemembered() { loadRememberedTask(); }
    Q_INVOKABLE void submit() { submitTask(); }
    Q_INVOKABLE void forgotPassword() { forgotPasswordTask(); }
    // The forced change-password popup has closed: "success" or "" (tapped outside).
    Q_INVOKABLE void changePasswordFinished(const QString &result);

    QCoro::Task<> loadRememberedTask();
    QCoro::Task<> submitTask();
    QCoro::Task<> forgotPasswordTask();

    // How long a sign-in may take before the time-out message.
    void setLoginBoundMs(int ms) { m_loginBoundMs = ms; }
    void setSubmitDelayMs(int ms) { m_submitDelayMs = ms; }

Q_SIGNALS:
    // The session's language changed: every text above reads anew (so does the eye's tooltip
    // when the password is shown or hidden).
    void languageChanged();
    void emailChanged();
    void passwordChanged();
    void loadingChanged();
    void resetOverlayChanged();
    void passwordHiddenChanged();
    void rememberEmailChanged();
    void canSubmitChanged();
    void passwordErrorChanged();
    // Replace the sign-in screen by the main screen.
    void signedIn();
    // A first sign-in with a mailed code: the password must change before going on.
    void changePasswordRequested(const QString &username, const QString &password);

protected:
    void sessionBound() override;

private:
    // The session's account service and secure store; null while the store is still opening.
    [[nodiscard]] ServiceLogin *account() const;
    [[nodiscard]] SecureStore *store() const;
    void enterMainScreen();

    void setLoading(bool on);
    void setResetOverlay(bool on);
    void setPasswordError(const QString &text);
    void handleAnswer(const Json &answer);

    QString m_email;
    QString m_password;
    QString m_passwordError;
    bool m_loading = false;
    bool m_resetOverlay = false;
    bool m_passwordHidden = true;
    bool m_rememberEmail = false;
    int m_loginBoundMs = 10000;
    int m_submitDelayMs = 500;
};
