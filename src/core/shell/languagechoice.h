#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

class SecureStore;

// The language step of the sign-in screen and its language menu. It keeps the two codes
// the screen shows: the one to remember and the one the menu displays. A store that fails
// is logged and otherwise ignored: the app still speaks a language.
class LanguageChoice
{
public:
    using CountryLookup = std::function<QCoro::Task<QString>()>;
    using SetLocale = std::function<void(const QString &)>;

    // deviceLanguage / deviceCountry: the device locale's codes (e.g. "lo", "LA").
    LanguageChoice(SecureStore &store, CountryLookup country, SetLocale setLocale,
                   QString deviceLanguage, QString deviceCountry);

    [[nodiscard]] const QString &codeToRemember() const { return m_remember; }
    [[nodiscard]] const QString &shownCode() const { return m_shown; }

    // The stored "languagecode" when there is one, else the country rule.
    QCoro::Task<> start();
    // Applies a code, shows it and stores it (the language menu and a stored choice).
    QCoro::Task<> changeLanguage(QString code);

private:
    QCoro::Task<> chooseByCountry();
    QCoro::Task<> remember(QString code);

    SecureStore &m_store;
    CountryLookup m_country;
    SetLocale m_setLocale;
    QString m_deviceLanguage;
    QString m_deviceCountry;
    QString m_remember;
    QString m_shown = QStringLiteral("lo");
};
