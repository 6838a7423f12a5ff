#pragma once

#include "models/message.h"

#include <QList>

class PreferencesStore;

// Customer notifications kept across restarts, as one JSON array in the preferences.
class NotifyLocalStorage
{
public:
    explicit NotifyLocalStorage(PreferencesStore &prefs);

    // Throws JsonParseError when the stored value is not a JSON array.
    [[nodiscard]] QList<Message> loadMessages() const;
    void addMessage(const Message &message);
    // Removes every stored notification whose sender followed by timestamp equals the key.
    void deleteMessageBySid(const QString &key);

private:
    PreferencesStore &m_prefs;
};
