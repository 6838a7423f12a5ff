/*
 * Maps device and country codes to the spoken languages and to menu entries. Codes are first
 * trimmed, brought to one case and freed of deprecated forms, and the support check and the device
 * default compare only such cleaned codes. The menu lookup takes its code as it stands.
 */
#include "languagerules.h"

#include <QHash>

namespace LanguageRules {

const QList<QString> &supportedLocales()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<QString> codes{QStringLiteral("lo"), QStringLiteral("th"),
                                      QStringLiteral("en")};
    return codes;
}

QString canonicalLanguage(const QString &languageCode)
{
    static const QHash<QString, QString> replaced{
        {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    // The table's keys are lower case, so the case is changed before the lookup: " IW " becomes
    // "iw" and then "he". A code without an entry is returned cleaned.
    const QString code = languageCode.trimmed().toLower();
    return replaced.value(code, code);
}

QString canonicalCountry(const QString &countryCode)
{
    static const QHash<QString, QString> replaced{
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    // Country keys are upper case: "bu" becomes "BU" and then "MM".
    const QString code = countryCode.trimmed().toUpper();
    return replaced.value(code, code);
}

bool isSupported(const QString &languageCode)
{
    return supportedLocales().contains(canonicalLanguage(languageCode));
}

QString deviceDefault(const QString &languageCode, const QString &countryCode)
{
    // The country outranks the language: "en" with "TH" gives "th", while "lo" with "US" passes
    // both country tests and gives "lo" by its language.
    const QString country = canonicalCountry(countryCode);
    if (country == QLatin1String("LA"))
        return QStringLiteral("lo");
    if (country == QLatin1String("TH"))
        return QStringLiteral("th");
    const QString language = canonicalLanguage(languageCode);
    if (language == QLatin1String("lo"))
        return QStringLiteral("lo");
    if (language == QLatin1String("th"))
        return QStringLiteral("th");
    return QStringLiteral("en");
}

MenuEntry menuEntry(const QString &code)
{
    if (code == QLatin1String("lo"))
        return {QStringLiteral("🇱🇦"), QStringLiteral("Laos")};
    if (code == QLatin1String("th"))
        return {QStringLiteral("🇹🇭"), QStringLiteral("ThaiLand")};
    if (code == QLatin1String("en"))
        return {QStringLiteral("🇬🇧"), QStringLiteral("English")};
    // Reached by an exact mismatch too: "de" shows "DE", and an upper-case "TH" gets the globe
    // instead of the flag.
    return {QStringLiteral("🌐"), code.toUpper()};
}

} // namespace LanguageRules
