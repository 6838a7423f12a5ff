#pragma once

#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>

// One line of an order.
struct OrderModel
{
    QString uid; // server line id, read from "_id"; empty for a line not saved yet
    QString id; // product code (the product's sku for lines made here)
    QString name;
    QString unit;
    double qty = 0;
    double coste = 0; // unit cost
    double sale = 0; // unit price
    double total = 0; // qty × sale
    QString printname; // kitchen printer name
    QString remark; // note for the kitchen
    QString status; // "new" until saved; afterwards whatever the server sent

    struct Changes
    {
        std::optional<double> qty;
        std::optional<double> total;
    };

    bool operator==(const OrderModel &) const = default;

    static OrderModel fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] OrderModel copyWith(const Changes &c) const;
};

// The whole open order of one table.
struct ModelOrderDoc
{
    QString id; // read from "_id", written as "id"
    QString table;
    QString docno;
    QString docdate;
    QString custcode;
    QString custname;
    double amount = 0; // sum of qty × sale over the lines
    QString distext; // the discount as a percentage of amount, as text
    double disamount = 0;
    double total = 0; // amount − disamount
    QString remark;
    QList<OrderModel> productorders;

    struct Changes
    {
        std::optional<double> amount;
        std::optional<QString> distext;
        std::optional<double> disamount;
        std::optional<double> total;
        std::optional<QList<OrderModel>> productorders;
    };

    bool operator==(const ModelOrderDoc &) const = default;

    static ModelOrderDoc fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] ModelOrderDoc copyWith(const Changes &c) const;

    // Whether a line has a status: added since the order was loaded, not yet saved.
    [[nodiscard]] bool hasUnsavedLine() const;
};

// What the documents of a table's open order come to.
double ordersTotal(const QList<ModelOrderDoc> &docs);

// The open order documents of a table from the server's answer (a list); a document that
// does not read is left out with a log line.
QList<ModelOrderDoc> parseOrderDocs(const Json &answer, const QString &tableId);
