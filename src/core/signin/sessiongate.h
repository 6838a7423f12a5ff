#pragma once

#include "models/usermodels.h"
#include "signin/versiongate.h"
#include "utils/json.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class ServiceLogin;

// What the sign-in screen does when it starts, in order: the language step, the version
// gate, then the stored session. A till restarts often; on the desktop, where the store
// update check is skipped, the stored session is still tried so the cashier does not sign
// in again after every restart.
class SessionGate
{
public:
    struct Steps
    {
        std::function<QCoro::Task<>()> language;
        std::function<QCoro::Task<Json>()> loadAppConfig;
        ServiceLogin *account = nullptr;
        Utility::Platform platform = Utility::currentPlatform();
    };

    explicit SessionGate(Steps steps);

    // True when the version check lets the gate go on to the stored session.
    static bool continuesAfter(const QString &checkResult, Utility::Platform platform);

    // The signed-in user of a valid stored session (already posted to LogicBloc), or none.
    // context: the sign-in screen; when it goes away the gate stops.
    QCoro::Task<std::optional<UserModels>> run(QPointer<QObject> context);

    // The version check's answer, or its error text; for the log and the tests.
    [[nodiscard]] QString lastCheck() const { return m_lastCheck; }

private:
    Steps m_steps;
    QString m_lastCheck;
};
