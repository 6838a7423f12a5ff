#pragma once

#include <QDateTime>
#include <QString>

// Day and month with two digits, year unpadded: 01/06/2024.
QString formatDateLA(const QDateTime &t);

// Local "HH:mm:ss" of an instant given in milliseconds since the epoch.
QString convertintotime(qint64 msSinceEpoch);

// The parsed ISO time in local time as "yyyy-MM-dd HH:mm:ss.zzz", with three more digits of
// microseconds only when the text carried non-zero ones. Unparsable text gives "".
QString toLocalDateTime(const QString &isoText);

namespace convertdate {
// Both take the clock time as written in the text, with no time-zone conversion, so a
// receipt shows the same time on every device. Unparsable text gives "".
QString toLocalTime(const QString &isoText);
QString toLocalDate(const QString &isoText);
} // namespace convertdate
