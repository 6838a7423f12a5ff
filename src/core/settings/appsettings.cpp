/*
 * Builds the settings in layers: the values in force, then the INI file, then the environment,
 * each winning over the one before. load() only returns the result; nothing changes for the rest
 * of the program until setCurrent() stores it in the single static object that current() hands out
 * by reference.
 */
#include "appsettings.h"

#include "utils/serveraddress.h"

#include <QDebug>
#include <QSettings>
#include <QStandardPaths>

namespace {

AppSettings &stored()
{
    // Made on first use, with the address taken from ServerAddress so that the two agree even
    // before setCurrent() is called.
    static AppSettings settings = [] {
        AppSettings s;
        s.baseUrl = ServerAddress::baseUrl();
        return s;
    }();
    return settings;
}

void overrideFromEnv(QString &value, const char *name)
{
    // A variable that is set but empty still counts: an empty RUKVAD_HELP_URL clears the address
    // read from the file.
    if (qEnvironmentVariableIsSet(name))
        value = qEnvironmentVariable(name);
}

} // namespace

QString AppSettings::defaultPath()
{
    if (qEnvironmentVariableIsSet("RUKVAD_SETTINGS"))
        return qEnvironmentVariable("RUKVAD_SETTINGS");
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/rukvad.ini");
}

AppSettings AppSettings::load(const QString &path)
{
    // Missing keys fall back to these values, which are the defaults only until setCurrent() has
    // stored others.
    AppSettings s = stored();
    QSettings ini(path, QSettings::IniFormat);
    s.baseUrl = ini.value(QStringLiteral("server/baseUrl"), s.baseUrl).toString();
    s.apiKey = ini.value(QStringLiteral("server/apiKey"), s.apiKey).toString();
    s.geoBaseUrl = ini.value(QStringLiteral("geo/baseUrl"), s.geoBaseUrl).toString();
    s.helpUrl = ini.value(QStringLiteral("help/url"), s.helpUrl).toString();
    s.removalUrl = ini.value(QStringLiteral("account/removalUrl"), s.removalUrl).toString();
    s.removalCode = ini.value(QStringLiteral("account/removalCode"), s.removalCode).toString();
    s.presetPrinters = ini.value(QStringLiteral("printers/preset"), s.presetPrinters).toString();
    overrideFromEnv(s.baseUrl, "RUKVAD_BASE_URL");
    overrideFromEnv(s.apiKey, "RUKVAD_API_KEY");
    overrideFromEnv(s.geoBaseUrl, "RUKVAD_GEO_URL");
    overrideFromEnv(s.helpUrl, "RUKVAD_HELP_URL");
    overrideFromEnv(s.removalUrl, "RUKVAD_REMOVAL_URL");
    overrideFromEnv(s.removalCode, "RUKVAD_REMOVAL_CODE");
    overrideFromEnv(s.presetPrinters, "RUKVAD_PRINTERS");
    QString limit = ini.value(QStringLiteral("server/timeLimit")).toString();
    overrideFromEnv(limit, "RUKVAD_TIME_LIMIT");
    // " 45 " gives 45 seconds; "0.5" and "ten" are logged and leave the limit as it was; a blank
    // value leaves it without a log line.
    if (!limit.trimmed().isEmpty()) {
        bool ok = false;
        const double seconds = limit.trimmed().toDouble(&ok);
        if (ok && seconds >= 1)
            s.timeLimitSeconds = seconds;
        else
            qDebug().noquote() << QStringLiteral("[Settings] server/timeLimit is not a number "
                                                 "of seconds of 1 or more; using the default");
    }
    s.secretsStore = ini.value(QStringLiteral("secrets/store"), s.secretsStore).toString();
    overrideFromEnv(s.secretsStore, "RUKVAD_SECRETS_STORE");
    // Normalised before the comparison, so " File " is accepted as "file".
    s.secretsStore = s.secretsStore.trimmed().toLower();
    if (s.secretsStore != QLatin1String("keyring") && s.secretsStore != QLatin1String("file")) {
        qDebug().noquote() << QStringLiteral("[Settings] secrets/store is neither keyring nor "
                                             "file; using keyring");
        s.secretsStore = QStringLiteral("keyring");
    }
    return s;
}

const AppSettings &AppSettings::current()
{
    return stored();
}

void AppSettings::setCurrent(const AppSettings &settings)
{
    stored() = settings;
    ServerAddress::setBaseUrl(settings.baseUrl);
    // Read back, so current() reports the address in the form ServerAddress holds it.
    stored().baseUrl = ServerAddress::baseUrl();
}
