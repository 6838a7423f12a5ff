#include "cataloguemodel.h"

#include "utils/numberformat.h"

namespace {

// Products have a server id; a product made on the device before its first save may have
// only its code.
QString rowKey(const ProductModel &p)
{
    return p.id.isEmpty() ? QStringLiteral("sku:") + p.sku : p.id;
}

QString firstImage(const ProductModel &p)
{
    return p.images.isEmpty() ? QString() : p.images.first().url;
}

// What a card shows; a change elsewhere in the record does not redraw the card.
bool sameCard(const ProductModel &a, const ProductModel &b)
{
    return a.orderq == b.orderq && a.salePrice == b.salePrice && a.name == b.name && a.sku == b.sku
        && a.category == b.category && firstImage(a) == firstImage(b);
}

} // namespace

CatalogueModel::CatalogueModel(QObject *parent)
    : RowDiffModel(parent)
{
}

int CatalogueModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CatalogueModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ProductModel &p = *m_rows.at(index.row());
    switch (role) {
    case ProductIdRole:
        return p.id;
    case SkuRole:
        return p.sku;
    case Qt::DisplayRole:
    case NameRole:
        return p.name;
    case PriceTextRole:
        return formatNumber(p.salePrice);
    case ImageUrlRole:
        return firstImage(p);
    case OrderqRole:
        return p.orderq;
    case BadgeTextRole:
        return p.orderq > 0 ? formatNumberQty(p.orderq) : QString();
    case CategoryRole:
        return p.category;
    default:
        return {};
    }
}

QHash<int, QByteArray> CatalogueModel::roleNames() const
{
    return {{ProductIdRole, "productId"}, {SkuRole, "sku"},           {NameRole, "name"},
            {PriceTextRole, "priceText"}, {ImageUrlRole, "imageUrl"}, {OrderqRole, "orderq"},
            {BadgeTextRole, "badgeText"}, {CategoryRole, "category"}};
}

const ProductModel *CatalogueModel::productAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

void CatalogueModel::setProducts(const QList<ProductModel> &products)
{
    // The state emits for every change of the sale; most leave the product list untouched.
    if (m_products.size() == products.size() && m_products.constData() == products.constData())
        return;
    // The old records stay alive until the views have heard of every change.
    const QList<ProductModel> previous = std::exchange(m_products, products);
    QList<const ProductModel *> next;
    next.reserve(m_products.size());
    for (const ProductModel &p : std::as_const(m_products))
        next.append(&p);
    const qsizetype before = m_rows.size();
    syncRows(
        m_rows, next, [](const ProductModel *p) { return rowKey(*p); },
        [](const ProductModel *a, const ProductModel *b) { return sameCard(*a, *b); });
    if (m_rows.size() != before)
        Q_EMIT countChanged();
}
