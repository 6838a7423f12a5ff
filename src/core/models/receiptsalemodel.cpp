/*
 * Reads and writes paid receipts and their lines. Most fields pass straight through the shared
 * readers; the date has its own pair of helpers, readDocDate for reading and isoText for writing,
 * which together keep the instant to the millisecond. The receipt delegates its lines to
 * ProductModelSale.
 */
#include "receiptsalemodel.h"

#include "models/jsonfields.h"

namespace {

QDateTime readDocDate(const Json &j)
{
    // A text without an offset is taken as local time, while one with an offset is converted
    // below: "2024-05-01T03:00:00Z" becomes 10:00 on a device at UTC+7.
    const QDateTime parsed
        = QDateTime::fromString(readStrictText(j, "docdate").trimmed(), Qt::ISODateWithMs);
    // A receipt must always show some date; one the server could not give is "now".
    return parsed.isValid() ? parsed.toLocalTime() : QDateTime::currentDateTime();
}

QString isoText(const QDateTime &t)
{
    // An invalid date is written as an empty text, since it has no offset to print. A valid one at
    // UTC+7 comes out like "2024-05-01T10:00:00.000+07:00".
    if (!t.isValid())
        return {};
    // The explicit offset keeps the instant when the text is read on another device.
    return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

} // namespace

ProductModelSale ProductModelSale::fromJson(const Json &j)
{
    return {
        .id = readStrictText(j, "id"),
        .name = readStrictText(j, "name"),
        .qty = readLenientNumber(j, "qty"),
        .unit = readStrictText(j, "unit"),
        .price = readLenientNumber(j, "price"),
        .total = readLenientNumber(j, "total"),
        .remark = readStrictText(j, "remark"),
    };
}

Json ProductModelSale::toJson() const
{
    Json j;
    j["id"] = sstr(id);
    j["name"] = sstr(name);
    j["qty"] = qty;
    j["unit"] = sstr(unit);
    j["price"] = price;
    j["total"] = total;
    j["remark"] = sstr(remark);
    return j;
}

ReceiptSaleModel ReceiptSaleModel::fromJson(const Json &j)
{
    // Because an unreadable docdate becomes the current time, parsing the same JSON twice can give
    // two receipts that compare unequal.
    return {
        .id = readStrictText(j, "_id"),
        .docno = readStrictText(j, "docno"),
        .docdate = readDocDate(j),
        .custname = readStrictText(j, "custname"),
        .table = readStrictText(j, "table"),
        .total = readLenientNumber(j, "total"),
        .cashtype = readStrictText(j, "cashtype"),
        .pay = readLenientNumber(j, "pay"),
        .change = readLenientNumber(j, "change"),
        .products = readList<ProductModelSale>(j, "products"),
    };
}

Json ReceiptSaleModel::toJson() const
{
    Json j;
    j["_id"] = sstr(id);
    j["docno"] = sstr(docno);
    j["docdate"] = sstr(isoText(docdate));
    j["custname"] = sstr(custname);
    j["table"] = sstr(table);
    j["total"] = total;
    j["cashtype"] = sstr(cashtype);
    j["pay"] = pay;
    j["change"] = change;
    j["products"] = listToJson(products);
    return j;
}
