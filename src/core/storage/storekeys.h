#pragma once

#include <QString>

// Every key the terminal keeps in its two key-value stores, under the names existing
// installations already hold, so an upgrade finds its data.
namespace StoreKeys {

// Secure store
inline const QString printerConfigs = QStringLiteral("printer_configs_v1");
inline const QString printerDefaultId = QStringLiteral("printer_default_id_v1");
inline const QString printerLegacy
    = QStringLiteral("printer_config"); // single-printer form, read once
inline const QString token = QStringLiteral("token");
inline const QString users = QStringLiteral("users");
// "true" while a user signed in with a mailed code still has to choose a password.
inline const QString passwordChangeOwed = QStringLiteral("password_change_owed");
inline const QString rememberEmail = QStringLiteral("remember_email");
inline const QString rememberEmailEnabled = QStringLiteral("remember_email_enabled");
inline const QString languageCode = QStringLiteral("languagecode");
inline const QString paymentId = QStringLiteral("PaymentId");
inline const QString evqrMcid = QStringLiteral("evqr_mcid");
inline const QString bluetoothPrinterId = QStringLiteral("bluetoothprinid");

// Preferences store
inline const QString lastAutoIdTime = QStringLiteral("last_auto_id_time");
inline const QString lastAutoIdCount = QStringLiteral("last_auto_id_count");
inline const QString notifyMessages = QStringLiteral("notify_messages");
inline const QString exchangeRates = QStringLiteral("exchange_rates");
inline const QString countryCode = QStringLiteral("country_code");

} // namespace StoreKeys
