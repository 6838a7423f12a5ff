/*
 * Checks the product catalogue's CSV in both directions: lists are written, read back and
 * compared, and hand-made texts must fail with a given line, column and message. The product
 * builder and the header text are shared, so a data row only spells out the part under test.
 * Reading takes an optional list of products already on the till, which adds the check on who owns
 * a unit id. The last test goes through a real file and cuts a save short with a size limit, to
 * see that the earlier file survives.
 */
#include "filesizelimit.h"
#include "master/catalogcsv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fills the fields a test does not care about with fixed values, so that two products differ only
// in id, name and units. The cost has a fraction, 21000.5, so a reader or writer that rounds to
// whole numbers fails the comparisons.
ProductModel product(const QString &sku, const QString &name, QList<PriceUnit> units)
{
    ProductModel p;
    p.sku = sku;
    p.name = name;
    p.subunit = QStringLiteral("piece");
    p.category = QStringLiteral("C01");
    p.printer = QStringLiteral("Kitchen");
    p.coste = 21000.5;
    p.salePrice = 35000;
    p.prices = std::move(units);
    return p;
}

// The columns count from 1 in this order, and the expected column numbers below rest on it:
// category is 3, cost 5, unitid 7, unitq 9 and price 10. The line ends in a bare line feed, unlike
// the written files, so the hand-made texts also cover that ending.
QByteArray header()
{
    return "sku,name,category,printer,cost,salePrice,unitid,unit,unitq,price\n";
}

} // namespace

class TestCatalogCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Lao names, a comma and a quote in a name, a product without units and one with three:
    // what is written reads back the same, one row per unit.
    void roundTrip()
    {
        const QList<ProductModel> products{
            product(QStringLiteral("P001"), QStringLiteral("ເຂົ້າຜັດໄກ່"),
                    {{QStringLiteral("P001"), 1, QStringLiteral("ຈານ"), 35000}}),
            product(QStringLiteral("P002"), QStringLiteral("ເບຍລາວ, \"ແກ້ວ\""),
                    {{QStringLiteral("P002-01"), 1, QStringLiteral("ແກ້ວ"), 15000},
                     {QStringLiteral("P002-02"), 12, QStringLiteral("ແພັກ"), 170000.25},
                     {QStringLiteral("P002-03"), 24, QStringLiteral("ລັງ\nໃຫຍ່"), 330000}}),
            product(QStringLiteral("P003"), QStringLiteral("ນ້ຳດື່ມ"), {}),
        };
        const QByteArray csv = CatalogCsv::write(products);
        // The three bytes are the UTF-8 byte-order mark. Other tests here skip them with mid(3).
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // One header, one row for P001, three for P002 and one for P003, which has no units: 1 + 1
        // + 3 + 1 = 6.
        QCOMPARE(csv.count("\r\n"), 6); // the header and one row per unit, or per product without
        QCOMPARE(csv.count('\n'), 7); // and the line break inside a unit's name
        const CatalogCsv::Result back = CatalogCsv::read(csv);
        // The error is optional, so its text is only taken when there is one; the message argument
        // is built from it.
        QVERIFY2(!back.error, back.error ? qPrintable(back.error->text()) : "");
        QCOMPARE(back.products, products);
        // Without the byte-order mark, as another program may save it.
        QCOMPARE(CatalogCsv::read(csv.mid(3)).products, products);
    }

    void errorsNameLineAndColumn_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("message");
        const QByteArray h = header();
        QTest::newRow("wrong header")
            << QByteArray("sku,title\n") << 1 << 2 << "Expected the column \"name\".";
        QTest::newRow("price not a number") << h + "P1,ເຝີ,C01,,0,35000,P1,ຖ້ວຍ,1,abc\n"
                                            << 2 << 10 << "Not a number.";
        QTest::newRow("negative quantity") << h + "P1,ເຝີ,C01,,0,35000,P1,ຖ້ວຍ,-1,35000\n"
                                           << 2 << 9 << "A negative number.";
        QTest::newRow("13 digits") << h + "P1,ເຝີ,C01,,1234567890123,0,,,,\n"
                                   << 2 << 5 << "More than 12 digits.";
        // Three spaces count as an empty name.
        QTest::newRow("blank name") << h + "P1,   ,C01,,0,0,,,,\n"
                                    << 2 << 2 << "The product name is empty.";
        // The row has nine fields, and the error points at column 10, the first one that is
        // absent.
        QTest::newRow("missing column") << h + "P1,ເຝີ,C01,,0,0,,,\n"
                                        << 2 << 10 << "Expected 10 columns, found 9.";
        QTest::newRow("unit id twice")
            << h + "P1,ເຝີ,C01,,0,0,U1,ຖ້ວຍ,1,1\nP2,ລາບ,C01,,0,0,U1,ຈານ,1,1\n"
            << 3 << 7 << "The unit id is already used on line 2.";
        // Rows with the same sku are the units of one product, so the product's own fields must
        // match its first row. Here the category changes from C01 to C02, which is column 3.
        QTest::newRow("rows disagree")
            << h + "P1,ເຝີ,C01,,0,0,U1,ຖ້ວຍ,1,1\nP1,ເຝີ,C02,,0,0,U2,ຖ້ວຍ,2,1\n"
            << 3 << 3 << "Differs from the first row of product P1.";
        // The position is where the quote opens, not the end of the text where its absence is
        // noticed.
        QTest::newRow("open quote") << h + "P1,\"ເຝີ,C01\n" << 2 << 2 << "A quote is never closed.";
        QTest::newRow("not UTF-8") << h + "P1,\xff\xfe,C01,,0,0,,,,\n"
                                   << 1 << 1 << "The file is not UTF-8 text.";
    }
    void errorsNameLineAndColumn()
    {
        QFETCH(QByteArray, csv);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, message);
        const CatalogCsv::Result r = CatalogCsv::read(csv);
        // Must come before the error is dereferenced; a failed QVERIFY leaves the test function.
        QVERIFY(r.error);
        QVERIFY(r.products.isEmpty());
        QCOMPARE(r.error->message, message);
        QCOMPARE(r.error->line, line);
        QCOMPARE(r.error->column, column);
        QVERIFY(r.error->text().contains(QString::number(line)));
    }

    // Texts a spreadsheet would run as a formula go out behind an apostrophe, and come back
    // as they were; so does a text that begins with an apostrophe itself.
    void formulasAreGuarded()
    {
        ProductModel risky = product(QStringLiteral("@P9"), QStringLiteral("=1+2"),
                                     {{QStringLiteral("-U9"), 1, QStringLiteral("+ແກ້ວ"), 5000}});
        risky.category = QStringLiteral("'C01");
        risky.printer = QStringLiteral("\tKitchen");
        const QByteArray csv = CatalogCsv::write({risky});
        // Splitting at the line feed leaves the carriage return on each line, which is why the
        // expected row ends in \r. Index 0 is the header.
        const QList<QByteArray> lines = csv.mid(3).split('\n');
        // The category already begins with an apostrophe and gets a second one, so the reader can
        // take exactly one off and restore 'C01. The numbers go out without a guard.
        QCOMPARE(lines.at(1),
                 QByteArray("'@P9,'=1+2,''C01,'\tKitchen,21000.5,35000,'-U9,'+ແກ້ວ,1,5000\r"));
        const CatalogCsv::Result back = CatalogCsv::read(csv);
        QVERIFY2(!back.error, back.error ? qPrintable(back.error->text()) : "");
        QCOMPARE(back.products, QList<ProductModel>{risky});
    }

    // Every line with a problem is named, in order; with one, nothing is returned.
    void everyBadLineIsNamed()
    {
        const QByteArray csv = header()
            + "P1,ເຝີ,C01,,0,abc,,,,\n"
              "P2,ລາບ,C01,,0,35000,U2,ຈານ,1,35000\n"
              "P3,   ,C01,,0,0,,,,\n"
              "P4,ຕຳ,C01,,0,0,U2,ຈານ,1,1\n";
        const CatalogCsv::Result r = CatalogCsv::read(csv);
        QVERIFY(r.products.isEmpty());
        QCOMPARE(r.errors.size(), 3);
        QCOMPARE(r.errors.at(0).line, 2);
        QCOMPARE(r.errors.at(1).line, 4);
        QCOMPARE(r.errors.at(1).message, QStringLiteral("The product name is empty."));
        QCOMPARE(r.errors.at(2).line, 5);
        QCOMPARE(r.errors.at(2).message, QStringLiteral("The unit id is already used on line 3."));
        // The single error is the first of the list.
        QCOMPARE(r.error->line, 2);
    }

    // Against the till's products: a unit id another product holds cannot go, unless the
    // file gives that product other units first; the product's own unit ids can.
    void unitIdsAgainstTheTill_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("own unit") << QByteArray("P1,ເຝີ,C01,,0,0,U1,ຖ້ວຍ,1,1\n") << QList<int>{};
        QTest::newRow("another product's")
            << QByteArray("N1,ລາບ,C01,,0,0,U1,ຈານ,1,1\n") << QList<int>{2};
        QTest::newRow("freed earlier in the file")
            << QByteArray("P1,ເຝີ,C01,,0,0,U9,ຖ້ວຍ,1,1\nN1,ລາບ,C01,,0,0,U1,ຈານ,1,1\n")
            << QList<int>{};
        QTest::newRow("freed only later")
            << QByteArray("N1,ລາບ,C01,,0,0,U1,ຈານ,1,1\nP1,ເຝີ,C01,,0,0,U9,ຖ້ວຍ,1,1\n")
            << QList<int>{2};
        // A clash with the till and a plain format error are reported together, in line order.
        QTest::newRow("with a bad line")
            << QByteArray("N1,ລາບ,C01,,0,0,U1,ຈານ,1,1\nN2,ຕຳ,C01,,0,x,,,,\n") << QList<int>{2, 3};
    }
    void unitIdsAgainstTheTill()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QList<int>, lines);
        // The till holds one product, P1, with the one unit U1.
        const QList<ProductModel> till{
            product(QStringLiteral("P1"), QStringLiteral("ເຝີ"),
                    {{QStringLiteral("U1"), 1, QStringLiteral("ຖ້ວຍ"), 1}})};
        const CatalogCsv::Result r = CatalogCsv::read(header() + rows, till);
        QList<int> found;
        for (const CatalogCsv::Error &e : r.errors)
            found << e.line;
        QCOMPARE(found, lines);
        // Either there are products or there are errors, not both.
        QCOMPARE(r.products.isEmpty(), !lines.isEmpty());
        if (!lines.isEmpty() && lines.first() == 2)
            QCOMPARE(r.errors.first().message,
                     QStringLiteral("The unit id U1 belongs to product P1 on this till."));
    }

    void errorTextNamesTheColumn()
    {
        const CatalogCsv::Error e{4, 10, QStringLiteral("Not a number.")};
        QCOMPARE(e.text(), QStringLiteral("Line 4, column 10 (price): Not a number."));
    }

    // The export's file: named for its day, written whole, and an earlier export kept whole
    // when the disk fills up on the way.
    void savedWholeOrNotAtAll()
    {
        QCOMPARE(CatalogCsv::fileName(QDate(2025, 3, 10)),
                 QStringLiteral("rukvad-products-2025-03-10.csv"));
        QList<ProductModel> many;
        // Ids are padded to four digits, P0000 to P0199. Two hundred rows come to far more than
        // the 1024 bytes allowed further down.
        for (int i = 0; i < 200; ++i)
            many << product(QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')),
                            QStringLiteral("ນ້ຳດື່ມ %1").arg(i),
                            {{QStringLiteral("U%1").arg(i), 1, QStringLiteral("ແກ້ວ"), 5000}});
        QTemporaryDir dir;
        const QString path = dir.filePath(CatalogCsv::fileName(QDate(2025, 3, 10)));
        QVERIFY(CatalogCsv::save(path, many));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray first = file.readAll();
        // Closed so that the same QFile can be opened again after the second save.
        file.close();
        QCOMPARE(CatalogCsv::read(first).products, many);

        // One product fewer makes the second export differ from the first; otherwise the final
        // comparison could not tell a kept file from a replaced one.
        many.removeLast();
        QString why;
        bool saved = true;
        {
            // The limit lives only in this block, so it is gone before the results are checked and
            // the file is read again.
            FileSizeLimit limit(1024);
            QVERIFY(limit.active());
            saved = CatalogCsv::save(path, many, &why);
        }
        QVERIFY(!saved);
        QVERIFY(!why.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Byte for byte the first export, so neither a shortened file nor the new list took its
        // place.
        QCOMPARE(file.readAll(), first);
    }
};

QTEST_GUILESS_MAIN(TestCatalogCsv)
#include "tst_catalogcsv.moc"
