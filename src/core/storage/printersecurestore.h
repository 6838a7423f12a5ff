#pragma once

#include "models/printerconfig.h"
#include "securestore.h"

#include <QList>

#include <optional>

// The configured printers, kept as one JSON list in the secure store and written whole on
// every change.
class PrinterSecureStore
{
public:
    explicit PrinterSecureStore(SecureStore *store);

    // Throws JsonParseError when the stored text is not a list of printer maps.
    QCoro::Task<QList<PrinterConfig>> loadAll();
    // Replaces the printer with the same id in place, or appends a new one.
    QCoro::Task<> upsert(PrinterConfig config);
    QCoro::Task<> deleteById(QString id);
    QCoro::Task<std::optional<QString>> getDefaultId();
    QCoro::Task<> clearDefault();
    // Moves a single printer of the older one-printer form into the list, once. Failures
    // leave the old entry in place for the next start.
    QCoro::Task<> runMigrationIfNeeded();

private:
    QCoro::Task<> _persist(QList<PrinterConfig> configs);

    SecureStore *m_store;
};
