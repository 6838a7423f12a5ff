#pragma once

#include "models/salereport.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// The figures a sales report shows besides its rows: the total, the chart's bars and the
// rows as CSV. Plain functions over the parsed rows, so the pages and the benchmark share them.
namespace reportsummary {

struct Bar
{
    QString label;
    double value = 0;

    bool operator==(const Bar &) const = default;
};

// A document's date as the server wrote it ("docdate"), in local time; a day written
// dd/MM/yyyy (the till's own sales) is that day at 00:00. Invalid when unreadable.
QDateTime documentTime(const QString &docdate);
// Whether the date carries a time of day: the till writes its own sales' day alone
// (dd/MM/yyyy), so those have no hour.
bool hasTimeOfDay(const QString &docdate);

// The bills of an hourly chart that have no hour: their date is a day alone.
struct DayOnly
{
    int count = 0;
    double total = 0;

    bool operator==(const DayOnly &) const = default;
};

// The sum of the bill totals.
double documentsTotal(const QList<SaleDocModel> &docs);
// The sum of the product amounts.
double itemsTotal(const QList<SaleItem> &items);

// Sales over the range: one bar per hour ("00" to "23") when from and to are the same day,
// else one bar per day ("dd/MM"), at most 366 of them. Documents outside the range or with an
// unreadable date count in no bar. By the hour, a bill whose date has no time of day is in no
// bar either (it did not happen at midnight): dayOnly, when given, counts those of the day.
// An invalid end stands for the start and the other way round.
QList<Bar> salesOverTime(const QList<SaleDocModel> &docs, QDate from, QDate to,
                         DayOnly *dayOnly = nullptr);

// The count products with the highest amounts, highest first; products of the same name are
// one bar.
QList<Bar> topProducts(const QList<SaleItem> &items, int count);

// The highest bar value, 0 without bars.
double highest(const QList<Bar> &bars);

// The rows as CSV (RFC 4180, comma separated, CRLF line ends, numbers without grouping), with
// a header line and a final total line; text fields are guarded against formulas (CsvField).
QString documentsCsv(const QList<SaleDocModel> &docs, const QStringList &header,
                     const QString &totalLabel);
QString itemsCsv(const QList<SaleItem> &items, const QStringList &header,
                 const QString &totalLabel);

} // namespace reportsummary
