/*
 * Numbers documents per local day from a date prefix and a counter kept in the preferences.
 */
#include "autoidgenerator.h"

#include "storekeys.h"

AutoIdGenerator::AutoIdGenerator(PreferencesStore *prefs, Clock clock)
    : m_prefs(prefs)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
}

QString AutoIdGenerator::generateId()
{
    const QString prefix = m_clock().toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd-"));
    int count = m_prefs->integer(StoreKeys::lastAutoIdCount).value_or(0);
    // With count 7 stored, the same day's next number ends in 0008; when the stored prefix differs
    // or is absent, it ends in 0001.
    if (m_prefs->text(StoreKeys::lastAutoIdTime) == prefix) {
        ++count;
    } else {
        m_prefs->setText(StoreKeys::lastAutoIdTime, prefix);
        count = 1;
    }
    m_prefs->setInteger(StoreKeys::lastAutoIdCount, count);
    return QStringLiteral("RUK-") + prefix
        + QStringLiteral("%1").arg(count, 4, 10, QLatin1Char('0'));
}
