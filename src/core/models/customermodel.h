#pragma once

#include "utils/json.h"

#include <QString>

#include <optional>

// Id "C0001" is the walk-in customer.
struct CustomerModel
{
    QString uid; // read from "_id", written as "uid"
    QString id;
    QString name;
    QString address;
    QString phone;

    struct Changes
    {
        std::optional<QString> id;
        std::optional<QString> name;
        std::optional<QString> address;
        std::optional<QString> phone;
    };

    bool operator==(const CustomerModel &) const = default;

    // Every field is required text.
    static CustomerModel fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] CustomerModel copyWith(const Changes &c) const;
};
