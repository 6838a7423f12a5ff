#pragma once

#include "models/productmodel.h"
#include "rowdiffmodel.h"

// The product grid of the sale screen: one row per product shown, in the state's order.
class CatalogueModel : public RowDiffModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ProductIdRole = Qt::UserRole + 1,
        SkuRole,
        NameRole,
        PriceTextRole,
        ImageUrlRole,
        OrderqRole,
        BadgeTextRole,
        CategoryRole,
    };
    Q_ENUM(Role)

    explicit CatalogueModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] const QList<ProductModel> &products() const { return m_products; }
    [[nodiscard]] const ProductModel *productAt(int row) const;

    // Moves the grid to these products, reporting only the rows that changed.
    void setProducts(const QList<ProductModel> &products);

Q_SIGNALS:
    void countChanged();

private:
    // The rows point into m_products (shared with the state's list), so a diff moves
    // pointers, not records.
    QList<ProductModel> m_products;
    QList<const ProductModel *> m_rows;
};
