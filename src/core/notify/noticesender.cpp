/*
 * Splits a notice's sender into store and origin, and turns a table's sender code into its id.
 */
#include "noticesender.h"

#include <algorithm>

NoticeSender splitNoticeSender(const QString &sender, const QString &storeId)
{
    // The length test requires text after the "-" and keeps at() within range.
    if (!storeId.isEmpty() && sender.size() > storeId.size() + 1 && sender.startsWith(storeId)
        && sender.at(storeId.size()) == QLatin1Char('-'))
        return {storeId, sender.mid(storeId.size() + 1)};
    const qsizetype cut = sender.lastIndexOf(QLatin1Char('-'));
    if (cut < 0)
        return {sender, sender};
    return {sender.left(cut), sender.mid(cut + 1)};
}

QString tableOfSender(const QString &sender)
{
    if (sender.size() < 2 || sender.at(0) != QLatin1Char('T'))
        return sender;
    // At least one character remains here: "T4" gives "4", while "T4a" stays whole.
    const QStringView id = QStringView(sender).mid(1);
    const bool digits = std::all_of(id.begin(), id.end(), [](QChar c) { return c.isDigit(); });
    return digits ? id.toString() : sender;
}
