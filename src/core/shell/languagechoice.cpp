/*
 * Picks the language at start and applies every later change. A stored code goes through
 * changeLanguage; without one, the looked-up country decides. Both ways call the locale setter
 * first, then update the two codes, and write to the store last, so a slow or failing store does
 * not hold back the language.
 */
#include "languagechoice.h"

#include "languagerules.h"
#include "storage/securestore.h"

#include <QDebug>

namespace {
const QString kLanguageKey = QStringLiteral("languagecode");
}

LanguageChoice::LanguageChoice(SecureStore &store, CountryLookup country, SetLocale setLocale,
                               QString deviceLanguage, QString deviceCountry)
    : m_store(store)
    , m_country(std::move(country))
    , m_setLocale(std::move(setLocale))
    , m_deviceLanguage(std::move(deviceLanguage))
    , m_deviceCountry(std::move(deviceCountry))
{
}

QCoro::Task<> LanguageChoice::start()
{
    // Stays empty when the read throws, so a failed read and a missing entry take the same path
    // below.
    std::optional<QString> stored;
    try {
        stored = co_await m_store.read(kLanguageKey);
    } catch (const std::exception &e) {
        // An unreadable store must not keep the sign-in screen from starting: choose anew.
        qDebug().noquote() << QStringLiteral("[Locale] stored language unreadable: ")
                + QString::fromUtf8(e.what());
    }
    if (stored && !stored->isEmpty())
        co_await changeLanguage(*stored);
    else
        co_await chooseByCountry();
}

// The code is taken by value because the coroutine still needs it after a suspension, when a
// caller's reference could be gone.
QCoro::Task<> LanguageChoice::changeLanguage(QString code)
{
    m_setLocale(code);
    m_remember = code;
    m_shown = code;
    co_await remember(code);
}

QCoro::Task<> LanguageChoice::remember(QString code)
{
    try {
        co_await m_store.write(kLanguageKey, code);
    } catch (const std::exception &e) {
        // The language is already applied; only the next start forgets it.
        qDebug().noquote() << QStringLiteral("[Locale] language not stored: ")
                + QString::fromUtf8(e.what());
    }
}

QCoro::Task<> LanguageChoice::chooseByCountry()
{
    // Compared exactly, in upper case; every other text, the empty one included, ends in the
    // English branch.
    const QString country = co_await m_country();
    if (country == QLatin1String("LA")) {
        qDebug().noquote() << QStringLiteral("Use Laos");
        m_setLocale(QStringLiteral("lo"));
        m_remember = m_shown = QStringLiteral("lo");
    } else if (country == QLatin1String("TH")) {
        qDebug().noquote() << QStringLiteral("Use Thailand");
        m_setLocale(QStringLiteral("th"));
        m_remember = m_shown = QStringLiteral("th");
    } else {
        // English for this run; the device default is what the next start applies.
        qDebug().noquote() << QStringLiteral("Fallback to English");
        m_setLocale(QStringLiteral("en"));
        // The applied and the remembered language can differ here: with a looked-up country "US"
        // and a device country "TH", this run speaks "en" while "th" is stored and applied at the
        // next start.
        m_remember = m_shown = LanguageRules::deviceDefault(m_deviceLanguage, m_deviceCountry);
    }
    co_await remember(m_remember);
}
