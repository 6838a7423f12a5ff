/*
 * Keeps secrets in the system keyring and, from the first keyring failure on, in a private file
 * for the rest of the session. The public calls put their work on m_queue behind the constructor's
 * move of leftover file entries into the keyring, so they see its outcome. m_onFile picks the
 * store; fallBack sets it and nothing here clears it. Removals made while on the file are listed
 * under removedKey, so the next start can repeat them in the keyring.
 */
#include "fallbacksecurestore.h"

#include "feedback/toastui.h"
#include "filesecurestore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

// The screen text, in the language the app applied.
QString fallbackNotice()
{
    return QCoreApplication::translate("FallbackSecureStore",
                                       "The system keyring did not answer; this session keeps its "
                                       "data in a private file on this till.");
}

} // namespace

// This entry sits in the same file as the secrets and holds a JSON array of key names, so code
// that walks the file's keys has to leave it out.
const QString FallbackSecureStore::removedKey = QStringLiteral("rukvad_removed_while_on_file");

FallbackSecureStore::FallbackSecureStore(std::unique_ptr<SecureStore> keyring,
                                         std::unique_ptr<FileSecureStore> file)
    : m_keyring(std::move(keyring))
    , m_file(std::move(file))
{
    // First in the queue: every call made meanwhile waits for it.
    m_queue.run<void>([this] { return moveIntoKeyring(); });
}

FallbackSecureStore::~FallbackSecureStore() = default;

QString FallbackSecureStore::filePath() const
{
    return m_file->filePath();
}

QCoro::Task<std::optional<QString>> FallbackSecureStore::read(QString key)
{
    return m_queue.run<std::optional<QString>>([this, key] { return readNow(key); });
}

QCoro::Task<> FallbackSecureStore::write(QString key, QString value)
{
    return m_queue.run<void>([this, key, value] { return writeNow(key, value); });
}

QCoro::Task<> FallbackSecureStore::remove(QString key)
{
    return m_queue.run<void>([this, key] { return removeNow(key); });
}

// Each keyring call is awaited as a plain statement inside a try: built with GCC 12, passing
// the call's task on to another coroutine within the await resumed into a dead frame.
QCoro::Task<std::optional<QString>> FallbackSecureStore::readNow(QString key)
{
    if (!m_onFile) {
        // This object can be destroyed while the keyring call is suspended. m_queue goes with it,
        // so a null pointer here means that no member may be touched any more.
        QPointer<TaskSerializer> alive(&m_queue);
        try {
            std::optional<QString> value = co_await m_keyring->read(key);
            co_return value;
        } catch (const std::exception &e) {
            if (!alive)
                co_return std::nullopt;
            fallBack(e);
        }
    }
    // Reached when already on the file or just after fallBack, so the call that met the keyring
    // failure is itself answered from the file. It stands after the catch block because co_await
    // is not allowed inside one.
    std::optional<QString> value = co_await m_file->read(key);
    co_return value;
}

QCoro::Task<> FallbackSecureStore::writeNow(QString key, QString value)
{
    if (!m_onFile) {
        QPointer<TaskSerializer> alive(&m_queue);
        try {
            co_await m_keyring->write(key, value);
            co_return;
        } catch (const std::exception &e) {
            if (!alive)
                co_return;
            fallBack(e);
        }
    }
    co_await m_file->write(key, value);
    // The key holds a value again, so the next start must not remove it from the keyring. If this
    // step is not reached, moveIntoKeyring still skips the removal, because the file has an entry
    // for the key.
    co_await setRemoved(key, false);
}

QCoro::Task<> FallbackSecureStore::removeNow(QString key)
{
    if (!m_onFile) {
        QPointer<TaskSerializer> alive(&m_queue);
        try {
            co_await m_keyring->remove(key);
            co_return;
        } catch (const std::exception &e) {
            if (!alive)
                co_return;
            fallBack(e);
        }
    }
    // The keyring may still hold an old value, so deleting the file entry is not enough: without
    // the note, that value would come back at the next start.
    co_await m_file->remove(key);
    co_await setRemoved(key, true);
}

void FallbackSecureStore::fallBack(const std::exception &why)
{
    // Only the first failure gets past this line, so the notice is shown once a session.
    if (std::exchange(m_onFile, true))
        return;
    qDebug().noquote() << QStringLiteral("[Store] ") + QString::fromUtf8(why.what())
            + QStringLiteral("; until the next start, secrets are kept in the private file ")
            + m_file->filePath();
    showTopCustomToast(fallbackNotice(), QStringLiteral("warning"));
}

QCoro::Task<QStringList> FallbackSecureStore::removedKeys()
{
    const std::optional<QString> text = co_await m_file->read(removedKey);
    QStringList keys;
    if (!text)
        co_return keys;
    // Text that is not a JSON array parses to an empty list, which means no removals to repeat.
    const QJsonArray list = QJsonDocument::fromJson(text->toUtf8()).array();
    for (const auto &key : list) {
        if (key.isString())
            keys << key.toString();
    }
    co_return keys;
}

QCoro::Task<> FallbackSecureStore::setRemoved(QString key, bool removed)
{
    QStringList keys = co_await removedKeys();
    // The list already says what is wanted: the key is in it and should be, or is absent and
    // should be. The file is then not rewritten.
    if (keys.contains(key) == removed)
        co_return;
    if (removed)
        keys << key;
    else
        keys.removeAll(key);
    // Dropping the last key deletes the entry itself, so no empty list is left behind.
    if (keys.isEmpty())
        co_await m_file->remove(removedKey);
    else
        co_await m_file->write(
            removedKey,
            QString::fromUtf8(
                QJsonDocument(QJsonArray::fromStringList(keys)).toJson(QJsonDocument::Compact)));
}

// Reads every entry first, then writes them to the keyring, and only then clears the file. With A
// and B on file and a keyring that fails at B, A ends up in both stores, the file still has both,
// and the session runs on the file.
QCoro::Task<> FallbackSecureStore::moveIntoKeyring()
{
    QPointer<TaskSerializer> alive(&m_queue);
    try {
        QStringList keys = m_file->keys();
        keys.removeAll(removedKey);
        const QStringList removed = co_await removedKeys();
        QList<std::pair<QString, QString>> entries;
        for (const QString &key : std::as_const(keys)) {
            const std::optional<QString> value = co_await m_file->read(key);
            if (value)
                entries.append({key, *value});
        }
        // With nothing left over, the keyring is not contacted at all here.
        if (entries.isEmpty() && removed.isEmpty())
            co_return;

        // The file gives up its entries only once the keyring holds them all: a keyring that
        // stops answering half-way leaves this session a file that is still whole.
        qsizetype moved = 0;
        try {
            for (const auto &entry : std::as_const(entries)) {
                co_await m_keyring->write(entry.first, entry.second);
                ++moved;
            }
            for (const QString &key : removed) {
                // A key written again after its removal was moved above.
                const bool written = std::any_of(entries.cbegin(), entries.cend(),
                                                 [&key](const auto &e) { return e.first == key; });
                if (written)
                    continue;
                co_await m_keyring->remove(key);
                ++moved;
            }
        } catch (const std::exception &e) {
            if (alive)
                fallBack(e);
            co_return;
        }
        if (!alive)
            co_return;
        for (const auto &entry : std::as_const(entries))
            co_await m_file->remove(entry.first);
        co_await m_file->remove(removedKey);
        // The count covers writes and repeated removals: two entries and one removal log 3.
        qDebug().noquote() << QStringLiteral("[Store] moved %1 entries from the private file %2 "
                                             "into the keyring")
                                  .arg(moved)
                                  .arg(m_file->filePath());
    } catch (const std::exception &e) {
        // Only the file throws here; the keyring's failures are caught above.
        if (alive)
            qDebug().noquote() << QStringLiteral("[Store] nothing moved into the keyring: ")
                    + QString::fromUtf8(e.what());
    }
}
