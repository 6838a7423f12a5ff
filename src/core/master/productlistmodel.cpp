/*
 * Shows a product list as rows of pointers into a list the model holds itself. setProducts swaps
 * in the new list, gathers pointers to the products to show, and passes old and new rows to
 * syncRows along with a row key and a card comparison. Pointers in m_rows are valid only while
 * m_products keeps the same buffer, so the two must change together.
 */
#include "productlistmodel.h"

#include "utils/numberformat.h"

namespace {

QString rowKey(const ProductModel &p)
{
    // The prefix keeps a code from being mistaken for another product's id: without an id, code
    // "A1" gives the key "sku:A1".
    return p.id.isEmpty() ? QStringLiteral("sku:") + p.sku : p.id;
}

QString firstImage(const ProductModel &p)
{
    return p.images.isEmpty() ? QString() : p.images.first().url;
}

// What a card shows; the order counters of the sale page do not redraw it.
bool sameCard(const ProductModel &a, const ProductModel &b)
{
    // Only the first picture counts, so a change to a later one is no reason to redraw.
    return a.salePrice == b.salePrice && a.name == b.name && a.sku == b.sku
        && a.printer == b.printer && a.category == b.category && firstImage(a) == firstImage(b);
}

} // namespace

ProductListModel::ProductListModel(QObject *parent)
    : RowDiffModel(parent)
{
}

int ProductListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProductListModel::data(const QModelIndex &index, int role) const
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
    case PrinterRole:
        return p.printer;
    case CategoryRole:
        return p.category;
    default:
        return {};
    }
}

QHash<int, QByteArray> ProductListModel::roleNames() const
{
    return {{ProductIdRole, "productId"}, {SkuRole, "sku"},           {NameRole, "name"},
            {PriceTextRole, "priceText"}, {ImageUrlRole, "imageUrl"}, {PrinterRole, "printer"},
            {CategoryRole, "category"}};
}

const ProductModel *ProductListModel::productAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

int ProductListModel::rowOf(const QString &productId) const
{
    // The first match wins; a product left out for lack of a category gives -1.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i)->id == productId)
            return int(i);
    }
    return -1;
}

void ProductListModel::setProducts(const QList<ProductModel> &products)
{
    // Lists sharing one buffer have the same address, so an unchanged state costs no comparison of
    // products. Holding a share also forces any writer to detach, which changes the address.
    if (m_products.size() == products.size() && m_products.constData() == products.constData())
        return;
    // The old rows still point into this list, so it must live until syncRows has compared them.
    const QList<ProductModel> previous = std::exchange(m_products, products);
    QList<const ProductModel *> next;
    next.reserve(m_products.size());
    for (const ProductModel &p : std::as_const(m_products)) {
        // A product without a category is not listed.
        if (!p.category.isEmpty())
            next.append(&p);
    }
    const qsizetype before = m_rows.size();
    syncRows(
        m_rows, next, [](const ProductModel *p) { return rowKey(*p); },
        [](const ProductModel *a, const ProductModel *b) { return sameCard(*a, *b); });
    if (m_rows.size() != before)
        Q_EMIT countChanged();
}
