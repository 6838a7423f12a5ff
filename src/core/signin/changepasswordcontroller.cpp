/*
 * Checks a new password locally and then has the account service change it. The popup fills the
 * fields through the setters or reset, and save runs the checks in order, stopping at the first
 * that fails with one alert. The service's answer ends in either finished or an alert. One changed
 * signal serves all the properties, so each change makes bindings read them all again.
 */
#include "changepasswordcontroller.h"

#include "session/session.h"

#include "api/servicelogin.h"

#include <QPointer>

ChangePasswordController::ChangePasswordController(QObject *parent)
    : SessionController(parent)
{
}

ChangePasswordController::ChangePasswordController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

ServiceLogin *ChangePasswordController::account() const
{
    return session() ? session()->account() : nullptr;
}

void ChangePasswordController::set(QString &field, const QString &value)
{
    // An equal value emits nothing, which keeps a two-way binding from looping.
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

QString ChangePasswordController::mismatch()
{
    //: Lao original; faithful translation
    return QStringLiteral("❌ ") + tr("New passwords do not match");
}

QString ChangePasswordController::wrongOld()
{
    //: Lao original; faithful translation
    return QStringLiteral("❌ ") + tr("The old password is incorrect");
}

QString ChangePasswordController::alertIcon(const QString &message)
{
    return message.contains(QStringLiteral("❌")) ? QStringLiteral("error")
                                                 : QStringLiteral("success");
}

void ChangePasswordController::reset(const QString &mode, const QString &username,
                                     const QString &password)
{
    m_mode = mode;
    m_username = username;
    // Only mode "login" brings the old password along; in another mode the argument is dropped and
    // the user has to type it.
    m_old = mode == QLatin1String("login") ? password : QString();
    m_new.clear();
    m_confirm.clear();
    Q_EMIT changed();
}

QCoro::Task<> ChangePasswordController::saveTask()
{
    // Turns null if the popup's controller is destroyed while the answer is awaited; members may
    // be touched after the wait only when it is still set.
    QPointer<ChangePasswordController> self(this);
    // Compared untrimmed: "secret" and "secret " do not match.
    if (m_new != m_confirm) {
        Q_EMIT alert(mismatch());
        co_return;
    }
    // A blank password, or the mailed code kept as it was, would leave the account on a
    // password the user never chose.
    if (m_new.trimmed().isEmpty()) {
        //: English original; faithful translation
        Q_EMIT alert(QStringLiteral("❌ ") + tr("Enter a new password"));
        co_return;
    }
    if (m_new == m_old) {
        //: English original; faithful translation
        Q_EMIT alert(QStringLiteral("❌ ") + tr("The new password must differ from the old one"));
        co_return;
    }
    ServiceLogin *service = account();
    // With no service yet, or a save already under way, the call ends without an alert.
    if (!service || m_running)
        co_return;
    // Set before the wait, so a second save during it stops at the test above.
    m_running = true;
    Q_EMIT changed();
    // The values are copies, so typing during the wait does not alter what is sent.
    Json values = Json::object();
    values["username"] = m_username.toStdString();
    values["password"] = m_old.toStdString();
    values["newpassword"] = m_new.toStdString();
    const Json answer = co_await service->changepassword(values);
    if (!self)
        co_return;
    m_running = false;
    Q_EMIT changed();
    // Each test guards the next: the field is read as a text only once it is known to exist and to
    // be one. An answer of another shape counts as a refusal.
    const bool done = answer.is_object() && answer.contains("status")
        && answer["status"].is_string() && answer["status"].get<std::string>() == "success";
    if (done)
        Q_EMIT finished(QStringLiteral("success"));
    else
        Q_EMIT alert(wrongOld());
}
