#pragma once

#include <QString>

// The deployment's settings: one INI file (documented in the README) whose values the
// environment may override. Loaded once at start; every request, image address, socket
// session and lookup takes its value from here.
struct AppSettings
{
    QString baseUrl; // [server] baseUrl   / RUKVAD_BASE_URL, e.g. https://shop.example/apipos
    QString apiKey; // [server] apiKey    / RUKVAD_API_KEY (never logged or shown)
    QString geoBaseUrl; // [geo] baseUrl      / RUKVAD_GEO_URL, the IP-geolocation service
    QString helpUrl; // [help] url         / RUKVAD_HELP_URL
    QString removalUrl; // [account] removalUrl / RUKVAD_REMOVAL_URL
    // [account] removalCode / RUKVAD_REMOVAL_CODE: the six digits the server takes as the
    // password of an account-removal request. The shop's back-end expects 583927; a
    // deployment whose server wants another sets it.
    QString removalCode = defaultRemovalCode();
    // [printers] preset / RUKVAD_PRINTERS: network printers a till without any starts with,
    // "Name=host:port" separated by ";" (e.g. "Kitchen=10.0.0.20:9100;Bar=10.0.0.21:9100").
    QString presetPrinters;
    // [secrets] store / RUKVAD_SECRETS_STORE: "keyring" (the default: the desktop's keyring,
    // with the private file behind it) or "file" (the private file only; never a keyring
    // prompt). Any other value counts as "keyring".
    QString secretsStore = QStringLiteral("keyring");
    // [server] timeLimit / RUKVAD_TIME_LIMIT: seconds a request may take before it is given
    // up as an answer lost (sign-in, saves, the sale, table moves, every load). A till must
    // never wait for ever on a half-open connection. Values below 1 keep the default.
    double timeLimitSeconds = defaultTimeLimitSeconds();

    [[nodiscard]] static double defaultTimeLimitSeconds() { return 20; }
    [[nodiscard]] int timeLimitMs() const { return int(timeLimitSeconds * 1000); }

    [[nodiscard]] static QString defaultRemovalCode() { return QStringLiteral("583927"); }

    // The file named by RUKVAD_SETTINGS, else rukvad.ini in the app's config folder.
    static QString defaultPath();
    // Reads the file (missing keys keep the defaults), then the environment overrides.
    static AppSettings load(const QString &path = defaultPath());

    static const AppSettings &current();
    // Makes these the settings in force, and points the server address at baseUrl.
    static void setCurrent(const AppSettings &settings);
};
