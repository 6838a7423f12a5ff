#pragma once

#include "models/ordermodel.h"
#include "models/productmodel.h"

#include <QList>
#include <QString>

struct OrderTotals
{
    double amount = 0; // sum of qty × sale over the lines, in line order
    double dis = 0; // the discount as a percentage of amount
    double discount = 0; // the order's disamount
    double total = 0; // amount − discount
};

// Order totals from the lines themselves (the stored line totals are not trusted).
OrderTotals sumOrdertotal(const ModelOrderDoc &order);

// The product counters: each product's orderq becomes the summed qty of the order's lines
// whose id is the product's sku. Returns true when any counter changed.
bool mvupdatedOrders(QList<ProductModel> &products, const ModelOrderDoc *order);

// distext for a percentage; an order of amount 0 has no percentage and reads "0.0".
QString discountText(const OrderTotals &totals);
