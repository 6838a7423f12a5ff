/*
 * Edits the keypad's text one key at a time and reads it as a number only on request, with no
 * state of its own.
 */
#include "amountentry.h"

#include "utils/numberformat.h"

namespace AmountEntry {

QString press(const QString &entry, const QString &key)
{
    if (key == QLatin1String("back")) {
        QString next = entry;
        if (!next.isEmpty())
            next.chop(1);
        return next;
    }
    // isDigit also accepts digits of other scripts, so the bound of 128 keeps the entry to ASCII.
    const bool digit = key.size() == 1 && key.at(0).isDigit() && key.at(0).unicode() < 128;
    const bool point = key == QLatin1String(".");
    if (!digit && !point)
        return entry;
    // "1.5" plus "." stays "1.5".
    if (point && entry.contains(QLatin1Char('.')))
        return entry;
    return (entry + key).left(kMaxLength);
}

std::optional<double> value(const QString &entry)
{
    if (entry.trimmed().isEmpty())
        return std::nullopt;
    return parseDecimalNumber(entry);
}

double valueOrZero(const QString &entry)
{
    return value(entry).value_or(0);
}

} // namespace AmountEntry
