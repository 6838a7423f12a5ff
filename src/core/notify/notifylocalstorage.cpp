/*
 * Keeps notifications as one JSON list under a single preferences key. Loading, adding and
 * deleting all go through storedRecords, which parses the list, sorts out damaged records and
 * repairs the stored text. Whatever cannot be read is appended to a separate file, so one bad
 * record does not cost the others.
 */
#include "notifylocalstorage.h"

#include "models/jsonfields.h"
#include "storage/preferencesstore.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>

namespace {
const QString kKey = QStringLiteral("notify_messages");
} // namespace

NotifyLocalStorage::NotifyLocalStorage(PreferencesStore &prefs)
    : m_prefs(prefs)
{
}

QString NotifyLocalStorage::damagedPath() const
{
    return m_prefs.folder() + QStringLiteral("/notify_messages_damaged.jsonl");
}

void NotifyLocalStorage::setAside(const QString &what, const QString &why) const
{
    // Appended, never rewritten: what was set aside before stays for a person to read.
    QFile file(damagedPath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        // One JSON object per line; dump() escapes line breaks inside the stored text, so each
        // entry stays on its own line.
        const Json line = {{"at", sstr(QDateTime::currentDateTime().toString(Qt::ISODate))},
                           {"why", sstr(why)},
                           {"stored", sstr(what)}};
        file.write(QByteArray::fromStdString(line.dump()) + '\n');
    }
    qWarning().noquote() << QStringLiteral("stored notification damaged (") + why
            + QStringLiteral("); set aside in ") + damagedPath();
}

QList<std::pair<Json, Message>> NotifyLocalStorage::storedRecords() const
{
    // Pairs each record's raw JSON with its parsed Message. Although const, this can rewrite or
    // remove the stored preference.
    QList<std::pair<Json, Message>> out;
    const auto stored = m_prefs.text(kKey);
    if (!stored)
        return out;
    const Json list = Json::parse(sstr(*stored), nullptr, false);
    if (!list.is_array()) {
        // A damaged list would block every later notification: its text goes aside and a
        // new list starts.
        setAside(*stored, QStringLiteral("not a JSON list"));
        m_prefs.remove(kKey);
        return out;
    }
    bool damaged = false;
    Json kept = Json::array();
    for (const Json &item : list) {
        try {
            if (!item.is_object())
                throw JsonParseError(std::string("a record is ") + item.type_name());
            // fromJson can throw, so it runs before anything is added; out and kept therefore hold
            // the same records.
            out.append({item, Message::fromJson(item)});
            kept.push_back(item);
        } catch (const JsonParseError &e) {
            setAside(qstr(item.dump()), QString::fromUtf8(e.what()));
            damaged = true;
        }
    }
    // Written back only after damage, so the same bad record is not set aside again on the next
    // load.
    if (damaged)
        m_prefs.setText(kKey, qstr(kept.dump()));
    return out;
}

QList<Message> NotifyLocalStorage::loadMessages() const
{
    QList<Message> out;
    for (const auto &record : storedRecords())
        out.append(record.second);
    return out;
}

void NotifyLocalStorage::addMessage(const Message &message)
{
    // Rewrites the whole list, with the new message last.
    m_prefs.setText(kKey, qstr(listToJson(loadMessages() << message).dump()));
}

void NotifyLocalStorage::deleteMessageBySid(const QString &key)
{
    // Without a stored list there is nothing to delete, and no empty one is created.
    if (!m_prefs.text(kKey))
        return;
    Json kept = Json::array();
    for (const auto &record : storedRecords()) {
        // The key is sender and timestamp joined without a separator; every record that matches is
        // dropped. The others are written back from their raw JSON, not rebuilt from Message.
        if (record.second.sender + record.second.timestamp != key)
            kept.push_back(record.first);
    }
    m_prefs.setText(kKey, qstr(kept.dump()));
}
