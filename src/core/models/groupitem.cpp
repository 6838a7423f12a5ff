/*
 * Reads, writes and copies category groups. GroupItem handles its nested categories through
 * readList and listToJson, which call CategoryItem's own conversions.
 */
#include "groupitem.h"

#include "models/jsonfields.h"

CategoryItem CategoryItem::fromJson(const Json &j)
{
    // Only a missing or null color becomes FFFFFF; an empty string stays empty.
    return {
        .id = readText(j, "id"),
        .name = readText(j, "name"),
        .color = readText(j, "color", QStringLiteral("FFFFFF")),
    };
}

Json CategoryItem::toJson() const
{
    Json j;
    j["id"] = sstr(id);
    j["name"] = sstr(name);
    j["color"] = sstr(color);
    return j;
}

CategoryItem CategoryItem::copyWith(const Changes &c) const
{
    CategoryItem item = *this;
    item.name = c.name.value_or(name);
    item.color = c.color.value_or(color);
    return item;
}

GroupItem GroupItem::fromJson(const Json &j)
{
    return {
        .store = readText(j, "store"),
        .id = readText(j, "id"),
        .name = readText(j, "name"),
        .totalrows = readIntIfInteger(j, "totalrows"),
        .categories = readList<CategoryItem>(j, "categories"),
    };
}

// With totalrows left out, a group that had one no longer equals itself after being written and
// read back.
Json GroupItem::toJson() const
{
    Json j;
    j["store"] = sstr(store);
    j["id"] = sstr(id);
    j["name"] = sstr(name);
    j["categories"] = listToJson(categories);
    return j;
}

GroupItem GroupItem::copyWith(const Changes &c) const
{
    // An empty list in Changes removes the categories; an absent one keeps them.
    GroupItem group = *this;
    group.categories = c.categories.value_or(categories);
    return group;
}
