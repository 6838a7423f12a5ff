#pragma once

#include <QList>
#include <QString>

// Which language the app speaks: "lo", "th" or "en", and how a device or a country maps to
// one of them.
namespace LanguageRules {

struct MenuEntry
{
    QString flag;
    QString label;
};

// "lo", "th", "en", in this order.
const QList<QString> &supportedLocales();

// The standard replacements of deprecated ISO codes ("iw" → "he", "BU" → "MM", …).
[[nodiscard]] QString canonicalLanguage(const QString &languageCode);
[[nodiscard]] QString canonicalCountry(const QString &countryCode);

// True when the language code, after replacing a deprecated code, is one the app speaks.
[[nodiscard]] bool isSupported(const QString &languageCode);

// The device default: its country first (Laos → "lo", Thailand → "th"), then its language,
// else "en".
[[nodiscard]] QString deviceDefault(const QString &languageCode, const QString &countryCode);

// Flag and label shown by the language menu; an unknown code shows a globe and itself.
[[nodiscard]] MenuEntry menuEntry(const QString &code);

} // namespace LanguageRules
