#pragma once

#include "models/productmodel.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The catalogue as a spreadsheet: UTF-8 CSV (a byte-order mark is written and accepted), one
// row per price unit, a product without units on one row with empty unit columns. Columns:
//   sku, name, category, printer, cost, salePrice, unitid, unit, unitq, price
namespace CatalogCsv {

// Where and why an import stopped: 1-based line and column of the file.
struct Error
{
    int line = 0;
    int column = 0;
    QString message;

    [[nodiscard]] QString text() const;
};

struct Result
{
    QList<ProductModel> products;
    std::optional<Error> error;
};

[[nodiscard]] const QStringList &columns();

[[nodiscard]] QByteArray write(const QList<ProductModel> &products);
// Writes the products' CSV to path whole or not at all (a file already there is kept when
// writing fails); false, and why, when it was not written.
bool save(const QString &path, const QList<ProductModel> &products, QString *error = nullptr);
// The name the save dialog proposes for the catalogue exported on day.
[[nodiscard]] QString fileName(QDate day);

// Reads and checks the whole file: the header, every field's shape (numbers of 0 or more with
// at most 12 digits before the point, a name that is not blank), rows of one product that
// agree with each other, and unit ids that no two units share. The first problem found stops
// the import; nothing is returned with it.
[[nodiscard]] Result read(const QByteArray &data);

} // namespace CatalogCsv
