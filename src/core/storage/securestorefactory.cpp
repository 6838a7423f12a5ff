/*
 * Builds the store that the setting and the keyring's answer call for: a keyring with a file
 * behind it, or the file alone.
 */
#include "securestorefactory.h"

#include "fallbacksecurestore.h"
#include "filesecurestore.h"
#include "keychainsecurestore.h"

#include <QDebug>

#include <utility>

QCoro::Task<std::unique_ptr<SecureStore>> SecureStoreFactory::create(QString service,
                                                                     QString backend)
{
    // The "file" test stands first so that its short circuit skips the probe. Text other than
    // "file" counts as a wish for the keyring.
    if (backend != QLatin1String("file") && co_await KeychainSecureStore::probe(service))
        co_return std::make_unique<FallbackSecureStore>(
            std::make_unique<KeychainSecureStore>(service), std::make_unique<FileSecureStore>());
    auto store = std::make_unique<FileSecureStore>();
    static bool told = false;
    // exchange() returns the old flag, so the line is logged once per process, however often
    // create() runs.
    if (!std::exchange(told, true)) {
        const QString why = backend == QLatin1String("file")
            ? QStringLiteral("secrets/store is file")
            : QStringLiteral("no keyring answers");
        qDebug().noquote() << QStringLiteral("[Store] ") + why
                + QStringLiteral("; secrets are kept in the private file ") + store->filePath();
    }
    co_return store;
}
