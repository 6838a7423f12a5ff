/*
 * Posts events to a LogicBloc and checks the state they leave: the open order and its totals,
 * product counters, tables, catalogue, printers, customers and login. The builders at the top make
 * the input, and makeBloc gives a bloc three products and a fixed clock. An event is normally
 * handled before add() returns, so tests read the state right after it. Two cases differ: an event
 * posted by a listener waits its turn, and login may be suspended until the account service
 * answers.
 */
#include "state/accountservice.h"
#include "state/carttotals.h"
#include "state/logicbloc.h"
#include "utils/serveraddress.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds a catalogue product. Without a given name the sku becomes part of the name, so search
// tests that must not match on the sku pass a name of their own.
ProductModel product(const QString &sku, double price, const QString &name = {},
                     const QString &category = {}, const QString &unitid = {})
{
    ProductModel p;
    // A1 gets the id "64f0A", which lets the search test look for an id without touching the sku.
    p.id = QStringLiteral("64f0") + sku.left(1); // the sku itself is not in the id
    p.sku = sku;
    p.name = name.isEmpty() ? QStringLiteral("Product ") + sku : name;
    p.subunit = QStringLiteral("piece");
    p.category = category;
    p.salePrice = price;
    p.printer = QStringLiteral("Kitchen");
    // Only a product with a unit id gets a price entry; in makeBloc that is A1 alone.
    if (!unitid.isEmpty()) {
        PriceUnit u;
        u.unitid = unitid;
        u.unit = QStringLiteral("box");
        p.prices = {u};
    }
    return p;
}

// An order line as it comes back from storage: it has a uid, and status "0" where a freshly tapped
// line has "new". The bloc treats the two differently when adding and deleting.
OrderModel savedLine(const QString &uid, const QString &id, double qty, double sale)
{
    OrderModel l;
    l.uid = uid;
    l.id = id;
    l.name = id;
    l.qty = qty;
    l.sale = sale;
    l.total = qty * sale;
    l.status = QStringLiteral("0");
    return l;
}

// Id and name are the same here; the move test then sets the name to another table to give the
// destination.
TableModel table(const QString &id, const QString &status = QStringLiteral("1"), double list = 0,
                 double total = 0)
{
    TableModel t;
    t.id = id;
    t.name = id;
    t.status = status;
    t.list = list;
    t.total = total;
    return t;
}

// One tap on a product. The event's fields are the action, order documents, products and order
// lines, and "add" needs just the product.
OrderEventload add(const ProductModel &p)
{
    return OrderEventload{QStringLiteral("add"), {}, {p}, {}};
}

// The bloc's clock in these tests, which makes the document date "05/03/2025" predictable.
const QDateTime kNow(QDate(2025, 3, 5), QTime(10, 30));

// Stands in for the account service: the group chat answers only when the test says so.
class GatedAccount : public QObject, public AccountService
{
    Q_OBJECT
public:
    bool answer = true;
    // Counts calls as they start, while answered counts those that got past the wait, so a test
    // can tell a pending call from a finished one.
    int groupChats = 0;
    int answered = 0;
    // The user documents sent for storing, in call order.
    QList<Json> stored;

    QCoro::Task<bool> creategroupchat(UserModels) override
    {
        ++groupChats;
        // Suspends until release() is emitted. A signal emitted before this point would be missed
        // and the call would go on waiting.
        co_await qCoro(this, &GatedAccount::release);
        ++answered;
        co_return answer;
    }
    // Finishes without suspending, so the stored user can be checked right after the event.
    QCoro::Task<> setupdateusers(Json user) override
    {
        stored.append(user);
        co_return;
    }

Q_SIGNALS:
    // Emitted by the test itself to let the pending group chat call continue.
    void release();
};

} // namespace

// Tests that need a bloc make their own, parented to a QObject on the stack, so it is deleted at
// the end of the test and no state carries over.
class TestLogicBloc : public QObject
{
    Q_OBJECT

    LogicBloc *makeBloc(QObject *parent, AccountService *account = nullptr)
    {
        // The account may be left null by tests that don't log in.
        auto *bloc = new LogicBloc(
            account, [] { return kNow; }, parent);
        // Fills the catalogue at fixed places: 0 is A1, 1 is B2, 2 is C3. Tests refer to products
        // by these indexes, so the order matters. The categories "drinks" and "DRINKS" differ in
        // case on purpose for the category filter.
        bloc->add(onlineEventload{
            {product(QStringLiteral("A1"), 10000, QStringLiteral("Iced Coffee"),
                     QStringLiteral("drinks"), QStringLiteral("885001")),
             product(QStringLiteral("B2"), 25000, QStringLiteral("ເຂົ້າຜັດ"), QStringLiteral("food")),
             product(QStringLiteral("C3"), 5000, QStringLiteral("Water"),
                     QStringLiteral("DRINKS"))},
            PaymentMethod::paymentMethods(),
            {}});
        return bloc;
    }

    // Reads the full catalogue rather than state().products, which shrinks while a search or
    // category filter is active.
    static const ProductModel &master(LogicBloc *b, int i) { return b->masterCatalogue().at(i); }

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        // The user test expects image addresses built on this base.
        ServerAddress::setBaseUrl(QStringLiteral("https://shop.test/apipos"));
    }

    // The first tap opens an order with the default customer and the clock's date; later taps of
    // the same product raise the quantity of its new line.
    void addSameProductThrice()
    {
        QObject owner;
        LogicBloc *b = makeBloc(&owner);
        for (int i = 0; i < 3; ++i)
            b->add(add(master(b, 0)));
        const auto &docs = b->state().ordersdoc;
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs.first().productorders.size(), 1);
        const OrderModel &line = docs.first().productorders.first();
        QCOMPARE(line.qty, 3.0);
        // 3 × 10000, with the price taken from the product.
        QCOMPARE(line.total, 30000.0);
        QCOMPARE(line.status, QStringLiteral("new"));
        QCOMPARE(line.id, QStringLiteral("A1"));
        QCOMPARE(line.printname, QStringLiteral("Kitchen"));
        QCOMPARE(docs.first().amount, 30000.0);
        QCOMPARE(docs.first().total, 30000.0);
        QCOMPARE(docs.first().custcode, QStringLiteral("C0001"));
        QCOMPARE(docs.first().custname, QStringLiteral("ລູກຄ້າທົ່ວໄປ"));
        QCOMPARE(docs.first().docdate, QStringLiteral("05/03/2025"));
        QCOMPARE(docs.first().distext, QStringLiteral("0.0"));
        // The counter shown on a product follows the quantity in the open order; untouched
        // products stay at 0.
        QCOMPARE(b->state().products.at(0).orderq, 3.0);
        QCOMPARE(b->state().products.at(1).orderq, 0.0);
    }

    // Lines already saved stay as they are; further taps go to new lines behind a separator.
    void loadedOrderKeepsSavedLinesApart()
    {
        QObject owner;
        LogicBloc *b = makeBloc(&owner);
        ModelOrderDoc doc;
        doc.id = QStringLiteral("doc1");
        doc.disamount = 5000;
        doc.productorders = {savedLine(QStringLiteral("u1"), QStringLiteral("A1"), 2, 10000),
                             savedLine(QStringLiteral("u2"), QStringLiteral("B2"), 1, 25000)};
        b->add(OrderEventload{QStringLiteral("load"), {doc}, {}, {}});

        auto lines = b->state().ordersdoc.first().productorders;
        // Loading adds a third line after the two saved ones, a separator with the id "-----".
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.last().id, QStringLiteral("-----"));
        // The separator has a quantity but no price, so it adds nothing to the amount. Code that
        // counts lines or sums quantities has to allow for it.
        QCOMPARE(lines.last().qty, 1.0);
        QCOMPARE(lines.last().total, 0.0);
        // 2 × 10000 + 1 × 25000; taking off the discount of 5000 leaves 40000.
        QCOMPARE(b->state().ordersdoc.first().amount, 45000.0);
        QCOMPARE(b->state().ordersdoc.first().total, 40000.0);
        // The discount as a percentage of the amount: 5000 × 100 / 45000.
        QCOMPARE(b->state().ordersdoc.first().distext, QStringLiteral("11.11111111111111"));

        b->add(add(master(b, 0)));
        lines = b->state().ordersdoc.first().productorders;
        // Two saved lines, the separator and the new A1 line at index 3. The saved A1 is not
        // merged with the tap.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0).qty, 2.0); // the saved line is untouched
        QCOMPARE(lines.at(3).status, QStringLiteral("new"));
        QCOMPARE(b->state().products.at(0).orderq, 3.0); // saved and new lines both count

        // Deleting the new line drops the discount; deleting a saved one goes by uid.
        b->add(OrderEventload{QStringLiteral("delete"), {}, {}, {lines.at(3)}});
        // Back to the two saved lines and the separator. The discount is gone too, so the total
        // equals the amount again.
        QCOMPARE(b->state().ordersdoc.first().productorders.size(), 3);
        QCOMPARE(b->state().ordersdoc.first().disamount, 0.0);
        QCOMPARE(b->state().ordersdoc.first().total, 45000.0);
        // lines is still the copy taken before the first deletion; index 1 is the saved B2 line
        // with uid u2.
        b->add(OrderEventload{QStringLiteral("delete"), {}, {}, {lines.at(1)}});
        lines = b->state().ordersdoc.first().productorders;
        // The remaining lines are u1 and the separator.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).uid, QStringLiteral("u1"));
        QCOMPARE(b->state().products.at(1).orderq, 0.0);

        // Loading without a document closes the open order.
        b->add(OrderEventload{QStringLiteral("load"), {}, {}, {}});
        QVERIFY(b->state().ordersdoc.isEmpty());
    }

    void updateAndUpdateQty()
    {
        QObject owner;
        LogicBloc *b = makeBloc(&owner);
        b->add(add(master(b, 0)));
        OrderModel given;
        given.id = QStringLiteral("B2");
        given.qty = 4;
        given.sale = 25000;
        given.total = 1; // appended unchanged when there is no new line of B2 yet
        given.status = QStringLiteral("new");
        b->add(OrderEventload{QStringLiteral("update"), {}, {}, {given}});
        QCOMPARE(b->state().ordersdoc.first().productorders.size(), 2);
        QCOMPARE(b->state().ordersdoc.first().productorders.at(1).total, 1.0);
        // 1 × 10000 + 4 × 25000. The given total of 1 stays on the line but does not reach the
        // order's amount.
        QCOMPARE(b->state().ordersdoc.first().amount, 110000.0); // totals use qty × sale

        given.qty = 2;
        b->add(OrderEventload{QStringLiteral("update"), {}, {}, {given}});
        // Now a new B2 line exists, so it is updated in place and its total worked out again as 2
        // × 25000, although the event still carries 1.
        QCOMPARE(b->state().ordersdoc.first().productorders.at(1).total, 50000.0);
        // The quantity is replaced, not added: 2, not 4 + 2.
        QCOMPARE(b->state().products.at(1).orderq, 2.0);

        ModelOrderDoc doc;
        doc.productorders = {savedLine(QStringLiteral("u9"), QStringLiteral("C3"), 5, 5000)};
        // Loading replaces the order built so far.
        b->add(OrderEventload{QStringLiteral("load"), {doc}, {}, {}});
        OrderModel cancel = doc.productorders.first();
        // For "updateqty" the quantity is what remains on the line, not how much to take off: 5
        // becomes 3, and the total 3 × 5000.
        cancel.qty = 3;
        cancel.total = 15000;
        b->add(OrderEventload{QStringLiteral("updateqty"), {}, {}, {cancel}});
        QCOMPARE(b->state().ordersdoc.first().productorders.first().qty, 3.0);
        QCOMPARE(b->state().ordersdoc.first().total, 15000.0);
    }

    // The counters go first, then the order, then the open table; listeners hear once, with
    // the slices that changed.
    void clearOrderStepsInOrderAndNotifiesOnce()
    {
        QObject owner;
        LogicBloc *b = makeBloc(&owner);
        b->add(isTableLoad{QStringLiteral("T1")});
        b->add(add(master(b, 2)));
        // Writes the state as open table, number of orders and C3's counter, so "T1|1|0" means
        // table T1, one order, counter at 0.
        const auto describe = [b] {
            return QStringLiteral("%1|%2|%3")
                .arg(b->state().tableopen)
                .arg(b->state().ordersdoc.size())
                .arg(b->state().products.at(2).orderq);
        };
        QStringList steps;
        // The step observer sees the states in between, which stateChanged listeners are not told
        // about.
        b->setStepObserver([&](const LogicState &) { steps << describe(); });
        QStringList heard;
        QList<LogicBloc::Slices> slices;
        connect(b, &LogicBloc::stateChanged, &owner, [&](LogicBloc::Slices changed) {
            heard << describe();
            slices << changed;
        });
        b->add(ClearOrderEventload{});
        // The counter is already 0 while the order still exists, then the order goes, and the
        // table name last.
        QCOMPARE(steps,
                 QStringList(
                     {QStringLiteral("T1|1|0"), QStringLiteral("T1|0|0"), QStringLiteral("|0|0")}));
        // The listener runs after the last step and so finds everything cleared.
        QCOMPARE(heard, QStringList{QStringLiteral("|0|0")});
        // The open table's name also changed, but that does not add the Tables slice; a listener
        // watching for Tables alone would not hear of this.
        QCOMPARE(slices, QList<LogicBloc::Slices>{LogicBloc::Catalogue | LogicBloc::Orders});
        heard.clear();
        steps.clear();
        b->add(OrderEventload{QStringLiteral("clear"), {}, {}, {}});
        QVERIFY(heard.isEmpty()); // already clear: equal states notify nobody
        QVERIFY(steps.isEmpty());
    }

    // One tap is one notification, naming the order and the tapped product's counter.
    void aTapNotifiesOnceWithItsSlices()
    {
        // The slices tell listeners which parts to redraw, so a wrong or extra one means stale or
        // needless updates.
        QObject owner;
        LogicBloc *b = makeBloc(&owner);
        QList<LogicBloc::Slices> slices;
        connect(b, &LogicBloc::stateChanged, &owner,
                [&](LogicBloc::Slices changed) { slices << changed; });
        b->add(add(master(b, 1)));
        QCOMPARE(slices, QList<LogicBloc::Slices>{LogicBloc::Catalogue | LogicBloc::Orders});
        slices.clear();
        // Loading tables leaves the order and the catalogue alone, so neither is named.
        b->add(TableEventload{QStringLiteral("load"), {TableModel{}}});
        QCOMPARE(slices, QList<LogicBloc::Slices>{LogicBloc::Tables});
    }

    // The "name" action searches names, unit ids and product ids without regard to case;
    // "category" compares the category, also ignoring case.
    void searchAndCategory_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("skus");
        QTest::newRow("name in capitals") << "name"
                                          << "COFFEE" << QStringList{"A1"};
        // Part of the unit id is enough: "85001" lies within "885001".
        QTest::newRow("unit id") << "name"
                                 << "85001" << QStringList{"A1"};
        // Matches C3's id "64f0C" although the case differs.
        QTest::newRow("product id") << "name"
                                    << "64F0C" << QStringList{"C3"};
        // B2's id holds just the letter B and its name is Lao, so a hit could only come from the
        // sku.
        QTest::newRow("sku is not searched") << "name"
                                             << "B2" << QStringList{};
        QTest::newRow("lao name") << "name"
                                  << "ເຂົ້າ" << QStringList{"B2"};
        QTest::newRow("empty search shows all") << "name"
                                                << "" << QStringList{"A1", "B2", "C3"};
        QTest::newRow("category any case") << "category"
                                           << "Drinks" << QStringList{"A1", "C3"};
        // An empty category means no filter, not products without a category.
        QTest::newRow("empty category keeps all") << "category"
                                                  << "" << QStringList{"A1", "B2", "C3"};
    }
    void searchAndCategory()
    {
        QFETCH(QString, action);
        QFETCH(QString, value);
        QFETCH(QStringList, skus);
        QObject owner;
        LogicBloc *b = makeBloc(&owner);
        b->add(Filterproduct{action, value});
        QStringList found;
        for (const ProductModel &p : b->state().products)
            found << p.sku;
        // Compares the order as well, so results must keep the catalogue's order.
        QCOMPARE(found, skus);
    }

    // Searching rebuilds the visible products, and the counters of the open order must carry over
    // to them.
    void searchKeepsCartCounters()
    {
        QObject owner;
        LogicBloc *b = makeBloc(&owner);
        b->add(add(master(b, 0)));
        b->add(add(master(b, 0)));
        b->add(Filterproduct{QStringLiteral("name"), QStringLiteral("coffee")});
        QCOMPARE(b->state().products.size(), 1);
        QCOMPARE(b->state().products.first().orderq, 2.0);
    }

    void editedProductReturnsOnSearch()
    {
        QObject owner;
        LogicBloc *b = makeBloc(&owner);
        ProductModel edited = master(b, 1);
        edited.name = QStringLiteral("Fried rice special");
        ImageModel img;
        img.id = QStringLiteral("i1");
        // The images travel beside the product in the event and end up in its own list.
        b->add(addProductEvent{QStringLiteral("edit"), {edited}, {img}});
        QCOMPARE(b->state().products.at(1).name, QStringLiteral("Fried rice special"));
        QCOMPARE(b->state().products.at(1).images.size(), 1);
        b->add(addProductEvent{QStringLiteral("remove"), {master(b, 2)}, {}});
        // The visible list changes at once; the search below checks that the full catalogue
        // changed with it.
        QCOMPARE(b->state().products.size(), 2);

        // A later search starts from the catalogue as edited: the removed product stays gone
        // and the edited one keeps its changes (and its kitchen printer).
        b->add(Filterproduct{QStringLiteral("name"), QString()});
        // An empty search shows the full catalogue, so a product removed from the visible list
        // alone would come back here.
        QCOMPARE(b->state().products.size(), 2);
        QCOMPARE(b->state().products.at(1).name, QStringLiteral("Fried rice special"));
        QCOMPARE(b->state().products.at(1).images.size(), 1);

        b->add(addProductEvent{
            QStringLiteral("add"), {product(QStringLiteral("D4"), 1, QStringLiteral("Tea"))}, {}});
        // Finds the added product by name, which shows that it also joined the full catalogue.
        b->add(Filterproduct{QStringLiteral("name"), QStringLiteral("tea")});
        QCOMPARE(b->state().products.size(), 1);
    }

    void tables()
    {
        QObject owner;
        LogicBloc *b = makeBloc(&owner);
        // T1 starts free and T2 with status "3", four lines and a total, to check which given
        // values each status lets through.
        b->add(TableEventload{QStringLiteral("load"),
                              {table(QStringLiteral("T1")),
                               table(QStringLiteral("T2"), QStringLiteral("3"), 4, 90000)}});
        // Opens an order with two lines, the number T1's update has to pick up.
        b->add(add(master(b, 0)));
        b->add(add(master(b, 1)));

        b->add(TableEventload{QStringLiteral("update"),
                              {table(QStringLiteral("T1"), QStringLiteral("2"), 99, 35000)}});
        QCOMPARE(b->state().tables.at(0).status, QStringLiteral("2"));
        QCOMPARE(b->state().tables.at(0).list, 2.0); // the open order's lines, not the given 99
        QCOMPARE(b->state().tables.at(0).total, 35000.0);

        // Freed while its settled order is still open: no lines left on the table.
        b->add(TableEventload{QStringLiteral("update"),
                              {table(QStringLiteral("T1"), QStringLiteral("1"), 0, 0)}});
        QCOMPARE(b->state().tables.at(0), table(QStringLiteral("T1"), QStringLiteral("1"), 0, 0));
        // Occupies T1 again so that there is something to move below.
        b->add(TableEventload{QStringLiteral("update"),
                              {table(QStringLiteral("T1"), QStringLiteral("2"), 0, 35000)}});

        // For a table with status "3" the given zeros are ignored: T2 keeps its 4 lines and 90000.
        b->add(TableEventload{QStringLiteral("update"),
                              {table(QStringLiteral("T2"), QStringLiteral("3"), 0, 0)}});
        QCOMPARE(b->state().tables.at(1).list, 4.0);
        QCOMPARE(b->state().tables.at(1).total, 90000.0);

        // In a move the id names the source table and the name the destination, so here T1 moves
        // to T2.
        TableModel move = table(QStringLiteral("T1"), QStringLiteral("2"), 2, 35000);
        move.name = QStringLiteral("T2");
        b->add(TableEventload{QStringLiteral("movetable"), {move}});
        // The source ends up free and empty, while T2 takes over the status, line count and total
        // in place of its own.
        QCOMPARE(b->state().tables.at(0), table(QStringLiteral("T1"), QStringLiteral("1"), 0, 0));
        QCOMPARE(b->state().tables.at(1).status, QStringLiteral("2"));
        QCOMPARE(b->state().tables.at(1).list, 2.0);
        QCOMPARE(b->state().tables.at(1).total, 35000.0);

        // Removing goes by id: T1 leaves, T2 stays, and the new T9 is put at the end.
        b->add(TableEventload{QStringLiteral("remove"), {table(QStringLiteral("T1"))}});
        b->add(TableEventload{QStringLiteral("add"), {table(QStringLiteral("T9"))}});
        QCOMPARE(b->state().tables.size(), 2);
        QCOMPARE(b->state().tables.last().id, QStringLiteral("T9"));
    }

    void categoriesPrintersCustomers()
    {
        QObject owner;
        LogicBloc *b = makeBloc(&owner);
        GroupItem g;
        g.id = QStringLiteral("g1");
        CategoryItem c;
        c.id = QStringLiteral("c1");
        c.name = QStringLiteral("Drinks");
        g.categories = {c};
        b->add(CategoryEvent{QStringLiteral("add"), {g}, {}});
        CategoryItem c2;
        c2.id = QStringLiteral("c2");
        // The event names no group, and the category joins the one that exists.
        b->add(CategoryEvent{QStringLiteral("addcate"), {}, {c2}});
        QCOMPARE(b->state().groupmodel.first().categories.size(), 2);
        // A copy that knows c1 but not c2, so the edit must change c1 without dropping c2.
        GroupItem edit = g;
        edit.categories.first().name = QStringLiteral("Cold drinks");
        edit.categories.first().color = QStringLiteral("804CAF50");
        b->add(CategoryEvent{QStringLiteral("edit"), {edit}, {}});
        QCOMPARE(b->state().groupmodel.first().categories.first().color,
                 QStringLiteral("804CAF50"));
        // Deletes the categories listed in the given group, not the group itself: c1 goes, c2
        // stays.
        b->add(CategoryEvent{QStringLiteral("delete"), {edit}, {}});
        QCOMPARE(b->state().groupmodel.first().categories.size(), 1);
        QCOMPARE(b->state().groupmodel.first().categories.first().id, QStringLiteral("c2"));

        PrinterConfig p1;
        p1.id = QStringLiteral("p1");
        p1.name = QStringLiteral("Kitchen");
        p1.bluename = QStringLiteral("BT-1");
        PrinterConfig p2 = p1;
        p2.id = QStringLiteral("p2");
        p2.name = QStringLiteral("Bar");
        b->add(addPrinterEvent{QStringLiteral("load"), {p1}});
        // Adding goes by name: a second "Kitchen" with another id replaces the first, so the two
        // added printers leave two, not three.
        PrinterConfig sameName = p1;
        sameName.id = QStringLiteral("p1b");
        b->add(addPrinterEvent{QStringLiteral("add"), {sameName, p2}});
        QCOMPARE(b->state().printers.size(), 2);
        QCOMPARE(b->state().printers.first().id, QStringLiteral("p1b"));
        // The copy still carries the Bluetooth name "BT-1" from p1. After the edit with an IP
        // address, both that name and the product id are empty.
        PrinterConfig edited = p2;
        edited.ipAddress = QStringLiteral("127.0.0.1");
        edited.productId = QStringLiteral("x");
        b->add(addPrinterEvent{QStringLiteral("edit"), {edited}});
        QCOMPARE(b->state().printers.last().ipAddress, QStringLiteral("127.0.0.1"));
        QCOMPARE(b->state().printers.last().bluename, QString());
        QCOMPARE(b->state().printers.last().productId, QString());
        b->add(addPrinterEvent{QStringLiteral("remove"), {p2}});
        QCOMPARE(b->state().printers.size(), 1);

        CustomerModel cu;
        // The uid identifies the record, while the id is the customer code, such as C0002.
        cu.uid = QStringLiteral("u1");
        cu.id = QStringLiteral("C0002");
        b->add(CustomersEventAdd{QStringLiteral("load"), {cu}});
        cu.name = QStringLiteral("Somchai");
        cu.phone = QStringLiteral("020");
        b->add(CustomersEventAdd{QStringLiteral("update"), {cu}});
        QCOMPARE(b->state().customers.first().name, QStringLiteral("Somchai"));
        b->add(
            gobalStringEvent{QStringLiteral("customerselect"),
                             QStringLiteral(R"({"id":"C0002","name":"Somchai","phone":"020"})")});
        QCOMPARE(qstr(b->state().customer.value("name", "")), QStringLiteral("Somchai"));
        // Text that can't be parsed leaves the earlier selection in place rather than clearing it.
        b->add(gobalStringEvent{QStringLiteral("customerselect"), QStringLiteral("not json")});
        QCOMPARE(qstr(b->state().customer.value("id", "")), QStringLiteral("C0002"));
    }

    void reportValuesAndFilter()
    {
        QObject owner;
        LogicBloc *b = makeBloc(&owner);
        b->add(AddDateEventAdd{QStringLiteral("new"), {}});
        QCOMPARE(b->state().filter.size(), 1);
        // The new filter takes its date from the bloc's clock, not the system's.
        QCOMPARE(b->state().filter.first().date1, kNow);
        QCOMPARE(b->state().filter.first().name, QStringLiteral("All Selected"));
        FilterModel f = b->state().filter.first();
        // No filter has the id "7", so the edit finds nothing to change and the existing "0"
        // stays.
        f.id = QStringLiteral("7");
        b->add(AddDateEventAdd{QStringLiteral("edit"), {f}});
        QCOMPARE(b->state().filter.first().id, QStringLiteral("0"));

        b->add(AddValueEventAdd{
            QStringLiteral("saledoc"),
            Json::parse(
                R"([{"_id":"s1","docno":"D1","docdate":"2025-03-05","custname":"x","total":"1500"}, 3])")});
        // The list's second entry is the number 3, not an object, and is skipped; the total given
        // as the text "1500" is read as a number.
        QCOMPARE(b->state().saledoc.size(), 1);
        QCOMPARE(b->state().saledoc.first().total, 1500.0);
        // A full copy of the state, to compare every field after the bad answer.
        const LogicState before = b->state();
        b->add(AddValueEventAdd{QStringLiteral("receiptdoc"), Json::parse(R"({"not":"a list"})")});
        QCOMPARE(b->state(), before); // a malformed answer changes nothing

        // The chosen payment method travels in the same event type as searching; the action tells
        // them apart.
        b->add(Filterproduct{QStringLiteral("updatepayment"), QStringLiteral("ຈ່າຍດ້ວຍຄູປອງ")});
        QCOMPARE(b->state().payment, QStringLiteral("ຈ່າຍດ້ວຍຄູປອງ"));
        b->add(ClearData{});
        QCOMPARE(b->state(), LogicInitial());
        // The full catalogue has to go as well, or the next search would bring the old products
        // back.
        QVERIFY(b->masterCatalogue().isEmpty());
    }

    // Events form a queue: one posted by a listener waits until the current one is done, so
    // handlers don't nest.
    void eventsPostedWhileHandlingRunAfterwards()
    {
        QObject owner;
        LogicBloc *b = makeBloc(&owner);
        QStringList order;
        connect(b, &LogicBloc::stateChanged, &owner, [&] {
            order << b->state().tableopen;
            if (b->state().tableopen == QLatin1String("T1")) {
                b->add(isTableLoad{QStringLiteral("T2")});
                // Not handled inside the handler that is still running.
                order << QStringLiteral("after:") + b->state().tableopen;
            }
        });
        b->add(isTableLoad{QStringLiteral("T1")});
        b->add(isTableLoad{QStringLiteral("T3")});
        // T2 was queued while T1 was being handled, so it comes before T3, which was posted later.
        QCOMPARE(order,
                 QStringList({QStringLiteral("T1"), QStringLiteral("after:T1"),
                              QStringLiteral("T2"), QStringLiteral("T3")}));
    }

    void loginWaitsForGroupChat_data()
    {
        QTest::addColumn<bool>("withConfig");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("loggedIn");
        // Without a config the group chat is not asked for, so the answer column has no effect in
        // this row.
        QTest::newRow("no config: no wait") << false << true << true;
        QTest::newRow("group chat made") << true << true << true;
        QTest::newRow("group chat failed") << true << false << false;
    }
    void loginWaitsForGroupChat()
    {
        QFETCH(bool, withConfig);
        QFETCH(bool, answer);
        QFETCH(bool, loggedIn);
        QObject owner;
        GatedAccount account;
        account.answer = answer;
        LogicBloc *b = makeBloc(&owner, &account);
        UserModels u;
        u.id = QStringLiteral("store1");
        if (withConfig)
            u.config = {ConfigModel{}};
        b->add(LoginEventAdd{QStringLiteral("login"), {u}});
        // The user is stored before the wait, so the state may hold a user who is not logged in
        // yet.
        QCOMPARE(b->state().users.size(), 1);
        QCOMPARE(account.groupChats, withConfig ? 1 : 0);
        if (withConfig) {
            QVERIFY(!b->state().isLoggedIn);
            b->add(isTableLoad{QStringLiteral("T5")}); // runs while the handler waits
            QCOMPARE(b->state().tableopen, QStringLiteral("T5"));
            // Lets the suspended call go on; only now may isLoggedIn change.
            Q_EMIT account.release();
            // Runs the event loop while waiting, in case the coroutine resumes later than the
            // signal.
            QTRY_COMPARE(account.answered, 1);
        }
        QCOMPARE(b->state().isLoggedIn, loggedIn);
        // The user stays in the state even when the group chat failed and login did not complete.
        QCOMPARE(b->state().users.first().id, QStringLiteral("store1"));
    }

    // In the state, pictures are full addresses ready to load; in storage they are file names, so
    // a changed server address does not break them.
    void userUpdateStoresBareFileNames()
    {
        QObject owner;
        GatedAccount account;
        LogicBloc *b = makeBloc(&owner, &account);
        UserModels u = UserModels::fromJson(
            Json::parse(R"({"id":"s1","image":"me.png","cover":"c.png","qrbank":"q.png"})"));
        // No config is set, so login completes without waiting for the group chat.
        b->add(LoginEventAdd{QStringLiteral("login"), {u}});
        b->add(LoginEventUpdate{QStringLiteral("cover"), QStringLiteral("new-cover.jpg")});
        QCOMPARE(b->state().users.first().cover,
                 QStringLiteral("https://shop.test/apipos/uploads/profile/new-cover.jpg"));
        // The "profile" action sets the image field, and both pictures share the same upload
        // folder.
        b->add(LoginEventUpdate{QStringLiteral("profile"), QStringLiteral("p.jpg")});
        QCOMPARE(b->state().users.first().image,
                 QStringLiteral("https://shop.test/apipos/uploads/profile/p.jpg"));
        // The amount arrives as text and is kept as a number.
        b->add(LoginEventUpdate{QStringLiteral("amount"), QStringLiteral("12.5")});
        QCOMPARE(b->state().users.first().useramount, 12.5);
        // One store per update; the login itself stores nothing.
        QCOMPARE(account.stored.size(), 3);
        const Json last = account.stored.last();
        // Changed two updates earlier, yet the stored name is bare: the address is taken off the
        // whole user each time, not just off the field being updated.
        QCOMPARE(qstr(last.value("image", "")), QStringLiteral("p.jpg"));
        QCOMPARE(qstr(last.value("cover", "")), QStringLiteral("new-cover.jpg"));
        QCOMPARE(qstr(last.value("qrbank", "")), QStringLiteral("q.png"));
        QCOMPARE(last.value("useramount", 0.0), 12.5);
    }

    void totalsAreUnrounded()
    {
        ModelOrderDoc doc;
        doc.disamount = 1;
        doc.productorders = {savedLine(QStringLiteral("a"), QStringLiteral("x"), 3, 0.1),
                             savedLine(QStringLiteral("b"), QStringLiteral("y"), 1, 0)};
        const OrderTotals t = sumOrdertotal(doc);
        QCOMPARE(t.amount, 3 * 0.1);
        // The discount of 1 is larger than the amount of 0.3, and the total goes down to about
        // -0.7 instead of stopping at 0.
        QCOMPARE(t.total, 3 * 0.1 - 1);
        // Likewise the percentage is not capped at 100: 1 × 100 / 0.3 is about 333.
        QCOMPARE(t.dis, 100 / (3 * 0.1));
        ModelOrderDoc empty;
        empty.disamount = 5;
        // Without lines the amount is 0 and there is nothing to divide by, so the text must be
        // "0.0" and not infinity.
        QCOMPARE(discountText(sumOrdertotal(empty)), QStringLiteral("0.0"));
    }
};

// Starts a core application without a GUI, which gives the event loop that QTRY_COMPARE runs on.
QTEST_GUILESS_MAIN(TestLogicBloc)
#include "tst_logicbloc.moc"
