/*
 * Turns a flat list of kitchen lines into display groups without keeping state between calls. Both
 * public grouping functions run the same pass, which differs only in the field used as key and in
 * which line supplies the other field. Each line becomes an item of its group, the group's
 * createdAt moves forward as lines arrive, and the finished groups are sorted by it.
 */
#include "ordergrouping.h"

#include "utils/helpers.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>

namespace {

QDateTime parseTime(const QString &text)
{
    // Local times carry milliseconds ("2024-06-01T12:00:00.000"), server times may carry a
    // zone ("2024-06-01T12:00:00Z"); both read as ISO 8601.
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// The later of two createdAt texts. Texts that are not both dates compare as text.
QString later(const QString &latest, const QString &candidate)
{
    // An equal time keeps the current text. When either side is not a date, an empty candidate
    // never wins, because no text sorts below the empty one.
    const QDateTime a = parseTime(latest);
    const QDateTime b = parseTime(candidate);
    if (a.isValid() && b.isValid())
        return b > a ? candidate : latest;
    return candidate > latest ? candidate : latest;
}

enum class Key { ToUser, Sender };

// With lines (A, T1), (B, T1), (A, T2) as toUser and sender, ToUser gives A two items and sender
// T2, and B one item. Sender gives T1 two items and toUser A, and T2 one item.
QList<OrderMessageOfine> group(const QList<NotiOrderOneItem> &lines, Key key)
{
    QList<OrderMessageOfine> groups;
    // Positions are stored rather than pointers, since appending to groups may move its elements.
    QHash<QString, qsizetype> index; // key -> position in groups, in first-met order
    for (const NotiOrderOneItem &line : lines) {
        const QString &k = key == Key::ToUser ? line.toUser : line.sender;
        auto found = index.constFind(k);
        if (found == index.constEnd()) {
            index.insert(k, groups.size());
            groups.append(OrderMessageOfine{
                line.toUser, line.sender, {msgOflineQrModel::fromLine(line)}, line.createdAt});
            continue;
        }
        OrderMessageOfine &g = groups[*found];
        g.items.append(msgOflineQrModel::fromLine(line));
        g.createdAt = later(g.createdAt, line.createdAt);
        // The last line in input order wins here, whatever its createdAt.
        if (key == Key::ToUser)
            g.sender = line.sender;
    }
    // Ties keep the order in which the groups were first met.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const OrderMessageOfine &a, const OrderMessageOfine &b) {
                         return a.createdAt > b.createdAt;
                     });
    return groups;
}

} // namespace

msgOflineQrModel msgOflineQrModel::fromLine(const NotiOrderOneItem &line)
{
    // The values are matched by position, and the target fields are all strings, so a swapped pair
    // would still compile.
    return {line.ids, line.item, line.name, line.qty, line.total, line.printer, line.remark};
}

QList<OrderMessageOfine> groupOrdersByToUser(const QList<NotiOrderOneItem> &lines)
{
    return group(lines, Key::ToUser);
}

QList<OrderMessageOfine> groupOrdersBySender(const QList<NotiOrderOneItem> &lines)
{
    return group(lines, Key::Sender);
}

QList<NotiOrderOneItem> createexamplenoti(const QString &printerName)
{
    NotiOrderOneItem line;
    line.ids = generateCode();
    line.toUser = QStringLiteral("user123");
    line.sender = QStringLiteral("RUK VAD");
    line.createdAt = QStringLiteral("2024-06-01T12:00:00Z");
    line.item = QStringLiteral("item789");
    line.name = QStringLiteral("Example Item");
    line.qty = QStringLiteral("1");
    line.total = QStringLiteral("100.00");
    line.printer = printerName;
    line.remark = QStringLiteral("No onions");
    return {line};
}
