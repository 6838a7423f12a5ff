#pragma once

#include "models/message.h"
#include "utils/json.h"

#include <QList>

class PreferencesStore;

// Customer notifications kept across restarts, as one JSON array in the preferences.
class NotifyLocalStorage
{
public:
    explicit NotifyLocalStorage(PreferencesStore &prefs);

    // A stored value that is not a JSON list is moved aside ("notify_messages_damaged") and
    // counts as an empty list.
    [[nodiscard]] QList<Message> loadMessages() const;
    void addMessage(const Message &message);
    // Removes every stored notification whose sender followed by timestamp equals the key.
    void deleteMessageBySid(const QString &key);

private:
    [[nodiscard]] Json storedList() const;

    PreferencesStore &m_prefs;
};
