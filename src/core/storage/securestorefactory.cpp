#include "securestorefactory.h"

#include "filesecurestore.h"
#include "keychainsecurestore.h"

#include <QDebug>

#include <utility>

QCoro::Task<std::unique_ptr<SecureStore>> SecureStoreFactory::create(QString service)
{
    if (co_await KeychainSecureStore::probe(service))
        co_return std::make_unique<KeychainSecureStore>(service);
    auto store = std::make_unique<FileSecureStore>();
    static bool told = false;
    if (!std::exchange(told, true))
        qDebug().noquote() << QStringLiteral("[Store] no keyring answers; secrets are kept in the "
                                             "private file ")
                + store->filePath();
    co_return store;
}
