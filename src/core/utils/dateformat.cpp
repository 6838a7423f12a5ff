/*
 * Formats times for display and reads ISO texts from outside. The functions that take a text go
 * through parseIso(), whose invalid date-time they turn into an empty string. Only
 * toLocalDateTime() then converts to the local zone; the convertdate pair reads the clock in the
 * zone that was parsed.
 */
#include "dateformat.h"

#include <QRegularExpression>

namespace {

struct ParsedIso
{
    QDateTime dateTime; // at whole milliseconds, in the zone the text named (or local)
    int microTail = 0; // microseconds beyond the milliseconds
};

// Qt reads at most milliseconds; the server may send microseconds, and a date and time may
// be separated by a space instead of "T".
ParsedIso parseIso(const QString &text)
{
    ParsedIso out;
    QString s = text.trimmed();
    // Index 10 is the place right after "yyyy-MM-dd", so no other space is touched.
    if (s.size() > 10 && s.at(10) == QLatin1Char(' '))
        s[10] = QLatin1Char('T');
    static const QRegularExpression fraction(QStringLiteral("(T\\d{2}:\\d{2}:\\d{2})[.,](\\d+)"));
    const auto m = fraction.match(s);
    int millis = 0;
    if (m.hasMatch()) {
        // Padding makes the digits count from the left: "5" becomes "500000", that is 500 ms with
        // no tail, while "1234567" is cut to 123 ms and a tail of 456.
        const QString digits = (m.captured(2) + QStringLiteral("000000")).left(6);
        millis = digits.left(3).toInt();
        out.microTail = digits.mid(3, 3).toInt();
        // Only the fraction is cut out, so a zone suffix stays attached to the seconds for Qt to
        // read. The milliseconds are added back after parsing.
        s.replace(m.capturedStart(0), m.capturedLength(0), m.captured(1));
    }
    QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    // When the text does not read as a date-time, a date found in it stands for the start of that
    // day in local time.
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(s, Qt::ISODate);
        if (d.isValid())
            dt = d.startOfDay();
    }
    if (dt.isValid())
        out.dateTime = dt.addMSecs(millis);
    return out;
}

QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatDateLA(const QDateTime &t)
{
    const QDate d = t.date();
    return two(d.day()) + QLatin1Char('/') + two(d.month()) + QLatin1Char('/')
        + QString::number(d.year());
}

QString convertintotime(qint64 msSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msSinceEpoch)
        .toLocalTime()
        .toString(QStringLiteral("HH:mm:ss"));
}

QString toLocalDateTime(const QString &isoText)
{
    const ParsedIso p = parseIso(isoText);
    if (!p.dateTime.isValid())
        return QString();
    QString out = p.dateTime.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    // The tail keeps its leading zeros: 45 is appended as "045".
    if (p.microTail != 0)
        out += QStringLiteral("%1").arg(p.microTail, 3, 10, QLatin1Char('0'));
    return out;
}

namespace convertdate {

QString toLocalTime(const QString &isoText)
{
    const ParsedIso p = parseIso(isoText);
    if (!p.dateTime.isValid())
        return QString();
    const QTime t = p.dateTime.time();
    return two(t.hour()) + QLatin1Char(':') + two(t.minute()) + QLatin1Char(':') + two(t.second());
}

QString toLocalDate(const QString &isoText)
{
    const ParsedIso p = parseIso(isoText);
    if (!p.dateTime.isValid())
        return QString();
    const QDate d = p.dateTime.date();
    return QStringLiteral("%1-%2-%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(two(d.month()), two(d.day()));
}

} // namespace convertdate
