/*
 * Keeps the printer list as one JSON text and the default printer's id under a key of its own. A
 * change loads the whole list, edits it in memory and lets _persist() write it back. Awaits lie
 * between that read and write, so one change has to finish before the next starts, or the later
 * write drops the earlier one.
 */
#include "printersecurestore.h"

#include "models/jsonfields.h"
#include "storekeys.h"

#include <QDebug>

PrinterSecureStore::PrinterSecureStore(SecureStore *store)
    : m_store(store)
{
}

QCoro::Task<QList<PrinterConfig>> PrinterSecureStore::loadAll()
{
    const std::optional<QString> text = co_await m_store->read(StoreKeys::printerConfigs);
    QList<PrinterConfig> configs;
    if (!text || text->isEmpty())
        co_return configs;
    // With exceptions turned off, unreadable text parses to a discarded value; that is no array
    // either, so both cases end in the throw below.
    const Json list = Json::parse(sstr(*text), nullptr, false);
    if (!list.is_array())
        throw JsonParseError(std::string("printer_configs_v1 is not a JSON list"));
    for (const Json &item : list) {
        if (!item.is_object())
            throw JsonParseError(std::string("printer_configs_v1 holds a non-map entry"));
        configs.append(PrinterConfig::fromMap(item));
    }
    co_return configs;
}

QCoro::Task<> PrinterSecureStore::upsert(PrinterConfig config)
{
    QList<PrinterConfig> configs = co_await loadAll();
    auto it = std::find_if(configs.begin(), configs.end(),
                           [&](const PrinterConfig &c) { return c.id == config.id; });
    if (it != configs.end())
        *it = config;
    else
        configs.append(config);
    co_await _persist(configs);
}

QCoro::Task<> PrinterSecureStore::deleteById(QString id)
{
    QList<PrinterConfig> configs = co_await loadAll();
    configs.removeIf([&](const PrinterConfig &c) { return c.id == id; });
    co_await _persist(configs);
    // Runs after the list is written, so that the default does not go on naming a printer that is
    // gone. An absent default equals no id and is left alone.
    if (co_await getDefaultId() == id)
        co_await clearDefault();
}

QCoro::Task<std::optional<QString>> PrinterSecureStore::getDefaultId()
{
    co_return co_await m_store->read(StoreKeys::printerDefaultId);
}

QCoro::Task<> PrinterSecureStore::clearDefault()
{
    co_await m_store->remove(StoreKeys::printerDefaultId);
}

QCoro::Task<> PrinterSecureStore::runMigrationIfNeeded()
{
    try {
        const std::optional<QString> legacy = co_await m_store->read(StoreKeys::printerLegacy);
        const std::optional<QString> current = co_await m_store->read(StoreKeys::printerConfigs);
        // Only a missing or empty text lets the migration run. A list emptied by deletions is
        // stored as "[]", which is not empty, so the old printer does not come back.
        if (!legacy || (current && !current->isEmpty()))
            co_return;
        co_await upsert(PrinterConfig::fromJson(*legacy));
        // Removed only once the list is written: a failure before this point keeps the old entry.
        co_await m_store->remove(StoreKeys::printerLegacy);
    } catch (const std::exception &e) {
        // The old entry stays; the next start tries again.
        qDebug().noquote() << QStringLiteral("[Printlog] printer migration failed: ")
                + QString::fromUtf8(e.what());
    }
}

QCoro::Task<> PrinterSecureStore::_persist(QList<PrinterConfig> configs)
{
    Json list = Json::array();
    for (const PrinterConfig &c : configs)
        list.push_back(c.toMap());
    co_await m_store->write(StoreKeys::printerConfigs, qstr(list.dump()));
}
