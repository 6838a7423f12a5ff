#include "sessiongate.h"

#include "api/servicelogin.h"

#include <QDebug>

SessionGate::SessionGate(Steps steps)
    : m_steps(std::move(steps))
{
}

bool SessionGate::continuesAfter(const QString &checkResult, Utility::Platform platform)
{
    if (checkResult == Utility::noUpdateNeeded)
        return true;
    return platform == Utility::Platform::Desktop && checkResult == Utility::skippedOnDesktop;
}

QCoro::Task<std::optional<UserModels>> SessionGate::run(QPointer<QObject> context)
{
    if (m_steps.language)
        co_await m_steps.language();
    if (!context)
        co_return std::nullopt;

    Json policy = Json::object();
    if (m_steps.loadAppConfig)
        policy = co_await m_steps.loadAppConfig();
    try {
        m_lastCheck = Utility::checkForUpdate(context.data(), policy, m_steps.platform);
    } catch (const std::exception &e) {
        // A failed policy fetch has no versions to read: the user signs in by hand.
        m_lastCheck = QString::fromUtf8(e.what());
        qDebug().noquote() << QStringLiteral("[Version] update check failed: ") + m_lastCheck;
        co_return std::nullopt;
    }
    if (!continuesAfter(m_lastCheck, m_steps.platform) || !m_steps.account || !context)
        co_return std::nullopt;

    try {
        // Named, not a temporary of the co_await expression (GCC 12 mishandles those).
        std::function<bool()> stillWanted = [context]() { return !context.isNull(); };
        const std::optional<UserModels> user
            = co_await m_steps.account->checkAuthStatus(std::move(stillWanted));
        if (!user)
            qDebug().noquote() << QStringLiteral("User is not logged in");
        // A cashier who signed in by hand meanwhile has left the sign-in screen: the late
        // answer changes nothing.
        if (!context)
            co_return std::nullopt;
        co_return user;
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Error checking auth status: ")
                + QString::fromUtf8(e.what());
        co_return std::nullopt;
    }
}
