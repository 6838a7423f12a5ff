#pragma once

#include "models/notiorderoneitem.h"

#include <QList>
#include <QString>

// One kitchen line inside a group, as the kitchen-order screen shows it.
struct msgOflineQrModel
{
    QString ids;
    QString item;
    QString name;
    QString qty;
    QString total;
    QString printer;
    QString remark;

    bool operator==(const msgOflineQrModel &) const = default;

    static msgOflineQrModel fromLine(const NotiOrderOneItem &line);
};

// Kitchen lines gathered for display: one card per order group or per table.
struct OrderMessageOfine
{
    QString toUser;
    QString sender;
    QList<msgOflineQrModel> items; // in arrival order
    QString createdAt; // the latest createdAt among the lines

    bool operator==(const OrderMessageOfine &) const = default;
};

// Groups by toUser (one customer order); a group shows the table of its most recent line.
// Groups come newest first.
QList<OrderMessageOfine> groupOrdersByToUser(const QList<NotiOrderOneItem> &lines);
// Groups by sender (one table); a group keeps the toUser of its first line. Newest first.
QList<OrderMessageOfine> groupOrdersBySender(const QList<NotiOrderOneItem> &lines);

// The single sample line the printer test sends to the named printer.
QList<NotiOrderOneItem> createexamplenoti(const QString &printerName);
