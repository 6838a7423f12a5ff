/*
 * Maps products, with their selling units and pictures, between JSON and structs, and makes
 * changed copies of a product. ProductModel hands its nested lists to the fromJson and toJson of
 * PriceUnit and ImageModel. Reading is not the mirror of writing: order quantities and pictures
 * come out differently from how they go in.
 */
#include "productmodel.h"

#include "models/jsonfields.h"
#include "utils/serveraddress.h"

PriceUnit PriceUnit::fromJson(const Json &j)
{
    return {
        .unitid = readText(j, "unitid"),
        .unitq = readTolerantNumber(j, "unitq"),
        .unit = readText(j, "unit"),
        .price = readTolerantNumber(j, "price"),
    };
}

Json PriceUnit::toJson() const
{
    Json j;
    j["unitid"] = sstr(unitid);
    j["unitq"] = unitq;
    j["unit"] = sstr(unit);
    j["price"] = price;
    return j;
}

ImageModel ImageModel::fromJson(const Json &j)
{
    // The path is appended to the image base as it stands. The url is thus already complete when
    // toJson writes it, and that output is not input for this function, which would add the base
    // again.
    return {
        .id = readText(j, "_id"),
        .url = ServerAddress::imageBase() + readText(j, "url"),
    };
}

Json ImageModel::toJson() const
{
    Json j;
    j["id"] = sstr(id);
    j["url"] = sstr(url);
    return j;
}

ProductModel ProductModel::fromJson(const Json &j)
{
    // Designated initializers must follow the order in which the members are declared. orderq
    // starts at 0 even when the JSON holds one, although toJson writes it.
    return {
        .id = readText(j, "_id"),
        .sku = readText(j, "sku"),
        .subunit = readText(j, "subunit"),
        .category = readText(j, "category"),
        .currency = readText(j, "currency", QStringLiteral("LAK")),
        .description = readText(j, "description"),
        .desslip = readText(j, "desslip"),
        .images = readList<ImageModel>(j, "images"),
        .name = readText(j, "name"),
        .prices = readList<PriceUnit>(j, "prices"),
        .orderq = 0,
        .salePrice = readLenientNumber(j, "salePrice"),
        .coste = readLenientNumber(j, "coste"),
        .printer = readText(j, "printer"),
    };
}

Json ProductModel::toJson() const
{
    Json j;
    j["_id"] = sstr(id);
    j["sku"] = sstr(sku);
    j["subunit"] = sstr(subunit);
    j["category"] = sstr(category);
    j["currency"] = sstr(currency);
    j["description"] = sstr(description);
    j["desslip"] = sstr(desslip);
    j["images"] = listToJson(images);
    j["name"] = sstr(name);
    j["prices"] = listToJson(prices);
    j["orderq"] = orderq;
    j["salePrice"] = salePrice;
    j["coste"] = coste;
    j["printer"] = sstr(printer);
    return j;
}

ProductModel ProductModel::copyWith(const Changes &c) const
{
    // Starting from a full copy carries over the fields Changes does not offer, such as id, sku
    // and currency. An unset change keeps the old value, while a set but empty one counts: printer
    // = "" clears the printer, and orderq = 0 resets the quantity.
    ProductModel p = *this;
    p.subunit = c.subunit.value_or(subunit);
    p.category = c.category.value_or(category);
    p.images = c.images.value_or(images);
    p.name = c.name.value_or(name);
    p.prices = c.prices.value_or(prices);
    p.orderq = c.orderq.value_or(orderq);
    p.salePrice = c.salePrice.value_or(salePrice);
    p.coste = c.coste.value_or(coste);
    p.printer = c.printer.value_or(printer);
    return p;
}
