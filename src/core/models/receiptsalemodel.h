#pragma once

#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One line of a paid receipt.
struct ProductModelSale
{
    QString id;
    QString name;
    double qty = 0;
    QString unit;
    double price = 0;
    double total = 0;
    QString remark;

    bool operator==(const ProductModelSale &) const = default;

    static ProductModelSale fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
};

// A paid receipt, for the receipt list and reprints.
struct ReceiptSaleModel
{
    QString id;
    QString docno;
    QDateTime docdate; // local time; an unreadable date reads as the moment of parsing
    QString custname;
    QString table;
    double total = 0;
    QString cashtype; // payment-method id
    double pay = 0;
    double change = 0;
    QList<ProductModelSale> products;

    bool operator==(const ReceiptSaleModel &) const = default;

    static ReceiptSaleModel fromJson(const Json &j);
    // docdate as ISO 8601 local time with its UTC offset.
    [[nodiscard]] Json toJson() const;
};
