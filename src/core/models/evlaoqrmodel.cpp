/*
 * Reads and writes Lao QR payment records, singly or as a list. The list parser passes each
 * element to fromJson, so one that throws ends the whole list.
 */
#include "evlaoqrmodel.h"

#include "models/jsonfields.h"

EvlaoqrModel EvlaoqrModel::fromJson(const Json &j)
{
    // The field readers treat a non-object as having no keys, so without this check it would
    // become a record with empty texts, amount 0 and compelete true.
    if (!j.is_object())
        throw JsonParseError("a Lao QR payment must be an object");
    return {
        .id = readText(j, "id"),
        .datecreate = readText(j, "datecreate"),
        .datecallback = readText(j, "datecallback"),
        .ticket = readText(j, "ticket"),
        .mcid = readText(j, "mcid"),
        .docno = readText(j, "docno"),
        .customer = readText(j, "customer"),
        .amount = readLenientNumber(j, "amount"),
        .compelete = readBool(j, "compelete", true),
    };
}

Json EvlaoqrModel::toJson() const
{
    Json j;
    j["id"] = sstr(id);
    j["datecreate"] = sstr(datecreate);
    j["datecallback"] = sstr(datecallback);
    j["ticket"] = sstr(ticket);
    j["mcid"] = sstr(mcid);
    j["docno"] = sstr(docno);
    j["customer"] = sstr(customer);
    j["amount"] = amount;
    j["compelete"] = compelete;
    return j;
}

QList<EvlaoqrModel> parseEvlaoqrList(const Json &list)
{
    QList<EvlaoqrModel> out;
    if (!list.is_array())
        return out;
    for (const Json &item : list)
        out.append(EvlaoqrModel::fromJson(item));
    return out;
}
