/*
 * Checks the registration form and creates the account in up to three server calls, each depending
 * on the one before: is the e-mail free, add the user, mail the code. Field edits pass through
 * set() and the busy flag through setRunning(); both compare canSubmit() before and after, so
 * canSubmitChanged fires only when the answer flips. Problem texts are worked out from the fields
 * at each read, so there is no stored validation result to keep in step. submitTask() needs a
 * bound session with an account service, otherwise it returns without a signal.
 */
#include "registercontroller.h"

#include "session/session.h"

#include "api/servicelogin.h"
#include "feedback/toastui.h"

#include <QDebug>
#include <QPointer>
#include <QRegularExpression>

namespace {

// A non-object answer, a missing key or a non-string value reads as an empty string, so the
// comparisons in submitTask() fail instead of throwing.
QString text(const Json &answer, const char *key)
{
    if (!answer.is_object() || !answer.contains(key) || !answer[key].is_string())
        return {};
    return QString::fromStdString(answer[key].get<std::string>());
}

} // namespace

RegisterController::RegisterController(QObject *parent)
    : SessionController(parent)
{
}

RegisterController::RegisterController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void RegisterController::sessionBound()
{
    connect(session(), &Session::localeChanged, this, &RegisterController::formChanged);
}

QString RegisterController::createdMessage()
{
    //: Lao original; faithful translation
    return tr("Account created. We have sent your sign-in password to your Mail.");
}

ServiceLogin *RegisterController::account() const
{
    return session() ? session()->account() : nullptr;
}

void RegisterController::set(QString &field, const QString &value)
{
    if (field == value)
        return;
    // Taken before the write because canSubmit() reads the fields live.
    const bool could = canSubmit();
    field = value;
    Q_EMIT formChanged();
    if (could != canSubmit())
        Q_EMIT canSubmitChanged();
}

void RegisterController::setRunning(bool on)
{
    if (on == m_running)
        return;
    const bool could = canSubmit();
    m_running = on;
    Q_EMIT runningChanged();
    if (could != canSubmit())
        Q_EMIT canSubmitChanged();
}

QString RegisterController::emailProblem() const
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    if (m_email.isEmpty())
        //: Lao original; faithful translation
        return tr("Enter your e-mail");
    if (!pattern.match(m_email.trimmed()).hasMatch())
        //: Lao original; faithful translation
        return tr("The e-mail is not valid");
    return {};
}

QString RegisterController::shopNameProblem() const
{
    if (!m_shopName.trimmed().isEmpty())
        return {};
    //: Lao original; faithful translation
    return tr("Enter your shop name");
}

bool RegisterController::canSubmit() const
{
    return emailProblem().isEmpty() && shopNameProblem().isEmpty() && !m_running;
}

QCoro::Task<> RegisterController::submitTask()
{
    // The controller may be destroyed while a call is pending, so self is tested after each
    // co_await before members are used.
    QPointer<RegisterController> self(this);
    ServiceLogin *service = account();
    if (!canSubmit() || !service)
        co_return;
    setRunning(true);
    // Copied before the first wait, so the check, the new account and the mail use one address
    // even if the field is edited meanwhile.
    const QString email = m_email.trimmed();
    try {
        const Json available = co_await service->registers(email);
        if (!self)
            co_return;
        const bool free = available.is_object() && available.contains("available")
            && available["available"].is_boolean() && available["available"].get<bool>();
        if (!free) {
            qDebug().noquote() << QStringLiteral("User already exists");
            Q_EMIT dropFocus();
        } else {
            // Generated once, because the account and the mail must carry the same code.
            const QString code = ServiceLogin::generateRandomNumberCode();
            const Json added = co_await service->registersuser(
                m_address.trimmed(), email, m_shopName.trimmed(), code, m_phone.trimmed(), email);
            if (self && text(added, "message") == QLatin1String("User added successfully")) {
                const Json mailed = co_await service->sendmail(email, code);
                if (self && text(mailed, "data") == QLatin1String("success"))
                    Q_EMIT accountCreated(createdMessage());
            }
        }
    } catch (const std::exception &e) {
        //: English original; faithful translation. %1: the error's own text
        ToastUi::showGlobalPopup(tr("Register failed: %1").arg(QString::fromUtf8(e.what())));
    }
    if (self)
        setRunning(false);
}
