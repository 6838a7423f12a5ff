/*
 * Keeps what the till must remember about unanswered requests: held saves, line memories and sale
 * numbers. A save goes through hold before it is sent and release once it is settled; heldSaves
 * lists those a stopped process left behind. The kitchen lines sit in the same table that
 * OrderMessageDao prints from, and the state 'held' keeps them away from the printer until release
 * clears it. m_waiting lives in memory only and separates this process's own pending saves from
 * leftovers.
 */
#include "ordersavestore.h"

#include "configdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Runs body inside one transaction: all of it is on disk, or none of it.
template<typename Body> void inTransaction(QSqlDatabase db, Body body)
{
    if (!db.transaction())
        throw DatabaseError(db.lastError().text().toStdString());
    try {
        body(db);
        // A failed commit throws inside the try block, so it takes the same rollback path as an
        // error in the body.
        if (!db.commit())
            throw DatabaseError(db.lastError().text().toStdString());
    } catch (...) {
        db.rollback();
        // Rethrown after the rollback, so the caller learns that nothing was stored.
        throw;
    }
}

// Binds the values by position, so their order must match the question marks in the SQL. The
// returned query has already run and stands before its first row; a reader calls next() first.
QSqlQuery prepared(QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    execOrThrow(q);
    return q;
}

} // namespace

OrderSaveStore::OrderSaveStore(ConfigDatabase &db)
    : m_db(db)
{
}

// Save, kitchen lines and line memories go in together. A failure at any one of them undoes the
// others, so no line can stay 'held' without a save that could release it.
void OrderSaveStore::hold(const HeldSave &save, const QHash<QString, Ticketed> &ticketed)
{
    inTransaction(m_db.database(), [&](QSqlDatabase &db) {
        prepared(db,
                 QStringLiteral("INSERT INTO order_saves (saveId, store, tbl, createdAt) VALUES "
                                "(?, ?, ?, ?)"),
                 {save.saveId, save.store, save.table, save.createdAt});
        const QStringList &columns = NotiOrderOneItem::columns();
        QStringList marks;
        // The three extra marks are for state, lineUid and saveId: 10 model columns would give 13
        // marks. The values below are appended in that same order.
        for (qsizetype i = 0; i < columns.size() + 3; ++i)
            marks << QStringLiteral("?");
        const QString insert
            = QStringLiteral("INSERT INTO message_orders_oneitem (%1, state, lineUid, saveId) "
                             "VALUES (%2)")
                  .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        for (const HeldLine &held : save.lines) {
            const QVariantMap row = held.line.toDbMap();
            QVariantList values;
            for (const QString &column : columns)
                values << row.value(column);
            values << QStringLiteral("held") << held.lineUid << save.saveId;
            prepared(db, insert, values);
        }
        // On a known uid the larger quantity wins, and both expressions compare with the stored
        // value from before the update. With 2 stored and named set, a new 3 stores 3 and clears
        // named, while a new 1 leaves both as they were. Store, table and name keep their first
        // values.
        for (auto it = ticketed.cbegin(); it != ticketed.cend(); ++it) {
            // A raised quantity is news the cashier may have to hear again.
            prepared(db,
                     QStringLiteral("INSERT INTO line_memory (uid, store, tbl, name, ticketed) "
                                    "VALUES (?, ?, ?, ?, ?) ON CONFLICT(uid) DO UPDATE SET "
                                    "ticketed = max(ticketed, excluded.ticketed), named = "
                                    "CASE WHEN excluded.ticketed > ticketed THEN 0 ELSE named "
                                    "END"),
                     {it.key(), save.store, save.table, it.value().name, it.value().qty});
        }
    });
}

// Settles one save. A second call with the same id finds no held lines and no save row, so it
// changes nothing there. With no confirmedUids the line memories stay, which is how a time-out
// keeps the record of what the kitchen has. m_waiting is not touched; the caller clears it through
// setWaiting.
void OrderSaveStore::release(const QString &saveId, const QStringList &confirmedUids)
{
    inTransaction(m_db.database(), [&](QSqlDatabase &db) {
        // The state test limits the change to lines still held, so a line of this save that is
        // already 'printing' is not queued a second time.
        prepared(db,
                 QStringLiteral("UPDATE message_orders_oneitem SET state = NULL WHERE saveId = ? "
                                "AND state = 'held'"),
                 {saveId});
        prepared(db, QStringLiteral("DELETE FROM order_saves WHERE saveId = ?"), {saveId});
        for (const QString &uid : confirmedUids)
            prepared(db, QStringLiteral("DELETE FROM line_memory WHERE uid = ?"), {uid});
    });
}

// Reads the saves first and then the lines of each. A save without held lines is still returned,
// with an empty list, so that it can be released too.
QList<OrderSaveStore::HeldSave> OrderSaveStore::heldSaves()
{
    QSqlDatabase db = m_db.database();
    QList<HeldSave> saves;
    QSqlQuery q = prepared(db,
                           QStringLiteral("SELECT saveId, store, tbl, createdAt FROM order_saves "
                                          "ORDER BY createdAt ASC, rowid ASC"),
                           {});
    while (q.next()) {
        // Filled by position: the column order of the SELECT must follow the field order of
        // HeldSave.
        HeldSave save{q.value(0).toString(),
                      q.value(1).toString(),
                      q.value(2).toString(),
                      q.value(3).toString(),
                      {}};
        if (!m_waiting.contains(save.saveId))
            saves.append(save);
    }
    const QStringList &columns = NotiOrderOneItem::columns();
    for (HeldSave &save : saves) {
        QSqlQuery lines = prepared(
            db,
            QStringLiteral("SELECT %1, lineUid FROM message_orders_oneitem WHERE saveId = ? AND "
                           "state = 'held' ORDER BY id ASC")
                .arg(columns.join(QLatin1Char(','))),
            {save.saveId});
        while (lines.next()) {
            QVariantMap row;
            const QSqlRecord rec = lines.record();
            for (int i = 0; i < columns.size(); ++i)
                row.insert(rec.fieldName(i), lines.value(i));
            // lineUid is selected after the model columns, so its index equals their count.
            save.lines.append(
                {NotiOrderOneItem::fromDbMap(row), lines.value(int(columns.size())).toString()});
        }
    }
    return saves;
}

// The set is not stored, so after a restart it is empty and each save still on disk counts as left
// behind.
void OrderSaveStore::setWaiting(const QString &saveId, bool waiting)
{
    if (waiting)
        m_waiting.insert(saveId);
    else
        m_waiting.remove(saveId);
}

// No value means there is no memory of the line, which differs from a remembered quantity of 0. An
// empty uid is answered without a query.
std::optional<double> OrderSaveStore::ticketed(const QString &uid)
{
    if (uid.isEmpty())
        return std::nullopt;
    QSqlDatabase db = m_db.database();
    QSqlQuery q
        = prepared(db, QStringLiteral("SELECT ticketed FROM line_memory WHERE uid = ?"), {uid});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toDouble();
}

void OrderSaveStore::forgetLines(const QStringList &uids)
{
    if (uids.isEmpty())
        return;
    // One transaction for the whole list: either all the given memories go or none.
    inTransaction(m_db.database(), [&](QSqlDatabase &db) {
        for (const QString &uid : uids)
            prepared(db, QStringLiteral("DELETE FROM line_memory WHERE uid = ?"), {uid});
    });
}

QList<OrderSaveStore::Memory> OrderSaveStore::memories()
{
    QSqlDatabase db = m_db.database();
    QSqlQuery q = prepared(db,
                           QStringLiteral("SELECT uid, store, tbl, name, ticketed, named FROM "
                                          "line_memory ORDER BY rowid ASC"),
                           {});
    QList<Memory> out;
    while (q.next()) {
        // Filled by position as well: the SELECT order must match the fields of Memory. named is
        // stored as a number, and anything but 0 reads as true.
        out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                    q.value(3).toString(), q.value(4).toDouble(), q.value(5).toInt() != 0});
    }
    return out;
}

// The flag lasts until hold stores a larger quantity for the same uid, which sets it back to 0. A
// uid without a memory is skipped, as the update matches no row.
void OrderSaveStore::markNamed(const QStringList &uids)
{
    if (uids.isEmpty())
        return;
    inTransaction(m_db.database(), [&](QSqlDatabase &db) {
        for (const QString &uid : uids)
            prepared(db, QStringLiteral("UPDATE line_memory SET named = 1 WHERE uid = ?"), {uid});
    });
}

// Returns an empty string when no number is kept for the order.
QString OrderSaveStore::saleNumber(const QString &orderKey)
{
    QSqlDatabase db = m_db.database();
    QSqlQuery q = prepared(
        db, QStringLiteral("SELECT docsale FROM sale_numbers WHERE orderKey = ?"), {orderKey});
    return q.next() ? q.value(0).toString() : QString();
}

// One number per order: a later call for the same orderKey replaces the earlier number.
void OrderSaveStore::keepSaleNumber(const QString &orderKey, const QString &docsale)
{
    QSqlDatabase db = m_db.database();
    prepared(db,
             QStringLiteral("INSERT INTO sale_numbers (orderKey, docsale) VALUES (?, ?) ON "
                            "CONFLICT(orderKey) DO UPDATE SET docsale = excluded.docsale"),
             {orderKey, docsale});
}

void OrderSaveStore::forgetSaleNumber(const QString &orderKey)
{
    QSqlDatabase db = m_db.database();
    prepared(db, QStringLiteral("DELETE FROM sale_numbers WHERE orderKey = ?"), {orderKey});
}
