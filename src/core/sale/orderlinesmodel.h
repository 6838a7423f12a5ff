#pragma once

#include "models/ordermodel.h"
#include "rowdiffmodel.h"

// The lines of the open order as the order screen and the order panel list them. The divider
// between saved and new lines is a row of its own and takes no position number.
class OrderLinesModel : public RowDiffModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        UidRole = Qt::UserRole + 1,
        LineIdRole,
        NameRole,
        UnitRole,
        QtyRole,
        QtyTextRole, // quantity, a space and the unit
        TotalTextRole,
        RemarkRole,
        StatusRole,
        IsDividerRole,
        NumberRole, // 1, 2, 3… in list order; 0 for the divider
    };
    Q_ENUM(Role)

    explicit OrderLinesModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] const OrderModel *lineAt(int row) const;

    void setLines(const QList<OrderModel> &lines);

    static bool isDivider(const OrderModel &line);

Q_SIGNALS:
    void countChanged();

private:
    struct Row
    {
        OrderModel line;
        int number = 0;
    };
    QList<Row> m_rows;
};
