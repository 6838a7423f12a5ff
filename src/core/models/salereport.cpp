/*
 * Converts the rows of two sales reports, one by document and one by product, between JSON and
 * structs. The report by product is nested: a Summary of totals and a list of SaleItem rows, each
 * converted by its own functions. Figures such as profit and avgPrice are taken as received and
 * not recalculated from the other fields.
 */
#include "salereport.h"

#include "models/jsonfields.h"

SaleDocModel SaleDocModel::fromJson(const Json &j)
{
    // A missing id or number falls back to the word "null" as text, so testing for an empty string
    // does not detect it. currency and coste are left out here and keep their member defaults.
    return {
        .id = readText(j, "_id", QStringLiteral("null")),
        .docno = readText(j, "docno", QStringLiteral("null")),
        .date = readStrictText(j, "docdate"),
        .sale = readStrictText(j, "custname"),
        .total = readStrictNumber(j, "total"),
    };
}

Json SaleDocModel::toJson() const
{
    // The keys follow the member names, not the ones fromJson reads: "_id", "docdate" and
    // "custname" come in, "id", "date" and "sale" go out.
    Json j;
    j["id"] = sstr(id);
    j["docno"] = sstr(docno);
    j["date"] = sstr(date);
    j["sale"] = sstr(sale);
    j["total"] = total;
    j["currency"] = sstr(currency);
    j["coste"] = coste;
    return j;
}

Summary Summary::fromJson(const Json &j)
{
    return {
        .qty = readStrictNumber(j, "qty"),
        .amount = readStrictNumber(j, "amount"),
        .cost = readStrictNumber(j, "cost"),
        .profit = readStrictNumber(j, "profit"),
    };
}

Json Summary::toJson() const
{
    Json j;
    j["qty"] = qty;
    j["amount"] = amount;
    j["cost"] = cost;
    j["profit"] = profit;
    return j;
}

SaleItem SaleItem::fromJson(const Json &j)
{
    return {
        .prodId = readAny(j, "prodId"),
        .prodName = readStrictText(j, "prodName"),
        .qty = readStrictNumber(j, "qty"),
        .amount = readStrictNumber(j, "amount"),
        .avgPrice = readStrictNumber(j, "avgPrice"),
        .cost = readStrictNumber(j, "cost"),
        .profit = readStrictNumber(j, "profit"),
        .billCount = readInt(j, "billCount"),
    };
}

Json SaleItem::toJson() const
{
    Json j;
    // Already a Json value, so it needs no conversion and keeps its type: a number 12 stays a
    // number and a text "12" stays a text.
    j["prodId"] = prodId;
    j["prodName"] = sstr(prodName);
    j["qty"] = qty;
    j["amount"] = amount;
    j["avgPrice"] = avgPrice;
    j["cost"] = cost;
    j["profit"] = profit;
    j["billCount"] = billCount;
    return j;
}

SaleByProductReportModel SaleByProductReportModel::fromJson(const Json &j)
{
    return {
        // A missing summary is an empty one: all four numbers 0.
        .summary = Summary::fromJson(readAny(j, "summary")),
        .items = readList<SaleItem>(j, "items"),
    };
}

Json SaleByProductReportModel::toJson() const
{
    Json j;
    j["summary"] = summary.toJson();
    j["items"] = listToJson(items);
    return j;
}
