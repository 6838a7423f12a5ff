#pragma once

#include "utils/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The sales-report filter. An invalid date is one the user has not picked yet.
struct FilterModel
{
    QDateTime date1; // start
    QDateTime date2; // end
    QString id = QStringLiteral("0");
    QString name;
    QString coste; // the cost basis the user chose, as text

    struct Changes
    {
        std::optional<QDateTime> date1;
        std::optional<QDateTime> date2;
        std::optional<QString> id;
        std::optional<QString> name;
    };

    bool operator==(const FilterModel &) const = default;

    // Dates as ISO 8601 local time with offset, or null when not picked.
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] FilterModel copyWith(const Changes &c) const;
};
