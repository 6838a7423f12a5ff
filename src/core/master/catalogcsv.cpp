#include "catalogcsv.h"

#include "storage/exportfiles.h"
#include "utils/csvfield.h"
#include "utils/numberformat.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <cmath>

namespace {

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

enum Column { Sku, Name, Category, Printer, Cost, SalePrice, UnitId, Unit, UnitQ, Price, Count };

QString number(double v)
{
    // Enough digits to come back exactly, no exponent for shop-sized amounts.
    QString s = QString::number(v, 'f', 6);
    while (s.contains(QLatin1Char('.'))
           && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s;
}

// One field as read, with where it started.
struct Field
{
    QString text;
    int line = 0;
    int column = 0;
};

// The import's messages, shown to whoever imports the file.
struct CatalogCsvTexts
{
    Q_DECLARE_TR_FUNCTIONS(CatalogCsvTexts)
};

} // namespace

namespace CatalogCsv {

QString Error::text() const
{
    //: English original; faithful translation. %1: line, %2: column, %3: what is wrong
    const QString name
        = column >= 1 && column <= columns().size() ? columns().at(column - 1) : QString();
    if (name.isEmpty())
        //: English original; faithful translation. %1: line, %2: column, %3: what is wrong
        return CatalogCsvTexts::tr("Line %1, column %2: %3").arg(line).arg(column).arg(message);
    //: English original; faithful translation. %1: line, %2: column, %3: the column's name,
    //: %4: what is wrong
    return CatalogCsvTexts::tr("Line %1, column %2 (%3): %4")
        .arg(line)
        .arg(column)
        .arg(name, message);
}

const QStringList &columns()
{
    static const QStringList names{QStringLiteral("sku"),      QStringLiteral("name"),
                                   QStringLiteral("category"), QStringLiteral("printer"),
                                   QStringLiteral("cost"),     QStringLiteral("salePrice"),
                                   QStringLiteral("unitid"),   QStringLiteral("unit"),
                                   QStringLiteral("unitq"),    QStringLiteral("price")};
    return names;
}

QByteArray write(const QList<ProductModel> &products)
{
    QString out = columns().join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (const ProductModel &p : products) {
        const QStringList head{
            CsvField::write(p.sku),     CsvField::write(p.name), CsvField::write(p.category),
            CsvField::write(p.printer), number(p.coste),         number(p.salePrice)};
        if (p.prices.isEmpty()) {
            out += head.join(QLatin1Char(',')) + QStringLiteral(",,,,\r\n");
            continue;
        }
        for (const PriceUnit &u : p.prices) {
            out += head.join(QLatin1Char(',')) + QLatin1Char(',') + CsvField::write(u.unitid)
                + QLatin1Char(',') + CsvField::write(u.unit) + QLatin1Char(',') + number(u.unitq)
                + QLatin1Char(',') + number(u.price) + QStringLiteral("\r\n");
        }
    }
    return kBom + out.toUtf8();
}

bool save(const QString &path, const QList<ProductModel> &products, QString *error)
{
    return ExportFiles::write(path, write(products), error);
}

QString fileName(QDate day)
{
    return QStringLiteral("rukvad-products-%1.csv").arg(day.toString(Qt::ISODate));
}

namespace {

// The whole file read: the products of the lines that read, and every line that did not. A
// file that cannot be read at all (not UTF-8, a quote never closed, the wrong header) stops
// at that one problem, and *unreadable says so. unitAt: where each unit id was read.
Result parse(const QByteArray &raw, QHash<QString, Field> *unitAt, bool *unreadable)
{
    Result result;
    *unreadable = false;
    const auto fail = [&](int line, int column, const QString &message) {
        result.products.clear();
        result.error = Error{line, column, message};
        result.errors = {*result.error};
        *unreadable = true;
        return result;
    };
    QByteArray data = raw.startsWith(kBom) ? raw.mid(kBom.size()) : raw;
    const QString text = QString::fromUtf8(data);
    if (text.contains(QChar::ReplacementCharacter))
        //: English original; faithful translation
        return fail(1, 1, CatalogCsvTexts::tr("The file is not UTF-8 text."));

    // Records of fields, RFC 4180: quotes double themselves, a quoted field may hold commas
    // and line breaks.
    QList<QList<Field>> records;
    QList<Field> record;
    Field field;
    int line = 1;
    int column = 1;
    bool inQuotes = false;
    bool wasQuoted = false;
    field.line = 1;
    field.column = 1;
    const auto endField = [&] {
        record.append(field);
        field = Field{QString(), line, column};
        wasQuoted = false;
    };
    // column counts fields: the spreadsheet's column, not a character position.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field.text += c;
                    ++i;
                    continue;
                }
                inQuotes = false;
                continue;
            }
            field.text += c;
            if (c == QLatin1Char('\n'))
                ++line;
            continue;
        }
        if (c == QLatin1Char('"')) {
            if (!field.text.isEmpty() || wasQuoted)
                //: English original; faithful translation
                return fail(line, column,
                            CatalogCsvTexts::tr("A quote inside a field that is not quoted."));
            inQuotes = true;
            wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            ++column;
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size()
                && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endField();
            records.append(record);
            record.clear();
            ++line;
            column = 1;
            field = Field{QString(), line, column};
        } else {
            if (wasQuoted)
                //: English original; faithful translation
                return fail(line, column, CatalogCsvTexts::tr("Text after a closing quote."));
            field.text += c;
        }
    }
    if (inQuotes)
        //: English original; faithful translation
        return fail(field.line, field.column, CatalogCsvTexts::tr("A quote is never closed."));
    if (!field.text.isEmpty() || !record.isEmpty()) {
        endField();
        records.append(record);
    }
    // Blank lines carry nothing.
    records.removeIf(
        [](const QList<Field> &r) { return r.size() == 1 && r.first().text.isEmpty(); });

    if (records.isEmpty())
        //: English original; faithful translation
        return fail(1, 1, CatalogCsvTexts::tr("The file is empty."));
    const QList<Field> &header = records.first();
    for (int c = 0; c < Count; ++c) {
        if (c >= header.size() || header.at(c).text.trimmed() != columns().at(c)) {
            const int at = c + 1;
            //: English original; faithful translation. %1: the column's expected name
            return fail(header.first().line, at,
                        CatalogCsvTexts::tr("Expected the column \"%1\".").arg(columns().at(c)));
        }
    }

    QHash<QString, qsizetype> bySku;
    QHash<QString, Field> &unitIds = *unitAt;
    QList<Error> errors;
    result.products.reserve(records.size());
    // Each line is checked on its own, so that every line that cannot go is named at once.
    const auto takeRow = [&](const QList<Field> &row) -> std::optional<Error> {
        if (row.size() != Count) {
            const Field &last = row.last();
            //: English original; faithful translation. %1: the number of columns found
            return Error{last.line, row.size() > Count ? Count + 1 : last.column + 1,
                         CatalogCsvTexts::tr("Expected 10 columns, found %1.").arg(row.size())};
        }
        const auto numberAt = [&](int c, double *out) -> std::optional<Error> {
            const Field &f = row.at(c);
            const QString t = f.text.trimmed();
            const std::optional<double> v
                = t.isEmpty() ? std::optional<double>(0) : parseDecimalNumber(t);
            if (!v || !std::isfinite(*v))
                //: English original; faithful translation
                return Error{f.line, f.column, CatalogCsvTexts::tr("Not a number.")};
            if (*v < 0)
                //: English original; faithful translation
                return Error{f.line, f.column, CatalogCsvTexts::tr("A negative number.")};
            if (std::fabs(*v) >= 1e12)
                //: English original; faithful translation
                return Error{f.line, f.column, CatalogCsvTexts::tr("More than 12 digits.")};
            *out = *v;
            return std::nullopt;
        };
        // Text as the export guarded it against formulas.
        const auto textAt = [&](int c) { return CsvField::unguard(row.at(c).text.trimmed()); };
        const QString sku = textAt(Sku);
        if (sku.isEmpty())
            //: English original; faithful translation
            return Error{row.at(Sku).line, row.at(Sku).column,
                         CatalogCsvTexts::tr("The product code is empty.")};
        const QString name = textAt(Name);
        if (name.isEmpty())
            //: English original; faithful translation
            return Error{row.at(Name).line, row.at(Name).column,
                         CatalogCsvTexts::tr("The product name is empty.")};
        ProductModel p;
        p.sku = sku;
        p.name = name;
        p.subunit = QStringLiteral("piece");
        p.category = textAt(Category);
        p.printer = textAt(Printer);
        for (const auto &[c, target] :
             {std::pair{int(Cost), &p.coste}, std::pair{int(SalePrice), &p.salePrice}}) {
            if (const auto e = numberAt(c, target))
                return e;
        }
        const bool hasUnit = !textAt(UnitId).isEmpty();
        PriceUnit unit;
        if (hasUnit) {
            unit.unitid = textAt(UnitId);
            unit.unit = textAt(Unit);
            for (const auto &[c, target] :
                 {std::pair{int(UnitQ), &unit.unitq}, std::pair{int(Price), &unit.price}}) {
                if (const auto e = numberAt(c, target))
                    return e;
            }
            const auto seen = unitIds.constFind(unit.unitid);
            if (seen != unitIds.cend())
                //: English original; faithful translation. %1: the line where it was first used
                return Error{
                    row.at(UnitId).line, row.at(UnitId).column,
                    CatalogCsvTexts::tr("The unit id is already used on line %1.").arg(seen->line)};
        } else {
            for (int c : {int(Unit), int(UnitQ), int(Price)}) {
                if (!row.at(c).text.trimmed().isEmpty())
                    //: English original; faithful translation
                    return Error{row.at(c).line, row.at(c).column,
                                 CatalogCsvTexts::tr("A unit without a unit id.")};
            }
        }
        const auto known = bySku.constFind(sku);
        if (known == bySku.cend()) {
            if (hasUnit) {
                p.prices.append(unit);
                unitIds.insert(unit.unitid, row.at(UnitId));
            }
            bySku.insert(sku, result.products.size());
            result.products.append(p);
            return std::nullopt;
        }
        ProductModel &first = result.products[*known];
        const auto differs = [&](int c, bool same) -> std::optional<Error> {
            if (same)
                return std::nullopt;
            //: English original; faithful translation. %1: the product code
            return Error{row.at(c).line, row.at(c).column,
                         CatalogCsvTexts::tr("Differs from the first row of product %1.").arg(sku)};
        };
        for (const auto &check :
             {differs(Name, first.name == p.name), differs(Category, first.category == p.category),
              differs(Printer, first.printer == p.printer), differs(Cost, first.coste == p.coste),
              differs(SalePrice, first.salePrice == p.salePrice),
              differs(UnitId, hasUnit && !first.prices.isEmpty())}) {
            if (check)
                return check;
        }
        first.prices.append(unit);
        unitIds.insert(unit.unitid, row.at(UnitId));
        return std::nullopt;
    };
    for (qsizetype r = 1; r < records.size(); ++r) {
        if (const auto e = takeRow(records.at(r)))
            errors.append(*e);
    }
    result.errors = errors;
    if (!errors.isEmpty())
        result.error = errors.first();
    return result;
}

} // namespace

Result read(const QByteArray &raw)
{
    QHash<QString, Field> unitAt;
    bool unreadable = false;
    Result result = parse(raw, &unitAt, &unreadable);
    if (result.error)
        result.products.clear();
    return result;
}

Result read(const QByteArray &raw, const QList<ProductModel> &till)
{
    QHash<QString, Field> unitAt;
    bool unreadable = false;
    Result result = parse(raw, &unitAt, &unreadable);
    if (unreadable)
        return result;
    // A unit id another product of the till holds: the server would refuse that product
    // halfway through the import. The file may move a unit id from a product it also saves,
    // earlier in the file.
    QHash<QString, qsizetype> fileOrder;
    for (qsizetype i = 0; i < result.products.size(); ++i)
        fileOrder.insert(result.products.at(i).sku, i);
    QHash<QString, QString> owner;
    for (const ProductModel &q : till) {
        for (const PriceUnit &u : q.prices)
            owner.insert(u.unitid, q.sku);
    }
    for (qsizetype i = 0; i < result.products.size(); ++i) {
        const ProductModel &p = result.products.at(i);
        for (const PriceUnit &u : p.prices) {
            const auto held = owner.constFind(u.unitid);
            if (held == owner.cend() || *held == p.sku)
                continue;
            const auto later = fileOrder.constFind(*held);
            if (later != fileOrder.cend() && *later < i)
                continue;
            const Field at = unitAt.value(u.unitid);
            //: English original; faithful translation. %1: the unit id, %2: the product code
            result.errors.append(
                Error{at.line, at.column,
                      CatalogCsvTexts::tr("The unit id %1 belongs to product %2 on this till.")
                          .arg(u.unitid, *held)});
        }
    }
    std::stable_sort(result.errors.begin(), result.errors.end(),
                     [](const Error &a, const Error &b) { return a.line < b.line; });
    result.error
        = result.errors.isEmpty() ? std::nullopt : std::optional<Error>(result.errors.first());
    if (result.error)
        result.products.clear();
    return result;
}

} // namespace CatalogCsv
