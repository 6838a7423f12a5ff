/*
 * Turns a text into a CSV field and takes the apostrophe guard off again; unguard() leaves the
 * quoting alone, so it needs a field that is already unquoted.
 */
#include "csvfield.h"

namespace CsvField {

namespace {

bool startsRisky(const QString &text)
{
    static const QString risky = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && risky.contains(text.front());
}

} // namespace

QString write(const QString &text)
{
    QString value = text;
    // The guard goes on before the quoting, so it ends up inside the quotes.
    if (startsRisky(value) || value.startsWith(QLatin1Char('\'')))
        value.prepend(QLatin1Char('\''));
    if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"'))
        || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))
        || value.trimmed() != value) {
        value.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + value + QLatin1Char('"');
    }
    return value;
}

QString unguard(const QString &text)
{
    // A lone apostrophe, or one before ordinary text as in 'abc, stays.
    if (text.size() > 1 && text.front() == QLatin1Char('\'')) {
        const QString rest = text.mid(1);
        if (startsRisky(rest) || rest.startsWith(QLatin1Char('\'')))
            return rest;
    }
    return text;
}

} // namespace CsvField
