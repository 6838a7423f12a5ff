#pragma once

#include "securestore.h"

#include <memory>

// Picks the secure store once at start: the keyring when one answers, otherwise the private
// file in the app data folder (said once in the log).
class SecureStoreFactory
{
public:
    static QCoro::Task<std::unique_ptr<SecureStore>> create(QString service
                                                            = QStringLiteral("Rukvad"));
};
