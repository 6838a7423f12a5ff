#include "../common/apprun.h"
#include "escpossim.h"
#include "inputdriver.h"
#include "master/categoriescontroller.h"
#include "master/producteditcontroller.h"
#include "qmlwarnings.h"
#include "scanner/camerastill.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"

#include <QDir>
#include <QImage>
#include <QQmlExtensionPlugin>

#include <functional>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

namespace {

const QString kStore = QStringLiteral("demo-store-0001");

QQuickItem *sceneRoot(AppRun &run)
{
    QQuickItem *root = run.window()->contentItem();
    while (root->parentItem())
        root = root->parentItem();
    return root;
}

// An object of the window by its name, an item or not (a popup, a dialog): popups hang off
// the items they are declared in.
QObject *findObject(AppRun &run, const QString &name)
{
    if (QObject *found = run.window()->findChild<QObject *>(name))
        return found;
    const std::function<QObject *(QQuickItem *)> walk = [&](QQuickItem *item) -> QObject * {
        if (QObject *found = item->findChild<QObject *>(name))
            return found;
        for (QQuickItem *child : item->childItems()) {
            if (QObject *found = walk(child))
                return found;
        }
        return nullptr;
    };
    return walk(sceneRoot(run));
}

// The first item of that name inside from (from included).
QQuickItem *childNamed(QQuickItem *from, const QString &name)
{
    if (!from)
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = childNamed(child, name))
            return found;
    }
    return nullptr;
}

// The first visible item under from whose text contains text.
QQuickItem *textContaining(QQuickItem *from, const QString &text)
{
    if (!from || !from->isVisible())
        return nullptr;
    const QVariant shown = from->property("text");
    if (shown.isValid() && shown.toString().contains(text))
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = textContaining(child, text))
            return found;
    }
    return nullptr;
}

// Waits until the popup (or dialog) of that name is fully open, or gone.
bool popupShown(AppRun &run, const QString &name, bool shown = true)
{
    return QTest::qWaitFor(
        [&] {
            QObject *popup = findObject(run, name);
            if (!popup)
                return !shown;
            const QVariant opened = popup->property("opened");
            const bool visible = popup->property("visible").toBool();
            return shown ? visible && (!opened.isValid() || opened.toBool()) : !visible;
        },
        5000);
}

QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

// The back office as a person uses it, by mouse and keyboard on the app's window: the
// products page and the product editor with its choosers, pictures and kitchen printer; the
// categories sheet's actions; the customers' calls in the notification list; the account
// screen opened from the drawer.
class TestBackOfficeEndToEnd : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;
    std::unique_ptr<EscPosSim> m_printer;
    QString m_picture;

    // Each test's till starts signed out, with a secure store of its own.
    QString storeFile() const
    {
        return m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction())
                              + QStringLiteral(".json"));
    }

    // Signs in with the demo shop and waits for its data on the main screen.
    static bool ready(AppRun &run)
    {
        if (!run.signInDemo())
            return false;
        LogicBloc &logic = run.app().logicBloc();
        return QTest::qWaitFor(
            [&] {
                QObject *main = run.controller();
                return !logic.state().products.isEmpty() && !logic.state().printers.isEmpty()
                    && main && !main->property("loading").toBool()
                    && !run.stack()->property("busy").toBool();
            },
            10000);
    }

    // Through the drawer to a page of the main screen: the menu button, then each entry.
    static QString openFromDrawer(AppRun &run, InputDriver &input, const QStringList &entries)
    {
        if (const QString e = input.click(QStringLiteral("menuButton")); !e.isEmpty())
            return e;
        if (!QTest::qWaitFor(
                [&] {
                    QObject *drawer = findObject(run, QStringLiteral("beautifulDrawer"));
                    return drawer && drawer->property("position").toReal() >= 1.0;
                },
                4000))
            return QStringLiteral("the drawer did not open");
        // Its entries are laid out once it has opened.
        QTest::qWait(200);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString name = QStringLiteral("drawerTile-") + entries.at(i);
            // A group the drawer shows open already (it opens on the page last chosen) is
            // not closed again by a click.
            if (i + 1 < entries.size()) {
                QQuickItem *next = input.find(QStringLiteral("drawerTile-") + entries.at(i + 1));
                if (next && input.whyUnreachable(next).isEmpty())
                    continue;
            }
            if (!QTest::qWaitFor([&] { return input.whyUnreachable(input.find(name)).isEmpty(); },
                                 3000))
                return input.whyUnreachable(input.find(name));
            if (const QString e = input.click(name); !e.isEmpty())
                return e;
            // A group opened shows its entries once they are laid out.
            QTest::qWait(200);
        }
        return {};
    }

    // The "+" of the products page, reached through the drawer: an empty editor.
    static QString openNewProduct(AppRun &run, InputDriver &input)
    {
        if (const QString e = openFromDrawer(
                run, input, {QStringLiteral("berupload"), QStringLiteral("dataproduct")});
            !e.isEmpty())
            return e;
        if (!QTest::qWaitFor([&] { return run.shown(QStringLiteral("productScreen")); }, 4000))
            return QStringLiteral("the products page did not show");
        // The drawer slides away before the page takes clicks.
        if (!popupShown(run, QStringLiteral("beautifulDrawer"), false))
            return QStringLiteral("the drawer stayed open");
        if (const QString e = input.click(QStringLiteral("productAdd")); !e.isEmpty())
            return e;
        if (!QTest::qWaitFor(
                [&] {
                    return run.currentScreen() == QLatin1String("productAddScreen")
                        && !run.stack()->property("busy").toBool();
                },
                4000))
            return QStringLiteral("the editor did not open");
        return {};
    }

    // Types into a labelled field as a person does: a click in it, all selected, the text.
    static QString typeInto(InputDriver &input, const QString &field, const QString &text)
    {
        QQuickItem *labelled = input.find(field);
        auto *box = labelled ? labelled->property("field").value<QQuickItem *>() : nullptr;
        if (!box)
            box = labelled;
        if (!box)
            return QStringLiteral("there is no field ") + field;
        if (const QString e = input.scrollIntoView(box); !e.isEmpty())
            return e;
        if (const QString e = input.click(box); !e.isEmpty())
            return e;
        input.key(Qt::Key_A, Qt::ControlModifier);
        input.key(Qt::Key_Backspace);
        return input.typeText(text);
    }

    static QString errorOf(InputDriver &input, const QString &field)
    {
        QQuickItem *labelled = input.find(field);
        return labelled ? labelled->property("error").toString() : QString();
    }

    // The category row showing that name in the open categories sheet.
    static QQuickItem *categoryRow(InputDriver &input, const QString &name)
    {
        for (QQuickItem *row : input.findAll(QStringLiteral("categoryRow"))) {
            if (row->property("modelData").toMap().value("name").toString() == name)
                return row;
        }
        return nullptr;
    }

    static const CategoryItem *categoryNamed(LogicBloc &logic, const QString &name)
    {
        const QList<GroupItem> &groups = logic.state().groupmodel;
        if (groups.isEmpty())
            return nullptr;
        for (const CategoryItem &c : groups.first().categories) {
            if (c.name == name)
                return &c;
        }
        return nullptr;
    }

    static const ProductModel *productNamed(LogicBloc &logic, const QString &name)
    {
        for (const ProductModel &p : logic.masterCatalogue()) {
            if (p.name == name)
                return &p;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every till of this suite keeps its preferences (the customers' calls among them) in
        // this run's own folder.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("home")));
        qputenv("HOME", QDir(m_dir.path()).filePath(QStringLiteral("home")).toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        AppRun::prepare(m_sim);
        // The shop's kitchen and bar printers, as the demo sets them up.
        m_printer = std::make_unique<EscPosSim>();
        QVERIFY(m_printer->port() != 0);
        AppSettings settings = AppSettings::current();
        const QString address = QStringLiteral("127.0.0.1:") + QString::number(m_printer->port());
        settings.presetPrinters = QStringLiteral("Kitchen=%1;Bar=%1").arg(address);
        AppSettings::setCurrent(settings);
        // A photo of a dish in a folder of its own, for the file dialog.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("pictures")));
        m_picture = m_dir.filePath(QStringLiteral("pictures/dish.png"));
        QImage dish(64, 48, QImage::Format_RGB32);
        dish.fill(QColor(0xE6, 0x7E, 0x22));
        QVERIFY(dish.save(m_picture));
    }

    // "+" opens an empty editor on the category's kitchen printer; a wrong price is refused
    // in its field; the saved product is listed; a card opens the editor on its product.
    void addAProductThroughTheScreens()
    {
        QmlWarnings warnings;
        AppRun run(storeFile());
        QString why;
        QVERIFY2(run.start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(ready(run));
        InputDriver input(*run.window());
        LogicBloc &logic = run.app().logicBloc();
        QCOMPARE(openNewProduct(run, input), QString());
        QQuickItem *list = input.find(QStringLiteral("productList"));
        QVERIFY(list);
        auto *editor = qobject_cast<ProductEditController *>(run.controller());
        QVERIFY(editor);
        QVERIFY(run.shown(QStringLiteral("productCode")));

        // A new product starts on the kitchen printer its category's products share, and so
        // says nothing under the printer field.
        QCOMPARE(run.textOf(QStringLiteral("productPrinter")), QStringLiteral("Kitchen"));
        QVERIFY(
            !childNamed(input.find(QStringLiteral("productPrinter")), QStringLiteral("fieldNote"))
                 ->isVisible());

        // Without a camera the Camera button says so in a toast and adds no picture.
        if (!CameraStill::available()) {
            QCOMPARE(input.click(QStringLiteral("takePhoto")), QString());
            QTRY_VERIFY(run.item(QStringLiteral("toastBox")));
            QCOMPARE(run.item(QStringLiteral("toastBox"))->parentItem()->property("message"),
                     translated("ProductEditController", "No camera is available on this device"));
            QCOMPARE(editor->pictures().size(), 0);
        }

        // A price that is not a number: its field says so and nothing is sent.
        QCOMPARE(typeInto(input, QStringLiteral("productName"), QStringLiteral("Pho special")),
                 QString());
        QCOMPARE(typeInto(input, QStringLiteral("productSalePrice"), QStringLiteral("45k")),
                 QString());
        const qsizetype mark = m_sim.requestCount();
        QCOMPARE(input.click(QStringLiteral("productSave")), QString());
        QTRY_VERIFY(!errorOf(input, QStringLiteral("productSalePrice")).isEmpty());
        QCOMPARE(errorOf(input, QStringLiteral("productSalePrice")),
                 ProductEditController::numberError(QStringLiteral("45k")));
        QCOMPARE(m_sim.requestCount(), mark);
        QCOMPARE(run.currentScreen(), QStringLiteral("productAddScreen"));

        // Corrected, it is saved: the editor closes and the page lists the product, with its
        // kitchen printer.
        QCOMPARE(typeInto(input, QStringLiteral("productSalePrice"), QStringLiteral("45000")),
                 QString());
        QCOMPARE(input.click(QStringLiteral("productSave")), QString());
        QTRY_COMPARE_WITH_TIMEOUT(run.currentScreen(), QStringLiteral("mainScreen"), 8000);
        QTRY_VERIFY(!run.stack()->property("busy").toBool());
        QTRY_VERIFY(productNamed(logic, QStringLiteral("Pho special")));
        const ProductModel added = *productNamed(logic, QStringLiteral("Pho special"));
        QCOMPARE(added.salePrice, 45000.0);
        QCOMPARE(added.printer, QStringLiteral("Kitchen"));
        QVERIFY(!added.sku.isEmpty());
        QTRY_COMPARE(list->property("count").toInt(), int(logic.state().products.size()));

        // The first card opens the editor on its product, filled.
        const ProductModel first = logic.state().products.first();
        QQuickItem *card = nullptr;
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, card),
                                              Q_ARG(int, 0))
                    && card && card->isVisible());
        QQuickItem *swipe = childNamed(card, QStringLiteral("productSwipe"));
        QVERIFY(swipe);
        // The save's toasts go on their own; the card takes clicks once they have.
        QTRY_VERIFY_WITH_TIMEOUT(!run.item(QStringLiteral("toastBox")), 10000);
        QCOMPARE(input.click(swipe), QString());
        QTRY_COMPARE(run.currentScreen(), QStringLiteral("productAddScreen"));
        auto *edit = qobject_cast<ProductEditController *>(run.controller());
        QVERIFY(edit);
        QCOMPARE(edit->mode(), QStringLiteral("edit"));
        QCOMPARE(edit->name(), first.name);
        QVERIFY(!run.shown(QStringLiteral("productCode")));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.report()));
    }

    // The Category and Printer fields open their sheets from a click in their middle, and
    // from Return, Enter or Space once focused; a product put on no printer says, under the
    // field and when saved, that it will not print in the kitchen.
    void choiceFieldsOpenTheirSheets()
    {
        QmlWarnings warnings;
        AppRun run(storeFile());
        QString why;
        QVERIFY2(run.start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(ready(run));
        InputDriver input(*run.window());
        QCOMPARE(openNewProduct(run, input), QString());

        struct Way
        {
            QString field;
            QString sheet;
            QString from; // the field focused before the key; empty: a click
            int key;
            QString close; // what closes the sheet again
        };
        const QList<Way> ways{
            {"productCategory", "categoriesSheet", {}, 0, "categoryDockBack"},
            {"productCategory", "categoriesSheet", "productCode", Qt::Key_Return,
             "categoryDockBack"},
            {"productCategory", "categoriesSheet", "productCode", Qt::Key_Space,
             "categoryDockBack"},
            {"productPrinter", "printerListSheet", {}, 0, "printerRow_2"},
            {"productPrinter", "printerListSheet", "productSalePrice", Qt::Key_Enter,
             "printerRow_2"},
            {"productPrinter", "printerListSheet", "productSalePrice", Qt::Key_Space,
             "printerRow_1"},
        };
        for (const Way &way : ways) {
            const QString step = way.field + QLatin1Char(' ')
                + (way.from.isEmpty() ? QStringLiteral("click") : QString::number(way.key, 16));
            QQuickItem *field = input.find(way.field);
            QVERIFY2(field, qPrintable(step));
            if (way.from.isEmpty()) {
                QCOMPARE(input.click(field), QString());
            } else {
                // Focus comes from the neighbouring text field by Tab (or Shift+Tab).
                QQuickItem *from = input.find(way.from)->property("field").value<QQuickItem *>();
                QCOMPARE(input.click(from), QString());
                if (way.field == QLatin1String("productCategory"))
                    input.key(Qt::Key_Backtab, Qt::ShiftModifier);
                else
                    input.key(Qt::Key_Tab);
                QVERIFY2(field->hasActiveFocus(), qPrintable(step));
                QCOMPARE(input.key(way.key), QString());
            }
            QVERIFY2(popupShown(run, way.sheet), qPrintable(step));
            QCOMPARE(input.click(way.close), QString());
            QVERIFY2(popupShown(run, way.sheet, false), qPrintable(step));
        }

        // The last choice was the Kitchen printer (row 1); now "no printer" (row 0): the field
        // asks for a printer and says the product will not print in the kitchen.
        QCOMPARE(run.textOf(QStringLiteral("productPrinter")), QStringLiteral("Kitchen"));
        QCOMPARE(input.click(QStringLiteral("productPrinter")), QString());
        QVERIFY(popupShown(run, QStringLiteral("printerListSheet")));
        QCOMPARE(input.click(QStringLiteral("printerRow_0")), QString());
        QVERIFY(popupShown(run, QStringLiteral("printerListSheet"), false));
        QCOMPARE(run.textOf(QStringLiteral("productPrinter")),
                 translated("ProductEditController", "Select Printer"));
        QQuickItem *note
            = childNamed(input.find(QStringLiteral("productPrinter")), QStringLiteral("fieldNote"));
        QVERIFY(note && note->isVisible());
        QVERIFY(note->property("text").toString().contains(
            translated("ProductEditController",
                       "No kitchen printer: this product will not print in the kitchen.")));

        // Saved so, it keeps no printer and the toast says so.
        QCOMPARE(typeInto(input, QStringLiteral("productName"), QStringLiteral("Iced tea")),
                 QString());
        QCOMPARE(input.click(QStringLiteral("productSave")), QString());
        QTRY_COMPARE_WITH_TIMEOUT(run.currentScreen(), QStringLiteral("mainScreen"), 8000);
        LogicBloc &logic = run.app().logicBloc();
        QTRY_VERIFY(productNamed(logic, QStringLiteral("Iced tea")));
        QCOMPARE(productNamed(logic, QStringLiteral("Iced tea"))->printer,
                 PrinterListController::noPrinterChoice());
        QTRY_VERIFY(textContaining(sceneRoot(run),
                                   translated("ProductEditController",
                                              "%1 is saved without a kitchen printer: it will "
                                              "not print in the kitchen.")
                                       .arg(QStringLiteral("Iced tea"))));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.report()));
    }

    // A category with a blank or whitespace-only name is refused with a message and nothing
    // is sent; with a name it is saved and listed.
    void blankCategoryNameIsRefused()
    {
        QmlWarnings warnings;
        AppRun run(storeFile());
        QString why;
        QVERIFY2(run.start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(ready(run));
        InputDriver input(*run.window());
        QCOMPARE(openNewProduct(run, input), QString());
        QCOMPARE(input.click(QStringLiteral("productCategory")), QString());
        QVERIFY(popupShown(run, QStringLiteral("categoriesSheet")));
        LogicBloc &logic = run.app().logicBloc();
        const qsizetype before = logic.state().groupmodel.first().categories.size();

        for (const QString &blank : {QString(), QStringLiteral("   ")}) {
            QCOMPARE(typeInto(input, QStringLiteral("categoryName"), blank), QString());
            const qsizetype mark = m_sim.requestCount();
            QCOMPARE(input.click(QStringLiteral("categorySave")), QString());
            QTRY_VERIFY(run.shown(QStringLiteral("categoryNameError")));
            QVERIFY(textContaining(
                input.find(QStringLiteral("categoryNameError")),
                translated("CategoriesController", "Please enter the category name")));
            QTest::qWait(300);
            QCOMPARE(m_sim.requestCount(), mark);
            QVERIFY(popupShown(run, QStringLiteral("categoriesSheet")));
            QCOMPARE(logic.state().groupmodel.first().categories.size(), before);
        }

        // Mended, the message goes; saved, the category is the shop's.
        QCOMPARE(typeInto(input, QStringLiteral("categoryName"), QStringLiteral("Noodle soup")),
                 QString());
        QVERIFY(!run.shown(QStringLiteral("categoryNameError")));
        QCOMPARE(input.click(QStringLiteral("categorySave")), QString());
        QTRY_VERIFY(categoryNamed(logic, QStringLiteral("Noodle soup")));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.report()));
    }

    // A category's edit, printer and delete actions, from its "⋮" button, a long press and
    // a swipe.
    void categoryActionsByMouseAndSwipe()
    {
        QmlWarnings warnings;
        AppRun run(storeFile());
        QString why;
        QVERIFY2(run.start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(ready(run));
        InputDriver input(*run.window());
        LogicBloc &logic = run.app().logicBloc();
        QCOMPARE(openNewProduct(run, input), QString());
        QCOMPARE(input.click(QStringLiteral("productCategory")), QString());
        QVERIFY(popupShown(run, QStringLiteral("categoriesSheet")));
        auto *sheet = findObject(run, QStringLiteral("categoriesSheet"))
                          ->property("controller")
                          .value<CategoriesController *>();
        QVERIFY(sheet);

        // A category of this test's own, to take apart.
        const QString name = QStringLiteral("Grill");
        QCOMPARE(typeInto(input, QStringLiteral("categoryName"), name), QString());
        QCOMPARE(input.click(QStringLiteral("categorySave")), QString());
        QTRY_VERIFY(categoryNamed(logic, name));
        if (!findObject(run, QStringLiteral("categoriesSheet"))->property("visible").toBool()) {
            QCOMPARE(input.click(QStringLiteral("productCategory")), QString());
            QVERIFY(popupShown(run, QStringLiteral("categoriesSheet")));
        }
        QTRY_VERIFY(categoryRow(input, name));
        QCOMPARE(input.scrollIntoView(categoryRow(input, name)), QString());

        // "⋮" → Edit: the dock takes the category.
        QCOMPARE(input.click(childNamed(categoryRow(input, name), QStringLiteral("categoryMore"))),
                 QString());
        QVERIFY(popupShown(run, QStringLiteral("categoryMenu")));
        QCOMPARE(input.click(QStringLiteral("categoryMenuEdit")), QString());
        QTRY_COMPARE(sheet->mode(), QStringLiteral("edit"));
        QCOMPARE(sheet->name(), name);
        QVERIFY(popupShown(run, QStringLiteral("categoryMenu"), false));
        QCOMPARE(input.click(QStringLiteral("categoryDockBack")), QString());
        QTRY_COMPARE(sheet->mode(), QStringLiteral("add"));

        // A long press → Printer: the printer chooser for the category.
        QCOMPARE(
            input.longPress(childNamed(categoryRow(input, name), QStringLiteral("categorySwipe"))),
            QString());
        QVERIFY(popupShown(run, QStringLiteral("categoryMenu")));
        QCOMPARE(input.click(QStringLiteral("categoryMenuPrinter")), QString());
        QVERIFY(popupShown(run, QStringLiteral("categoryPrinterSheet")));
        QCOMPARE(input.click(QStringLiteral("printerRow_2")), QString());
        QVERIFY(popupShown(run, QStringLiteral("categoryPrinterSheet"), false));

        // A swipe → Edit.
        QQuickItem *swipe = childNamed(categoryRow(input, name), QStringLiteral("categorySwipe"));
        QCOMPARE(input.drag(swipe, QPointF(-swipe->width() * 0.7, 0)), QString());
        QTRY_VERIFY(
            input.whyUnreachable(childNamed(swipe, QStringLiteral("categoryEdit"))).isEmpty());
        QCOMPARE(input.click(childNamed(swipe, QStringLiteral("categoryEdit"))), QString());
        QTRY_COMPARE(sheet->mode(), QStringLiteral("edit"));
        QCOMPARE(sheet->name(), name);
        QCOMPARE(input.click(QStringLiteral("categoryDockBack")), QString());
        QTRY_COMPARE(sheet->mode(), QStringLiteral("add"));

        // A swipe → Delete: the category is gone from the shop.
        swipe = childNamed(categoryRow(input, name), QStringLiteral("categorySwipe"));
        QTRY_COMPARE(swipe->property("offset").toReal(), 0.0);
        QCOMPARE(input.drag(swipe, QPointF(-swipe->width() * 0.7, 0)), QString());
        QQuickItem *remove = nullptr;
        QTRY_VERIFY((remove = childNamed(swipe, QStringLiteral("categoryDelete")))
                    && input.whyUnreachable(remove).isEmpty());
        QCOMPARE(input.click(remove), QString());
        QTRY_VERIFY(!categoryNamed(logic, name));
        QTRY_VERIFY(!categoryRow(input, name));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.report()));
    }

    // A product's delete, from its card's "⋮" menu and from a swipe, each asked first.
    void productDeleteByMenuAndSwipe()
    {
        QmlWarnings warnings;
        AppRun run(storeFile());
        QString why;
        QVERIFY2(run.start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(ready(run));
        InputDriver input(*run.window());
        LogicBloc &logic = run.app().logicBloc();
        QCOMPARE(openFromDrawer(run, input,
                                {QStringLiteral("berupload"), QStringLiteral("dataproduct")}),
                 QString());
        QVERIFY(popupShown(run, QStringLiteral("beautifulDrawer"), false));
        QQuickItem *list = input.find(QStringLiteral("productList"));
        QVERIFY(list);
        const auto cardAt = [&](int row) {
            QQuickItem *card = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, card),
                                      Q_ARG(int, row));
            return card;
        };
        const auto confirm = [&]() -> QString {
            if (!popupShown(run, QStringLiteral("confirmDialog")))
                return QStringLiteral("nothing asked");
            auto *dialog = findObject(run, QStringLiteral("confirmDialog"));
            QQuickItem *content = dialog->property("contentItem").value<QQuickItem *>();
            return input.click(input.findText(translated("ConfirmDialog", "Confirm"), content));
        };

        // The card's menu.
        QTRY_VERIFY(cardAt(0));
        const QString first = cardAt(0)->property("name").toString();
        QVERIFY(productNamed(logic, first));
        QCOMPARE(input.click(childNamed(cardAt(0), QStringLiteral("productMore"))), QString());
        QVERIFY(popupShown(run, QStringLiteral("productMenu")));
        QCOMPARE(input.click(QStringLiteral("productMenuDelete")), QString());
        QCOMPARE(confirm(), QString());
        QTRY_VERIFY(!productNamed(logic, first));

        // A swipe.
        QTRY_VERIFY(cardAt(0) && cardAt(0)->property("name").toString() != first);
        const QString second = cardAt(0)->property("name").toString();
        QQuickItem *swipe = childNamed(cardAt(0), QStringLiteral("productSwipe"));
        QTRY_VERIFY_WITH_TIMEOUT(!run.item(QStringLiteral("toastBox")), 10000);
        QCOMPARE(input.whyUnreachable(swipe), QString());
        QCOMPARE(input.drag(swipe, QPointF(-swipe->width() * 0.5, 0)), QString());
        QQuickItem *remove = nullptr;
        QTRY_VERIFY((remove = childNamed(swipe, QStringLiteral("productDeleteAction")))
                    && input.whyUnreachable(remove).isEmpty());
        QCOMPARE(input.click(remove), QString());
        QCOMPARE(confirm(), QString());
        QTRY_VERIFY(!productNamed(logic, second));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.report()));
    }

    // "Choose from gallery" opens the file dialog; a person goes to the folder, clicks the
    // picture and opens it; the form shows it and keeps what was typed.
    void pictureFromTheGallery()
    {
        QmlWarnings warnings;
        AppRun run(storeFile());
        QString why;
        QVERIFY2(run.start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(ready(run));
        InputDriver input(*run.window());
        QCOMPARE(openNewProduct(run, input), QString());
        QCOMPARE(typeInto(input, QStringLiteral("productName"), QStringLiteral("Grilled fish")),
                 QString());
        QCOMPARE(typeInto(input, QStringLiteral("productSalePrice"), QStringLiteral("60000")),
                 QString());

        QCOMPARE(input.scrollIntoView(input.find(QStringLiteral("pickPictures"))), QString());
        QCOMPARE(input.click(QStringLiteral("pickPictures")), QString());
        QVERIFY(popupShown(run, QStringLiteral("pictureDialog")));
        // The folder typed into the dialog's address line (Ctrl+L), then the picture clicked
        // and opened.
        QTest::qWait(300);
        QCOMPARE(input.key(Qt::Key_L, Qt::ControlModifier), QString());
        input.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(input.typeText(QFileInfo(m_picture).absolutePath()), QString());
        QCOMPARE(input.key(Qt::Key_Return), QString());
        QQuickItem *file = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((file = textContaining(sceneRoot(run), QStringLiteral("dish.png")))
                                     && input.whyUnreachable(file).isEmpty(),
                                 5000);
        QCOMPARE(input.click(file), QString());
        QQuickItem *open = nullptr;
        QTRY_VERIFY((open = textContaining(sceneRoot(run), QStringLiteral("Open")))
                    && input.whyUnreachable(open).isEmpty());
        QCOMPARE(input.click(open), QString());
        QVERIFY(popupShown(run, QStringLiteral("pictureDialog"), false));

        auto *editor = qobject_cast<ProductEditController *>(run.controller());
        QVERIFY(editor);
        QTRY_COMPARE(editor->newFiles(), QStringList{QFileInfo(m_picture).absoluteFilePath()});
        QQuickItem *tile = nullptr;
        QTRY_VERIFY((tile = input.find(QStringLiteral("pictureTile"))) && tile->isVisible());
        QCOMPARE(input.scrollIntoView(tile), QString());
        const auto shownPicture = [&] {
            for (QQuickItem *image : tile->findChildren<QQuickItem *>()) {
                if (image->inherits("QQuickImage") && image->isVisible()
                    && image->property("status").toInt() == 1 /* Image.Ready */)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(shownPicture());
        QCOMPARE(editor->name(), QStringLiteral("Grilled fish"));
        QCOMPARE(editor->salePrice(), QStringLiteral("60000"));
        QQuickItem *name
            = input.find(QStringLiteral("productName"))->property("field").value<QQuickItem *>();
        QCOMPARE(name->property("text").toString(), QStringLiteral("Grilled fish"));
        QCOMPARE(run.currentScreen(), QStringLiteral("productAddScreen"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.report()));
    }

    // A call from table 4 of the shop (sender "demo-store-0001-T4") shows table 4, under "All"
    // and under "Call staff", and a long message wraps inside its card.
    void callFromATableInTheNotificationList()
    {
        QmlWarnings warnings;
        AppRun run(storeFile());
        QString why;
        QVERIFY2(run.start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(ready(run));
        InputDriver input(*run.window());
        OnlineBloc &online = run.session().online();
        const qsizetype before = online.state().notify.size();
        // Longer than a card is wide, even on a wide window.
        const QString message
            = QStringLiteral("ເອີ້ນພະນັກງານ: ຂໍນ້ຳກ້ອນເພີ່ມ ແລະ ບ່ວງສອງອັນ, ຂໍໃບເມນູຂອງຫວານນຳ ແລະ ເຊັດໂຕະໃຫ້ແດ່ ")
                  .repeated(4);
        // The socket registers shortly after the main screen starts: the table calls until
        // the till hears it.
        QString timestamp;
        for (int attempt = 0; attempt < 20 && online.state().notify.size() == before; ++attempt) {
            timestamp = QString::number(QDateTime::currentMSecsSinceEpoch());
            const Json call{{"sender", sstr(kStore + QStringLiteral("-T4"))},
                            {"message", sstr(message)},
                            {"id", sstr(QStringLiteral("call-") + timestamp)},
                            {"timestamp", sstr(timestamp)},
                            {"source", "ruk-qrcode-callstaff"}};
            QVERIFY(m_sim.emitEvent(QStringLiteral("rukprivateNotify"), call, kStore));
            QTest::qWaitFor([&] { return online.state().notify.size() > before; }, 500);
        }
        QCOMPARE(online.state().notify.size(), before + 1);
        QCOMPARE(online.state().notify.last().timestamp, timestamp);

        QQuickItem *bell = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((bell = input.find(QStringLiteral("notifyCounter")))
                                     && input.whyUnreachable(bell).isEmpty(),
                                 8000);
        QCOMPARE(input.click(bell), QString());
        QTRY_COMPARE(run.currentScreen(), QStringLiteral("notificationListScreen"));
        QTRY_VERIFY(!run.stack()->property("busy").toBool());

        const QString key = QStringLiteral("T4") + timestamp;
        const auto card = [&] { return input.find(QStringLiteral("notifyCard_") + key); };
        const auto shown = [&] { return card() && input.whyUnreachable(card()).isEmpty(); };
        // "All" is the chip chosen at first, and holds the call.
        const auto held = [&] {
            QStringList keys;
            for (const Message &m : online.state().notify)
                keys << m.key();
            return keys.join(QLatin1Char(','));
        };
        QTRY_VERIFY2(
            shown(),
            qPrintable(card() ? input.whyUnreachable(card()) : "no card; held: " + held()));
        QCOMPARE(childNamed(card(), QStringLiteral("notifyTable"))->property("text").toString(),
                 QStringLiteral("🍽 4"));
        for (const char *chip : {"callstaff", "bill", "all"}) {
            QCOMPARE(input.click(QStringLiteral("notifyChip_") + QLatin1String(chip)), QString());
            if (qstrcmp(chip, "bill") == 0)
                QTRY_VERIFY(!card());
            else
                QTRY_VERIFY2(shown(), chip);
        }

        // The long message and the button stay inside the card, once it is laid out.
        const auto outside = [&]() -> QString {
            QQuickItem *shownCard = card();
            if (!shownCard)
                return QStringLiteral("no card");
            const QRectF box
                = shownCard->mapRectToScene(QRectF(0, 0, shownCard->width(), shownCard->height()));
            for (const QString &part :
                 {QStringLiteral("notifyMessage"), QStringLiteral("notifyConfirm_") + key,
                  QStringLiteral("notifyTable")}) {
                QQuickItem *inside = childNamed(shownCard, part);
                if (!inside)
                    return part + QStringLiteral(" missing");
                const QRectF drawn = inside->mapRectToScene(QRectF(
                    0, 0, inside->width(), std::max(inside->height(), inside->implicitHeight())));
                if (!box.contains(drawn))
                    return part;
            }
            return {};
        };
        QTRY_COMPARE(outside(), QString());
        QQuickItem *text = childNamed(card(), QStringLiteral("notifyMessage"));
        QVERIFY(text->property("lineCount").toInt() > 1);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.report()));
    }

    // The account screen opened from the drawer's settings button takes the next click; its
    // pictures are asked for once each, or not at all when there is none; signing out after it
    // leaves no QML warning.
    void accountFromTheDrawer()
    {
        QmlWarnings warnings;
        AppRun run(storeFile());
        QString why;
        QVERIFY2(run.start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(ready(run));
        InputDriver input(*run.window());

        QCOMPARE(input.click(QStringLiteral("menuButton")), QString());
        QVERIFY(popupShown(run, QStringLiteral("beautifulDrawer")));
        QCOMPARE(input.click(QStringLiteral("drawerSettingsButton")), QString());
        QTRY_COMPARE(run.currentScreen(), QStringLiteral("accountScreen"));
        QTRY_VERIFY(!run.stack()->property("busy").toBool());
        QVERIFY(popupShown(run, QStringLiteral("beautifulDrawer"), false));
        QCOMPARE(input.click(QStringLiteral("accountField_address")), QString());
        QVERIFY(popupShown(run, QStringLiteral("updateUserSheet")));
        QCOMPARE(input.click(QStringLiteral("updateUserCancel")), QString());
        QVERIFY(popupShown(run, QStringLiteral("updateUserSheet"), false));

        // Every picture view asks for its picture with one "?w=300", or for nothing.
        QCOMPARE(input.scrollIntoView(input.find(QStringLiteral("accountBankQr"))), QString());
        QCOMPARE(input.click(QStringLiteral("accountBankQr")), QString());
        QVERIFY(popupShown(run, QStringLiteral("bankQrSheet")));
        for (const QString &view : {QStringLiteral("storeCover"), QStringLiteral("storeAvatar"),
                                    QStringLiteral("bankQrPicture")}) {
            const QString asked = run.item(view)->property("requestUrl").toString();
            QVERIFY2(asked.count(QStringLiteral("?w=")) <= 1, qPrintable(view + ": " + asked));
            QVERIFY2(!asked.endsWith(QStringLiteral("/?w=300")), qPrintable(view + ": " + asked));
        }
        QCOMPARE(input.click(QStringLiteral("bankQrClose")), QString());
        QVERIFY(popupShown(run, QStringLiteral("bankQrSheet"), false));

        // Back, and out through the drawer.
        QCOMPARE(input.scrollIntoView(input.find(QStringLiteral("storeBack"))), QString());
        QCOMPARE(input.click(QStringLiteral("storeBack")), QString());
        QTRY_COMPARE(run.currentScreen(), QStringLiteral("mainScreen"));
        QTRY_VERIFY(!run.stack()->property("busy").toBool());
        QCOMPARE(input.click(QStringLiteral("menuButton")), QString());
        QVERIFY(popupShown(run, QStringLiteral("beautifulDrawer")));
        QCOMPARE(input.click(QStringLiteral("drawerLogout")), QString());
        if (popupShown(run, QStringLiteral("confirmDialog"))) {
            auto *dialog = findObject(run, QStringLiteral("confirmDialog"));
            QQuickItem *content = dialog->property("contentItem").value<QQuickItem *>();
            QCOMPARE(input.click(input.findText(translated("ConfirmDialog", "Confirm"), content)),
                     QString());
        }
        QTRY_COMPARE_WITH_TIMEOUT(run.currentScreen(), QStringLiteral("loginScreen"), 8000);
        QTest::qWait(500);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.report()));
    }
};

QTEST_MAIN(TestBackOfficeEndToEnd)
#include "tst_backoffice_e2e.moc"
