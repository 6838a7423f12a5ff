/*
 * Keeps text values in one JSON object on disk, with no copy held in memory between calls. read()
 * and keys() load the whole file; write() and remove() load it, change the object and hand it to
 * save(), which replaces the file. A call therefore works on what is on disk at that moment.
 * Failures to open, parse or commit leave as SecureStoreError.
 */
#include "filesecurestore.h"

#include "securestoreerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

FileSecureStore::FileSecureStore()
    : FileSecureStore(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      + QStringLiteral("/secure-store.json"))
{
}

FileSecureStore::FileSecureStore(QString filePath)
    : m_path(std::move(filePath))
{
}

QJsonObject FileSecureStore::load() const
{
    // A missing file is an empty store, so the first write can create it; a file that exists but
    // cannot be opened is an error.
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw SecureStoreError(QStringLiteral("cannot read the secure store file: ")
                               + file.errorString());
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // Returning an empty object here would let the next write() save over entries that might still
    // be recovered. A file of zero bytes fails to parse and counts as damaged too.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw SecureStoreError(QStringLiteral("the secure store file is damaged"));
    return doc.object();
}

void FileSecureStore::save(const QJsonObject &entries) const
{
    // QSaveFile does not create folders. A failure here shows up when the file is opened.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw SecureStoreError(QStringLiteral("cannot write the secure store file: ")
                               + file.errorString());
    // The temporary file becomes the store on commit; make it private before any secret
    // is written to it.
    file.setPermissions(ownerOnly);
    // A failed write needs no check of its own: QSaveFile remembers it, and commit() then returns
    // false and leaves the old file in place.
    file.write(QJsonDocument(entries).toJson(QJsonDocument::Compact));
    if (!file.commit())
        throw SecureStoreError(QStringLiteral("cannot write the secure store file: ")
                               + file.errorString());
    QFile::setPermissions(m_path, ownerOnly);
}

QStringList FileSecureStore::keys() const
{
    return load().keys();
}

QCoro::Task<std::optional<QString>> FileSecureStore::read(QString key)
{
    const QJsonObject entries = load();
    const auto it = entries.constFind(key);
    // An entry that is not a string reads as absent, not as an error.
    if (it == entries.constEnd() || !it->isString())
        co_return std::nullopt;
    co_return it->toString();
}

QCoro::Task<> FileSecureStore::write(QString key, QString value)
{
    QJsonObject entries = load();
    entries.insert(key, value);
    save(entries);
    co_return;
}

QCoro::Task<> FileSecureStore::remove(QString key)
{
    QJsonObject entries = load();
    // An unknown key ends here, so removing it neither rewrites the file nor creates one.
    if (!entries.contains(key))
        co_return;
    entries.remove(key);
    save(entries);
}
