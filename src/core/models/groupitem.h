#pragma once

#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>

struct CategoryItem
{
    QString id;
    QString name;
    // Hex digits without "#": RRGGBB, or AARRGGBB as the categories sheet writes them.
    QString color = QStringLiteral("FFFFFF");

    struct Changes
    {
        std::optional<QString> name;
        std::optional<QString> color;
    };

    bool operator==(const CategoryItem &) const = default;

    static CategoryItem fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] CategoryItem copyWith(const Changes &c) const;
};

// A group of categories as the server delivers it, categories included.
struct GroupItem
{
    QString store;
    QString id;
    QString name;
    std::optional<int> totalrows; // only when the server sent an integer; never written
    QList<CategoryItem> categories;

    struct Changes
    {
        std::optional<QList<CategoryItem>> categories;
    };

    bool operator==(const GroupItem &) const = default;

    static GroupItem fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] GroupItem copyWith(const Changes &c) const;
};
