#pragma once

#include "securestore.h"

#include <memory>

// Picks the secure store once at start. backend is the "secrets/store" setting: "file" keeps
// the secrets in the private file in the app data folder and never touches a keyring (a till
// that must never see a keyring prompt, the demo); "keyring" uses the keyring when one
// answers, with the private file behind it for a session whose keyring stops answering
// (FallbackSecureStore), and the file alone when no keyring answers at all (said once in the
// log).
class SecureStoreFactory
{
public:
    static QCoro::Task<std::unique_ptr<SecureStore>>
    create(QString service = QStringLiteral("Rukvad"), QString backend = QStringLiteral("keyring"));
};
