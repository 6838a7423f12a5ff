#pragma once

#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>

// One selling unit of a product (a box of 12, a bottle...).
struct PriceUnit
{
    QString unitid; // scanned codes and searches match against it
    double unitq = 0; // base units in this unit
    QString unit;
    double price = 0;

    bool operator==(const PriceUnit &) const = default;

    static PriceUnit fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
};

struct ImageModel
{
    QString id; // read from "_id", written as "id"
    QString url; // full address: the server's image base followed by its path

    bool operator==(const ImageModel &) const = default;

    static ImageModel fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
};

struct ProductModel
{
    QString id;
    QString sku; // becomes the order line's id
    QString subunit; // base unit name; becomes the order line's unit
    QString category; // CategoryItem::id
    QString currency = QStringLiteral("LAK");
    QString description;
    QString desslip;
    QList<ImageModel> images; // the first one is the card picture
    QString name;
    QList<PriceUnit> prices;
    double orderq = 0; // quantity in the current order; never read from the server
    double salePrice = 0;
    double coste = 0;
    QString printer; // kitchen printer name, empty for none

    struct Changes
    {
        std::optional<QString> subunit;
        std::optional<QString> category;
        std::optional<QList<ImageModel>> images;
        std::optional<QString> name;
        std::optional<QList<PriceUnit>> prices;
        std::optional<double> orderq;
        std::optional<double> salePrice;
        std::optional<double> coste;
        std::optional<QString> printer;
    };

    bool operator==(const ProductModel &) const = default;

    static ProductModel fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] ProductModel copyWith(const Changes &c) const;
};
