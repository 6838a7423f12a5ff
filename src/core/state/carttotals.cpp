/*
 * Derives an order's totals and the per-product counters from its lines, keeping no state between
 * calls.
 */
#include "carttotals.h"

#include "utils/numberformat.h"

#include <QHash>

#include <cmath>

OrderTotals sumOrdertotal(const ModelOrderDoc &order)
{
    OrderTotals t;
    for (const OrderModel &line : order.productorders)
        t.amount += line.qty * line.sale;
    t.discount = order.disamount;
    // Amount 200 with discount 30 gives 15; an amount of 0 gives 0 instead of a division by zero.
    t.dis = t.amount != 0 ? t.discount * 100 / t.amount : 0;
    t.total = t.amount - t.discount;
    return t;
}

bool mvupdatedOrders(QList<ProductModel> &products, const ModelOrderDoc *order)
{
    // Lines with the same id add up. A null order leaves the map empty, so counters that are not 0
    // drop to 0.
    QHash<QString, double> counts;
    if (order) {
        for (const OrderModel &line : order->productorders)
            counts[line.id] += line.qty;
    }
    bool changed = false;
    // Only products whose counter moves are touched, so an unchanged list stays shared.
    for (qsizetype i = 0; i < products.size(); ++i) {
        // Read through as_const because non-const access would detach the shared list.
        const ProductModel &p = std::as_const(products).at(i);
        const double q = counts.value(p.sku, 0.0);
        if (p.orderq != q) {
            products[i].orderq = q;
            changed = true;
        }
    }
    return changed;
}

QString discountText(const OrderTotals &totals)
{
    if (!std::isfinite(totals.dis))
        return QStringLiteral("0.0");
    return doubleText(totals.dis);
}
