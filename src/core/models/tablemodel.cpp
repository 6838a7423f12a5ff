/*
 * Converts a restaurant table between JSON and its struct, and copies it with a changed order
 * summary.
 */
#include "tablemodel.h"

#include "models/jsonfields.h"

TableModel TableModel::fromJson(const Json &j)
{
    // Two ids are kept apart: the record id "_id" goes to ids, and the table code "id" goes to id.
    return {
        .ids = readOptionalText(j, "_id"),
        .store = readOptionalText(j, "store"),
        .id = readStrictText(j, "id"),
        .name = readStrictText(j, "name"),
        .peple = readText(j, "peple", QStringLiteral("0")),
        .list = readTolerantNumber(j, "list"),
        .total = readTolerantNumber(j, "total"),
        .status = readText(j, "status", QStringLiteral("0")),
    };
}

Json TableModel::toJson() const
{
    Json j;
    j["ids"] = optionalTextToJson(ids);
    j["store"] = optionalTextToJson(store);
    j["id"] = sstr(id);
    j["name"] = sstr(name);
    j["peple"] = sstr(peple);
    j["list"] = list;
    j["total"] = total;
    j["status"] = sstr(status);
    return j;
}

TableModel TableModel::copyWith(const Changes &c) const
{
    // Only list, total and status can change. A set 0 is a real change, so total = 0 clears the
    // amount, while an unset total keeps it.
    TableModel t = *this;
    t.list = c.list.value_or(list);
    t.total = c.total.value_or(total);
    t.status = c.status.value_or(status);
    return t;
}
