#pragma once

#include "securestore.h"

// The platform keyring through QtKeychain (Secret Service, KWallet, Windows Credential
// Manager). Entries live under one service name so the app's secrets stay together.
class KeychainSecureStore : public SecureStore
{
public:
    explicit KeychainSecureStore(QString service = QStringLiteral("Rukvad"));

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    // True when a keyring daemon answers a lookup (a missing entry still counts as an answer).
    static QCoro::Task<bool> probe(QString service = QStringLiteral("Rukvad"));

private:
    QString m_service;
};
