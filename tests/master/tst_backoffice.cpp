/*
 * Runs the back-office controllers for categories, products, customers and exchange rates without
 * their QML pages, against a simulated server that logs requests and can be told to fail. One
 * simulator and one signed-in till are built in initTestCase and shared by the whole suite, so
 * data changed in one test is still there in the next. A typical test creates controllers on the
 * till's session, calls their setters, runs the coroutine to its end with syncAwait, and then
 * compares the controller, the LogicBloc state and a fresh fetch from the server. Where input must
 * be refused locally, a request count taken before the action has to be unchanged after it.
 */
#include "api/apiclient.h"
#include "api/apierror.h"
#include "api/apiruk_customerclient.h"
#include "api/apirukclient.h"
#include "cuelog.h"
#include "customers/customerscontroller.h"
#include "escpossim.h"
#include "feedback/navigatorkey.h"
#include "feedback/possound.h"
#include "feedback/toastui.h"
#include "master/catalogcsv.h"
#include "master/categoriescontroller.h"
#include "master/kitchenprinter.h"
#include "master/producteditcontroller.h"
#include "master/productscreencontroller.h"
#include "models/receiptsalemodel.h"
#include "printing/lanprinter.h"
#include "printing/printjobdomain.h"
#include "rates/exchangeratecontroller.h"
#include "reports/loadnextpage.h"
#include "sale/cataloguecontroller.h"
#include "sale/ordercontroller.h"
#include "scanner/camerastill.h"
#include "shell/translations.h"
#include "signedintill.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/storekeys.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The store that the direct server calls here name. It has to be the store the signed-in till
// works on, because the tests compare what these calls return with the till's own state.
const QString kStore = QStringLiteral("demo-store-0001");
// Product saves from the editor and from the CSV import both go to this path. Faults, request
// counts and the look-up of the last upload use it, and count() compares the whole string, so a
// partial path would match nothing.
const QString kUpload = QStringLiteral("/apipos/api/rukproduct/upload");

// Id and name are the same string because a product refers to its printer by name: a product whose
// printer is "Bar" belongs to the config made by kitchenPrinter("Bar"). The flags make it a
// kitchen printer that prints no receipts; newProductStartsOnItsCategoryPrinter turns both round
// for its receipt printers.
PrinterConfig kitchenPrinter(const QString &name)
{
    PrinterConfig p;
    p.id = name;
    p.name = name;
    p.model = QStringLiteral("Ethernet");
    p.ipAddress = QStringLiteral("127.0.0.1");
    p.port = 9;
    p.paperWidth = QStringLiteral("80 mm");
    p.printReceipts = false;
    p.printkitchen = true;
    return p;
}

} // namespace

// The till is declared after the simulator and the temporary folder, and members are destroyed in
// reverse order, so it goes away while both still exist. The slots share state: a test that moves
// products to another printer or loads printers puts them back at its end, and a test that needs a
// known catalogue calls loadCatalogue first.
class TestBackOffice : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QStringList m_cues;
    // Holds the pictures and CSV files the tests make, and is deleted with the test object. Its
    // path also serves as a marker: newProductWithUnitsAndAPicture checks that it does not turn up
    // in the product sent to the server.
    QTemporaryDir m_files;
    std::unique_ptr<SignedInTill> m_till;

    // Dereferences m_till, so it can be used only after initTestCase has created the till.
    [[nodiscard]] LogicBloc &logic() const { return m_till->logic(); }

    // Counts the requests with exactly this method and path from index since of the simulator's
    // log onwards. Callers take since from requestCount() just before the action: with a mark of
    // 40 and three later requests, one of them an upload, the upload count is 1. A mark at the end
    // of the log gives 0.
    qsizetype count(const QString &method, const QString &path, qsizetype since) const
    {
        qsizetype n = 0;
        for (const Json &r : m_sim.requests().mid(since)) {
            if (r.value("method", "") == sstr(method) && r.value("path", "") == sstr(path))
                ++n;
        }
        return n;
    }

    // The catalogue as the main screen loads it.
    void loadCatalogue()
    {
        // Reads groups and products straight from the server and puts both into the sale state
        // with a single event. Tests call this first when an earlier one may have left the state
        // different from the server, as productsPageListsFiltersAndDeletes does by clearing a
        // category on the till alone.
        ApiClient api;
        const QList<GroupItem> groups = syncAwait(api.fetchGroups(kStore));
        const ProductPage page = syncAwait(api.listProductsTyped(kStore, 1, 20));
        logic().add(onlineEventload{page.items, PaymentMethod::paymentMethods(), groups});
    }

    // The store's products as the server keeps them now.
    QList<ProductModel> serverProducts() const
    {
        // Each call is a new fetch with a new client, so the result owes nothing to what the till
        // holds. It also adds to the simulator's request log, so a check that nothing was sent has
        // to compare the request count before calling this or serverProduct.
        return syncAwait(ApiClient().listProductsTyped(kStore, 1, 20)).items;
    }

    // Returns a copy, or nullopt when the server's list has no product with this code. Tests use
    // the empty result as proof that a refused or cancelled save left nothing behind.
    std::optional<ProductModel> serverProduct(const QString &sku) const
    {
        for (const ProductModel &p : serverProducts()) {
            if (p.sku == sku)
                return p;
        }
        return std::nullopt;
    }

    // Returns a pointer into the state's product list, not a copy, and null when the code is not
    // in it. A test that needs the values from before a change copies the product first, as
    // cancellingAnUploadChangesNothing does with *stateProduct.
    const ProductModel *stateProduct(const QString &sku) const
    {
        for (const ProductModel &p : logic().state().products) {
            if (p.sku == sku)
                return &p;
        }
        return nullptr;
    }

    // Writes a real image, in the format Qt derives from the suffix of the name: "beer.png"
    // becomes a PNG and "ok.jpg" a JPEG. The pictures therefore pass a check of the content as
    // well as of the name. Using a name again overwrites the earlier file.
    QString picture(const QString &name, int size = 64)
    {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = QDir(m_files.path()).filePath(name);
        image.save(path);
        return path;
    }

    // Writes the bytes as given, whatever the suffix claims, so it can make a "menu.png" that
    // holds plain text as well as the CSV files. The file is flushed and closed when f goes out of
    // scope, before the caller gets the path to read.
    QString textFile(const QString &name, const QByteArray &content)
    {
        const QString path = QDir(m_files.path()).filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }

    // Counts the picture files the simulator keeps on disk. Tests compare the number before and
    // after a refused save, which catches a picture stored although its product was turned down. A
    // folder that does not exist yet counts as 0.
    int uploadedFiles() const
    {
        return int(QDir(m_sim.dataDir() + QStringLiteral("/uploads/products"))
                       .entryList(QDir::Files)
                       .size());
    }

private Q_SLOTS:
    // The order matters. Test mode comes first, so that standard storage paths lead away from the
    // user's real data; the simulator runs and its settings are applied before the till signs in;
    // the catalogue is loaded last because it goes into the signed-in till's state.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        // A failure here ends the run: Qt Test executes no test function after a failed
        // initTestCase, so the others need not check that the simulator is up.
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
        PosSound::init(std::make_unique<CueLog>(m_cues));
        m_till = std::make_unique<SignedInTill>(
            QStringList{QStringLiteral("filtercustomer"), QStringLiteral("orders")});
        QVERIFY(m_till->signIn());
        // The router has to know the names of pages the controllers open.
        // productsPageListsFiltersAndDeletes later looks for "productadd" in the list of pushed
        // pages.
        m_till->session().router().registerPage(QStringLiteral("productadd"),
                                                QUrl(QStringLiteral("qrc:/stand-in/p.qml")));
        m_till->session().router().registerPage(QStringLiteral("customeradd"),
                                                QUrl(QStringLiteral("qrc:/stand-in/c.qml")));
        loadCatalogue();
        // Many tests call groupmodel.first(), which must not be called on an empty list, so a
        // catalogue without groups stops the run here.
        QVERIFY(!logic().state().groupmodel.isEmpty());
    }

    // Qt Test calls this before each test function and each data row. A failed check returns from
    // its test at once and would skip a clean-up written at the end, so faults are cleared here
    // and not left to the tests. Products, printers and the chosen category are not reset.
    void init()
    {
        m_sim.clearFaults();
        m_till->showScreens({});
    }

    // ---- categories -----------------------------------------------------------------------

    void categoryColoursTravelAsEightDigits()
    {
        // The alpha byte comes first, then red, green and blue, in capital hex digits without a
        // "#". A QColor built from three numbers is opaque, so 4C, AF, 50 becomes FF4CAF50.
        QCOMPARE(CategoriesController::wireColor(QColor(0x4C, 0xAF, 0x50)),
                 QStringLiteral("FF4CAF50"));
        // A half-transparent black proves the order: alpha 0x80 gives 80000000, where a form with
        // alpha last would give 00000080.
        QCOMPARE(CategoriesController::wireColor(QColor(0, 0, 0, 0x80)),
                 QStringLiteral("80000000"));
        QCOMPARE(CategoriesController::palette().size(), 20);
    }

    // Add, rename and recolour, then delete one category: each reaches the server and the
    // sale state, and the other categories stay as they were.
    void categoriesAddRenameRecolourDelete()
    {
        // The index before is used all through the test. The new category is appended, so with
        // five categories to begin with it sits at index 5, and it stays there until it is
        // deleted.
        CategoriesController sheet(m_till->session());
        const qsizetype before = sheet.categories().size();
        // Three categories are needed because the first three are compared as a block after the
        // edit, to show that saving one category does not rewrite its neighbours.
        QVERIFY(before >= 3);
        QCOMPARE(sheet.selectedIndex(), 0);

        sheet.setName(QStringLiteral("ເຂົ້າໜົມປັງ"));
        sheet.setColor(QColor(QStringLiteral("#2196F3")));
        // The result tells whether the sheet closes, not whether the save worked. Adding returns
        // false although the category is stored, and empties the name for the next one; the edit
        // below returns true and emits closeRequested once.
        QVERIFY(!syncAwait(sheet.saveCategory())); // "successcate": the sheet stays open
        QCOMPARE(sheet.categories().size(), before + 1);
        const QVariantMap added = sheet.categories().last().toMap();
        QCOMPARE(added.value("name").toString(), QStringLiteral("ເຂົ້າໜົມປັງ"));
        const QString id = added.value("id").toString();
        QVERIFY(id != QLatin1String("1"));
        QCOMPARE(sheet.name(), QString());

        // Rename and recolour it; the first category is untouched.
        const QList<CategoryItem> untouched
            = logic().state().groupmodel.first().categories.mid(0, 3);
        // Takes the position in the list and looks up the id itself. From here on the sheet saves
        // over that category instead of appending another.
        sheet.startEdit(int(before));
        QCOMPARE(sheet.mode(), QStringLiteral("edit"));
        QCOMPARE(sheet.editTargetId(), id);
        sheet.setName(QStringLiteral("ເຂົ້າຈີ່"));
        sheet.setColor(QColor(QStringLiteral("#FF5722")));
        QSignalSpy closed(&sheet, &CategoriesController::closeRequested);
        QVERIFY(syncAwait(sheet.saveCategory()));
        QCOMPARE(closed.size(), 1);
        const QList<GroupItem> server = syncAwait(ApiClient().fetchGroups(kStore));
        const QList<CategoryItem> &saved = server.first().categories;
        // Compares whole items, so a changed colour or id in one of the first three would fail
        // here, not only a changed name.
        QCOMPARE(saved.mid(0, 3), untouched);
        QCOMPARE(saved.last().name, QStringLiteral("ເຂົ້າຈີ່"));
        // The sheet was given an opaque "#FF5722", so the stored text has FF for alpha in front:
        // FFFF5722.
        QCOMPARE(saved.last().color, QStringLiteral("FFFF5722"));
        QCOMPARE(logic().state().groupmodel.first().categories.last().name, QStringLiteral("ເຂົ້າຈີ່"));

        // The clear button keeps the edit target, turns the colour white.
        sheet.clearDock();
        QCOMPARE(sheet.mode(), QStringLiteral("add"));
        QCOMPARE(sheet.color(), QColor(Qt::white));
        // After the clear button the mode reads "add", yet the group built for saving still
        // carries the id of the category that was being edited.
        QCOMPARE(sheet.groupForSave().categories.first().id, id);

        // Delete it.
        QVERIFY(syncAwait(sheet.removeCategory(int(before))));
        QCOMPARE(sheet.categories().size(), before);
        QCOMPARE(syncAwait(ApiClient().fetchGroups(kStore)).first().categories.size(), before);

        // A refused delete leaves the list, and still empties the name.
        sheet.setName(QStringLiteral("x"));
        // The star lets the fault match the category calls under this path whatever follows it.
        // The refusal must show in the return value and leave the list at its old length, while
        // the name field is emptied just as after a successful delete.
        QVERIFY(m_sim.fault({{"path", "/apipos/api/rukgroup/*"}, {"status", 400}}));
        QVERIFY(!syncAwait(sheet.removeCategory(0)));
        QCOMPARE(sheet.categories().size(), before);
        QCOMPARE(sheet.name(), QString());

        // Tapping a row makes it the current category.
        sheet.select(1);
        QCOMPARE(logic().state().categorieselect,
                 logic().state().groupmodel.first().categories.at(1).id);
    }

    // Row 0 of the chooser is the "no printer" choice, so the till's printers start at 1: Kitchen
    // is 1 and Bar is 2. A name the till does not know highlights row 0. The "load" event replaces
    // the whole printer list, so loading an empty one takes away both printers, for this test and
    // for those after it.
    void printerChooserHighlightsAndReturnsNames()
    {
        logic().add(addPrinterEvent{
            QStringLiteral("load"),
            {kitchenPrinter(QStringLiteral("Kitchen")), kitchenPrinter(QStringLiteral("Bar"))}});
        PrinterListController chooser(m_till->session());
        chooser.open(QStringLiteral("Bar"));
        QCOMPARE(chooser.highlighted(), 2);
        chooser.open(QStringLiteral("Nobody"));
        QCOMPARE(chooser.highlighted(), 0);
        QCOMPARE(chooser.pick(1), QStringLiteral("Kitchen"));
        QCOMPARE(chooser.pick(0), PrinterListController::noPrinterChoice());
        logic().add(addPrinterEvent{QStringLiteral("load"), {}});
        chooser.open(QString());
        QVERIFY(!chooser.hasPrinters());
    }

    // A blank or whitespace-only category name is refused with a message before anything is
    // sent; a name mends it.
    void blankCategoryNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << QStringLiteral("   ");
        QTest::newRow("tab and newline") << QStringLiteral("\t\n");
    }
    // An untouched sheet has an empty name and no error; the error appears only once a save is
    // tried. A usable name removes it at once, and clearDock leaves no error even with the blank
    // name set again. The unchanged request count shows that the check runs before any call to the
    // server.
    void blankCategoryNameIsRefused()
    {
        QFETCH(QString, name);
        CategoriesController sheet(m_till->session());
        const qsizetype before = sheet.categories().size();
        QCOMPARE(sheet.nameError(), QString());
        sheet.setName(name);
        const qsizetype mark = m_sim.requestCount();
        QVERIFY(!syncAwait(sheet.saveCategory()));
        QCOMPARE(m_sim.requestCount(), mark);
        QCOMPARE(sheet.nameError(), CategoriesController::tr("Please enter the category name"));
        QCOMPARE(sheet.categories().size(), before);
        sheet.setName(QStringLiteral("ປີ້ງ"));
        QCOMPARE(sheet.nameError(), QString());
        sheet.setName(name);
        sheet.clearDock();
        QCOMPARE(sheet.nameError(), QString());
    }

    // Where a new product's kitchen tickets go before anyone chooses: the printer its
    // category's products share when the till has it (or "no printer" when they were all put
    // there), else the first printer with kitchen printing on, else none.
    void newProductStartsOnItsCategoryPrinter_data()
    {
        // The columns are compact texts that the test function splits. "C1:Bar" is a product of
        // category C1 on printer Bar, "C1:" is a product with no printer set, and
        // "Receipt/receipt" is a printer named Receipt that does not print in the kitchen.
        QTest::addColumn<QStringList>("products"); // "category:printer" each
        QTest::addColumn<QStringList>("printers"); // "name" or "name/receipt" (no kitchen)
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("expected");
        // The receipt printer stands first on purpose: "the first kitchen printer" has to pass
        // over it and give Kitchen, not simply the first entry.
        const QStringList printers{"Receipt/receipt", "Kitchen", "Bar"};
        const QString none = PrinterListController::noPrinterChoice();
        QTest::newRow("the category's printer")
            << QStringList{"C1:Bar", "C1:Bar", "C2:Kitchen"} << printers << "C1"
            << "Bar";
        // One product on Bar and one on Kitchen means the category shares no printer, so its
        // products say nothing and the till's printers decide.
        QTest::newRow("products on different printers: the first kitchen printer")
            << QStringList{"C1:Bar", "C1:Kitchen"} << printers << "C1"
            << "Kitchen";
        QTest::newRow("an empty category: the first kitchen printer")
            << QStringList{"C2:Bar"} << printers << "C1"
            << "Kitchen";
        // An empty printer means that nobody has chosen one, so the default applies. That differs
        // from the stored "no printer" choice, which is a decision shared by the category and is
        // kept.
        QTest::newRow("products with no printer set: the first kitchen printer")
            << QStringList{"C1:", "C1:"} << printers << "C1"
            << "Kitchen";
        QTest::newRow("a printer the till no longer has: the first kitchen printer")
            << QStringList{"C1:Old bar"} << printers << "C1"
            << "Kitchen";
        QTest::newRow("a category kept off the kitchen on purpose stays off")
            << QStringList{"C1:" + none, "C1:" + none} << printers << "C1" << none;
        // The result is an empty string here, not the "no printer" choice: there was nothing to
        // choose from, and no decision is recorded for the product.
        QTest::newRow("no kitchen printer at all: none")
            << QStringList{"C1:"} << QStringList{"Receipt/receipt"} << "C1"
            << "";
        QTest::newRow("no printer at all: none") << QStringList{} << QStringList{} << "C1"
                                                 << "";
    }
    void newProductStartsOnItsCategoryPrinter()
    {
        QFETCH(QStringList, products);
        QFETCH(QStringList, printers);
        QFETCH(QString, category);
        QFETCH(QString, expected);
        QList<ProductModel> catalogue;
        for (const QString &p : products) {
            ProductModel product;
            product.id = QString::number(catalogue.size());
            product.category = p.section(QLatin1Char(':'), 0, 0);
            // Takes everything after the first colon, so "C1:" gives an empty printer and "C1:Old
            // bar" gives "Old bar".
            product.printer = p.section(QLatin1Char(':'), 1);
            catalogue.append(product);
        }
        QList<PrinterConfig> configs;
        for (const QString &p : printers) {
            PrinterConfig c = kitchenPrinter(p.section(QLatin1Char('/'), 0, 0));
            // The suffix turns kitchen printing off and receipts on: "Receipt/receipt" gets
            // printkitchen false and printReceipts true, while "Bar" stays a kitchen printer.
            c.printkitchen = !p.endsWith(QLatin1String("/receipt"));
            c.printReceipts = !c.printkitchen;
            configs.append(c);
        }
        QCOMPARE(defaultKitchenPrinter(catalogue, configs, category), expected);
    }

    // In the editor: a new product follows its category's printer until a printer is chosen;
    // without a printer the till has, the field says the product will not print in the
    // kitchen. An edited product keeps its own printer.
    void editorKitchenPrinter()
    {
        loadCatalogue();
        logic().add(addPrinterEvent{
            QStringLiteral("load"),
            {kitchenPrinter(QStringLiteral("Kitchen")), kitchenPrinter(QStringLiteral("Bar"))}});
        // Sets the chosen category through the state, as a category list would. An editor that
        // already exists follows it: the one made below changes its printer on choose(drinks)
        // without being built again.
        const auto choose = [&](const QString &category) {
            logic().add(gobalStringEvent{QStringLiteral("categoryselect"), category});
        };
        choose(QStringLiteral("C01"));
        ProductEditController editor(m_till->session());
        QCOMPARE(editor.printer(), QStringLiteral("Kitchen"));
        QCOMPARE(editor.printerText(), QStringLiteral("Kitchen"));
        QCOMPARE(editor.printerNote(), QString());

        // A category of its own: products on the bar.
        const QList<CategoryItem> categories = logic().state().groupmodel.first().categories;
        QVERIFY(categories.size() >= 3);
        // The second category is used so that the products of C01 stay on Kitchen. The two
        // categories then give different defaults, and the editor's switch can be seen.
        const QString drinks = categories.at(1).id;
        QStringList moved;
        for (const ProductModel &p : logic().masterCatalogue()) {
            if (p.category == drinks)
                moved << p.sku;
        }
        QVERIFY(!moved.isEmpty());
        CategoriesController sheet(m_till->session());
        // Moves the products on the server as well as on the till, and returns how many it moved.
        // The category now agrees on Bar, which is what lets a new product in it start there.
        QVERIFY(syncAwait(sheet.assignPrinter(drinks, QStringLiteral("Bar"))) >= 1);
        choose(drinks);
        QCOMPARE(editor.printer(), QStringLiteral("Bar"));

        // Chosen: it stays, whatever category comes next.
        editor.setPrinter(PrinterListController::noPrinterChoice());
        QCOMPARE(editor.printerText(), ProductEditController::tr("Select Printer"));
        QCOMPARE(editor.printerNote(),
                 ProductEditController::tr(
                     "No kitchen printer: this product will not print in the kitchen."));
        choose(QStringLiteral("C01"));
        QCOMPARE(editor.printer(), PrinterListController::noPrinterChoice());
        editor.setPrinter(QStringLiteral("Kitchen"));
        QCOMPARE(editor.printerNote(), QString());
        // The printer removed from the till: the note comes back.
        logic().add(
            addPrinterEvent{QStringLiteral("load"), {kitchenPrinter(QStringLiteral("Bar"))}});
        QVERIFY(!editor.printerNote().isEmpty());

        // An edited product shows its own printer, whatever its category shares.
        logic().add(addPrinterEvent{
            QStringLiteral("load"),
            {kitchenPrinter(QStringLiteral("Kitchen")), kitchenPrinter(QStringLiteral("Bar"))}});
        // Fetched only now, so that the product carries the printer the category was moved to
        // above.
        const ProductModel *dish = stateProduct(moved.first());
        QVERIFY(dish);
        ProductEditController edit(m_till->session());
        edit.setProductId(dish->id);
        edit.setMode(QStringLiteral("edit"));
        // The chosen category in the state is still C01, whose default is Kitchen. Bar can
        // therefore only come from the product itself.
        QCOMPARE(edit.printer(), QStringLiteral("Bar"));

        // Later tests share this catalogue and expect dishes on Kitchen, so the printer is moved
        // back first; then the printer list and the chosen category are emptied.
        QVERIFY(syncAwait(sheet.assignPrinter(drinks, QStringLiteral("Kitchen"))) >= 1);
        logic().add(addPrinterEvent{QStringLiteral("load"), {}});
        choose(QString());
    }

    // Moving a dish to the bar printer: the next saved order's kitchen line names the bar.
    void aChangedPrinterReachesTheNextKitchenLines()
    {
        logic().add(addPrinterEvent{
            QStringLiteral("load"),
            {kitchenPrinter(QStringLiteral("Kitchen")), kitchenPrinter(QStringLiteral("Bar"))}});
        const ProductModel *dish = stateProduct(QStringLiteral("P001"));
        QVERIFY(dish);
        // The starting point for the whole test: unless the dish begins on Kitchen, finding Bar
        // later would prove nothing.
        QCOMPARE(dish->printer, QStringLiteral("Kitchen"));

        // The editor starts on the product's own category, whatever was chosen before.
        logic().add(gobalStringEvent{QStringLiteral("categoryselect"), QStringLiteral("C02")});
        // Built without a session, then given product, mode and session last. The order is the
        // point: the editor must load the product once the session arrives and announce its
        // category, even though the two properties were set before there was anything to load
        // from.
        ProductEditController editor;
        QSignalSpy categoryShown(&editor, &ProductEditController::categoryChanged);
        editor.setProductId(dish->id);
        editor.setMode(QStringLiteral("edit"));
        editor.setSession(&m_till->session());
        QVERIFY(!categoryShown.isEmpty());
        QCOMPARE(editor.name(), dish->name);
        QCOMPARE(editor.categoryName(), QStringLiteral("ອາຫານຈານດຽວ"));
        PrinterListController chooser(m_till->session());
        chooser.open(editor.printer());
        // The chooser counts "no printer" as row 0, so Kitchen is row 1 and pick(2) gives Bar.
        QCOMPARE(chooser.highlighted(), 1);
        editor.setPrinter(chooser.pick(2));
        QVERIFY2(syncAwait(editor.saveProduct()), qPrintable(editor.message()));
        QCOMPARE(serverProduct(QStringLiteral("P001"))->printer, QStringLiteral("Bar"));
        QCOMPARE(stateProduct(QStringLiteral("P001"))->printer, QStringLiteral("Bar"));
        // A search starts from the master list, which moved too.
        logic().add(Filterproduct{QStringLiteral("name"), QStringLiteral("zzz")});
        // The first filter empties the shown list and the second fills it again from the master
        // list. Had the save changed only the shown copy, the old printer would come back here.
        logic().add(Filterproduct{QStringLiteral("name"), QString()});
        QCOMPARE(stateProduct(QStringLiteral("P001"))->printer, QStringLiteral("Bar"));

        CatalogueController grid(m_till->session());
        OrderController order(m_till->session());
        // The cart is emptied, table 5 chosen and an order already stored for that table deleted,
        // so the order saved below holds just this one dish.
        logic().add(ClearOrderEventload{});
        logic().add(isTableLoad{QStringLiteral("5")});
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("5"), kStore));
        QVERIFY(grid.addToCart(*stateProduct(QStringLiteral("P001"))));
        QCOMPARE(syncAwait(order.orderinsertorder(logic().state().ordersdoc)),
                 OrderController::SaveOutcome::Saved);
        // The lines come oldest first, so the one written by the save above is the last. Lines of
        // other orders may still lie in front of it.
        const QList<NotiOrderOneItem> stored = m_till->session().kitchenLines().getOldestAll();
        QVERIFY(!stored.isEmpty());
        QCOMPARE(stored.last().printer, QStringLiteral("Bar"));
        QCOMPARE(stored.last().item, QStringLiteral("P001"));
        // The kitchen lines are kept by the session beyond this test, so their ids are collected
        // and deleted. The order on table 5 and the printers go too, to leave the later tests a
        // clean start.
        m_till->session().kitchenLines().deleteByIds([&] {
            QStringList ids;
            for (const NotiOrderOneItem &l : stored)
                ids << l.ids;
            return ids;
        }());
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("5"), kStore));
        logic().add(addPrinterEvent{QStringLiteral("load"), {}});
    }

    // A category's kitchen printer: every dish of it moves, on the server and on the till,
    // and the next saved order's kitchen lines name the new printer.
    void aCategoryMovesToAnotherPrinter()
    {
        loadCatalogue();
        logic().add(addPrinterEvent{
            QStringLiteral("load"),
            {kitchenPrinter(QStringLiteral("Kitchen")), kitchenPrinter(QStringLiteral("Bar"))}});
        CategoriesController sheet(m_till->session());
        // The position is looked up by id because the other tests add and remove categories. It
        // stays -1 when C03 is missing, and the check after the loop stops the test before it is
        // used as an index.
        int salads = -1;
        for (int i = 0; i < sheet.categories().size(); ++i) {
            if (sheet.categories().at(i).toMap().value("id") == QStringLiteral("C03"))
                salads = i;
        }
        QVERIFY(salads >= 0);
        // A category's row shows the printer its products have in common, so the same row must
        // read Bar after the move.
        QCOMPARE(sheet.categories().at(salads).toMap().value("printer").toString(),
                 QStringLiteral("Kitchen"));
        // Keeps the printer of each product outside C03 by code. After the move these are compared
        // one by one, which would catch a change that reached beyond the category.
        QHash<QString, QString> others;
        for (const ProductModel &p : serverProducts()) {
            if (p.category != QLatin1String("C03"))
                others.insert(p.sku, p.printer);
        }
        const int moved
            = syncAwait(sheet.assignPrinter(QStringLiteral("C03"), QStringLiteral("Bar")));
        // At least two products have to move, or "every dish of it" would be tested on a single
        // one.
        QVERIFY(moved >= 2);
        QCOMPARE(sheet.categories().at(salads).toMap().value("printer").toString(),
                 QStringLiteral("Bar"));
        QString dish;
        for (const ProductModel &p : serverProducts()) {
            if (p.category == QLatin1String("C03")) {
                QCOMPARE(p.printer, QStringLiteral("Bar"));
                QVERIFY(!p.images.isEmpty()); // the pictures stay
                dish = p.sku;
            } else {
                QCOMPARE(p.printer, others.value(p.sku)); // other categories stay
            }
        }
        QCOMPARE(stateProduct(dish)->printer, QStringLiteral("Bar"));
        // Nothing left to move the second time.
        QCOMPARE(syncAwait(sheet.assignPrinter(QStringLiteral("C03"), QStringLiteral("Bar"))), 0);

        CatalogueController grid(m_till->session());
        OrderController order(m_till->session());
        logic().add(ClearOrderEventload{});
        logic().add(isTableLoad{QStringLiteral("6")});
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("6"), kStore));
        // The dish is read from the state after the move, so the cart gets the new printer. The
        // kitchen line takes its printer from there, not from a printer chosen in this test.
        QVERIFY(grid.addToCart(*stateProduct(dish)));
        QCOMPARE(syncAwait(order.orderinsertorder(logic().state().ordersdoc)),
                 OrderController::SaveOutcome::Saved);
        const QList<NotiOrderOneItem> stored = m_till->session().kitchenLines().getOldestAll();
        QVERIFY(!stored.isEmpty());
        QCOMPARE(stored.last().printer, QStringLiteral("Bar"));
        QCOMPARE(stored.last().item, dish);
        QStringList ids;
        for (const NotiOrderOneItem &l : stored)
            ids << l.ids;
        m_till->session().kitchenLines().deleteByIds(ids);
        syncAwait(ApiClient().deleteOrderDocApi(QStringLiteral("6"), kStore));
        // Back to the kitchen for the suites after this one.
        QVERIFY(syncAwait(sheet.assignPrinter(QStringLiteral("C03"), QStringLiteral("Kitchen")))
                >= 2);
        logic().add(addPrinterEvent{QStringLiteral("load"), {}});
    }

    // ---- products -----------------------------------------------------------------------

    // A new product with an empty code: the server's code fills it, three packaging rows from
    // one suffix get distinct ids, a row left at 0 is not sent, and the picture goes up.
    void newProductWithUnitsAndAPicture()
    {
        ProductEditController editor(m_till->session());
        QCOMPARE(editor.mode(), QStringLiteral("add"));
        // The spaces around the name are there to be trimmed; the server must end up with the name
        // without them.
        editor.setName(QStringLiteral("  ເບຍລາວ ແກ້ວ  "));
        editor.setSalePrice(QStringLiteral("15000"));
        editor.setCost(QStringLiteral("9000.5"));
        // The product has no code yet, so the first row also brings the server's code into the
        // form. The ids of the following rows are built from the first one by appending 1 and 2,
        // which keeps three rows made in quick succession apart.
        for (int i = 0; i < 3; ++i)
            QVERIFY(syncAwait(editor.addPackagingRow()));
        const QString code = editor.code();
        QVERIFY(!code.isEmpty());
        QCOMPARE(editor.priceUnits().size(), 3);
        const QString base = editor.priceUnits().at(0).unitid;
        QCOMPARE(editor.priceUnits().at(1).unitid, base + QStringLiteral("1"));
        QCOMPARE(editor.priceUnits().at(2).unitid, base + QStringLiteral("2"));
        // Only the first two rows get a price and a quantity. The third stays at 0 and is left out
        // of the save, so three rows in the form become two prices on the server.
        editor.setUnitPrice(0, QStringLiteral("15000"));
        editor.setUnitQuantity(0, QStringLiteral("1"));
        editor.setUnitPrice(1, QStringLiteral("170000"));
        editor.setUnitQuantity(1, QStringLiteral("12"));
        QVERIFY(editor.addPictureFiles({picture(QStringLiteral("beer.png"))}));
        QCOMPARE(editor.pictures().size(), 1);

        const qsizetype mark = m_sim.requestCount();
        QVERIFY(syncAwait(editor.saveProduct()));
        const std::optional<Json> upload = m_sim.lastRequest(QStringLiteral("POST"), kUpload);
        QVERIFY(upload);
        bool sawImage = false;
        for (const Json &part : (*upload)["parts"]) {
            if (part.value("name", "") == "images") {
                sawImage = true;
                // The picture is sent under the product's code with the suffix of its file:
                // "beer.png" becomes the code followed by ".png".
                QCOMPARE(qstr(part.value("filename", "")), code + QStringLiteral(".png"));
            }
            // The new picture goes as a file: where it lies on this till stays here.
            if (part.value("name", "") == "product") {
                const QString product = qstr(part.value("value", ""));
                QVERIFY2(!product.contains(m_files.path()) && !product.contains("beer.png"),
                         qPrintable(product));
                // The picture list in the product's JSON stays empty because the file travels in
                // its own part of the same request. An entry here would be a path on this till
                // that the server cannot read.
                QVERIFY(Json::parse(product.toStdString())["images"] == Json::array());
            }
        }
        QVERIFY(sawImage);
        // Product and picture go in one request, so there is no moment when the server has the one
        // without the other.
        QCOMPARE(count(QStringLiteral("POST"), kUpload, mark), 1);

        const std::optional<ProductModel> saved = serverProduct(code);
        QVERIFY(saved);
        QCOMPARE(saved->name, QStringLiteral("ເບຍລາວ ແກ້ວ"));
        QCOMPARE(saved->prices.size(), 2);
        // The second row was entered as a pack of 12 for 170000. Quantity and price have to arrive
        // on the same row, and the order of the rows must be kept.
        QCOMPARE(saved->prices.at(1).unitq, 12.0);
        QCOMPARE(saved->prices.at(1).price, 170000.0);
        QCOMPARE(saved->coste, 9000.5);
        QCOMPARE(saved->images.size(), 1);
        QVERIFY(stateProduct(code));
        QCOMPARE(stateProduct(code)->images.size(), 1);
        // A successful save closes the editor: only the home page is left on the navigation stack.
        QCOMPARE(m_till->stack(), QStringList{QStringLiteral("home")});

        // The same unit id on another product is refused: the form keeps what was typed.
        ProductEditController second(m_till->session());
        second.setName(QStringLiteral("ເບຍລາວ ກະປ໋ອງ"));
        QVERIFY(syncAwait(second.addPackagingRow()));
        QVERIFY(syncAwait(second.addPackagingRow()));
        second.setUnitQuantity(0, QStringLiteral("1"));
        second.setUnitQuantity(1, QStringLiteral("6"));
        // Give the second row the first product's unit id, as a mistyped import would.
        const_cast<QList<PriceUnit> &>(second.priceUnits())[1].unitid = base;
        // The number of stored pictures is taken before the refused save and compared at the end,
        // next to the check that the server has no product under the second code.
        const qsizetype files = uploadedFiles();
        QVERIFY(!syncAwait(second.saveProduct()));
        QVERIFY2(second.message().contains(QStringLiteral("Duplicate unit id")),
                 qPrintable(second.message()));
        QCOMPARE(second.name(), QStringLiteral("ເບຍລາວ ກະປ໋ອງ"));
        QVERIFY(!serverProduct(second.code()));
        QCOMPARE(uploadedFiles(), files);
    }

    // Bad amounts, quantities and names: the field says so and nothing leaves the till.
    // The editor's look-ups by code (is the product code free, the next unit id) meeting an
    // error, a broken body, a dropped connection or a ten-second stall: nothing is saved and
    // the typed code stays. A failed unit id look-up adds no row; a failed code check does not
    // block the form, because the server refuses a taken code when the product is saved (the
    // next test). Once the server answers again the row comes.
    void codeLookupsSurviveServerFaults_data()
    {
        // Two look-ups times four kinds of fault give eight rows. The fault is kept as JSON text
        // in the row and completed with the path in the test, so that one list of faults serves
        // both look-ups.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fault");
        const QList<std::pair<const char *, const char *>> faults = {
            {"500", R"({"status":500})"},
            {"malformed", R"({"mode":"malformed"})"},
            {"dropped", R"({"mode":"close","count":3})"},
            {"stalled 10 s", R"({"mode":"stall","ms":10000})"},
        };
        for (const char *path : {"checksku", "checkunitid"}) {
            for (const auto &[name, fault] : faults) {
                QTest::addRow("%s %s", path, name) << QStringLiteral("/apipos/api/rukproduct/")
                        + QLatin1String(path) << QString::fromLatin1(fault);
            }
        }
    }
    void codeLookupsSurviveServerFaults()
    {
        QFETCH(QString, path);
        QFETCH(QString, fault);
        // The function runs once for each data row, and the static counter gives each run its own
        // code, from ZF1 to ZF8. No row can meet a code that another one left behind.
        static int row = 0;
        const QString code = QStringLiteral("ZF%1").arg(++row);
        ProductEditController editor(m_till->session());
        editor.setName(QStringLiteral("ເຂົ້າໜຽວ"));
        editor.setCode(code);
        Json f = Json::parse(fault.toStdString());
        f["path"] = sstr(path) + "*";
        QVERIFY(m_sim.fault(f));
        const qsizetype mark = m_sim.requestCount();
        // Adding a row first checks the product code and then asks for a unit id, so the same call
        // meets either fault. A failed code check is tolerated and the row is added; without a
        // unit id there is nothing to put in a row, and the call returns false.
        const bool added = syncAwait(editor.addPackagingRow());
        if (path.endsWith(QLatin1String("checkunitid"))) {
            QVERIFY(!added);
            QVERIFY(editor.priceUnits().isEmpty());
        } else {
            QVERIFY(added);
        }
        QCOMPARE(editor.code(), code);
        // The look-ups themselves may be logged, even several times, but each request since the
        // mark has to be one of them. An upload among these would mean that a failed check had
        // saved something.
        for (const Json &r : m_sim.requests().mid(mark))
            QVERIFY2(qstr(r.value("path", "")).contains(QStringLiteral("/check")),
                     r.value("path", "").c_str());
        QVERIFY(!serverProduct(code));
        QVERIFY(m_sim.clearFaults());
        // The form holds no row after a failed unit id look-up and one row after a failed code
        // check, so the test asks for one more than before and not for a fixed number.
        const qsizetype rows = editor.priceUnits().size();
        QVERIFY(syncAwait(editor.addPackagingRow()));
        QCOMPARE(editor.priceUnits().size(), rows + 1);
        QCOMPARE(editor.code(), code);
    }

    // A taken code that got past a failed check is refused by the server on save: the form
    // keeps what was typed and says why, and the product that has the code is untouched.
    void takenCodePastAFailedCheckIsRefusedOnSave()
    {
        // A copy of the product that owns the code. The refused save must leave its name and its
        // number of prices as they are here.
        const std::optional<ProductModel> before = serverProduct(QStringLiteral("P001"));
        QVERIFY(before);
        ProductEditController editor(m_till->session());
        editor.setName(QStringLiteral("ບໍ່ແມ່ນ ເຂົ້າຜັດ"));
        editor.setCode(QStringLiteral("P001"));
        // With the check failing, the form cannot learn that P001 is taken and still adds the row.
        // Only the server's refusal on save is left to protect the existing product, and that is
        // what this test is after.
        QVERIFY(m_sim.fault({{"path", "/apipos/api/rukproduct/checksku*"}, {"count", 5}}));
        QVERIFY(syncAwait(editor.addPackagingRow()));
        editor.setUnitQuantity(0, QStringLiteral("1"));
        editor.setUnitPrice(0, QStringLiteral("1000"));
        QVERIFY(!syncAwait(editor.saveProduct()));
        QVERIFY(m_sim.clearFaults());
        QVERIFY2(editor.message().contains(QStringLiteral("Duplicate product code")),
                 qPrintable(editor.message()));
        QCOMPARE(editor.name(), QStringLiteral("ບໍ່ແມ່ນ ເຂົ້າຜັດ"));
        const std::optional<ProductModel> after = serverProduct(QStringLiteral("P001"));
        QVERIFY(after);
        QCOMPARE(after->name, before->name);
        QCOMPARE(after->prices.size(), before->prices.size());
    }

    // Each row has one bad value and good ones elsewhere, so the error can come from that field
    // alone. The field column is the key in the editor's errors(), and the message is the English
    // source text, translated in the test.
    void badInputIsRefusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        const QString ok = QStringLiteral("ເຝີ");
        QTest::newRow("letters") << ok << "12a"
                                 << "1"
                                 << "cost"
                                 << "Enter a number";
        QTest::newRow("negative") << ok << "1"
                                  << "-5"
                                  << "salePrice"
                                  << "Must not be negative";
        // Thirteen digits, one more than the limit of 12.
        QTest::newRow("13 digits") << ok << "1234567890123"
                                   << "1"
                                   << "cost"
                                   << "At most 12 digits";
        QTest::newRow("spaces only") << "   "
                                     << "1"
                                     << "1"
                                     << "name"
                                     << "Please enter Product name";
    }
    void badInputIsRefusedBeforeAnythingIsSent()
    {
        QFETCH(QString, name);
        QFETCH(QString, cost);
        QFETCH(QString, price);
        QFETCH(QString, field);
        QFETCH(QString, message);
        ProductEditController editor(m_till->session());
        editor.setName(name);
        editor.setCost(cost);
        editor.setSalePrice(price);
        const qsizetype mark = m_sim.requestCount();
        QVERIFY(!syncAwait(editor.saveProduct()));
        // The message in the till's language.
        QCOMPARE(editor.errors().value(field).toString(),
                 QCoreApplication::translate("ProductEditController", qPrintable(message)));
        QCOMPARE(m_sim.requestCount(), mark);
        // The field keeps what was typed, such as "12a", so that the person can correct it instead
        // of finding it emptied or turned into 0.
        QCOMPARE(editor.cost(), cost);
    }

    void badUnitFieldsAreRefused()
    {
        ProductEditController editor(m_till->session());
        editor.setName(QStringLiteral("ນ້ຳດື່ມ"));
        QVERIFY(syncAwait(editor.addPackagingRow()));
        editor.setUnitQuantity(0, QStringLiteral("2"));
        // Thirteen nines, one digit over the limit. priceUnits() holds the values that would be
        // sent and stays at 0, while units() describes the fields and carries the error text.
        editor.setUnitPrice(0, QStringLiteral("9999999999999"));
        // The row keeps its last good value; the field keeps the text and says why.
        QCOMPARE(editor.priceUnits().at(0).price, 0.0);
        // The mark is taken after addPackagingRow, which does send look-ups of its own. What
        // counts is that the save adds no request.
        const qsizetype mark = m_sim.requestCount();
        QVERIFY(!syncAwait(editor.saveProduct()));
        QCOMPARE(editor.units().at(0).toMap().value("priceError").toString(),
                 QCoreApplication::translate("ProductEditController", "At most 12 digits"));
        QCOMPARE(m_sim.requestCount(), mark);
    }

    // A file that is not a picture, or one too large, is named and left out.
    void picturesMustBeImagesWithinTheLimit()
    {
        ProductEditController editor(m_till->session());
        // The name ends in .png but the content is text, so a check of the suffix alone would let
        // it through.
        QVERIFY(!editor.addPictureFiles({textFile(QStringLiteral("menu.png"), "not a picture")}));
        QVERIFY(editor.message().contains(QStringLiteral("menu.png")));
        QCOMPARE(editor.pictures().size(), 0);
        QByteArray big = QFile(picture(QStringLiteral("small.png"))).open(QIODevice::ReadOnly)
            ? QByteArray()
            : QByteArray();
        {
            QFile f(picture(QStringLiteral("huge.png")));
            QVERIFY(f.open(QIODevice::ReadOnly));
            big = f.readAll();
        }
        // Appends the full limit in zero bytes to a real picture. The file is then over the limit
        // by the size of the picture, and still begins as a valid PNG, so it is the size that gets
        // it refused and not the content.
        big.append(QByteArray(ProductEditController::kMaxPictureBytes, '\0'));
        QVERIFY(!editor.addPictureFiles({textFile(QStringLiteral("huge.png"), big)}));
        QVERIFY(editor.message().contains(QStringLiteral("5 MB")));
        QCOMPARE(editor.pictures().size(), 0);
        // A good picture after two refusals is taken and also clears the message, so an old
        // complaint does not stay on the form.
        QVERIFY(editor.addPictureFiles({picture(QStringLiteral("ok.jpg"))}));
        QCOMPARE(editor.pictures().size(), 1);
        QCOMPARE(editor.message(), QString());
    }

    // The server checks too: a file that is not a picture is refused and nothing is kept.
    void theServerRefusesAFileThatIsNotAPicture()
    {
        const int files = uploadedFiles();
        ProductModel p;
        p.name = QStringLiteral("ທົດລອງ");
        try {
            // Calls the upload client directly, because the editor would reject the text file
            // before sending it. A good picture goes along with the bad one, so the unchanged file
            // count below shows that the server stores neither.
            syncAwait(ApiRukClient().uploadImagesMultipart(
                false, QStringLiteral("add"),
                {picture(QStringLiteral("good.png")),
                 textFile(QStringLiteral("bad.png"), "plain text")},
                QStringLiteral("T900"), {}, p.toJson(), kStore));
            QFAIL("the upload was taken");
        } catch (const ApiError &e) {
            // 415 is HTTP's "Unsupported Media Type".
            QCOMPARE(e.status(), 415);
            QVERIFY(e.text().contains(QStringLiteral("not a picture")));
        }
        QCOMPARE(uploadedFiles(), files);
        QVERIFY(!serverProduct(QStringLiteral("T900")));
    }

    // A cancelled upload leaves the product as it was, on the server and on the till, and
    // the form as typed.
    void cancellingAnUploadChangesNothing()
    {
        const ProductModel before = *stateProduct(QStringLiteral("P002"));
        ProductEditController editor(m_till->session());
        editor.setProductId(before.id);
        editor.setMode(QStringLiteral("edit"));
        editor.setName(QStringLiteral("ຊື່ໃໝ່"));
        // The answer is held back for 20 seconds, longer than the 10 seconds the test waits for
        // the request to show up, so the upload is still open when it is cancelled.
        QVERIFY(m_sim.fault({{"path", sstr(kUpload)}, {"mode", "stall"}, {"ms", 20000}}));
        const qsizetype mark = m_sim.requestCount();
        // The task is kept instead of awaited. The save runs up to its first wait and then hands
        // control back, which lets the test act in the middle of it.
        QCoro::Task<bool> saving = editor.saveProduct();
        // Waits until the server has logged the upload; cancelling earlier would only stop a save
        // that had sent nothing. The wait also runs the event loop that carries the request out.
        QVERIFY2(QTest::qWaitFor([&] { return count(QStringLiteral("POST"), kUpload, mark) == 1; },
                                 10000),
                 qPrintable(editor.message()));
        QVERIFY(ToastUi::hasProgressCancel());
        // Every byte is out, so the dialog's own button is spent; leaving the editor cancels.
        editor.cancelUpload();
        // Only now is the save run to its end. Cancelled, it returns false, and the checks after
        // it look at the message, the typed name, both copies of the product and the saving flag.
        QVERIFY(!syncAwait(std::move(saving)));
        QCOMPARE(editor.message(),
                 QCoreApplication::translate("ProductEditController",
                                             "Upload cancelled. The product was not changed."));
        QCOMPARE(editor.name(), QStringLiteral("ຊື່ໃໝ່"));
        QCOMPARE(serverProduct(QStringLiteral("P002"))->name, before.name);
        QCOMPARE(stateProduct(QStringLiteral("P002"))->name, before.name);
        QVERIFY(!editor.saving());
    }

    // The editor goes away while its upload waits (a forced sign-out closes every screen):
    // the upload ends on its own, touching nothing of the editor, and the product stays.
    void editorGoneDuringUploadIsNotTouched()
    {
        const ProductModel before = *stateProduct(QStringLiteral("P002"));
        // Held by a unique_ptr so that the test can destroy the editor while its save is
        // suspended.
        auto editor = std::make_unique<ProductEditController>(m_till->session());
        editor->setProductId(before.id);
        editor->setMode(QStringLiteral("edit"));
        editor->setName(QStringLiteral("ຊື່ໃໝ່"));
        // A short stall: the answer has to arrive after the editor is gone but within the test, to
        // show that the waiting save then finishes by itself.
        QVERIFY(m_sim.fault({{"path", sstr(kUpload)}, {"mode", "stall"}, {"ms", 1500}}));
        const qsizetype mark = m_sim.requestCount();
        QCoro::Task<bool> saving = editor->saveProduct();
        QVERIFY(QTest::qWaitFor([&] { return count(QStringLiteral("POST"), kUpload, mark) == 1; },
                                10000));
        editor.reset();
        // The progress dialog's cancel outlives the editor and its token: it does nothing.
        ToastUi::closeProgressDialog();
        // The coroutine wakes up with its editor destroyed. It must notice this before it uses a
        // member, and it returns false.
        QVERIFY(!syncAwait(std::move(saving)));
        QCOMPARE(stateProduct(QStringLiteral("P002"))->name, before.name);
        QCOMPARE(serverProduct(QStringLiteral("P002"))->name, before.name);
    }

    // A server failure keeps the form and says why.
    void aFailedSaveKeepsTheForm()
    {
        ProductEditController editor(m_till->session());
        editor.setName(QStringLiteral("ຕຳໝາກຫຸ່ງ"));
        editor.setSalePrice(QStringLiteral("25000"));
        // The refusal carries a text in its body, and that text has to reach the form's message
        // rather than a general one.
        QVERIFY(m_sim.fault({{"path", sstr(kUpload)},
                             {"status", 400},
                             {"body", {{"status", "error"}, {"message", "Store is closed"}}}}));
        QVERIFY(!syncAwait(editor.saveProduct()));
        QVERIFY2(editor.message().contains(QStringLiteral("Store is closed")),
                 qPrintable(editor.message()));
        QCOMPARE(editor.name(), QStringLiteral("ຕຳໝາກຫຸ່ງ"));
        QCOMPARE(editor.salePrice(), QStringLiteral("25000"));
        // The code was left empty in the form. It was filled in on the way to the upload and stays
        // after the failure, along with the typed name and price.
        QVERIFY(!editor.code().isEmpty());
    }

    void picturesReorderAndKeepTheCover()
    {
        ProductEditController editor(m_till->session());
        QVERIFY(editor.addPictureFiles({picture(QStringLiteral("a.png")),
                                        picture(QStringLiteral("b.png")),
                                        picture(QStringLiteral("c.png"))}));
        // The cover mark belongs to the picture, not to the position. The list starts as a, b, c
        // with the cover on a; moving 0 to 2 gives b, c, a with the cover at 2. After makeCover(0)
        // the cover is b, and moving 2 to 0 gives a, b, c, which pushes the cover to 1.
        editor.movePicture(0, 2);
        QCOMPARE(editor.coverIndex(), 2);
        QVERIFY(editor.pictureList().at(2).url.endsWith(QStringLiteral("a.png")));
        editor.makeCover(0);
        editor.movePicture(2, 0);
        QCOMPARE(editor.coverIndex(), 1);
        // Removing the cover itself, the last of three, moves the mark to the new last picture at
        // 1 instead of leaving it past the end. With the list emptied it returns to 0, so the next
        // picture added would be the cover.
        editor.makeCover(2);
        editor.removePicture(2);
        QCOMPARE(editor.coverIndex(), 1);
        editor.removePicture(0);
        editor.removePicture(0);
        QCOMPARE(editor.coverIndex(), 0);
        QVERIFY(editor.pictures().isEmpty());
    }

    // The camera button on a till without a camera says so and changes nothing. A photo the
    // camera took (a JPEG of quality 85) joins the pictures after those picked, with its
    // position among the new files as id, leaves the cover where it was, and goes up with the
    // product under the product's code.
    void cameraPhotosJoinThePictures()
    {
        // The test needs takePhoto to answer that there is no camera. On a machine with one it
        // would open the camera and wait for a person, so the test is skipped there.
        if (CameraStill::available())
            QSKIP("This machine has a camera: the button would open it instead of saying there "
                  "is none.");
        ProductEditController editor(m_till->session());
        editor.setName(QStringLiteral("ນ້ຳດື່ມ"));
        editor.setSalePrice(QStringLiteral("5000"));
        QVERIFY(editor.addPictureFiles(
            {picture(QStringLiteral("front.png")), picture(QStringLiteral("back.png"))}));
        // The cover is moved off its default of 0, so that a reset caused by the added photo would
        // show.
        editor.makeCover(1);

        QSignalSpy toasts(NavigatorKey::instance(), &NavigatorKey::toastRequested);
        QSignalSpy changed(&editor, &ProductEditController::picturesChanged);
        editor.takePhoto();
        QCOMPARE(toasts.size(), 1);
        // The message is the second argument of the toast signal.
        QCOMPARE(toasts.at(0).at(1).toString(),
                 QCoreApplication::translate("ProductEditController",
                                             "No camera is available on this device"));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(editor.pictures().size(), 2);

        QImage shot(320, 240, QImage::Format_RGB32);
        shot.fill(QColor(30, 90, 160));
        const QString path = QDir(m_files.path()).filePath(QStringLiteral("photo_1.jpg"));
        QVERIFY(shot.save(path, "JPEG", 85));
        // A photo file that does not exist is refused and adds no entry, so a failed shot cannot
        // leave an empty picture in the list.
        QVERIFY(
            !editor.addCameraPicture(QDir(m_files.path()).filePath(QStringLiteral("none.jpg"))));
        QCOMPARE(editor.pictures().size(), 2);
        QVERIFY(editor.addCameraPicture(path));
        QCOMPARE(editor.message(), QString());
        QCOMPARE(editor.pictures().size(), 3);
        // The id is the position among the new files, counted from 0: two picked pictures hold 0
        // and 1, and the photo gets "2".
        QCOMPARE(editor.pictureList().at(2).id, QStringLiteral("2"));
        QCOMPARE(editor.pictureList().at(2).url, path);
        QCOMPARE(editor.newFiles().size(), 3);
        QCOMPARE(editor.coverIndex(), 1);

        QVERIFY(syncAwait(editor.addPackagingRow()));
        editor.setUnitQuantity(0, QStringLiteral("1"));
        // Read after the packaging row was added, because that is what fills an empty code.
        const QString code = editor.code();
        QVERIFY(syncAwait(editor.saveProduct()));
        const std::optional<Json> upload = m_sim.lastRequest(QStringLiteral("POST"), kUpload);
        QVERIFY(upload);
        QStringList names;
        for (const Json &part : (*upload)["parts"]) {
            if (part.value("name", "") == "images")
                names.append(qstr(part.value("filename", "")));
        }
        // The parts keep the order of the list, and each takes the suffix of its own file. The two
        // PNGs go up under the same name, and the server still has to keep all three pictures.
        QCOMPARE(names,
                 (QStringList{code + QStringLiteral(".png"), code + QStringLiteral(".png"),
                              code + QStringLiteral(".jpg")}));
        const std::optional<ProductModel> saved = serverProduct(code);
        QVERIFY(saved);
        QCOMPARE(saved->images.size(), 3);
    }

    // The products page: no product without a category, search and chips on the sale
    // screen's rules, and a confirmed delete.
    void productsPageListsFiltersAndDeletes()
    {
        loadCatalogue();
        ProductScreenController page(m_till->session());
        ProductListModel *model = page.products();
        QVERIFY(model->count() > 5);
        // The full count is the yardstick for the filters, and relies on the catalogue having just
        // been loaded.
        const int all = model->count();
        page.search(QStringLiteral("ເຝີ"));
        QVERIFY(model->count() >= 2 && model->count() < all);
        for (int i = 0; i < model->count(); ++i)
            QVERIFY(model->productAt(i)->name.contains(QStringLiteral("ເຝີ")));
        // Chip -1 stands for no category. The full list comes back although a search was active,
        // so choosing a chip also ends the search.
        page.selectChip(-1);
        QCOMPARE(model->count(), all);
        page.selectChip(1);
        const QString category = page.chips().at(1).toMap().value("id").toString();
        for (int i = 0; i < model->count(); ++i)
            QCOMPARE(model->productAt(i)->category, category);
        page.selectChip(-1);

        // A product without a category is not listed.
        ProductModel hidden = *stateProduct(QStringLiteral("P003"));
        hidden.category.clear();
        // Changes the product on the till alone; the server still has its category. The next test
        // that loads the catalogue brings it back.
        logic().add(addProductEvent{QStringLiteral("edit"), {hidden}, hidden.images});
        QCOMPARE(model->count(), all - 1);
        QCOMPARE(model->rowOf(hidden.id), -1);

        // Delete: a failed answer leaves the list; a good one removes the product.
        const ProductModel victim = *stateProduct(QStringLiteral("P004"));
        // No count is given, and the first delete uses the fault up: the same call goes through
        // the second time without the fault being cleared.
        QVERIFY(m_sim.fault({{"path", "/apipos/api/rukproduct/deletesku*"}, {"status", 500}}));
        QSignalSpy popups(&m_till->navigator(), &NavigatorKey::glassPopupRequested);
        QVERIFY(!syncAwait(page.deleteProduct(victim)));
        QCOMPARE(popups.size(), 1);
        QVERIFY(model->rowOf(victim.id) >= 0);
        QVERIFY(syncAwait(page.deleteProduct(victim)));
        QCOMPARE(model->rowOf(victim.id), -1);
        QVERIFY(!serverProduct(QStringLiteral("P004")));
        // Searching and clearing the search rebuilds the list from the master list. The deleted
        // product must not return, so it has to be gone from there as well.
        page.search(QStringLiteral("P"));
        page.search(QString());
        QCOMPARE(model->rowOf(victim.id), -1);

        // Opening a card pushes the editor on it.
        m_till->clearNavigation();
        page.openProduct(0);
        QCOMPARE(m_till->pushed(), QStringList{QStringLiteral("productadd")});
    }

    // The catalogue from a spreadsheet: a bad line stops it before anything is sent; a good
    // file updates the products it names (pictures kept) and adds the new ones.
    void catalogueImportFromCsv()
    {
        loadCatalogue();
        ProductScreenController page(m_till->session());
        const QString bad
            = textFile(QStringLiteral("bad.csv"),
                       "sku,name,category,printer,cost,salePrice,unitid,unit,unitq,price\n"
                       "P010,ປີ້ງໄກ່,C01,Kitchen,30000,55000,P010,ໂຕ,1,55000\n"
                       "N100,ນ້ຳໝາກພ້າວ,C04,Bar,5000,abc,N100,ໜ່ວຍ,1,15000\n");
        const qsizetype mark = m_sim.requestCount();
        QCOMPARE(syncAwait(page.importFile(bad)), -1);
        QCOMPARE(m_sim.requestCount(), mark);
        QVERIFY2(page.csvMessage().contains(QStringLiteral("3"))
                     && page.csvMessage().contains(QStringLiteral("6")),
                 qPrintable(page.csvMessage()));

        const ProductModel before = *stateProduct(QStringLiteral("P010"));
        const QString good
            = textFile(QStringLiteral("good.csv"),
                       "sku,name,category,printer,cost,salePrice,unitid,unit,unitq,price\n"
                       "P010,ປີ້ງໄກ່ ໃຫຍ່,C01,Kitchen,30000,55000,P010,ໂຕ,1,55000\n"
                       "N100,ນ້ຳໝາກພ້າວ,C04,Bar,5000,15000,N100,ໜ່ວຍ,1,15000\n"
                       "N100,ນ້ຳໝາກພ້າວ,C04,Bar,5000,15000,N100-6,ແພັກ,6,80000\n");
        // Returns products, not lines: the three lines make two products, because the two N100
        // lines are joined into one product with two prices. A refused import returns -1 instead.
        QCOMPARE(syncAwait(page.importFile(good)), 2);
        const std::optional<ProductModel> updated = serverProduct(QStringLiteral("P010"));
        QCOMPARE(updated->name, QStringLiteral("ປີ້ງໄກ່ ໃຫຍ່"));
        QCOMPARE(updated->salePrice, 55000.0);
        // The file has no column for pictures, so the import has to carry over the ones the
        // product already has.
        QCOMPARE(updated->images.size(), before.images.size());
        const std::optional<ProductModel> added = serverProduct(QStringLiteral("N100"));
        QVERIFY(added);
        QCOMPARE(added->prices.size(), 2);
        QCOMPARE(added->prices.at(1).unitq, 6.0);
        QCOMPARE(stateProduct(QStringLiteral("P010"))->name, QStringLiteral("ປີ້ງໄກ່ ໃຫຍ່"));
        QVERIFY(stateProduct(QStringLiteral("N100")));

        // What is exported reads back as the catalogue the till holds.
        const QString out = QDir(m_files.path()).filePath(QStringLiteral("export.csv"));
        QVERIFY(page.exportCsv(QUrl::fromLocalFile(out)));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Reading the export back checks writer and reader against each other, and the number of
        // products shows that the several lines of one product are joined again.
        const CatalogCsv::Result back = CatalogCsv::read(file.readAll());
        QVERIFY(!back.error);
        QCOMPARE(back.products.size(), logic().masterCatalogue().size());
    }

    // Every line that cannot go is named before anything is sent: a unit id that another
    // product of the till holds, as well as a field that does not read. Nothing is imported,
    // where the server would have taken the lines before the first refusal.
    void importNamesEveryLineBeforeSending()
    {
        loadCatalogue();
        ProductScreenController page(m_till->session());
        const QString file
            = textFile(QStringLiteral("clash.csv"),
                       "sku,name,category,printer,cost,salePrice,unitid,unit,unitq,price\n"
                       "N300,ນ້ຳໝາກນາວ,C04,Bar,3000,12000,N300,ແກ້ວ,1,12000\n"
                       "N301,ນ້ຳສົ້ມ,C04,Bar,3000,12000,P002,ແກ້ວ,1,12000\n"
                       "N302,ນ້ຳອ້ອຍ,C04,Bar,3000,-1,N302,ແກ້ວ,1,12000\n");
        const qsizetype mark = m_sim.requestCount();
        // Two lines are bad, for different reasons, and both must be reported in one go. N301 uses
        // P002 as its unit id, which a product of the till already holds, and N302 has a negative
        // price.
        QCOMPARE(syncAwait(page.importFile(file)), -1);
        QCOMPARE(m_sim.requestCount(), mark);
        QVERIFY(!serverProduct(QStringLiteral("N300")));
        const QStringList lines = page.csvMessage().split(QLatin1Char('\n'));
        // One heading and one line for each error. The texts are compared with CatalogCsv::Error's
        // own wording, so the test holds in the till's language.
        QCOMPARE(lines.size(), 3);
        const CatalogCsv::Error clash{
            3, 7,
            QCoreApplication::translate("CatalogCsvTexts",
                                        "The unit id %1 belongs to product %2 on this till.")
                .arg(QStringLiteral("P002"), QStringLiteral("P002"))};
        QCOMPARE(lines.at(1), clash.text());
        const CatalogCsv::Error negative{
            4, 6, QCoreApplication::translate("CatalogCsvTexts", "A negative number.")};
        QCOMPARE(lines.at(2), negative.text());
    }

    // A save whose answer was lost: the server has the product, the till does not know it.
    // Importing the same file again finishes the rest: that product is updated, not added a
    // second time, and every product is on the server and on the till once.
    void reimportAfterALostAnswerFinishesTheRest()
    {
        loadCatalogue();
        ProductScreenController page(m_till->session());
        const QString file
            = textFile(QStringLiteral("lost.csv"),
                       "sku,name,category,printer,cost,salePrice,unitid,unit,unitq,price\n"
                       "N400,ເຂົ້າໜຽວ,C01,Kitchen,2000,5000,N400,ກະຕິບ,1,5000\n"
                       "N401,ໄກ່ຍ່າງ,C01,Kitchen,30000,60000,N401,ໂຕ,1,60000\n"
                       "N402,ສົ້ມຕຳ,C01,Kitchen,8000,20000,N402,ຈານ,1,20000\n");
        // The server carries the upload out but its answer does not arrive, once. The till has to
        // treat this as a failure, although the product now exists on the other side.
        QVERIFY(m_sim.fault(
            Json{{"path", sstr(kUpload)}, {"mode", "lost"}, {"count", 1}, {"method", "POST"}}));
        QCOMPARE(syncAwait(page.importFile(file)), -1);
        // These checks fix the halfway state: N400 is on the server but unknown to the till, and
        // N401 was not sent, because the import stops at the first failure.
        QVERIFY(serverProduct(QStringLiteral("N400")));
        QVERIFY(!stateProduct(QStringLiteral("N400")));
        QVERIFY(!serverProduct(QStringLiteral("N401")));
        QVERIFY2(page.csvMessage().contains(QStringLiteral("N400")), qPrintable(page.csvMessage()));

        const qsizetype mark = m_sim.requestCount();
        QCOMPARE(syncAwait(page.importFile(file)), 3);
        QCOMPARE(
            page.csvMessage(),
            QCoreApplication::translate("ProductScreenController", "%1 products imported.").arg(3));
        for (const char *sku : {"N400", "N401", "N402"}) {
            // Each code must be there exactly once on both sides. A look-up by code would be
            // content with the first match and miss a second copy.
            const QString code = QString::fromLatin1(sku);
            const QList<ProductModel> onServer = serverProducts();
            QCOMPARE(std::count_if(onServer.cbegin(), onServer.cend(),
                                   [&](const ProductModel &p) { return p.sku == code; }),
                     1);
            const QList<ProductModel> &held = logic().masterCatalogue();
            QCOMPARE(std::count_if(held.cbegin(), held.cend(),
                                   [&](const ProductModel &p) { return p.sku == code; }),
                     1);
        }
        // N400 went as an edit of the server's record.
        QStringList actions;
        // The requests since the second import are searched for uploads, and the "action" field of
        // each is collected in the order sent. For N400 it must be "edit" although the till does
        // not hold the product, since an "add" would meet a code that is taken.
        for (const Json &r : m_sim.requests().mid(mark)) {
            if (r.value("path", "") != sstr(kUpload))
                continue;
            for (const Json &part : r["parts"]) {
                if (part.value("name", "") == "action")
                    actions << qstr(part.value("value", ""));
            }
        }
        QCOMPARE(actions, (QStringList{"edit", "add", "add"}));
    }

    // The catalogue's export guards every text that a spreadsheet would run as a formula, and
    // reads back what it wrote.
    void exportGuardsFormulas()
    {
        loadCatalogue();
        ProductEditController editor(m_till->session());
        editor.setCode(QStringLiteral("F001"));
        // A name that a spreadsheet would run as a formula, with quotes and a comma in it, so that
        // guarding and CSV quoting are tested together.
        editor.setName(QStringLiteral("=HYPERLINK(\"http://x\",\"ok\")"));
        editor.setSalePrice(QStringLiteral("1000"));
        QVERIFY(syncAwait(editor.saveProduct()));
        ProductScreenController page(m_till->session());
        const QString out = QDir(m_files.path()).filePath(QStringLiteral("guarded.csv"));
        QVERIFY(page.exportCsv(QUrl::fromLocalFile(out)));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        // The guard is an apostrophe in front of the equals sign. The field holds a comma and
        // quotes, so it is wrapped in quotes and the inner ones are doubled.
        QVERIFY(csv.contains("\"'=HYPERLINK(\"\"http://x\"\",\"\"ok\"\")\""));
        QVERIFY(!csv.contains(",=HYPERLINK"));
        const CatalogCsv::Result back = CatalogCsv::read(csv, logic().masterCatalogue());
        QVERIFY(!back.error);
        const auto found = std::find_if(back.products.cbegin(), back.products.cend(),
                                        [](const ProductModel &p) { return p.sku == "F001"; });
        QVERIFY(found != back.products.cend());
        // Reading takes the apostrophe away again, so a file exported and imported does not change
        // the name.
        QCOMPARE(found->name, QStringLiteral("=HYPERLINK(\"http://x\",\"ok\")"));
    }

    // ---- customers ----------------------------------------------------------------------

    void customersAddEditAndChoose()
    {
        // Loads the customers into the state first, because the page, the editor and the chooser
        // below all work from that list.
        syncAwait(Loadnextpage(logic(), m_till->session().network()).datacustomer());
        QVERIFY(logic().state().customers.size() >= 2);
        CustomerScreenController page(m_till->session());
        const qsizetype before = page.customers().size();

        CustomerEditController editor(m_till->session());
        // Spaces alone are no name. The error sits on the field, and the unchanged request count
        // shows that nothing was sent.
        editor.setName(QStringLiteral("   "));
        const qsizetype mark = m_sim.requestCount();
        QVERIFY(!syncAwait(editor.saveCustomer()));
        QCOMPARE(m_sim.requestCount(), mark);
        QVERIFY(!editor.errors().value("name").toString().isEmpty());

        editor.setName(QStringLiteral("ທ່ານ ມີໂຊກ Lucky"));
        editor.setPhone(QStringLiteral("020 5555 1234"));
        QVERIFY(syncAwait(editor.saveCustomer()));
        // No code was typed, so the save has filled one in. The rest of the test uses it to find
        // this customer.
        const QString code = editor.code();
        QVERIFY(!code.isEmpty());
        QCOMPARE(page.customers().size(), before + 1);
        QCOMPARE(page.customers().last().toMap().value("id").toString(), code);

        CustomerEditController edit(m_till->session());
        // Id first, then the mode: with both set the form shows the stored customer, so the
        // address can be changed without typing the name again.
        edit.setCustomerId(code);
        edit.setMode(QStringLiteral("edit"));
        QCOMPARE(edit.name(), QStringLiteral("ທ່ານ ມີໂຊກ Lucky"));
        edit.setAddress(QStringLiteral("ບ້ານ ໂພນໄຊ"));
        QVERIFY(syncAwait(edit.saveCustomer()));
        QCOMPARE(page.customers().last().toMap().value("address").toString(),
                 QStringLiteral("ບ້ານ ໂພນໄຊ"));
        const Json server = syncAwait(ApiRuk_CustomerClient().getcutomers(kStore));
        bool found = false;
        // Id and address must match on the same record; the flag stays true once one does,
        // whatever records follow.
        for (const Json &c : server["items"])
            found |= c.value("id", "") == sstr(code) && c.value("address", "") == "ບ້ານ ໂພນໄຊ";
        QVERIFY(found);

        // A refused save keeps the form and says why.
        CustomerEditController refused(m_till->session());
        refused.setCode(QStringLiteral("X1"));
        refused.setName(QStringLiteral("ນາງ ແກ້ວ"));
        QVERIFY(m_sim.fault({{"path", "/apipos/api/rukcustomer/savedata"},
                             {"status", 400},
                             {"body", {{"status", "error"}, {"message", "Phone is not valid"}}}}));
        QVERIFY(!syncAwait(refused.saveCustomer()));
        QVERIFY(refused.message().contains(QStringLiteral("Phone is not valid")));
        QCOMPARE(refused.name(), QStringLiteral("ນາງ ແກ້ວ"));

        // The chooser: capitals find small letters anywhere in a name; the mark follows
        // the chosen customer through the filter.
        CustomerListController chooser(m_till->session());
        chooser.setQuery(QStringLiteral("LUCK"));
        QCOMPARE(chooser.customers().size(), 1);
        // Puts the whole customer into the sale state, phone number included, not just the id.
        chooser.pick(code);
        QCOMPARE(qstr(logic().state().customer.value("id", "")), code);
        QCOMPARE(qstr(logic().state().customer.value("phone", "")),
                 QStringLiteral("020 5555 1234"));
        QVERIFY(chooser.customers().first().toMap().value("selected").toBool());
        chooser.setQuery(QString());
        QVERIFY(chooser.customers().size() > 1);
        // Counts the marks over the full list, since exactly one customer may be marked once the
        // filter is gone.
        int marked = 0;
        for (const QVariant &c : chooser.customers())
            marked += c.toMap().value("selected").toBool() ? 1 : 0;
        QCOMPARE(marked, 1);
        // A new chooser takes its selection from the state, so the customer stays marked when the
        // list is opened again.
        CustomerListController reopened(m_till->session());
        QCOMPARE(reopened.selectedId(), code);
    }

    // ---- exchange rates -----------------------------------------------------------------

    // The exchange-rate screen and the customers' card speak Lao and Thai: none of their texts
    // is left in English in either catalogue.
    void ratesAndCustomerCardsAreTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        const QList<QPair<const char *, const char *>> texts{
            {"ExchangeRateScreen", "Updated: %1"}, {"ExchangeRateScreen", "Base: LAK"},
            {"ExchangeRateScreen", "Active"},      {"ExchangeRateScreen", "Off"},
            {"ExchangeRateScreen", "Sell %1"},     {"ExchangeRateScreen", "Enable currency"},
            {"ExchangeRateScreen", "Edit rate"},   {"ExchangeRateScreen", "Edit %1"},
            {"ExchangeRateScreen", "Sell rate"},   {"ExchangeRateScreen", "Cancel"},
            {"ExchangeRateScreen", "Save"},        {"CustomerCard", "Phone: %1"},
            {"CustomerCard", "Address: %1"},
        };
        // Thirteen texts in two languages make 26 rows, so a missing translation is reported by
        // its own text and language.
        for (const char *language : {"lo", "th"}) {
            for (const auto &[context, source] : texts) {
                QTest::addRow("%s %s", language, source)
                    << QString::fromLatin1(language) << QString::fromLatin1(context)
                    << QString::fromLatin1(source);
            }
        }
    }
    void ratesAndCustomerCardsAreTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        Translations catalogue;
        QVERIFY(catalogue.apply(language));
        const QString shown = QCoreApplication::translate(qPrintable(context), qPrintable(source));
        // Qt returns the source text when it finds no translation, so getting the English back
        // means that the entry is missing.
        QVERIFY2(shown != source, qPrintable(shown));
        QVERIFY(!shown.isEmpty());
    }

    void exchangeRatesStartFromDefaultsAndAreStored()
    {
        // Rates stored by an earlier run or test would replace the defaults, so they are removed
        // first.
        m_till->session().preferences().remove(StoreKeys::exchangeRates);
        ExchangeRateController page(m_till->session());
        QCOMPARE(page.rates().size(), 3);
        // Showing the defaults does not store them; they are written with the first change, the
        // setActive call below.
        QVERIFY(!m_till->session().preferences().text(StoreKeys::exchangeRates));
        QCOMPARE(page.rates().at(2).toMap().value("sellText").toString(), QStringLiteral("22000"));

        page.setActive(2, true);
        const Json stored = Json::parse(
            m_till->session().preferences().text(StoreKeys::exchangeRates)->toStdString());
        // Switching one currency on writes the whole list, so the other two are in the store as
        // well, still inactive.
        QCOMPARE(stored.size(), 3u);
        QCOMPARE(stored[2]["active"].get<bool>(), true);
        QCOMPARE(stored[0]["active"].get<bool>(), false);

        // An empty or wrong sell rate keeps the old one; the buy rate comes back rounded.
        QList<ModelRate> rates = m_till->online().state().exchangerates;
        rates[0].buy = 680.6;
        m_till->online().add(Eventloadcxchangerate{rates});
        // Passes the buy rate as a rounded text, 681, and an empty sell rate. The buy rate becomes
        // 681 while the sell rate keeps its 680, so leaving the field empty cannot set a rate to
        // 0.
        page.applyEdit(0, QString::number(qRound(680.6)), QString());
        QCOMPARE(m_till->online().state().exchangerates.at(0).sell, 680.0);
        QCOMPARE(m_till->online().state().exchangerates.at(0).buy, 681.0);
        page.applyEdit(0, QStringLiteral("681"), QStringLiteral("-3"));
        QCOMPARE(m_till->online().state().exchangerates.at(0).sell, 680.0);
        page.applyEdit(0, QStringLiteral("681"), QStringLiteral("687.5"));
        // Fractions are shown with two decimals, so 687.5 reads "687.50", while the whole 22000
        // above is shown without any.
        QCOMPARE(page.rates().at(0).toMap().value("sellText").toString(), QStringLiteral("687.50"));

        // A fresh page reads what was stored.
        m_till->online().add(Eventloadcxchangerate{{}});
        ExchangeRateController again(m_till->session());
        QCOMPARE(m_till->online().state().exchangerates.at(0).sell, 687.5);
        QVERIFY(m_till->online().state().exchangerates.at(2).active);

        // Something unreadable keeps the rates the till holds.
        m_till->session().preferences().setText(StoreKeys::exchangeRates, QStringLiteral("[{}]"));
        QVERIFY(!again.loadRates());
        QCOMPARE(m_till->online().state().exchangerates.size(), 3);
    }

    // The receipt shows the total in every active currency with a usable rate; a rate of 0
    // is left off the paper instead of being divided by.
    void receiptShowsEveryActiveCurrency()
    {
        const Json sale = {{"_id", "x"},
                           {"docno", "ORD-0007"},
                           {"docdate", "2026-12-15T10:00:00.000+07:00"},
                           {"table", "3"},
                           {"custname", "ລູກຄ້າທົ່ວໄປ"},
                           {"total", 123457},
                           {"pay", 150000},
                           {"change", 26543},
                           {"cashtype", "ເງິນສົດ"},
                           {"products", Json::parse(R"([
                {"id":"P001","name":"ເຂົ້າຜັດໄກ່","qty":1,"unit":"ຈານ","price":123457,"total":123457}])")}};
        const UserModels user = logic().state().users.first();
        // Prints the sale with the given rates and returns the picture the printer received. Each
        // call has a printer of its own, so the job is number 1 each time. If sending fails or no
        // job arrives, the image is null.
        const auto paper = [&](const QList<ModelRate> &rates) {
            EscPosSim printer;
            const QList<QByteArray> pages = PrintJobDomain::I().renturnImage(
                rates, false, {ReceiptSaleModel::fromJson(sale)}, QStringLiteral("receipt"),
                {printer.receiptPrinter()}, user);
            if (!syncAwait(LanPrinter::I().printReceiptPngAt(
                    pages, QStringLiteral("127.0.0.1"), printer.port(), QStringLiteral("80 mm")))
                || !printer.waitForJob(1))
                return QImage();
            return printer.jobImage(1);
        };
        const ModelRate thb{QStringLiteral("THB"), QStringLiteral("ບາດ"), 683, 683, true};
        const ModelRate usd{QStringLiteral("USD"), QStringLiteral("ໂດລາ"), 21777, 21777, true};
        const ModelRate zero{QStringLiteral("CNY"), QStringLiteral("ຢວນ"), 0, 0, true};
        const QImage none = paper({});
        const QImage one = paper({thb});
        const QImage two = paper({thb, usd});
        const QImage withZero = paper({thb, zero, usd});
        // Checked before the heights are compared, because a failed print gives a null image,
        // whose height is 0.
        QVERIFY(!none.isNull() && !one.isNull() && !two.isNull());
        // Each currency adds its line to the paper.
        QVERIFY(one.height() > none.height());
        QVERIFY(two.height() > one.height());
        // 123457 / 21777 is 5.67 (6 on paper); a rate of 30000 gives 4.12 (4).
        QVERIFY(two != paper({thb, ModelRate{usd.code, usd.name, 30000, 30000, true}}));
        // The rate of 0 leaves no line and no trace.
        QCOMPARE(withZero.size(), two.size());
        // Equal pixels and not just equal size: the currency with rate 0 stands between the two
        // others, so a gap or a shifted line would show.
        QVERIFY(withZero == two);
        // An active currency with rate 0 alone prints the same paper as no currency at all, so it
        // leaves no empty section either.
        QVERIFY(paper({zero}) == none);
    }
};

// Runs the private slots in the order they are declared, which the shared till and server data
// depend on. The class is defined in a .cpp file, so its generated meta-object code is included
// below it.
QTEST_MAIN(TestBackOffice)
#include "tst_backoffice.moc"
