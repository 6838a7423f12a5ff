#pragma once

#include "securestore.h"

#include <chrono>

// The platform keyring through QtKeychain (Secret Service, KWallet, Windows Credential
// Manager). Entries live under one service name so the app's secrets stay together.
//
// Every call is bounded: a keyring that has not answered within the bound throws
// SecureStoreError like one that failed. A desktop keyring may hold a call for as long as a
// password prompt stays open, and an unanswered prompt must not hold the till up.
class KeychainSecureStore : public SecureStore
{
public:
    static constexpr std::chrono::milliseconds defaultBound{10000};

    explicit KeychainSecureStore(QString service = QStringLiteral("Rukvad"),
                                 std::chrono::milliseconds bound = defaultBound);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    // True when a keyring daemon answers a lookup (a missing entry still counts as an answer).
    static QCoro::Task<bool> probe(QString service = QStringLiteral("Rukvad"));

private:
    QString m_service;
    std::chrono::milliseconds m_bound;
};
