/*
 * Lists the open order's lines as flat, numbered rows. setLines is the only writer: it builds the
 * wanted rows, then lets syncRows bring the current ones in step by a key and an equality test,
 * while the other methods just read the rows.
 */
#include "orderlinesmodel.h"

#include "utils/numberformat.h"

namespace {

const QString kDividerId = QStringLiteral("-----");

// A new line is one per product until it is saved; a saved line is known by its server id.
QString rowKey(const auto &row)
{
    const OrderModel &l = row.line;
    // Tested before the status, so the divider keeps one fixed key whatever its other fields hold.
    if (OrderLinesModel::isDivider(l))
        return kDividerId;
    if (l.status == QLatin1String("new"))
        return QStringLiteral("new:") + l.id;
    // Product P1 has the key "new:P1" until it is saved and, with server id 7, "saved:7:P1"
    // afterwards, so saving makes it a different row to the diff.
    return QStringLiteral("saved:") + l.uid + QLatin1Char(':') + l.id;
}

} // namespace

OrderLinesModel::OrderLinesModel(QObject *parent)
    : RowDiffModel(parent)
{
}

bool OrderLinesModel::isDivider(const OrderModel &line)
{
    return line.id == kDividerId;
}

int OrderLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OrderLinesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    const OrderModel &l = row.line;
    switch (role) {
    case UidRole:
        return l.uid;
    case LineIdRole:
        return l.id;
    case Qt::DisplayRole:
    case NameRole:
        return l.name;
    case UnitRole:
        return l.unit;
    case QtyRole:
        return l.qty;
    case QtyTextRole:
        return formatNumberQty(l.qty) + QLatin1Char(' ') + l.unit;
    case TotalTextRole:
        return formatNumber(l.total);
    case RemarkRole:
        return l.remark;
    case StatusRole:
        return l.status;
    case IsDividerRole:
        return isDivider(l);
    case NumberRole:
        return row.number;
    default:
        return {};
    }
}

QHash<int, QByteArray> OrderLinesModel::roleNames() const
{
    return {{UidRole, "uid"},
            {LineIdRole, "lineId"},
            {NameRole, "name"},
            {UnitRole, "unit"},
            {QtyRole, "qty"},
            {QtyTextRole, "qtyText"},
            {TotalTextRole, "totalText"},
            {RemarkRole, "remark"},
            {StatusRole, "status"},
            {IsDividerRole, "isDivider"},
            {NumberRole, "number"}};
}

const OrderModel *OrderLinesModel::lineAt(int row) const
{
    // Null for a row out of range, so callers must check. The pointer leads into m_rows and holds
    // only until the next setLines.
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row).line : nullptr;
}

void OrderLinesModel::setLines(const QList<OrderModel> &lines)
{
    QList<Row> next;
    next.reserve(lines.size());
    int number = 0;
    // Lines A, B, divider, C get the numbers 1, 2, 0, 3: the divider does not use up a number.
    for (const OrderModel &l : lines)
        next.append(Row{l, isDivider(l) ? 0 : ++number});
    const qsizetype before = m_rows.size();
    // The number is part of the equality test because a line can stay the same and still move up:
    // when the first of three goes, the others turn from 2 and 3 into 1 and 2 and must be redrawn.
    syncRows(
        m_rows, next, [](const Row &r) { return rowKey(r); },
        [](const Row &a, const Row &b) { return a.line == b.line && a.number == b.number; });
    if (m_rows.size() != before)
        Q_EMIT countChanged();
}
