#pragma once

#include "models/productmodel.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The catalogue as a spreadsheet: UTF-8 CSV (a byte-order mark is written and accepted), one
// row per price unit, a product without units on one row with empty unit columns, text fields
// guarded against formulas as the reports' are (CsvField). Columns:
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
    // The first problem, and every one found (by line): nothing goes while there is one.
    std::optional<Error> error;
    QList<Error> errors;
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
// agree with each other, and unit ids that no two units share. Every line is checked and each
// one with a problem is named (a file that cannot be read at all stops at that); with any
// problem no product is returned. Text fields lose the apostrophe the export guards formulas
// with (CsvField).
[[nodiscard]] Result read(const QByteArray &data);
// The same, and the file's unit ids checked against the till's products: one that another
// product of the till holds cannot go (unless the file gives that product other units before).
[[nodiscard]] Result read(const QByteArray &data, const QList<ProductModel> &till);

} // namespace CatalogCsv
