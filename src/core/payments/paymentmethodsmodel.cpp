/*
 * Feeds the method sheet from a filtered copy of the payment methods plus the id of the selected
 * one. setMethods swaps in a new list as a full reset, while setSelectedId and retranslate
 * announce changed roles on rows that stay in place. The selected id is held apart from the rows,
 * so it outlives a reset and may match no row at all.
 */
#include "paymentmethodsmodel.h"

namespace {
const QString kLaoQr = QStringLiteral("06");
}

PaymentMethodsModel::PaymentMethodsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QList<PaymentMethod> PaymentMethodsModel::offered(const QList<PaymentMethod> &methods, bool laoQr)
{
    QList<PaymentMethod> out;
    for (const PaymentMethod &m : methods) {
        if (m.id != kLaoQr || laoQr)
            out.append(m);
    }
    return out;
}

void PaymentMethodsModel::setMethods(const QList<PaymentMethod> &methods, bool laoQr)
{
    QList<PaymentMethod> next = offered(methods, laoQr);
    // An equal list stops here, so the caller can refresh on every state change without the view
    // rebuilding its rows.
    if (next == m_methods)
        return;
    beginResetModel();
    m_methods = std::move(next);
    endResetModel();
    Q_EMIT countChanged();
}

void PaymentMethodsModel::setSelectedId(const QString &id)
{
    if (id == m_selectedId)
        return;
    const QString before = m_selectedId;
    m_selectedId = id;
    // The new id is stored first, so a view that reads back during the signal sees it. The row
    // losing the mark and the row gaining it are both announced.
    for (int row = 0; row < m_methods.size(); ++row) {
        const QString &rowId = m_methods.at(row).id;
        if (rowId == before || rowId == id)
            Q_EMIT dataChanged(index(row), index(row), {SelectedRole});
    }
}

int PaymentMethodsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_methods.size());
}

void PaymentMethodsModel::retranslate()
{
    // With no rows the last index would be -1, so there is no range to announce.
    if (!m_methods.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_methods.size()) - 1), {Qt::DisplayRole, NameRole});
}

QVariant PaymentMethodsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PaymentMethod &m = m_methods.at(index.row());
    switch (role) {
    case IdRole:
        return m.id;
    case Qt::DisplayRole:
    case NameRole:
        return PaymentMethod::shownName(m.name);
    case DescriptionRole:
        return m.description;
    case SelectedRole:
        return m.id == m_selectedId;
    default:
        return {};
    }
}

QHash<int, QByteArray> PaymentMethodsModel::roleNames() const
{
    return {{IdRole, "methodId"},
            {NameRole, "name"},
            {DescriptionRole, "description"},
            {SelectedRole, "selected"}};
}
