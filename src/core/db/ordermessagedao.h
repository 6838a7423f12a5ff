#pragma once

#include "models/notiorderoneitem.h"
#include "utils/taskserializer.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>

class ConfigDatabase;

// The write queue of the kitchen-line table.
using DbWriteQueue = TaskSerializer;

// The durable queue of kitchen lines waiting to be printed (table message_orders_oneitem).
class OrderMessageDao
{
public:
    explicit OrderMessageDao(ConfigDatabase &db);

    static OrderMessageDao &I();
    static void setInstance(OrderMessageDao *dao);

    // Stored once the returned row id is above 0; the insert has committed by then.
    // Inserts run one after another in call order.
    QCoro::Task<qint64> insertOrders(NotiOrderOneItem line);
    void deleteById(const QString &ids);
    void deleteByIds(const QStringList &ids);
    // The lines to print, oldest first; equal times in insertion order. Lines held for a
    // save that has no answer yet are left out (the start-up reconciliation releases them).
    // The first call of a process marks each line that was being printed when the previous
    // one stopped as a possible repeat (mayRepeat), on disk too.
    QList<NotiOrderOneItem> getOldestAll();
    // The worker is about to send the line's ticket (printing), or its printer did not take
    // it (back to queued). A line still "printing" at the next start may be on paper already.
    void markPrinting(const QString &ids, bool printing);

private:
    qint64 insertNow(const NotiOrderOneItem &line);

    ConfigDatabase &m_db;
    DbWriteQueue m_queue;
    bool m_recovered = false;
};
