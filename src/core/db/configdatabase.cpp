/*
 * Keeps the app's local SQLite file: opens it on first use, brings its schema up to date and reads
 * and writes the settings rows. Control enters through database(), which calls open() once; open()
 * then runs either create() or upgrade() inside one transaction together with the new version
 * number. Both paths end in addSaveTables(), so new and old files arrive at the same save tables.
 * SQL failures are turned into DatabaseError by the execOrThrow() helpers, and that exception is
 * what triggers the rollback. One process-wide pointer selects the database that instance() hands
 * out.
 */
#include "configdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>

namespace {

// Borrowed, never deleted here: it points at the caller's object from setInstance() or at the
// static fallback in instance().
ConfigDatabase *g_instance = nullptr;

// The UNIQUE on name is what the ON CONFLICT(name) in upsertConfig() relies on. There is no IF NOT
// EXISTS, so running this on a file that already has the table fails and rolls the creation back.
const QString kCreateConfig = QStringLiteral(
    "CREATE TABLE config (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, "
    "acction TEXT)");

// The SQL text contains a "--" comment, which runs to the end of its line. The \n after it must
// stay, or the message and createdAt columns and the closing bracket would become part of the
// comment.
const QString kCreateMessageOrders = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS message_orders (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "toUser TEXT, sender TEXT, -- เปลี่ยนจาก INTEGER เป็น TEXT\n"
    "message TEXT, createdAt TEXT)");

// Lacks the state, mark, lineUid and saveId columns on purpose of order: addSaveTables() adds them
// afterwards, for new files as well as old ones.
const QString kCreateOneItem = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS message_orders_oneitem (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "ids TEXT, toUser TEXT, sender TEXT, createdAt TEXT, item TEXT, name TEXT, qty TEXT, "
    "total TEXT, printer TEXT, remark TEXT)");

// What lets a save, a sale and a kitchen ticket survive a crash and a retry never double
// anything (see docs/reliability.md, "The states of a kitchen line").
const QString kCreateOrderSaves = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS order_saves (saveId TEXT PRIMARY KEY, store TEXT, tbl TEXT, "
    "createdAt TEXT)");
const QString kCreateLineMemory = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS line_memory (uid TEXT PRIMARY KEY, store TEXT, tbl TEXT, "
    "name TEXT, ticketed REAL, named INTEGER DEFAULT 0)");
const QString kCreateSaleNumbers = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS sale_numbers (orderKey TEXT PRIMARY KEY, docsale TEXT)");

bool hasColumn(QSqlDatabase &db, const QString &table, const QString &column)
{
    QSqlQuery q(db);
    // Table names here are our own constants, never outside input.
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        throw DatabaseError(q.lastError().text().toStdString());
    while (q.next()) {
        if (q.value(1).toString() == column)
            return true;
    }
    return false;
}

// Older files may already have the column (the CREATE of a later version made it);
// adding it again would fail the whole upgrade.
void addColumnIfMissing(QSqlDatabase &db, const QString &table, const QString &column)
{
    if (!hasColumn(db, table, column))
        execOrThrow(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT;").arg(table, column));
}

} // namespace

// For statements that are already prepared and bound. The caller keeps the query and can read its
// rows or affected count afterwards.
void execOrThrow(QSqlQuery &query)
{
    if (!query.exec())
        throw DatabaseError(query.lastError().text().toStdString());
}

void execOrThrow(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DatabaseError(q.lastError().text().toStdString());
}

// A missing or null id leaves the optional empty instead of turning into 0, so a row without an id
// can be told from one with a number. Missing texts become empty strings.
Config Config::fromMap(const QVariantMap &row)
{
    Config c;
    const QVariant id = row.value(QStringLiteral("id"));
    if (!id.isNull())
        c.id = id.toInt();
    c.name = row.value(QStringLiteral("name")).toString();
    c.acction = row.value(QStringLiteral("acction")).toString();
    return c;
}

// Only stores the path; no file is touched until database() is called. Qt's connection names are
// global to the process, and adding a second one under the same name replaces the first, so the
// UUID lets several instances exist side by side.
ConfigDatabase::ConfigDatabase(QString path)
    : m_path(std::move(path))
    , m_connection(QStringLiteral("config-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

ConfigDatabase::~ConfigDatabase()
{
    // Clears the global pointer only if it is this object, so destroying one database does not
    // unset another that was installed later.
    if (g_instance == this)
        g_instance = nullptr;
    if (m_open) {
        {
            // The false stops Qt from reopening the connection just to close it. The handle lives
            // only inside this block because removeDatabase() expects no QSqlDatabase object to be
            // still using the connection.
            QSqlDatabase::database(m_connection, false).close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString ConfigDatabase::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/config.db");
}

// The fallback is built only if no instance is set when this is called. It is a function static,
// so after setInstance(nullptr) the next call returns to that same object and does not build a
// second one.
ConfigDatabase &ConfigDatabase::instance()
{
    if (!g_instance) {
        static ConfigDatabase fallback(defaultPath());
        g_instance = &fallback;
    }
    return *g_instance;
}

// Takes no ownership: the object must stay alive while it is installed, though its destructor does
// uninstall it. Passing null goes back to the default file.
void ConfigDatabase::setInstance(ConfigDatabase *db)
{
    g_instance = db;
}

// The returned handle refers to the shared named connection, not to a new one. Qt ties a
// connection to the thread that created it, so later calls belong on the thread of the first.
QSqlDatabase ConfigDatabase::database()
{
    if (!m_open)
        open();
    return QSqlDatabase::database(m_connection);
}

void ConfigDatabase::open()
{
    // SQLite creates a missing file but not a missing folder, so the folder has to exist before
    // the open.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    if (!db.open())
        throw DatabaseError(db.lastError().text().toStdString());
    m_open = true;
    // A kitchen line counts as stored once its insert has committed: keep every commit on
    // disk before it returns.
    execOrThrow(db, QStringLiteral("PRAGMA synchronous = FULL"));

    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        throw DatabaseError(version.lastError().text().toStdString());
    const int oldVersion = version.value(0).toInt();
    // Ends the version read so that no statement is still active on the connection when the schema
    // changes begin.
    version.finish();
    if (oldVersion >= kSchemaVersion)
        return;

    // The schema changes and the version number commit together. If a step fails, the file keeps
    // its old version and tables, and a later start runs the whole upgrade again.
    if (!db.transaction())
        throw DatabaseError(db.lastError().text().toStdString());
    try {
        // SQLite reports user_version 0 for a file that never had one set, which marks a new
        // database.
        if (oldVersion == 0)
            create(db);
        else
            upgrade(db, oldVersion);
        execOrThrow(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        if (!db.commit())
            throw DatabaseError(db.lastError().text().toStdString());
    } catch (...) {
        db.rollback();
        throw;
    }
}

// The order matters at the end: addSaveTables() alters message_orders_oneitem, so that table must
// already be there.
void ConfigDatabase::create(QSqlDatabase &db)
{
    execOrThrow(db, kCreateConfig);
    execOrThrow(db, kCreateMessageOrders);
    execOrThrow(db, kCreateOneItem);
    addSaveTables(db);
}

// Can run on a file that has some of these parts already, since columns are checked first and
// tables use IF NOT EXISTS. It relies on the caller's transaction for all-or-nothing.
void ConfigDatabase::addSaveTables(QSqlDatabase &db)
{
    // A kitchen line's state ("held", queued when empty, "printing"), its mark ("repeat"),
    // the order line it tickets and the save that made it.
    for (const char *column : {"state", "mark", "lineUid", "saveId"})
        addColumnIfMissing(db, QStringLiteral("message_orders_oneitem"),
                           QString::fromLatin1(column));
    execOrThrow(db, kCreateOrderSaves);
    execOrThrow(db, kCreateLineMemory);
    execOrThrow(db, kCreateSaleNumbers);
}

// The steps run in ascending order and are not exclusive, so an old file passes through each one
// it lacks. From version 5, for example, it gets createdAt, then the one-item table, then the save
// tables; the ids step finds its column already made by the current CREATE and does nothing.
void ConfigDatabase::upgrade(QSqlDatabase &db, int oldVersion)
{
    // Gives the oldest files the uniqueness that upsertConfig() needs. The index cannot be built
    // while two rows share a name; the upgrade then fails and is rolled back.
    if (oldVersion < 2)
        execOrThrow(
            db,
            QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_config_name ON config(name);"));
    if (oldVersion < 4)
        execOrThrow(db, kCreateMessageOrders);
    if (oldVersion < 6)
        addColumnIfMissing(db, QStringLiteral("message_orders"), QStringLiteral("createdAt"));
    if (oldVersion < 7)
        execOrThrow(db, kCreateOneItem);
    if (oldVersion < 8)
        addColumnIfMissing(db, QStringLiteral("message_orders_oneitem"), QStringLiteral("ids"));
    if (oldVersion < 9)
        addSaveTables(db);
}

QString ConfigDatabase::upsertConfig(const QVariantMap &row)
{
    QSqlDatabase db = database();
    QSqlQuery q(db);
    // In the conflict branch, excluded means the row that could not be inserted, so the existing
    // row takes the new value.
    q.prepare(QStringLiteral("INSERT INTO config (name, acction) VALUES (?, ?) "
                             "ON CONFLICT(name) DO UPDATE SET acction = excluded.acction"));
    const QVariant value = row.value(QStringLiteral("acction"));
    q.addBindValue(row.value(QStringLiteral("name")).toString());
    q.addBindValue(value.typeId() == QMetaType::Bool
                       ? QString(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                       : value.toString());
    execOrThrow(q);
    return QStringLiteral("success");
}

QList<Config> ConfigDatabase::getAllProducts()
{
    QSqlDatabase db = database();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT id, name, acction FROM config"));
    execOrThrow(q);
    QList<Config> rows;
    while (q.next()) {
        rows.append(Config::fromMap({{QStringLiteral("id"), q.value(0)},
                                     {QStringLiteral("name"), q.value(1)},
                                     {QStringLiteral("acction"), q.value(2)}}));
    }
    return rows;
}

QList<MenuItem> ConfigDatabase::menuItems()
{
    // Lao originals, faithfully translated; the descriptions are the shop's own wording,
    // three of them alike.
    struct Entry
    {
        const char *id;
        const char *title;
        const char *icon;
        const char *description;
    };
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools and leaves them
    // untranslated in this static table. The menu keeps the order written here, which does not
    // follow the ids.
    static const Entry entries[] = {
        {"1",
         //: Lao original; faithful translation
         QT_TRANSLATE_NOOP("TableMenu", "View items"), "list",
         //: Lao original; faithful translation
         QT_TRANSLATE_NOOP("TableMenu", "Show the items in use")},
        {"7",
         //: Lao original; faithful translation
         QT_TRANSLATE_NOOP("TableMenu", "Create QR code"), "qr_code",
         //: Lao original; faithful translation
         QT_TRANSLATE_NOOP("TableMenu", "Report a problem with this table")},
        {"2",
         //: Lao original; faithful translation
         QT_TRANSLATE_NOOP("TableMenu", "Move table"), "swap_horiz",
         //: Lao original; faithful translation
         QT_TRANSLATE_NOOP("TableMenu", "Choose a new table for this order")},
        {"4",
         //: Lao original; faithful translation
         QT_TRANSLATE_NOOP("TableMenu", "Check bill"), "account_balance_wallet",
         //: Lao original; faithful translation
         QT_TRANSLATE_NOOP("TableMenu", "Split this order by table")},
        {"5",
         //: Lao original; faithful translation
         QT_TRANSLATE_NOOP("TableMenu", "Take payment/Close table"), "money_off",
         QT_TRANSLATE_NOOP("TableMenu", "Report a problem with this table")},
        {"6",
         //: Lao original; faithful translation
         QT_TRANSLATE_NOOP("TableMenu", "Cancel table"), "delete_forever",
         QT_TRANSLATE_NOOP("TableMenu", "Report a problem with this table")},
    };
    QList<MenuItem> items;
    for (const Entry &e : entries) {
        // Translating on each call lets the menu follow a language change. The context must match
        // the one in the markers above, or translate() returns the source text.
        items.append({QString::fromLatin1(e.id), QCoreApplication::translate("TableMenu", e.title),
                      QString::fromLatin1(e.icon),
                      QCoreApplication::translate("TableMenu", e.description)});
    }
    return items;
}

// Reads the table once and looks up each name in the result. Names without a row are left out, so
// a caller can tell "not set" from false: a stored "TRUE" gives true, "1" gives false, and an
// absent name gives no entry.
QMap<QString, bool> ConfigHelper::loadConfigs(ConfigDatabase &db, const QStringList &names)
{
    const QList<Config> rows = db.getAllProducts();
    QMap<QString, bool> out;
    for (const QString &name : names) {
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const Config &c) { return c.name == name; });
        if (it != rows.end())
            out.insert(name, it->acction.toLower() == QLatin1String("true"));
    }
    return out;
}
