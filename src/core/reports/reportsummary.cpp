#include "reportsummary.h"

#include "utils/numberformat.h"

#include <QHash>

#include <cmath>

#include <algorithm>

namespace reportsummary {

QDateTime documentTime(const QString &docdate)
{
    QDateTime t = QDateTime::fromString(docdate, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(docdate, Qt::ISODate);
    if (!t.isValid()) {
        // The till writes its own sales' day as dd/MM/yyyy, without a time of day.
        const QDate day = QDate::fromString(docdate, QStringLiteral("dd/MM/yyyy"));
        return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
    }
    return t.toLocalTime();
}

double documentsTotal(const QList<SaleDocModel> &docs)
{
    double sum = 0;
    for (const SaleDocModel &d : docs)
        sum += d.total;
    return sum;
}

double itemsTotal(const QList<SaleItem> &items)
{
    double sum = 0;
    for (const SaleItem &i : items)
        sum += i.amount;
    return sum;
}

QList<Bar> salesOverTime(const QList<SaleDocModel> &docs, QDate from, QDate to)
{
    if (!from.isValid())
        from = to;
    if (!to.isValid())
        to = from;
    if (!from.isValid())
        return {};
    if (to < from)
        std::swap(from, to);

    QList<Bar> bars;
    if (from == to) {
        bars.reserve(24);
        for (int h = 0; h < 24; ++h)
            bars.append({QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')), 0});
        for (const SaleDocModel &d : docs) {
            const QDateTime t = documentTime(d.date);
            if (t.isValid() && t.date() == from)
                bars[t.time().hour()].value += d.total;
        }
        return bars;
    }

    const qint64 days = std::min<qint64>(from.daysTo(to) + 1, 366);
    bars.reserve(days);
    for (qint64 i = 0; i < days; ++i)
        bars.append({from.addDays(i).toString(QStringLiteral("dd/MM")), 0});
    for (const SaleDocModel &d : docs) {
        const QDateTime t = documentTime(d.date);
        if (!t.isValid())
            continue;
        const qint64 at = from.daysTo(t.date());
        if (at >= 0 && at < days)
            bars[at].value += d.total;
    }
    return bars;
}

QList<Bar> topProducts(const QList<SaleItem> &items, int count)
{
    QList<Bar> bars;
    QHash<QString, qsizetype> byName;
    for (const SaleItem &i : items) {
        const auto found = byName.constFind(i.prodName);
        if (found != byName.cend()) {
            bars[*found].value += i.amount;
            continue;
        }
        byName.insert(i.prodName, bars.size());
        bars.append({i.prodName, i.amount});
    }
    std::stable_sort(bars.begin(), bars.end(),
                     [](const Bar &a, const Bar &b) { return a.value > b.value; });
    if (count >= 0 && bars.size() > count)
        bars.resize(count);
    return bars;
}

double highest(const QList<Bar> &bars)
{
    double top = 0;
    for (const Bar &b : bars)
        top = std::max(top, b.value);
    return top;
}

QString csvField(const QString &text)
{
    QString value = text;
    static const QString risky = QStringLiteral("=+-@\t\r");
    if (!value.isEmpty() && risky.contains(value.front()))
        value.prepend(QLatin1Char('\''));
    if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"'))
        || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))) {
        value.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + value + QLatin1Char('"');
    }
    return value;
}

namespace {

// Text fields escaped, then the numbers as they are.
QString line(const QStringList &texts, const QStringList &numbers = {})
{
    QStringList out;
    out.reserve(texts.size() + numbers.size());
    for (const QString &f : texts)
        out << csvField(f);
    out << numbers;
    return out.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

// Numbers as plain decimals so that a spreadsheet reads them as numbers.
QString number(double value)
{
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 2);
}

} // namespace

QString documentsCsv(const QList<SaleDocModel> &docs, const QStringList &header,
                     const QString &totalLabel)
{
    QString out = line(header);
    for (const SaleDocModel &d : docs)
        out += line({d.docno, d.date, d.sale}, {number(d.total)});
    out += line({totalLabel, QString(), QString()}, {number(documentsTotal(docs))});
    return out;
}

QString itemsCsv(const QList<SaleItem> &items, const QStringList &header, const QString &totalLabel)
{
    QString out = line(header);
    for (const SaleItem &i : items)
        out += line({i.prodName}, {number(i.qty), number(i.amount)});
    out += line({totalLabel}, {QString(), number(itemsTotal(items))});
    return out;
}

} // namespace reportsummary
