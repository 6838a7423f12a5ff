/*
 * Queues kitchen lines in the message_orders_oneitem table until their ticket is printed. Inserts
 * go through m_queue, so they run one at a time, while reads, deletes and state changes run
 * directly on the calling thread. The state column steers a row: NULL is queued, 'printing' is at
 * the printer, and 'held' rows are skipped by getOldestAll and markPrinting alike. Call
 * getOldestAll once before the first markPrinting of a process, because its recovery step treats
 * each 'printing' row as left over.
 */
#include "ordermessagedao.h"

#include "configdatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
OrderMessageDao *g_dao = nullptr;
}

OrderMessageDao::OrderMessageDao(ConfigDatabase &db)
    : m_db(db)
{
}

OrderMessageDao &OrderMessageDao::I()
{
    // The fallback is built on the first call without an installed instance; setInstance(nullptr)
    // leads back to it.
    if (!g_dao) {
        static OrderMessageDao fallback(ConfigDatabase::instance());
        g_dao = &fallback;
    }
    return *g_dao;
}

void OrderMessageDao::setInstance(OrderMessageDao *dao)
{
    g_dao = dao;
}

// Takes the line by value and copies it into the queued action, since the insert may run after the
// caller's own object is gone.
QCoro::Task<qint64> OrderMessageDao::insertOrders(NotiOrderOneItem line)
{
    std::function<QCoro::Task<qint64>()> action
        = [this, line]() -> QCoro::Task<qint64> { co_return insertNow(line); };
    const qint64 rowId = co_await m_queue.run<qint64>(std::move(action));
    co_return rowId;
}

qint64 OrderMessageDao::insertNow(const NotiOrderOneItem &line)
{
    QSqlDatabase db = m_db.database();
    const QStringList &columns = NotiOrderOneItem::columns();
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO message_orders_oneitem (%1) VALUES (%2)")
                  .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    const QVariantMap row = line.toDbMap();
    for (const QString &column : columns)
        q.addBindValue(row.value(column));
    execOrThrow(q);
    // An ignored insert affects no row, and lastInsertId could then still name an earlier one, so
    // 0 is returned instead.
    return q.numRowsAffected() > 0 ? q.lastInsertId().toLongLong() : 0;
}

void OrderMessageDao::deleteById(const QString &ids)
{
    QSqlDatabase db = m_db.database();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM message_orders_oneitem WHERE ids = ?"));
    q.addBindValue(ids);
    execOrThrow(q);
}

void OrderMessageDao::deleteByIds(const QStringList &ids)
{
    if (ids.isEmpty())
        return;
    QStringList marks;
    for (qsizetype i = 0; i < ids.size(); ++i)
        marks << QStringLiteral("?");
    QSqlDatabase db = m_db.database();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM message_orders_oneitem WHERE ids IN (%1)")
                  .arg(marks.join(QLatin1Char(','))));
    for (const QString &id : ids)
        q.addBindValue(id);
    execOrThrow(q);
}

QList<NotiOrderOneItem> OrderMessageDao::getOldestAll()
{
    QSqlDatabase db = m_db.database();
    if (!m_recovered) {
        QSqlQuery recover(db);
        recover.prepare(QStringLiteral("UPDATE message_orders_oneitem SET mark = 'repeat', "
                                       "state = NULL WHERE state = 'printing'"));
        // m_recovered is set only after the update succeeds, so a throw here leaves the recovery
        // to the next call.
        execOrThrow(recover);
        m_recovered = true;
    }
    QSqlQuery q(db);
    // NULL <> 'held' is not true in SQL, so queued rows need the IS NULL test. The mark column
    // comes last, at the index equal to the number of model columns.
    q.prepare(QStringLiteral("SELECT %1, mark FROM message_orders_oneitem WHERE state IS NULL "
                             "OR state <> 'held' ORDER BY createdAt ASC, id ASC")
                  .arg(NotiOrderOneItem::columns().join(QLatin1Char(','))));
    execOrThrow(q);
    QList<NotiOrderOneItem> lines;
    const qsizetype columns = NotiOrderOneItem::columns().size();
    while (q.next()) {
        QVariantMap row;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < columns; ++i)
            row.insert(rec.fieldName(i), q.value(i));
        NotiOrderOneItem line = NotiOrderOneItem::fromDbMap(row);
        line.mayRepeat = q.value(int(columns)).toString() == QLatin1String("repeat");
        lines.append(line);
    }
    return lines;
}

void OrderMessageDao::markPrinting(const QString &ids, bool printing)
{
    QSqlDatabase db = m_db.database();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE message_orders_oneitem SET state = ? WHERE ids = ? AND "
                             "(state IS NULL OR state <> 'held')"));
    // An empty QVariant binds NULL, the queued state. The mark column is untouched, so a possible
    // repeat stays one.
    q.addBindValue(printing ? QVariant(QStringLiteral("printing")) : QVariant());
    q.addBindValue(ids);
    execOrThrow(q);
}
