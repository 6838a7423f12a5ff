/*
 * Reads and writes text and whole numbers in one INI file through QSettings, syncing with the disk
 * around each access. Reads sync first, to see what another QSettings object or process wrote;
 * writes sync after, so that a value does not wait in memory.
 */
#include "preferencesstore.h"

#include <QFileInfo>
#include <QStandardPaths>

PreferencesStore::PreferencesStore()
    : PreferencesStore(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                       + QStringLiteral("/preferences.ini"))
{
}

PreferencesStore::PreferencesStore(const QString &iniPath)
    : m_settings(iniPath, QSettings::IniFormat)
{
}

std::optional<QString> PreferencesStore::text(const QString &key) const
{
    m_settings.sync();
    if (!m_settings.contains(key))
        return std::nullopt;
    return m_settings.value(key).toString();
}

std::optional<int> PreferencesStore::integer(const QString &key) const
{
    m_settings.sync();
    if (!m_settings.contains(key))
        return std::nullopt;
    bool ok = false;
    const int value = m_settings.value(key).toInt(&ok);
    // Text that is no number, such as "12a", gives nullopt just like a missing key, so callers
    // need one fallback for both.
    return ok ? std::optional<int>(value) : std::nullopt;
}

void PreferencesStore::setText(const QString &key, const QString &value)
{
    m_settings.setValue(key, value);
    m_settings.sync();
}

void PreferencesStore::setInteger(const QString &key, int value)
{
    m_settings.setValue(key, value);
    m_settings.sync();
}

void PreferencesStore::remove(const QString &key)
{
    m_settings.remove(key);
    m_settings.sync();
}

QString PreferencesStore::folder() const
{
    return QFileInfo(m_settings.fileName()).absolutePath();
}
