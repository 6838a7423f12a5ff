#pragma once

#include <QSettings>
#include <QString>

#include <optional>

// The plain preferences store: caches and counters in an INI file in the app data folder.
class PreferencesStore
{
public:
    // The file "preferences.ini" in the app data folder.
    PreferencesStore();
    explicit PreferencesStore(const QString &iniPath);

    [[nodiscard]] std::optional<QString> text(const QString &key) const;
    [[nodiscard]] std::optional<int> integer(const QString &key) const;
    void setText(const QString &key, const QString &value);
    void setInteger(const QString &key, int value);
    void remove(const QString &key);
    // The folder the preferences file lies in (side files of the caches go beside it).
    [[nodiscard]] QString folder() const;

private:
    mutable QSettings m_settings;
};
