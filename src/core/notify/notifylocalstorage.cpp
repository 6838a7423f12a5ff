#include "notifylocalstorage.h"

#include "models/jsonfields.h"
#include "storage/preferencesstore.h"

#include <QDebug>

namespace {
const QString kKey = QStringLiteral("notify_messages");

const QString kDamagedKey = QStringLiteral("notify_messages_damaged");
} // namespace

Json NotifyLocalStorage::storedList() const
{
    const auto stored = m_prefs.text(kKey);
    if (!stored)
        return Json::array();
    Json list = Json::parse(sstr(*stored), nullptr, false);
    if (list.is_array())
        return list;
    // A damaged list would block every later notification: its text is kept aside for a
    // look by hand, and a new list starts.
    qWarning().noquote() << "stored notifications damaged; kept aside, a new list starts";
    m_prefs.setText(kDamagedKey, *stored);
    m_prefs.remove(kKey);
    return Json::array();
}

NotifyLocalStorage::NotifyLocalStorage(PreferencesStore &prefs)
    : m_prefs(prefs)
{
}

QList<Message> NotifyLocalStorage::loadMessages() const
{
    QList<Message> out;
    for (const Json &item : storedList())
        out.append(Message::fromJson(item));
    return out;
}

void NotifyLocalStorage::addMessage(const Message &message)
{
    m_prefs.setText(kKey, qstr(listToJson(loadMessages() << message).dump()));
}

void NotifyLocalStorage::deleteMessageBySid(const QString &key)
{
    if (!m_prefs.text(kKey))
        return;
    Json kept = Json::array();
    for (const Json &item : storedList()) {
        if (readText(item, "sender") + readText(item, "timestamp") != key)
            kept.push_back(item);
    }
    m_prefs.setText(kKey, qstr(kept.dump()));
}
