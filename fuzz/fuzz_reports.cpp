// Sales report answers: the input is a JSON text as the server would answer a report. The
// rows under "items" (by document) and "summary" (by product) are read as the till reads
// them, then totalled, charted over a day and over a month, and written as CSV, as the report
// pages do. A list that does not fit may throw JsonParseError; anything else escaping is a
// fault.
#include "models/jsonfields.h"
#include "models/listparsers.h"
#include "models/salereport.h"
#include "reports/reportsummary.h"

#include <cstdint>

namespace {

Json member(const Json &j, const char *key)
{
    if (j.is_object() && j.contains(key))
        return j[key];
    return j;
}

void readDocuments(const Json &j)
{
    QList<SaleDocModel> docs;
    try {
        docs = parseSaleDocList(member(j, "items"));
    } catch (const JsonParseError &) {
        return;
    }
    const QDate day(2025, 3, 10);
    (void)reportsummary::documentsTotal(docs);
    (void)reportsummary::highest(reportsummary::salesOverTime(docs, day, day));
    (void)reportsummary::salesOverTime(docs, day.addDays(-30), day);
    (void)reportsummary::documentsCsv(docs, {QStringLiteral("a"), QStringLiteral("b")},
                                      QStringLiteral("t"))
        .toUtf8();
}

void readProducts(const Json &j)
{
    QList<SaleByProductReportModel> reports;
    try {
        reports = parseSaleByitemList(member(j, "summary"));
    } catch (const JsonParseError &) {
        return;
    }
    for (const auto &r : reports) {
        (void)reportsummary::itemsTotal(r.items);
        (void)reportsummary::topProducts(r.items, 8);
        (void)reportsummary::itemsCsv(r.items, {QStringLiteral("p")}, QStringLiteral("t")).toUtf8();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Json j = Json::parse(data, data + size, nullptr, false);
    if (j.is_discarded())
        return 0;
    readDocuments(j);
    readProducts(j);
    return 0;
}
