/*
 * Checks the sale page's list models and stateless helpers without a server or a signed-in till.
 * Where a test has a _data function, Qt Test runs the test once for each row of it, and QFETCH
 * reads that row's columns by name. The list models are filled first and then given a second list
 * under signal spies, because what counts is which rows they announce as well as what they hold in
 * the end. QAbstractItemModelTester is attached to each list model and fails the test when signals
 * and contents disagree. Each test builds its own objects, so the tests can run in any order.
 */
#include "sale/cataloguemodel.h"
#include "sale/keypadentry.h"
#include "sale/orderlinesmodel.h"
#include "sale/salepagecontroller.h"
#include "utils/breakpoints.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every field follows from n: 3 gives id "id3", sku "P003" and price 3000. The two letters in
// front of the number in the id matter, since shown() cuts them off to get the number back.
ProductModel product(int n, double orderq = 0)
{
    ProductModel p;
    p.id = QStringLiteral("id%1").arg(n);
    p.sku = QStringLiteral("P%1").arg(n, 3, 10, QLatin1Char('0'));
    p.name = QStringLiteral("Product %1").arg(n);
    p.salePrice = 1000 * n;
    p.orderq = orderq;
    return p;
}

// Keeps the order of the numbers. A number given twice would make two products with the same id,
// so the tests pass distinct ones.
QList<ProductModel> products(const QList<int> &numbers)
{
    QList<ProductModel> out;
    for (int n : numbers)
        out.append(product(n));
    return out;
}

// Turns the model's products back into the numbers they were made from, in row order, so that one
// comparison checks both which rows are there and how they are ordered.
QList<int> shown(const CatalogueModel &m)
{
    QList<int> out;
    for (const ProductModel &p : m.products())
        out.append(p.id.mid(2).toInt());
    return out;
}

} // namespace

class TestSaleModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The text and the value have columns of their own because they can part: a key sequence may
    // leave text on the display that is not yet a number.
    void keypadEntry_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<double>("value");

        QTest::newRow("digits") << QStringList{"1", "2", "5"} << "125" << true << 125.0;
        // The text grows "1", "1.", "1.5"; the second point is dropped without ending the entry,
        // so the 2 still lands behind the 5 and gives 1.52.
        QTest::newRow("second point refused")
            << QStringList{"1", ".", "5", ".", "2"} << "1.52" << true << 1.52;
        QTest::newRow("lone point is no entry") << QStringList{"."} << "." << false << 0.0;
        QTest::newRow("trailing point") << QStringList{"5", "."} << "5." << true << 5.0;
        QTest::newRow("leading point") << QStringList{".", "5"} << ".5" << true << 0.5;
        // Fourteen nines are pressed and the last two are ignored. Twelve digits are still exact
        // in a double, so the value can be compared with the literal.
        QTest::newRow("cut at 12") << QStringList(14, QStringLiteral("9"))
                                   << QString(12, QLatin1Char('9')) << true << 999999999999.0;
        // A key is one character: "12" is refused whole and not split into 1 and 2, which leaves
        // only the 7.
        QTest::newRow("not a key") << QStringList{"a", "-", "12", "7"} << "7" << true << 7.0;
        QTest::newRow("empty") << QStringList{} << "" << false << 0.0;
    }

    void keypadEntry()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QFETCH(bool, hasValue);
        QFETCH(double, value);

        KeypadEntry entry;
        for (const QString &k : keys)
            entry.press(k);
        QCOMPARE(entry.text(), text);
        QCOMPARE(entry.value().has_value(), hasValue);
        // An entry without a value must not be dereferenced, so the number is compared only where
        // the row expects one.
        if (hasValue)
            QCOMPARE(*entry.value(), value);
        entry.backspace();
        // One character goes, whatever it is: "5." becomes "5". On an empty entry backspace must
        // change nothing, and chopped() may not be asked for more characters than there are, hence
        // the 0.
        QCOMPARE(entry.text(), text.chopped(text.isEmpty() ? 0 : 1));
    }

    // A physical keyboard on the keypads: the digit keys of the main rows and the number pad,
    // the digits a Lao or Thai layout types, the point, Backspace, Enter and Escape; nothing
    // else, and never the comma (amounts are shown with commas between thousands).
    void keyboardKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << int(Qt::Key_0) << "0"
                           << "0";
        QTest::newRow("9") << int(Qt::Key_9) << "9"
                           << "9";
        QTest::newRow("number pad 5") << int(Qt::Key_5) << "5"
                                      << "5";
        // The key code says nothing here, so the name has to come from the typed text; it comes
        // out as the plain digit 7, which is what press() takes.
        QTest::newRow("Lao digit ໗") << int(Qt::Key_unknown) << "໗"
                                     << "7";
        QTest::newRow("Thai digit ๓") << int(Qt::Key_unknown) << "๓"
                                      << "3";
        QTest::newRow("point") << int(Qt::Key_Period) << "."
                               << ".";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b"
                                   << "back";
        QTest::newRow("return") << int(Qt::Key_Return) << "\r"
                                << "enter";
        QTest::newRow("number pad enter") << int(Qt::Key_Enter) << "\r"
                                          << "enter";
        QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b"
                                << "escape";
        QTest::newRow("comma") << int(Qt::Key_Comma) << ","
                               << "";
        QTest::newRow("letter") << int(Qt::Key_A) << "a"
                                << "";
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-"
                               << "";
        // An empty name stands for a key the keypad ignores. Delete has no text either, so it must
        // not be taken for Backspace.
        QTest::newRow("delete") << int(Qt::Key_Delete) << ""
                                << "";
    }
    void keyboardKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(KeypadEntry::keyName(key, text), name);
    }

    // The last four rows expect no edited line at all; their qty column is a filler, because the
    // test returns before reading the result.
    void quantityPageMakesANewLine_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<double>("qty");

        QTest::newRow("whole") << "4" << true << 4.0;
        QTest::newRow("fraction") << "2.5" << true << 2.5;
        QTest::newRow("zero") << "0" << false << 0.0;
        QTest::newRow("zero point") << "0." << false << 0.0;
        QTest::newRow("lone point") << "." << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
    }

    // Runs a typed quantity through KeypadEntry::editedLine() and checks what the copy changes
    // (quantity, total, status) and what it must carry over from the line it came from.
    void quantityPageMakesANewLine()
    {
        QFETCH(QString, entry);
        QFETCH(bool, changes);
        QFETCH(double, qty);

        OrderModel line;
        line.uid = QStringLiteral("L1");
        line.id = QStringLiteral("P001");
        line.name = QStringLiteral("ເຂົ້າຜັດ");
        line.unit = QStringLiteral("ຈານ");
        line.qty = 1;
        line.sale = 35000;
        line.total = 35000;
        line.printname = QStringLiteral("Kitchen");
        line.remark = QStringLiteral("no chilli");
        // Starts empty so that the "new" found on the edited line can only have been put there by
        // the edit.
        line.status = QString();

        const std::optional<OrderModel> edited = KeypadEntry::editedLine(entry, line);
        QCOMPARE(edited.has_value(), changes);
        if (!changes)
            return;
        QCOMPARE(edited->qty, qty);
        // The total is worked out again from the unit price: 2.5 at 35000 gives 87500, whatever
        // total the line had before.
        QCOMPARE(edited->total, qty * 35000);
        QCOMPARE(edited->status, QStringLiteral("new"));
        // The uid has to survive the edit, since it tells which line the change belongs to.
        QCOMPARE(edited->uid, line.uid);
        QCOMPARE(edited->printname, line.printname);
        QCOMPARE(edited->remark, line.remark);
    }

    // Both sides must reach 600, and 600 itself counts as large. The pairs one unit apart hold
    // each side of the boundary while the other side is well over it.
    void layoutBoundary_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("large");

        QTest::newRow("600 wide, tall") << 600.0 << 900.0 << true;
        QTest::newRow("599 wide, tall") << 599.0 << 900.0 << false;
        QTest::newRow("wide, 600 high") << 1280.0 << 600.0 << true;
        QTest::newRow("wide, 599 high") << 1280.0 << 599.0 << false;
        QTest::newRow("phone") << 390.0 << 844.0 << false;
    }

    void layoutBoundary()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, large);
        QCOMPARE(Breakpoints::isLargeScreen(width, height), large);
    }

    // The grid and the size class change at different widths: from 768 to 767 the columns drop
    // from 5 to 3 while the class stays "tablet", and at 599 the class is "mobile" with the grid
    // unchanged.
    void phoneGrid_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("sizeClass");

        QTest::newRow("desktop") << 1024.0 << 5 << 1.0 << "desktop";
        QTest::newRow("tablet") << 768.0 << 5 << 0.8 << "tablet";
        QTest::newRow("small tablet") << 767.0 << 3 << 0.875 << "tablet";
        QTest::newRow("mobile") << 599.0 << 3 << 0.875 << "mobile";
    }

    void phoneGrid()
    {
        QFETCH(double, width);
        QFETCH(int, columns);
        QFETCH(double, ratio);
        QFETCH(QString, sizeClass);
        QCOMPARE(Breakpoints::gridColumns(width), columns);
        QCOMPARE(Breakpoints::gridRatio(width), ratio);
        QCOMPARE(Breakpoints::sizeClass(width), sizeClass);
    }

    // A filter change arrives as removals and inserts of the rows concerned; never a reset.
    void catalogueFollowsFiltersRowByRow_data()
    {
        // The counts are signals, one for each run of neighbouring rows, and not the number of
        // rows that come or go.
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("inserted");

        // 1, 3 and 5 go, each apart from the others because 2 and 4 stay between them, so three
        // removals are told. In the next row 3, 4 and 5 are neighbours and go in one.
        QTest::newRow("narrow") << QList<int>{1, 2, 3, 4, 5} << QList<int>{2, 4} << 3 << 0;
        QTest::newRow("narrow to a run") << QList<int>{1, 2, 3, 4, 5} << QList<int>{1, 2} << 1 << 0;
        QTest::newRow("widen") << QList<int>{2, 4} << QList<int>{1, 2, 3, 4, 5} << 0 << 3;
        // 1 and 2 leave together and 4 and 5 arrive together; 3 is in both lists and must keep its
        // row.
        QTest::newRow("switch") << QList<int>{1, 2, 3} << QList<int>{3, 4, 5} << 1 << 1;
        QTest::newRow("to nothing") << QList<int>{1, 2, 3} << QList<int>{} << 1 << 0;
        QTest::newRow("from nothing") << QList<int>{} << QList<int>{6, 7} << 0 << 1;
    }

    void catalogueFollowsFiltersRowByRow()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(int, removed);
        QFETCH(int, inserted);

        CatalogueModel model;
        QAbstractItemModelTester tester(&model);
        model.setProducts(products(before));
        // The spies are made after the first fill, so only the signals of the second setProducts()
        // are counted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        model.setProducts(products(after));
        QCOMPARE(shown(model), after);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(removes.size(), removed);
        QCOMPARE(inserts.size(), inserted);
    }

    // A change scattered over many separate runs (every other product) is told as one reset.
    void scatteredChangeIsOneReset()
    {
        CatalogueModel model;
        QAbstractItemModelTester tester(&model);
        QList<int> all;
        QList<int> evens;
        // Going from all to the evens takes out kMaxRuns + 1 odd numbers, each a run of its own,
        // which is one run more than the limit. With a limit of 4 the list would be 1 to 10 and
        // the runs 1, 3, 5, 7 and 9.
        for (int n = 1; n <= 2 * (RowDiffModel::kMaxRuns + 1); ++n) {
            all.append(n);
            if (n % 2 == 0)
                evens.append(n);
        }
        model.setProducts(products(all));
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
        model.setProducts(products(evens));
        QCOMPARE(shown(model), evens);
        QCOMPARE(resets.size(), 1);
        // The reset replaces the row signals; announcing removals as well would tell views about
        // the same change twice.
        QCOMPARE(removes.size(), 0);
    }

    void badgeChangeIsOneRow()
    {
        CatalogueModel model;
        QAbstractItemModelTester tester(&model);
        QList<ProductModel> list = products({1, 2, 3, 4});
        model.setProducts(list);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        // Only the ordered quantity differs from the first list. The product keeps its id and
        // place, so the model should report changed data and no row movement.
        list[2].orderq = 2;
        model.setProducts(list);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(changed.size(), 1);
        // The two arguments are the first and last changed index; both on row 2 means that no
        // other card is repainted.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 2);
        QCOMPARE(model.data(model.index(2), CatalogueModel::BadgeTextRole).toString(),
                 QStringLiteral("2"));
        // A quantity of 0 shows as no badge text, not as "0".
        QCOMPARE(model.data(model.index(1), CatalogueModel::BadgeTextRole).toString(), QString());

        // The same list again tells nobody anything.
        model.setProducts(list);
        QCOMPARE(changed.size(), 1);
    }

    // Lines are numbered on both sides of the divider as one sequence, 1 and 2, while the divider
    // takes no number and answers 0.
    void orderLinesNumberAroundTheDivider()
    {
        OrderLinesModel model;
        QAbstractItemModelTester tester(&model);
        OrderModel saved;
        saved.uid = QStringLiteral("L1");
        saved.id = QStringLiteral("P001");
        saved.qty = 2;
        saved.unit = QStringLiteral("ຈານ");
        OrderModel divider;
        // The divider is an ordinary OrderModel in the same list; this id is the only field set on
        // it, so it is what marks the row.
        divider.id = QStringLiteral("-----");
        OrderModel fresh;
        fresh.id = QStringLiteral("P002");
        fresh.status = QStringLiteral("new");
        fresh.qty = 1;
        fresh.total = 15000;
        model.setLines({saved, divider, fresh});

        QCOMPARE(model.data(model.index(0), OrderLinesModel::NumberRole).toInt(), 1);
        QCOMPARE(model.data(model.index(1), OrderLinesModel::NumberRole).toInt(), 0);
        QCOMPARE(model.data(model.index(1), OrderLinesModel::IsDividerRole).toBool(), true);
        QCOMPARE(model.data(model.index(2), OrderLinesModel::NumberRole).toInt(), 2);
        QCOMPARE(model.data(model.index(0), OrderLinesModel::QtyTextRole).toString(),
                 QStringLiteral("2 ຈານ"));
        QCOMPARE(model.data(model.index(2), OrderLinesModel::TotalTextRole).toString(),
                 QStringLiteral("15,000"));

        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
        // The saved line goes: one removal, and the new line moves up to number 1.
        model.setLines({divider, fresh});
        QCOMPARE(resets.size(), 0);
        QCOMPARE(removes.size(), 1);
        // The new line's number falls from 2 to 1, which is a data change on a row that stays. The
        // divider's 0 does not change and needs no signal.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.data(model.index(1), OrderLinesModel::NumberRole).toInt(), 1);
    }
};

// The models need no window, so a QCoreApplication is enough. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSaleModels)
#include "tst_salemodels.moc"
