/*
 * Turns parsed bills and product rows into totals, chart bars and CSV text. Every bill date goes
 * through documentTimeIn, which tries the quick reader for the server's form first, then Qt's ISO
 * parser, then a plain day. salesOverTime uses the local time it gets to pick the bar a bill
 * belongs to. The CSV functions take their last line from the same totals functions that callers
 * can use. Nothing is kept between calls: the cache of time-zone offsets lives for one call.
 */
#include "reportsummary.h"

#include "utils/csvfield.h"
#include "utils/numberformat.h"

#include <QHash>

#include <cmath>

#include <algorithm>

namespace reportsummary {

namespace {

// Reads count digits from at, or gives -1 at the first character that is not a digit. The caller
// makes sure the range lies inside the text.
int digits(QStringView s, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

// "yyyy-MM-ddTHH:mm:ss[.fff…]Z", the form the server writes its dates in, read without the
// general ISO parser (a report reads thousands of them). Anything else gives an invalid time.
QDateTime readServerUtc(QStringView s)
{
    // The shortest form, "2024-05-01T08:30:00Z", has 20 characters. The length is tested first so
    // that the fixed positions after it exist.
    if (s.size() < 20 || s.back() != u'Z' || s[4] != u'-' || s[7] != u'-' || s[10] != u'T'
        || s[13] != u':' || s[16] != u':')
        return {};
    int ms = 0;
    if (s.size() > 20) {
        // A fraction needs the point and at least one digit before the Z, which makes 22
        // characters.
        if (s[19] != u'.' || s.size() < 22)
            return {};
        const QStringView fraction = s.sliced(20, s.size() - 21);
        for (const QChar c : fraction) {
            if (c < u'0' || c > u'9')
                return {};
        }
        // Brings the fraction to milliseconds: ".5" is read as 5 and becomes 500, while ".123456"
        // keeps only 123.
        ms = digits(fraction, 0, std::min<qsizetype>(fraction.size(), 3));
        for (qsizetype n = fraction.size(); n < 3; ++n)
            ms *= 10;
    }
    const int year = digits(s, 0, 4);
    // A negative year can be a valid QDate, so a failed read must be caught here. For month, day,
    // hour, minute and second the -1 makes the date or time invalid below.
    if (year < 0)
        return {};
    const QDate day(year, digits(s, 5, 2), digits(s, 8, 2));
    const QTime time(digits(s, 11, 2), digits(s, 14, 2), digits(s, 17, 2), ms);
    if (!day.isValid() || !time.isValid())
        return {};
    return QDateTime(day, time, Qt::UTC);
}

// Local wall-clock times of UTC instants. The offset is looked up once per hour of UTC time:
// the system's time-zone lookup is what makes a month of documents slow otherwise.
class LocalHours
{
public:
    QDateTime toLocal(const QDateTime &utc)
    {
        const qint64 ms = utc.toMSecsSinceEpoch();
        // Rounds down for times before 1970 too, where plain division would round towards zero: -1
        // ms belongs to hour -1, not to hour 0.
        const qint64 hour = ms >= 0 ? ms / 3600000 : (ms - 3599999) / 3600000;
        auto found = m_offsets.constFind(hour);
        if (found == m_offsets.cend())
            found = m_offsets.insert(
                hour,
                QDateTime::fromMSecsSinceEpoch(hour * 3600000, Qt::LocalTime).offsetFromUtc());
        // The result carries the offset itself instead of the system's zone, so reading its date
        // or hour needs no new zone lookup.
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, *found);
    }

private:
    // Hours since the epoch in UTC, each with its local offset in seconds.
    QHash<qint64, int> m_offsets;
};

// A document's local time; timeOfDay says whether its date had one.
QDateTime documentTimeIn(const QString &docdate, LocalHours &hours, bool *timeOfDay = nullptr)
{
    if (timeOfDay)
        *timeOfDay = true;
    const QDateTime utc = readServerUtc(docdate);
    if (utc.isValid())
        return hours.toLocal(utc);
    QDateTime t = QDateTime::fromString(docdate, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(docdate, Qt::ISODate);
    if (!t.isValid()) {
        // The till writes its own sales' day as dd/MM/yyyy, without a time of day.
        if (timeOfDay)
            *timeOfDay = false;
        const QDate day = QDate::fromString(docdate, QStringLiteral("dd/MM/yyyy"));
        return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
    }
    // A text with an offset is converted here; one without is already taken as local time.
    return t.toLocalTime();
}

} // namespace

QDateTime documentTime(const QString &docdate)
{
    LocalHours hours;
    return documentTimeIn(docdate, hours);
}

bool hasTimeOfDay(const QString &docdate)
{
    LocalHours hours;
    bool timeOfDay = false;
    // The call stands on the left of && because it sets timeOfDay, which is read after it.
    return documentTimeIn(docdate, hours, &timeOfDay).isValid() && timeOfDay;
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

QList<Bar> salesOverTime(const QList<SaleDocModel> &docs, QDate from, QDate to, DayOnly *dayOnly)
{
    if (dayOnly)
        *dayOnly = {};
    if (!from.isValid())
        from = to;
    if (!to.isValid())
        to = from;
    if (!from.isValid())
        return {};
    if (to < from)
        std::swap(from, to);

    // From here both ends are valid and from is not after to.
    QList<Bar> bars;
    LocalHours hours;
    if (from == to) {
        bars.reserve(24);
        // One bar per hour in order, labelled "00", "01" and so on, so a bill's hour is also the
        // index of its bar.
        for (int h = 0; h < 24; ++h)
            bars.append({QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')), 0});
        for (const SaleDocModel &d : docs) {
            bool timeOfDay = true;
            const QDateTime t = documentTimeIn(d.date, hours, &timeOfDay);
            if (!t.isValid() || t.date() != from)
                continue;
            if (timeOfDay) {
                bars[t.time().hour()].value += d.total;
            } else if (dayOnly) {
                ++dayOnly->count;
                dayOnly->total += d.total;
            }
        }
        return bars;
    }

    // daysTo leaves out the last day, hence the 1: from 1 May to 31 May is 30 + 1 = 31 bars. Past
    // 366 days the range is cut at its end, and bills of the later days are dropped by the check
    // on at.
    const qint64 days = std::min<qint64>(from.daysTo(to) + 1, 366);
    bars.reserve(days);
    for (qint64 i = 0; i < days; ++i)
        bars.append({from.addDays(i).toString(QStringLiteral("dd/MM")), 0});
    for (const SaleDocModel &d : docs) {
        const QDateTime t = documentTimeIn(d.date, hours);
        if (!t.isValid())
            continue;
        // The distance from the first day is the index: with from on 1 May, a bill of 3 May goes
        // into bar 2 and one of 30 April gives -1.
        const qint64 at = from.daysTo(t.date());
        if (at >= 0 && at < days)
            bars[at].value += d.total;
    }
    return bars;
}

QList<Bar> topProducts(const QList<SaleItem> &items, int count)
{
    QList<Bar> bars;
    // Where each name stands in bars. The positions hold because bars only grows until the sort,
    // after which this map is no longer used.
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
    // Stable, so products with equal amounts stay in the order they first appeared.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const Bar &a, const Bar &b) { return a.value > b.value; });
    // A negative count keeps all products.
    if (count >= 0 && bars.size() > count)
        bars.resize(count);
    return bars;
}

double highest(const QList<Bar> &bars)
{
    // Starting from 0 means that bars with only negative values give 0 as well.
    double top = 0;
    for (const Bar &b : bars)
        top = std::max(top, b.value);
    return top;
}

namespace {

// Text fields escaped, then the numbers as they are.
QString line(const QStringList &texts, const QStringList &numbers = {})
{
    QStringList out;
    out.reserve(texts.size() + numbers.size());
    for (const QString &f : texts)
        out << CsvField::write(f);
    out << numbers;
    return out.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

// Numbers as plain decimals so that a spreadsheet reads them as numbers.
QString number(double value)
{
    // 12 is written as "12" and 12.5 as "12.50". The 'f' format keeps large totals from turning
    // into exponents.
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 2);
}

} // namespace

QString documentsCsv(const QList<SaleDocModel> &docs, const QStringList &header,
                     const QString &totalLabel)
{
    QString out = line(header);
    for (const SaleDocModel &d : docs)
        out += line({d.docno, d.date, d.sale}, {number(d.total)});
    // The two empty fields put the total in the fourth column, under the bills' own totals.
    out += line({totalLabel, QString(), QString()}, {number(documentsTotal(docs))});
    return out;
}

QString itemsCsv(const QList<SaleItem> &items, const QStringList &header, const QString &totalLabel)
{
    QString out = line(header);
    for (const SaleItem &i : items)
        out += line({i.prodName}, {number(i.qty), number(i.amount)});
    // The empty field stands in the quantity column, since quantities are not summed.
    out += line({totalLabel}, {QString(), number(itemsTotal(items))});
    return out;
}

} // namespace reportsummary
