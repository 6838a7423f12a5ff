#pragma once

#include "securestore.h"
#include "utils/taskserializer.h"

#include <exception>
#include <memory>

class FileSecureStore;

// The keyring of a till on a desktop, with the private file behind it. A keyring call that
// fails, or that the keyring leaves unanswered past its bound (a password prompt nobody
// answers), hands the rest of the session to the file, said once on screen and once in the
// log: sign-in never waits on a prompt.
//
// What the file took meanwhile, removals included, moves into the keyring first thing at the
// next start whose keyring answers, and leaves the file. Calls run one at a time in the
// order made, so that move never races a newer write.
class FallbackSecureStore : public SecureStore
{
public:
    // keyring bounds its own calls (KeychainSecureStore does).
    FallbackSecureStore(std::unique_ptr<SecureStore> keyring,
                        std::unique_ptr<FileSecureStore> file);
    ~FallbackSecureStore() override;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    // True once this session keeps its secrets in the file.
    [[nodiscard]] bool onFile() const { return m_onFile; }
    [[nodiscard]] QString filePath() const;

    // The file entry that lists the keys removed while the keyring was away (a JSON list):
    // the keyring may still hold them, and the move deletes them there.
    static const QString removedKey;

private:
    QCoro::Task<> moveIntoKeyring();
    QCoro::Task<std::optional<QString>> readNow(QString key);
    QCoro::Task<> writeNow(QString key, QString value);
    QCoro::Task<> removeNow(QString key);

    void fallBack(const std::exception &why);

    QCoro::Task<QStringList> removedKeys();
    QCoro::Task<> setRemoved(QString key, bool removed);

    std::unique_ptr<SecureStore> m_keyring;
    std::unique_ptr<FileSecureStore> m_file;
    TaskSerializer m_queue;
    bool m_onFile = false;
};
