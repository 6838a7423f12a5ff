#include "../common/apprun.h"
#include "api/apiclient.h"
#include "db/ordermessagedao.h"
#include "escpossim.h"
#include "inputdriver.h"
#include "sale/cataloguecontroller.h"
#include "sale/ordercontroller.h"
#include "sale/salepagecontroller.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"

#include <QQmlExpression>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// A cashier on the demo shop: signs in, adds products on the large screen, saves, and the
// order reaches the simulator and the kitchen-line store; the phone layout then shows the
// order screen and the quantity page.
class TestSaleEndToEnd : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;
    std::unique_ptr<AppRun> m_run;

    QObject *stack() const { return m_run->stack(); }
    QString currentScreen() const { return m_run->currentScreen(); }
    QQuickItem *item(const QString &name) const { return m_run->item(name); }
    bool shown(const QString &name) const { return m_run->shown(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        AppRun::prepare(m_sim);
    }

    void sellInBothLayouts()
    {
        m_run = std::make_unique<AppRun>(m_dir.filePath(QStringLiteral("secure.json")));
        QString why;
        QVERIFY2(m_run->start(QSize(1280, 800), &why, forgetOldLines), qPrintable(why));
        QVERIFY(m_run->signInDemo());
        QQuickWindow *window = m_run->window();
        App *app = &m_run->app();

        LogicBloc &logic = app->logicBloc();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().products.isEmpty(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().tableopen.isEmpty(), 8000);
        const QString table = logic.state().tableopen;
        QTRY_VERIFY(shown(QStringLiteral("posScreen")));
        QVERIFY(!shown(QStringLiteral("homeScreen")));

        // The kitchen printer the demo's food products name.
        PrinterConfig kitchen;
        kitchen.id = newConfigId();
        kitchen.name = QStringLiteral("Kitchen");
        kitchen.model = QStringLiteral("Ethernet");
        kitchen.ipAddress = QStringLiteral("127.0.0.1");
        EscPosSim printer;
        QVERIFY(printer.port());
        kitchen.port = printer.port();
        kitchen.paperWidth = QStringLiteral("80 mm");
        kitchen.printkitchen = true;
        logic.add(addPrinterEvent{QStringLiteral("load"), {kitchen}});

        // The sale page's own controllers, as its screens use them.
        QObject *salePage = item(QStringLiteral("salePage"));
        QVERIFY(salePage);
        auto *page = salePage->property("page").value<SalePageController *>();
        auto *grid = salePage->property("catalogue").value<CatalogueController *>();
        auto *order = salePage->property("order").value<OrderController *>();
        QVERIFY(page && grid && order);
        const ProductModel first = logic.state().products.first();
        QCOMPARE(first.printer, QStringLiteral("Kitchen"));
        for (int i = 0; i < 3; ++i)
            QVERIFY(grid->addToCart(first.id));
        QCOMPARE(logic.state().ordersdoc.first().productorders.first().qty, 3.0);
        auto *panelTotal = item(QStringLiteral("panelTotal"));
        QVERIFY(panelTotal);
        QCOMPARE(panelTotal->property("value").toString(), order->orderTotalText());
        QVERIFY(shown(QStringLiteral("orderPanelLines")));

        order->save();
        QTRY_VERIFY_WITH_TIMEOUT(logic.state().ordersdoc.isEmpty(), 8000);
        const Json held
            = syncAwait(ApiClient().getordersApi(table, logic.state().users.first().id));
        QCOMPARE(held.size(), 1u);
        QCOMPARE(held[0]["productorders"].size(), 1u);
        QTRY_VERIFY_WITH_TIMEOUT(!OrderMessageDao::I().getOldestAll().isEmpty()
                                     || !app->onlineBloc().state().orderoflineitem.isEmpty(),
                                 8000);
        // The main screen's print worker sends the line's ticket to the virtual printer, once.
        QVERIFY(printer.waitForJob(1, 20000));
        QTRY_VERIFY_WITH_TIMEOUT(app->onlineBloc().state().orderoflineitem.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(OrderMessageDao::I().getOldestAll().isEmpty(), 5000);
        QVERIFY(!printer.waitForJob(2, 1500));

        // A phone-sized window: the phone layout, the order screen and the quantity page.
        window->resize(390, 844);
        QTRY_VERIFY(shown(QStringLiteral("homeScreen")));
        QVERIFY(!shown(QStringLiteral("posScreen")));
        logic.add(isTableLoad{table});
        QVERIFY(grid->addToCart(first.id));
        page->viewList();
        QTRY_COMPARE(currentScreen(), QStringLiteral("orderScreen"));
        QVERIFY(shown(QStringLiteral("orderScreenLines")));
        // The quantity page from the line's quantity chip, typed on the keyboard: Escape
        // leaves it without a change, digits, the point, Backspace and Enter set the line.
        InputDriver input(*window);
        QTRY_VERIFY(!stack()->property("busy").toBool()); // the push's slide is over
        QTRY_VERIFY(shown(QStringLiteral("lineQty")));
        QCOMPARE(input.click(QStringLiteral("lineQty")), QString());
        QTRY_COMPARE(currentScreen(), QStringLiteral("keypadPage"));
        QTRY_VERIFY(!stack()->property("busy").toBool());
        QCOMPARE(input.typeText(QStringLiteral("9")), QString());
        QCOMPARE(m_run->textOf(QStringLiteral("keypadEntry")), QStringLiteral("9"));
        QCOMPARE(input.key(Qt::Key_Escape), QString());
        QTRY_COMPARE(currentScreen(), QStringLiteral("orderScreen"));
        QCOMPARE(logic.state().ordersdoc.first().productorders.first().qty, 1.0);
        QTRY_VERIFY(!stack()->property("busy").toBool());
        QCOMPARE(input.click(QStringLiteral("lineQty")), QString());
        QTRY_COMPARE(currentScreen(), QStringLiteral("keypadPage"));
        QTRY_VERIFY(!stack()->property("busy").toBool());
        QCOMPARE(input.typeText(QStringLiteral("37")), QString());
        QCOMPARE(input.key(Qt::Key_Backspace), QString());
        QCOMPARE(input.typeText(QStringLiteral(".5")), QString());
        QCOMPARE(m_run->textOf(QStringLiteral("keypadEntry")), QStringLiteral("3.5"));
        QCOMPARE(input.key(Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")), QString());
        QTRY_COMPARE(currentScreen(), QStringLiteral("orderScreen"));
        QCOMPARE(logic.state().ordersdoc.first().productorders.first().qty, 3.5);
        // A held Enter repeats, but the page closed once: the order screen is still there.
        QCOMPARE(input.key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")), QString());
        QCOMPARE(currentScreen(), QStringLiteral("orderScreen"));
        QTRY_VERIFY(!stack()->property("busy").toBool());
        QCOMPARE(input.click(QStringLiteral("lineQty")), QString());
        QTRY_COMPARE(currentScreen(), QStringLiteral("keypadPage"));
        QTRY_VERIFY(!stack()->property("busy").toBool());
        QCOMPARE(input.typeText(QStringLiteral("4")), QString());
        QCOMPARE(input.click(QStringLiteral("keypadOk")), QString());
        QCOMPARE(logic.state().ordersdoc.first().productorders.first().qty, 4.0);
        QTRY_COMPARE(currentScreen(), QStringLiteral("orderScreen"));
        m_run->session().navigator().pop();
        QTRY_COMPARE(currentScreen(), QStringLiteral("mainScreen"));
        QTRY_VERIFY(!stack()->property("busy").toBool()); // the pop's slide is over

        // A tap on a card flies its picture to the view-list button, then adds the product.
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = item(QStringLiteral("productPicture"))) && card->isVisible());
        const QPointF centre = card->mapToScene(QPointF(card->width() / 2, card->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        QTRY_COMPARE(logic.state().ordersdoc.first().productorders.first().qty, 5.0);

        // The scanner sheet says there is no camera and closes on cancel.
        page->openScanner();
        QTRY_VERIFY(shown(QStringLiteral("scannerNoCamera")));
        QVERIFY(shown(QStringLiteral("scannerCaption")));
        QQuickItem *camera = item(QStringLiteral("scannerCamera"));
        QVERIFY(camera);
        QVERIFY(!camera->property("active").toBool()); // no camera to start
        QQuickItem *cancel = item(QStringLiteral("scannerCancel"));
        QVERIFY(cancel);
        QVERIFY(QMetaObject::invokeMethod(cancel, "clicked"));
        QTRY_VERIFY(!shown(QStringLiteral("scannerNoCamera")));

        m_run.reset();
    }

    // At every window size a till runs at, each thing a person taps on the sale screen lies
    // in the window, whole, and on nothing else that takes a tap.
    void saleScreenFitsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("large");
        QTest::newRow("portrait tablet 600x900") << QSize(600, 900) << true;
        QTest::newRow("1024x768") << QSize(1024, 768) << true;
        QTest::newRow("1280x800") << QSize(1280, 800) << true;
        QTest::newRow("phone 390x844") << QSize(390, 844) << false;
    }
    void saleScreenFitsTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, large);
        startApp(size);
        QQuickWindow *window = m_run->window();
        LogicBloc &logic = m_run->app().logicBloc();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().products.isEmpty(), 8000);
        QTRY_VERIFY(shown(large ? QStringLiteral("posScreen") : QStringLiteral("homeScreen")));
        // An order in the panel, so its lines and buttons are there too.
        InputDriver input(*window);
        QTRY_VERIFY(shown(QStringLiteral("productPicture")));
        QCOMPARE(input.click(QStringLiteral("productPicture")), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().ordersdoc.isEmpty(), 5000);
        QTest::qWait(800); // the fly is over

        QQuickItem *page = item(QStringLiteral("salePage"));
        QVERIFY(page);
        QList<QQuickItem *> targets = tappable(page);
        // The main screen's menu button lies over the page.
        if (QQuickItem *menu = input.find(QStringLiteral("menuButton")))
            targets << menu;
        QVERIFY(targets.size() > 10);
        const QRectF windowRect(0, 0, window->width(), window->height());
        QStringList problems;
        for (QQuickItem *t : std::as_const(targets)) {
            const QRectF whole = t->mapRectToScene(QRectF(0, 0, t->width(), t->height()));
            if (inScrollView(t)) {
                // A card or a line of a list: reachable by scrolling; its view must show.
                continue;
            }
            if (!windowRect.contains(whole.adjusted(0.5, 0.5, -0.5, -0.5)))
                problems << InputDriver::describe(t) + QStringLiteral(" reaches out of the window");
            else if (t->width() < 24 || t->height() < 24)
                problems << InputDriver::describe(t) + QStringLiteral(" is too small to tap");
        }
        for (int i = 0; i < targets.size(); ++i) {
            for (int j = i + 1; j < targets.size(); ++j) {
                QQuickItem *a = targets.at(i);
                QQuickItem *b = targets.at(j);
                if (a->isAncestorOf(b) || b->isAncestorOf(a))
                    continue;
                const QRectF overlap = input.visibleRect(a).intersected(input.visibleRect(b));
                if (overlap.width() > 0.5 && overlap.height() > 0.5)
                    problems << InputDriver::describe(a) + QStringLiteral(" overlaps ")
                            + InputDriver::describe(b);
            }
        }
        // The scrolling views themselves lie in the window, and their cards keep a size a
        // finger can hit.
        for (const QString &name : {QStringLiteral("productGrid")}) {
            QQuickItem *grid = input.find(name);
            QVERIFY(grid);
            const QRectF r = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
            if (!windowRect.contains(r.adjusted(0.5, 0.5, -0.5, -0.5)))
                problems << name + QStringLiteral(" reaches out of the window");
            const double cell = grid->property("cellWidth").toDouble();
            if (cell < 100)
                problems << QStringLiteral("product cards only %1 wide").arg(cell);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
        // And each of them takes a click there: nothing lies over them.
        for (const QString &name :
             {QStringLiteral("searchField"), QStringLiteral("ordersCounter"),
              QStringLiteral("notifyCounter"), QStringLiteral("tableButton"),
              large ? QStringLiteral("payButton") : QStringLiteral("viewListButton")}) {
            QQuickItem *target = input.find(name);
            QVERIFY2(target, qPrintable(name));
            QCOMPARE(input.whyUnreachable(target), QString());
        }
        m_run.reset();
    }

    // The system settings' table-mode switch, flipped by a person, changes the sale screen
    // at once: without tables there is no table button or table QR, a product goes into the
    // order without a table, and the table left open without an order closes.
    void tableModeSwitchChangesTheSaleScreen()
    {
        startApp(QSize(1280, 800));
        QQuickWindow *window = m_run->window();
        InputDriver input(*window);
        LogicBloc &logic = m_run->app().logicBloc();
        OnlineBloc &online = m_run->app().onlineBloc();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().products.isEmpty(), 8000);
        QTRY_VERIFY(online.state().configTableOpen());
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().tableopen.isEmpty(), 8000);
        QTRY_VERIFY(shown(QStringLiteral("tableButton")));
        QVERIFY(shown(QStringLiteral("qrButton")));

        const auto flipTableMode = [&] {
            QCOMPARE(input.click(QStringLiteral("sideSettings")), QString());
            QTRY_COMPARE(currentScreen(), QStringLiteral("settingScreen"));
            QTRY_VERIFY(!stack()->property("busy").toBool());
            QCOMPARE(input.click(QStringLiteral("settingItem2")), QString());
            QTRY_COMPARE(currentScreen(), QStringLiteral("setSystemPage"));
            QTRY_VERIFY(!stack()->property("busy").toBool());
            QCOMPARE(input.click(QStringLiteral("tableModeSwitchToggle")), QString());
            // Back to the sale screen with the two back buttons, as a person goes.
            for (const QString &screen :
                 {QStringLiteral("settingScreen"), QStringLiteral("mainScreen")}) {
                QCOMPARE(input.click(backButtonOf(m_run->current())), QString());
                QTRY_COMPARE(currentScreen(), screen);
                QTRY_VERIFY(!stack()->property("busy").toBool());
            }
        };
        flipTableMode();
        QVERIFY(!online.state().configTableOpen());
        QVERIFY(!shown(QStringLiteral("tableButton")));
        QVERIFY(!shown(QStringLiteral("qrButton")));
        QCOMPARE(logic.state().tableopen, QString());
        // A tap adds the product: no table chooser comes up.
        QTRY_VERIFY(shown(QStringLiteral("productPicture")));
        QCOMPARE(input.click(QStringLiteral("productPicture")), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().ordersdoc.isEmpty(), 5000);
        QCOMPARE(currentScreen(), QStringLiteral("mainScreen"));
        logic.add(OrderEventload{QStringLiteral("clear"), {}, {}, {}});

        // And on again: the table button is back, and a product needs a table first.
        flipTableMode();
        QVERIFY(online.state().configTableOpen());
        QVERIFY(shown(QStringLiteral("tableButton")));
        QVERIFY(shown(QStringLiteral("qrButton")));
        QCOMPARE(input.click(QStringLiteral("productPicture")), QString());
        QTRY_COMPARE(currentScreen(), QStringLiteral("tableScreen"));
        QVERIFY(logic.state().ordersdoc.isEmpty());
        m_run.reset();
    }

    // Pay on an order with new lines saves it and then opens the payment screen on it, as
    // the server holds it: its lines saved and its number, which becomes the sale's. The
    // next sale's number follows it: no number is drawn that no receipt carries.
    void payOnNewLinesSavesThenPays()
    {
        startApp(QSize(1280, 800));
        QQuickWindow *window = m_run->window();
        InputDriver input(*window);
        LogicBloc &logic = m_run->app().logicBloc();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().products.isEmpty(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().tableopen.isEmpty(), 8000);
        const QString store = m_run->session().storeId();

        QStringList numbers;
        for (int sale = 0; sale < 2; ++sale) {
            QString why;
            const QString table = logic.state().tableopen.isEmpty() ? openSomeTable(input, &why)
                                                                    : logic.state().tableopen;
            QVERIFY2(!table.isEmpty(), qPrintable(why));
            QTRY_VERIFY(shown(QStringLiteral("productPicture")));
            QCOMPARE(input.click(QStringLiteral("productPicture")), QString());
            QTRY_VERIFY_WITH_TIMEOUT(!logic.state().ordersdoc.isEmpty(), 5000);
            QVERIFY(logic.state().ordersdoc.first().hasUnsavedLine());
            const qsizetype mark = m_sim.requestCount();
            QTest::qWait(800); // the fly is over
            QCOMPARE(input.click(QStringLiteral("payButton")), QString());
            QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("receiptScreen"), 8000);
            QVERIFY(!logic.state().ordersdoc.isEmpty());
            QVERIFY(!logic.state().ordersdoc.first().hasUnsavedLine());
            QCOMPARE(logic.state().tableopen, table);
            const QString number = logic.state().ordersdoc.first().docno;
            QVERIFY(!number.isEmpty());
            QVERIFY(
                m_sim.lastRequest(QStringLiteral("POST"), QStringLiteral("/apipos/api/rukorder"))
                    .has_value());

            QTRY_VERIFY(!stack()->property("busy").toBool());
            // The dialog shown while the order saved may still fade out over the payment screen;
            // a tap lands on its dimmer until it has gone.
            QTRY_VERIFY(input.popupsAtRest());
            QCOMPARE(input.click(QStringLiteral("fullOrClear")), QString());
            QCOMPARE(input.key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")), QString());
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("payResultOk")), 8000);
            QCOMPARE(input.click(QStringLiteral("payResultOk")), QString());
            QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("mainScreen"), 8000);
            QTRY_VERIFY(!stack()->property("busy").toBool());
            const auto posted
                = m_sim.lastRequest(QStringLiteral("POST"), QStringLiteral("/apipos/api/ruksale"));
            QVERIFY(posted.has_value());
            QCOMPARE(qstr((*posted)["body"]["orders"][0].value("docsale", "")), number);
            QCOMPARE(qstr((*posted)["body"]["orders"][0].value("docno", "")), number);
            for (const Json &r : m_sim.requests().mid(mark))
                QVERIFY(r.value("path", "") != "/apipos/api/notify/generatelaoqr");
            numbers << number;
        }
        // "RUK-<day>-0007" then "RUK-<day>-0008".
        const auto serial
            = [](const QString &n) { return n.section(QLatin1Char('-'), -1).toInt(); };
        QCOMPARE(serial(numbers.at(1)), serial(numbers.at(0)) + 1);
        Q_UNUSED(store);
        m_run.reset();
    }

    // Opening another table over an order with unsaved lines asks first: cancel keeps
    // everything as it was; confirm saves the lines to their own table, then opens the other.
    void switchingTablesKeepsTheUnsavedOrder()
    {
        startApp(QSize(1280, 800));
        QQuickWindow *window = m_run->window();
        InputDriver input(*window);
        LogicBloc &logic = m_run->app().logicBloc();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().products.isEmpty(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().tableopen.isEmpty(), 8000);
        const QString first = logic.state().tableopen;
        QString other;
        for (const TableModel &t : logic.state().tables) {
            if (t.id != first && t.status == QLatin1String("1")) {
                other = t.id;
                break;
            }
        }
        QVERIFY(!other.isEmpty());
        QTRY_VERIFY(shown(QStringLiteral("productPicture")));
        QCOMPARE(input.click(QStringLiteral("productPicture")), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().ordersdoc.isEmpty(), 5000);
        QTest::qWait(800);
        const QList<ModelOrderDoc> unsaved = logic.state().ordersdoc;

        auto *confirm = window->findChild<QObject *>(QStringLiteral("confirmDialog"));
        QVERIFY(confirm);
        for (const bool agree : {false, true}) {
            QCOMPARE(input.click(QStringLiteral("tableButton")), QString());
            QTRY_COMPARE(currentScreen(), QStringLiteral("tableScreen"));
            QTRY_VERIFY(!stack()->property("busy").toBool());
            QTRY_VERIFY(shown(QStringLiteral("tableCard_") + other));
            QCOMPARE(input.click(QStringLiteral("tableCard_") + other), QString());
            QTRY_VERIFY(shown(QStringLiteral("tableMenu_1")));
            QCOMPARE(input.click(QStringLiteral("tableMenu_1")), QString());
            QTRY_VERIFY(confirm->property("opened").toBool());
            QVERIFY(confirm->property("message").toString().contains(first));
            QVERIFY(confirm->property("message").toString().contains(other));
            const QString button
                = QCoreApplication::translate("ConfirmDialog", agree ? "Confirm" : "Cancel");
            QQuickItem *choice
                = input.findText(button, confirm->property("contentItem").value<QQuickItem *>());
            QVERIFY(choice);
            QCOMPARE(input.click(choice), QString());
            if (!agree) {
                QTRY_VERIFY(!confirm->property("visible").toBool());
                QTest::qWait(300);
                QCOMPARE(logic.state().tableopen, first);
                QCOMPARE(logic.state().ordersdoc, unsaved);
                QCOMPARE(currentScreen(), QStringLiteral("tableScreen"));
                // Back to the sale screen as it was.
                QCOMPARE(input.click(QStringLiteral("tableMenuClose")), QString());
                QTRY_VERIFY(!shown(QStringLiteral("tableMenu_1")));
                QCOMPARE(input.click(QStringLiteral("tableBack")), QString());
                QTRY_COMPARE(currentScreen(), QStringLiteral("mainScreen"));
                QTRY_VERIFY(!stack()->property("busy").toBool());
            }
        }
        // Saved to the first table on the server, then the other table opened.
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("mainScreen"), 8000);
        QTRY_COMPARE(logic.state().tableopen, other);
        const Json held = syncAwait(ApiClient().getordersApi(first, m_run->session().storeId()));
        QCOMPARE(held.size(), 1u);
        QCOMPARE(qstr(held[0]["productorders"][0].value("id", "")),
                 unsaved.first().productorders.first().id);
        m_run.reset();
    }

private:
    // The app signed in at a size, in table mode, on a table without an order.
    void startApp(QSize size)
    {
        m_run = std::make_unique<AppRun>(m_dir.filePath(QStringLiteral("secure.json")));
        QString why;
        QVERIFY2(m_run->start(size, &why, forgetOldLines), qPrintable(why));
        QVERIFY(m_run->signInDemo());
        LogicBloc &logic = m_run->app().logicBloc();
        OnlineBloc &online = m_run->app().onlineBloc();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().products.isEmpty(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!online.state().configs.isEmpty(), 8000);
        // The shop's settings outlive a run; each test starts in table mode.
        if (!online.state().configTableOpen())
            online.add(IsconfirmPrint{QStringLiteral("configtablebool")});
        QVERIFY(online.state().configTableOpen());
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().tableopen.isEmpty(), 8000);
        QTRY_VERIFY(!stack()->property("busy").toBool());
        // The main screen shows its pages once its data has loaded.
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("salePage")), 8000);
        QTest::qWait(500); // the window's first layout settles
        if (!logic.state().ordersdoc.isEmpty()) {
            InputDriver input(*m_run->window());
            QString why;
            QVERIFY2(!openSomeTable(input, &why).isEmpty(), qPrintable(why));
            QVERIFY(logic.state().ordersdoc.isEmpty());
        }
    }

    // The app's data folder outlives a run: start without kitchen lines of earlier runs.
    static void forgetOldLines(App &)
    {
        QStringList leftOver;
        for (const NotiOrderOneItem &line : OrderMessageDao::I().getOldestAll())
            leftOver << line.ids;
        OrderMessageDao::I().deleteByIds(leftOver);
    }

    // A free table, opened through the table chooser: its id, or why it could not be.
    QString openSomeTable(InputDriver &input, QString *why = nullptr)
    {
        LogicBloc &logic = m_run->app().logicBloc();
        const auto fail = [why](const QString &reason) {
            if (why)
                *why = reason;
            return QString();
        };
        QString free;
        for (const TableModel &t : logic.state().tables) {
            if (t.status == QLatin1String("1") && t.id != logic.state().tableopen) {
                free = t.id;
                break;
            }
        }
        if (free.isEmpty())
            return fail(QStringLiteral("no free table"));
        const QString button = input.find(QStringLiteral("tableButton"))
            ? QStringLiteral("tableButton")
            : QStringLiteral("tableHeaderButton");
        if (const QString no = input.click(button); !no.isEmpty())
            return fail(no);
        const QString card = QStringLiteral("tableCard_") + free;
        if (!QTest::qWaitFor(
                [&] {
                    return currentScreen() == QLatin1String("tableScreen")
                        && !stack()->property("busy").toBool() && shown(card);
                },
                5000))
            return fail(QStringLiteral("the table chooser did not show ") + card);
        if (const QString no = input.click(card); !no.isEmpty())
            return fail(no);
        if (!QTest::qWaitFor([&] { return shown(QStringLiteral("tableMenu_1")); }, 5000))
            return fail(QStringLiteral("the table menu did not open"));
        QTest::qWait(300); // the sheet's slide is over
        if (const QString no = input.click(QStringLiteral("tableMenu_1")); !no.isEmpty())
            return fail(no);
        if (!QTest::qWaitFor(
                [&] {
                    return currentScreen() == QLatin1String("mainScreen")
                        && logic.state().tableopen == free && !stack()->property("busy").toBool();
                },
                8000))
            return fail(QStringLiteral("table ") + free + QStringLiteral(" did not open"));
        return free;
    }

    // The items of the page a person can tap or type into.
    static QList<QQuickItem *> tappable(QQuickItem *from)
    {
        QList<QQuickItem *> out;
        if (!from->isVisible() || from->opacity() < 0.05)
            return out;
        bool takes = from->inherits("QQuickAbstractButton") || from->inherits("QQuickTextInput");
        if (!takes && from->isEnabled()) {
            for (QObject *child : from->children()) {
                if (child->inherits("QQuickPointerHandler")
                    && child->property("enabled").toBool()) {
                    takes = true;
                    break;
                }
            }
        }
        // A handler that covers a whole screen only takes the focus away; it is no target.
        if (takes && !from->objectName().endsWith(QLatin1String("Screen")))
            out << from;
        for (QQuickItem *child : from->childItems())
            out << tappable(child);
        return out;
    }

    static bool inScrollView(const QQuickItem *item)
    {
        for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (up->inherits("QQuickFlickable"))
                return true;
        }
        return false;
    }

    // The back button of a screen's top bar.
    static QQuickItem *backButtonOf(QObject *screen)
    {
        for (QQuickItem *candidate : screen->findChildren<QQuickItem *>()) {
            if (candidate->property("iconName").toString() == QLatin1String("back")
                && candidate->isVisible())
                return candidate;
        }
        return nullptr;
    }
};

QTEST_MAIN(TestSaleEndToEnd)
#include "tst_sale_e2e.moc"
