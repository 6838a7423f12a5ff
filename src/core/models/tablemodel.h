#pragma once

#include "utils/json.h"

#include <QString>

#include <optional>

// A restaurant table with the summary of its open order.
struct TableModel
{
    std::optional<QString> ids; // server record id: read from "_id", written as "ids"
    std::optional<QString> store;
    QString id; // table code, the order's table key
    QString name;
    QString peple = QStringLiteral("0"); // guests
    double list = 0; // order lines on the table
    double total = 0; // amount of the open order
    QString status = QStringLiteral("0"); // "1" free, "2" seated, "3" bill asked

    struct Changes
    {
        std::optional<double> list;
        std::optional<double> total;
        std::optional<QString> status;
    };

    bool operator==(const TableModel &) const = default;

    static TableModel fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] TableModel copyWith(const Changes &c) const;
};
