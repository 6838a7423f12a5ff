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
    // Oldest first; equal times in insertion order.
    QList<NotiOrderOneItem> getOldestAll();

private:
    qint64 insertNow(const NotiOrderOneItem &line);

    ConfigDatabase &m_db;
    DbWriteQueue m_queue;
};
