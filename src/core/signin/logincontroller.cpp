/*
 * Runs the sign-in screen: its fields, the remembered e-mail, the sign-in itself and the request
 * for a new password. A sign-in goes from validation through an optional wait for the account
 * service to a time-bound login; on success the remembered e-mail and then the session are stored
 * before the main screen opens or a password change is asked for. The loading flag guards against
 * a second submit and feeds canSubmit. After a wait, the coroutines check a QPointer to this
 * controller before they touch its members.
 */
#include "logincontroller.h"

#include "api/servicelogin.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "signin/timebound.h"
#include "storage/securestore.h"
#include "storage/storekeys.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDebug>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Gives an empty text for a missing key, another type or an answer that is no object, so callers
// can compare the result without checking the shape first.
QString text(const Json &answer, const char *key)
{
    if (!answer.is_object() || !answer.contains(key) || !answer[key].is_string())
        return {};
    return QString::fromStdString(answer[key].get<std::string>());
}

// The sign-in client answers {"status": "error", "error": "Login failed: <status>"} when the
// server answered, and "Login failed: <reason>" when no answer came at all.
bool isConnectionFailure(const Json &answer)
{
    if (text(answer, "status") != QLatin1String("error"))
        return false;
    // Anchored at both ends: "Login failed: 503" is a server's answer, while "Login failed: Host
    // not found" has no bare number after the colon and counts as a connection failure.
    static const QRegularExpression withStatus(QStringLiteral("^Login failed: \\d+$"));
    const QString error = text(answer, "error");
    return error.startsWith(QLatin1String("Login failed: ")) && !withStatus.match(error).hasMatch();
}

QString wrongAccountText()
{
    //: Lao original; faithful translation
    return LoginController::tr("E-mail account name is incorrect!");
}

QCoro::Task<> pause(int ms)
{
    // Zero or less goes on at once, without a turn of the event loop.
    if (ms <= 0)
        co_return;
    // The timer lives in the coroutine's frame and so lasts through the wait.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

} // namespace

LoginController::LoginController(QObject *parent)
    : SessionController(parent)
{
}

LoginController::LoginController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

ServiceLogin *LoginController::account() const
{
    return session() ? session()->account() : nullptr;
}

SecureStore *LoginController::store() const
{
    return session() ? session()->secureStore() : nullptr;
}

void LoginController::sessionBound()
{
    // With this as the context object, the connection ends when the controller is destroyed.
    connect(session(), &Session::localeChanged, this, [this] {
        Q_EMIT languageChanged();
        // A shown message follows the language.
        if (!m_passwordError.isEmpty())
            setPasswordError(validatePassword(m_password));
    });
}

void LoginController::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    // Taken before the change, so canSubmitChanged is emitted only when the result flips: the
    // first letter of an e-mail may flip it, the second does not.
    const bool could = canSubmit();
    m_email = email;
    Q_EMIT emailChanged();
    if (could != canSubmit())
        Q_EMIT canSubmitChanged();
}

void LoginController::setPassword(const QString &password)
{
    if (password == m_password)
        return;
    const bool could = canSubmit();
    m_password = password;
    Q_EMIT passwordChanged();
    if (could != canSubmit())
        Q_EMIT canSubmitChanged();
}

void LoginController::setRememberEmail(bool on)
{
    if (on == m_rememberEmail)
        return;
    m_rememberEmail = on;
    Q_EMIT rememberEmailChanged();
}

bool LoginController::canSubmit() const
{
    // The e-mail is trimmed and the password is not: an e-mail of blanks counts as empty, but
    // blanks in a password are part of it.
    return !m_email.trimmed().isEmpty() && !m_password.isEmpty() && !m_loading;
}

void LoginController::setLoading(bool on)
{
    if (on == m_loading)
        return;
    // Loading is part of canSubmit, so a change here can flip it just as the text fields can.
    const bool could = canSubmit();
    m_loading = on;
    Q_EMIT loadingChanged();
    if (could != canSubmit())
        Q_EMIT canSubmitChanged();
}

void LoginController::setResetOverlay(bool on)
{
    if (on == m_resetOverlay)
        return;
    m_resetOverlay = on;
    Q_EMIT resetOverlayChanged();
}

void LoginController::setPasswordError(const QString &message)
{
    if (message == m_passwordError)
        return;
    m_passwordError = message;
    Q_EMIT passwordErrorChanged();
}

void LoginController::togglePasswordHidden()
{
    m_passwordHidden = !m_passwordHidden;
    Q_EMIT passwordHiddenChanged();
    Q_EMIT languageChanged(); // the eye's tooltip
}

QString LoginController::validatePassword(const QString &password) const
{
    // The empty case comes first, as it would also fail the length test: "" asks for a password,
    // "abcde" is too short and "abcdef" passes with an empty text.
    if (password.isEmpty())
        return tr("Please enter your password");
    if (password.size() < 6)
        return tr("At least 6 characters");
    return {};
}

QString LoginController::titleText() const
{
    return tr("Welcome back");
}

QString LoginController::emailLabel() const
{
    //: English original; faithful translation
    return tr("Email");
}

QString LoginController::passwordLabel() const
{
    //: English original; faithful translation
    return tr("Password");
}

QString LoginController::eyeTooltip() const
{
    if (m_passwordHidden) {
        //: English original; faithful translation
        return tr("Show password");
    }
    //: English original; faithful translation
    return tr("Hide password");
}

QString LoginController::forgotText() const
{
    return tr("Forgot password?");
}

QString LoginController::signInText() const
{
    return tr("Sign in");
}

QString LoginController::signUpText() const
{
    return tr("Sign up");
}

QString LoginController::footnoteText() const
{
    return tr("By continuing, you agree to our Terms and Privacy Policy.");
}

QString LoginController::processingText() const
{
    return tr("Processing...");
}

QString LoginController::cancelText() const
{
    return tr("Cancel");
}

QCoro::Task<> LoginController::loadRememberedTask()
{
    QPointer<LoginController> self(this);
    SecureStore *secure = store();
    // With no session or no store yet, the fields keep their present values.
    if (!secure)
        co_return;
    try {
        const std::optional<QString> enabled
            = co_await secure->read(StoreKeys::rememberEmailEnabled);
        // Only the exact text "true" turns remembering on; a missing entry reads as empty and
        // stops here.
        if (!self || enabled.value_or(QString()) != QLatin1String("true"))
            co_return;
        // Set before the second read, so the switch shows as on even when no e-mail is stored or
        // that read fails.
        setRememberEmail(true);
        const std::optional<QString> email = co_await secure->read(StoreKeys::rememberEmail);
        if (self && email && !email->isEmpty())
            setEmail(*email);
    } catch (const std::exception &e) {
        // An unreadable store only costs the prefill; the user can still type the e-mail.
        qDebug().noquote() << QStringLiteral("[Login] remembered e-mail unreadable: ")
                + QString::fromUtf8(e.what());
    }
}

QCoro::Task<> LoginController::submitTask()
{
    QPointer<LoginController> self(this);
    const QString problem = validatePassword(m_password);
    // Set even when the text is empty, which clears the message of an earlier attempt.
    setPasswordError(problem);
    // Only the password has a message of its own; a blank e-mail or a sign-in under way ends the
    // call without one.
    if (!problem.isEmpty() || m_email.trimmed().isEmpty() || m_loading)
        co_return;
    ServiceLogin *service = account();
    if (!service && session()) {
        // The secure store is still opening (a keyring slow to answer): the button shows
        // that the sign-in waits for it.
        setLoading(true);
        QPointer<Session> owner(session());
        // Goes on at the signal or after 15 seconds. The outcome is not looked at, because the
        // second call of account() below tells whether the service is there.
        co_await qCoro(owner.data(), &Session::readyChanged, std::chrono::seconds(15));
        if (!self)
            co_return;
        // Lowered before the service is tested, so the button is usable again if there is still
        // none.
        setLoading(false);
        service = account();
    }
    if (!service)
        co_return;
    // Raised before the pause, so a second submit during it stops at the loading test above.
    setLoading(true);
    co_await pause(m_submitDelayMs);
    if (!self)
        co_return;

    // A space the keyboard added is not part of the user name.
    const QString username = m_email.trimmed();
    // Copied now because the field can change during the waits and is emptied after success, while
    // the password popup still needs the value that signed in.
    const QString secret = m_password;
    try {
        // An empty optional means that the bound ran out before the service answered.
        std::optional<Json> answer
            = co_await withTimeout(service->login(secret, username), m_loginBoundMs);
        if (!self)
            co_return;
        if (!answer) {
            setLoading(false);
            showTopCustomToast(tr("Request timed out. Check your internet."),
                               QStringLiteral("wifiOff"));
            co_return;
        }
        // Tested before the status, since such an answer also has the status "error" and would
        // otherwise show the general failure message.
        if (isConnectionFailure(*answer)) {
            setLoading(false);
            showTopCustomToast(tr("No internet connection"), QStringLiteral("wifiOff"));
            co_return;
        }
        const QString status = text(*answer, "status");
        if (status == QLatin1String("success")) {
            SecureStore *secure = store();
            // With remembering off this is empty, so the write below replaces an e-mail kept from
            // an earlier sign-in instead of leaving it in the store.
            const QString remembered = m_rememberEmail ? username : QString();
            if (secure) {
                co_await secure->write(StoreKeys::rememberEmailEnabled,
                                       m_rememberEmail ? QStringLiteral("true")
                                                       : QStringLiteral("false"));
                co_await secure->write(StoreKeys::rememberEmail, remembered);
            }
            const QString kept = co_await service->setlogin(*answer);
            if (!self)
                co_return;
            if (kept != ServiceLogin::loginStored()) {
                // Without the session (or the owed password change) on disk the sign-in
                // would not survive a restart the way it must: it does not complete.
                setLoading(false);
                //: English original; faithful translation
                showTopCustomToast(tr("The sign-in could not be saved on this device. Try again."),
                                   QStringLiteral("error"));
                co_return;
            }
            // Busy until the session is stored too: a slow secure store is part of the wait.
            setLoading(false);
            // Emptied only once everything is stored; after a failure the user can try again
            // without retyping.
            setEmail(QString());
            setPassword(QString());
            // An owed password change holds the main screen back: it opens from
            // changePasswordFinished once the popup reports success. The password just used goes
            // along as the old one.
            if (!ServiceLogin::passwordChangeOwed(*answer))
                enterMainScreen();
            else
                Q_EMIT changePasswordRequested(username, secret);
            co_return;
        }
        setLoading(false);
        // The server puts the reason itself into the status field, so this text is compared
        // exactly and any other one shows the general message.
        if (status == QLatin1String("Invalid username or password"))
            showTopCustomToast(tr("Username or password is incorrect!"),
                               QStringLiteral("password"));
        else
            showTopCustomToast(tr("Login failed"), QStringLiteral("error"));
    } catch (const std::exception &e) {
        // Checked here as well, because an exception can arrive after a wait in which the
        // controller was destroyed.
        if (!self)
            co_return;
        setLoading(false);
        //: Lao original; faithful translation. %1: the error's own text
        showTopCustomToast(tr("An error occurred: %1").arg(QString::fromUtf8(e.what())),
                           QStringLiteral("error"));
    }
}

void LoginController::changePasswordFinished(const QString &result)
{
    // Any other result leaves the user on the sign-in screen.
    if (result == QLatin1String("success"))
        enterMainScreen();
}

void LoginController::enterMainScreen()
{
    // The main screen replaces the sign-in screen; back cannot return to it.
    if (session())
        session()->navigator().replaceAll(QStringLiteral("home"));
    // Emitted with or without a session, after the navigation when there is one.
    Q_EMIT signedIn();
}

// Mails a code and then makes it the account's password, in three service calls: the name is
// looked up, the mail is sent and the password is reset. The overlay covers the first two and is
// lowered before the third. The e-mail and the code are kept in locals, so the calls do not depend
// on what the fields hold by then.
QCoro::Task<> LoginController::forgotPasswordTask()
{
    QPointer<LoginController> self(this);
    const QString email = m_email.trimmed();
    if (email.isEmpty()) {
        ToastUi::showGlassPopup(wrongAccountText(), QStringLiteral("password"));
        co_return;
    }
    ServiceLogin *service = account();
    if (!service)
        co_return;
    // Raised only after the e-mail and the service are known to be there, so the early exits above
    // have nothing to lower.
    setResetOverlay(true);
    Json exists;
    try {
        exists = co_await service->checkusername(email);
    } catch (const std::exception &) {
        // The overlay stays until "Cancel": the user sees nothing happened.
        co_return;
    }
    const QString code = ServiceLogin::generateRandomNumberCode();
    // An unknown name, or an answer without a status, closes the overlay without a message.
    if (text(exists, "status") != QLatin1String("exists")) {
        if (self)
            setResetOverlay(false);
        co_return;
    }
    const Json sent = co_await service->sendResetCodeEmail(email, code);
    const bool success = isSuccess(sent);
    const QString data = text(sent, "data");
    // Both must hold: the call itself succeeded and its data reports the mail as sent. The reset
    // comes after this test, so a mail that was not sent leaves the old password in force.
    if (success && data == QLatin1String("success")) {
        if (self)
            setResetOverlay(false);
        Json values = Json::object();
        values["username"] = email.toStdString();
        values["password"] = code.toStdString();
        co_await service->resetpassword(values);
        co_return;
    }
    // The allowance is used up whatever "success" says: the message must name the limit.
    if (data == QLatin1String("numberiscomplete"))
        //: Lao original; faithful translation. %1: the e-mail address, which may ask for a new
        //: password once in two days
        ToastUi::showGlassPopup(tr("E-mail %1 is over its limit of once in 2 days!").arg(email),
                                QStringLiteral("error"));
    else
        ToastUi::showGlassPopup(wrongAccountText(), QStringLiteral("error"));
    // Both messages above end here, so the screen is usable again once one of them shows.
    if (self)
        setResetOverlay(false);
}
