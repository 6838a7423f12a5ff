/*
 * Reads, writes, copies and sums a table's order documents. parseOrderDocs reads each document,
 * which in turn reads its lines, and an error in one line drops that whole document while the
 * others are kept. Amounts are taken as sent or as the caller sets them; nothing here recalculates
 * them from the lines.
 */
#include "ordermodel.h"

#include "models/jsonfields.h"

#include <QDebug>

#include <algorithm>
#include <exception>

OrderModel OrderModel::fromJson(const Json &j)
{
    // Missing, null or blank numbers are 0, but other text that is not a number throws.
    return {
        .uid = readText(j, "_id"),
        .id = readText(j, "id"),
        .name = readText(j, "name"),
        .unit = readText(j, "unit"),
        .qty = readBlankZeroNumber(j, "qty"),
        .coste = readBlankZeroNumber(j, "coste"),
        .sale = readBlankZeroNumber(j, "sale"),
        .total = readBlankZeroNumber(j, "total"),
        .printname = readText(j, "printname"),
        .remark = readText(j, "remark"),
        .status = readText(j, "status"),
    };
}

Json OrderModel::toJson() const
{
    Json j;
    j["uid"] = sstr(uid);
    j["id"] = sstr(id);
    j["name"] = sstr(name);
    j["unit"] = sstr(unit);
    j["qty"] = qty;
    j["coste"] = coste;
    j["sale"] = sale;
    j["total"] = total;
    j["printname"] = sstr(printname);
    j["remark"] = sstr(remark);
    j["status"] = sstr(status);
    return j;
}

// total does not follow qty: with qty 2, sale 50 and total 100, changing only qty to 3 leaves
// total at 100, so pass both.
OrderModel OrderModel::copyWith(const Changes &c) const
{
    OrderModel line = *this;
    line.qty = c.qty.value_or(qty);
    line.total = c.total.value_or(total);
    return line;
}

ModelOrderDoc ModelOrderDoc::fromJson(const Json &j)
{
    // A productorders value that is not a list gives a document without lines instead of an error.
    return {
        .id = readText(j, "_id"),
        .table = readText(j, "table"),
        .docno = readText(j, "docno"),
        .docdate = readText(j, "docdate"),
        .custcode = readText(j, "custcode"),
        .custname = readText(j, "custname"),
        .amount = readBlankZeroNumber(j, "amount"),
        .distext = readText(j, "distext"),
        .disamount = readBlankZeroNumber(j, "disamount"),
        .total = readBlankZeroNumber(j, "total"),
        .remark = readText(j, "remark"),
        .productorders = readListIfList<OrderModel>(j, "productorders"),
    };
}

Json ModelOrderDoc::toJson() const
{
    Json j;
    j["id"] = sstr(id);
    j["table"] = sstr(table);
    j["docno"] = sstr(docno);
    j["docdate"] = sstr(docdate);
    j["custcode"] = sstr(custcode);
    j["custname"] = sstr(custname);
    j["amount"] = amount;
    j["distext"] = sstr(distext);
    j["disamount"] = disamount;
    j["total"] = total;
    j["remark"] = sstr(remark);
    j["productorders"] = listToJson(productorders);
    return j;
}

// New lines replace the whole list and leave the amounts alone, so the caller passes matching
// ones.
ModelOrderDoc ModelOrderDoc::copyWith(const Changes &c) const
{
    ModelOrderDoc doc = *this;
    doc.amount = c.amount.value_or(amount);
    doc.distext = c.distext.value_or(distext);
    doc.disamount = c.disamount.value_or(disamount);
    doc.total = c.total.value_or(total);
    doc.productorders = c.productorders.value_or(productorders);
    return doc;
}

// Any non-empty status counts, not only "new"; a document without lines gives false.
bool ModelOrderDoc::hasUnsavedLine() const
{
    return std::any_of(productorders.cbegin(), productorders.cend(),
                       [](const OrderModel &l) { return !l.status.isEmpty(); });
}

double ordersTotal(const QList<ModelOrderDoc> &docs)
{
    double total = 0;
    for (const ModelOrderDoc &doc : docs)
        total += doc.total;
    return total;
}

QList<ModelOrderDoc> parseOrderDocs(const Json &answer, const QString &tableId)
{
    QList<ModelOrderDoc> docs;
    // An answer that is not a list looks the same to the caller as a table with no open order.
    if (!answer.is_array())
        return docs;
    for (const Json &doc : answer) {
        // The try sits inside the loop so that one failing document does not cost the rest.
        try {
            docs.append(ModelOrderDoc::fromJson(doc));
        } catch (const std::exception &e) {
            qDebug().noquote() << QStringLiteral("order of table ") + tableId
                    + QStringLiteral(" unreadable: ") + QString::fromUtf8(e.what());
        }
    }
    return docs;
}
