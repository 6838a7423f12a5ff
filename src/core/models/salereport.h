#pragma once

#include "utils/json.h"

#include <QList>
#include <QString>

// One sale document of the report by document.
struct SaleDocModel
{
    QString id; // "_id" in its text form; a missing one reads as "null"
    QString docno;
    QString date; // read from "docdate"
    QString sale; // the customer's name, read from "custname"
    double total = 0;
    QString currency = QStringLiteral("Kip"); // never read
    double coste = 0; // never read

    bool operator==(const SaleDocModel &) const = default;

    static SaleDocModel fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
};

struct Summary
{
    double qty = 0;
    double amount = 0;
    double cost = 0;
    double profit = 0;

    bool operator==(const Summary &) const = default;

    static Summary fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
};

// One product row of the report by product.
struct SaleItem
{
    Json prodId; // kept as the server sent it, whatever its type
    QString prodName;
    double qty = 0;
    double amount = 0;
    double avgPrice = 0;
    double cost = 0;
    double profit = 0;
    int billCount = 0;

    bool operator==(const SaleItem &) const = default;

    static SaleItem fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
};

struct SaleByProductReportModel
{
    Summary summary;
    QList<SaleItem> items;

    bool operator==(const SaleByProductReportModel &) const = default;

    static SaleByProductReportModel fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
};
