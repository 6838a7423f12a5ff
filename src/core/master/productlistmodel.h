#pragma once

#include "models/productmodel.h"
#include "sale/rowdiffmodel.h"

// The products page's list: one row per product of the state that has a category, in the
// state's order. Moving to a new list tells the view only the rows that changed.
class ProductListModel : public RowDiffModel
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
        PrinterRole,
        CategoryRole,
    };
    Q_ENUM(Role)

    explicit ProductListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] const ProductModel *productAt(int row) const;
    [[nodiscard]] int rowOf(const QString &productId) const;

    void setProducts(const QList<ProductModel> &products);

Q_SIGNALS:
    void countChanged();

private:
    QList<ProductModel> m_products;
    QList<const ProductModel *> m_rows;
};
