#pragma once

#include "utils/json.h"

#include <QString>
#include <QVariantMap>

// One kitchen-ticket line waiting to be printed on its kitchen printer. Every field is text.
struct NotiOrderOneItem
{
    QString ids; // the line's key: the queue merges by it and stored rows are deleted by it
    QString toUser;
    QString sender; // the table code
    QString createdAt;
    QString item;
    QString name;
    QString qty;
    QString total;
    QString printer;
    QString remark;
    // The line was being printed when the till stopped: the kitchen may have its ticket
    // already, so the ticket printed again says so at its top. Kept beside the ten columns.
    bool mayRepeat = false;

    bool operator==(const NotiOrderOneItem &) const = default;

    // The stored row: exactly these ten columns, in this order.
    [[nodiscard]] QVariantMap toDbMap() const;
    static NotiOrderOneItem fromDbMap(const QVariantMap &row);

    [[nodiscard]] Json toJson() const;
    static NotiOrderOneItem fromJson(const Json &j);

    static const QStringList &columns();
};
