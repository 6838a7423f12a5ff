#pragma once

#include "utils/json.h"

#include <QObject>
#include <QPointer>
#include <QString>

// What the running version needs against the server's version policy.
struct _UpdateDecision
{
    enum class Kind { None, Optional, Forced };
    Kind kind = Kind::None;
    QString version; // the running version
};

class VersionGate
{
public:
    VersionGate(QString latestVersion, QString minSupportedVersion);

    // Forced below the minimum, optional below the latest, else none. Throws
    // std::invalid_argument when a version has a part that is not a whole number.
    [[nodiscard]] _UpdateDecision decide() const;

    QString latestVersion;
    QString minSupportedVersion;
};

class Utility
{
public:
    enum class Platform { Desktop, Mobile };

    static inline const QString noUpdateNeeded = QStringLiteral("No update needed");
    static inline const QString skippedOnDesktop
        = QStringLiteral("Running on Windows, skipping update check");
    static inline const QString contextDisposed = QStringLiteral("Context disposed");
    // A store update is due; the store dialogs are not part of the desktop build.
    static inline const QString updateAvailable = QStringLiteral("Update available");

    // Negative when a is older than b, 0 when equal, positive when newer; only the first
    // three dot-separated parts count, missing parts are 0. Throws std::invalid_argument on
    // a part that is not a whole number.
    static int _cmpSemver(const QString &a, const QString &b);

    // Reads the policy's "android" versions, decides and records the running version.
    // Throws std::invalid_argument when the policy lacks the version texts (a failed fetch).
    // context: the screen that asked; null when it has gone.
    static QString checkForUpdate(const QObject *context, const Json &policy,
                                  Platform platform = currentPlatform());

    // The version the last check ran with; empty before the first one got that far.
    static QString runningVersion();
    // The version of this build (the app version info).
    static QString applicationVersion();
    static Platform currentPlatform();
};
