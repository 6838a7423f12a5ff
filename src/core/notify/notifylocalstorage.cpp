#include "notifylocalstorage.h"

#include "models/jsonfields.h"
#include "storage/preferencesstore.h"

namespace {
const QString kKey = QStringLiteral("notify_messages");

Json readArray(const QString &text)
{
    Json list = Json::parse(sstr(text), nullptr, false);
    if (!list.is_array())
        throw JsonParseError("the stored notifications are not a JSON list");
    return list;
}
} // namespace

NotifyLocalStorage::NotifyLocalStorage(PreferencesStore &prefs)
    : m_prefs(prefs)
{
}

QList<Message> NotifyLocalStorage::loadMessages() const
{
    const auto stored = m_prefs.text(kKey);
    if (!stored)
        return {};
    QList<Message> out;
    for (const Json &item : readArray(*stored))
        out.append(Message::fromJson(item));
    return out;
}

void NotifyLocalStorage::addMessage(const Message &message)
{
    m_prefs.setText(kKey, qstr(listToJson(loadMessages() << message).dump()));
}

void NotifyLocalStorage::deleteMessageBySid(const QString &key)
{
    const auto stored = m_prefs.text(kKey);
    if (!stored)
        return;
    Json kept = Json::array();
    for (const Json &item : readArray(*stored)) {
        if (readText(item, "sender") + readText(item, "timestamp") != key)
            kept.push_back(item);
    }
    m_prefs.setText(kKey, qstr(kept.dump()));
}
