/*
 * Ranks the running version against the minimum and latest versions of a policy and reports the
 * result as one of Utility's answer strings. checkForUpdate() reads the policy texts, has
 * VersionGate::decide() compare them through _cmpSemver(), and only then looks at the context and
 * the platform, so a malformed policy throws on the desktop too. The version of the last check
 * that got past the context test stays in a function-local static.
 */
#include "versiongate.h"

#include <QCoreApplication>
#include <QStringList>

#include <stdexcept>

namespace {

QString &running()
{
    static QString version;
    return version;
}

QList<long long> parts(const QString &version)
{
    QList<long long> out;
    // An empty version splits into one empty part and throws instead of counting as 0;
    // "1.2.3-beta" throws as well. Parts beyond the third are parsed too, so a bad fourth one also
    // throws.
    for (const QString &part : version.split(QLatin1Char('.'))) {
        bool ok = false;
        const long long n = part.trimmed().toLongLong(&ok);
        if (!ok)
            throw std::invalid_argument("not a version number: " + version.toStdString());
        out.append(n);
    }
    return out;
}

QString versionText(const Json &object, const char *key)
{
    if (!object.is_object() || !object.contains(key) || !object[key].is_string())
        throw std::invalid_argument(std::string("version policy without ") + key);
    return QString::fromStdString(object[key].get<std::string>());
}

} // namespace

VersionGate::VersionGate(QString latest, QString minSupported)
    : latestVersion(std::move(latest))
    , minSupportedVersion(std::move(minSupported))
{
}

_UpdateDecision VersionGate::decide() const
{
    _UpdateDecision decision;
    decision.version = Utility::applicationVersion();
    // The minimum is tested first, so a version below both limits is Forced. With minimum 1.2.0
    // and latest 1.4.0, 1.1.9 gives Forced, 1.3.0 Optional and 1.4.0 None.
    if (Utility::_cmpSemver(decision.version, minSupportedVersion) < 0)
        decision.kind = _UpdateDecision::Kind::Forced;
    else if (Utility::_cmpSemver(decision.version, latestVersion) < 0)
        decision.kind = _UpdateDecision::Kind::Optional;
    return decision;
}

int Utility::_cmpSemver(const QString &a, const QString &b)
{
    const QList<long long> pa = parts(a);
    const QList<long long> pb = parts(b);
    for (int i = 0; i < 3; ++i) {
        // Compared as numbers, not text: 1.10.0 is newer than 1.9.9 because 10 > 9.
        const long long x = pa.value(i, 0);
        const long long y = pb.value(i, 0);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QString Utility::checkForUpdate(const QObject *context, const Json &policy, Platform platform)
{
    if (!policy.is_object() || !policy.contains("android"))
        throw std::invalid_argument("version policy without android");
    const Json &android = policy["android"];
    const VersionGate gate(versionText(android, "latest_version"),
                           versionText(android, "min_supported_version"));
    const _UpdateDecision decision = gate.decide();
    // Read for the store dialogs of the mobile builds; they must be texts when present.
    if (policy.contains("release_notes") && !policy["release_notes"].is_null()
        && !policy["release_notes"].is_string())
        throw std::invalid_argument("release_notes is not a text");
    // The result is dropped; the call matters for its throw when the text is absent.
    versionText(android, "store_url");
    if (policy.contains("ios"))
        versionText(policy["ios"], "store_url");
    if (!context)
        return contextDisposed;
    running() = decision.version;
    // Answered before the decision is consulted, so even a Forced result reads as skipped here.
    if (platform == Platform::Desktop)
        return skippedOnDesktop;
    // Forced and Optional share one answer; the difference does not reach the caller.
    return decision.kind == _UpdateDecision::Kind::None ? noUpdateNeeded : updateAvailable;
}

QString Utility::runningVersion()
{
    return running();
}

QString Utility::applicationVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral(RUKVAD_VERSION) : version;
}

Utility::Platform Utility::currentPlatform()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return Platform::Mobile;
#else
    return Platform::Desktop;
#endif
}
