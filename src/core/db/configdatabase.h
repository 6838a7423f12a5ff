#pragma once

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <stdexcept>

// A failed SQLite statement; carries the driver's message.
class DatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One row of the settings table.
struct Config
{
    std::optional<int> id;
    QString name;
    QString acction; // the setting's value as text; "true"/"false" for flags

    bool operator==(const Config &) const = default;
    static Config fromMap(const QVariantMap &row);
};

struct MenuItem
{
    QString id;
    QString title;
    QString icon;
    QString description;
};

// "config.db": the sale flow's settings, the durable kitchen-line queue, and the saves and
// retry memories kept until the server has answered, schema 9.
class ConfigDatabase
{
public:
    static constexpr int kSchemaVersion = 9;

    // Opens (creating or upgrading) the file at path on first use of database().
    explicit ConfigDatabase(QString path);
    ~ConfigDatabase();
    ConfigDatabase(const ConfigDatabase &) = delete;
    ConfigDatabase &operator=(const ConfigDatabase &) = delete;

    // The process-wide database, "config.db" in the app data folder unless set.
    static ConfigDatabase &instance();
    static void setInstance(ConfigDatabase *db);
    static QString defaultPath();

    QSqlDatabase database();

    // Insert, or on a known name change only its value (the row keeps its id). A boolean
    // value is written "true"/"false". Returns "success"; throws DatabaseError otherwise.
    QString upsertConfig(const QVariantMap &row);
    // Every settings row (the name is historical).
    QList<Config> getAllProducts();

    // The table menu's entries, titles and descriptions in the active language (context
    // "TableMenu" of the catalogues).
    static QList<MenuItem> menuItems();

private:
    void open();
    void create(QSqlDatabase &db);
    void upgrade(QSqlDatabase &db, int oldVersion);
    static void addSaveTables(QSqlDatabase &db);

    QString m_path;
    QString m_connection;
    bool m_open = false;
};

namespace ConfigHelper {
// name → (stored value equals "true" in any case), for the names that have a row.
QMap<QString, bool> loadConfigs(ConfigDatabase &db, const QStringList &names);
} // namespace ConfigHelper

// Runs a prepared statement; throws DatabaseError with the driver's message on failure.
class QSqlQuery;
void execOrThrow(QSqlQuery &query);
void execOrThrow(QSqlDatabase &db, const QString &sql);
