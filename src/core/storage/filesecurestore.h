#pragma once

#include "securestore.h"

#include <QJsonObject>

// The secure store of a terminal without a keyring: one JSON file that only the app's user
// may read or write (mode 0600), replaced whole on every change so a crash never leaves half
// a file behind.
class FileSecureStore : public SecureStore
{
public:
    // The file "secure-store.json" in the app data folder.
    FileSecureStore();
    explicit FileSecureStore(QString filePath);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    [[nodiscard]] QString filePath() const { return m_path; }
    // The keys stored, in no particular order; throws SecureStoreError like read().
    [[nodiscard]] QStringList keys() const;

private:
    QJsonObject load() const;
    void save(const QJsonObject &entries) const;

    QString m_path;
};
