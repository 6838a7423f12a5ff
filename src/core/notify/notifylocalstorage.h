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

    // A stored value that is not a JSON list, and each stored record that does not read as a
    // notification (not an object, a field of the wrong type), is set aside in the side file
    // (damagedPath(), one JSON line per thing set aside) and left out; the rest keeps working.
    [[nodiscard]] QList<Message> loadMessages() const;
    void addMessage(const Message &message);
    // Removes every stored notification whose sender followed by timestamp equals the key.
    void deleteMessageBySid(const QString &key);

    // "notify_messages_damaged.jsonl" beside the preferences file.
    [[nodiscard]] QString damagedPath() const;

private:
    // The stored records that read as notifications, each with its message; the damaged ones
    // are moved to the side file (and out of the stored list) on the way.
    [[nodiscard]] QList<std::pair<Json, Message>> storedRecords() const;
    void setAside(const QString &what, const QString &why) const;

    PreferencesStore &m_prefs;
};
