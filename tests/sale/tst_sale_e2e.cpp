#include "api/apiclient.h"
#include "api/httpcore.h"
#include "app.h"
#include "db/ordermessagedao.h"
#include "feedback/navigatorkey.h"
#include "salecontrollers.h"
#include "screens.h"
#include "shellfonts.h"
#include "escpossim.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/filesecurestore.h"

#include <QQmlApplicationEngine>
#include <QQmlExpression>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// A cashier on the demo shop: signs in, adds products on the large screen, saves, and the
// order reaches the simulator and the kitchen-line store; the phone layout then shows the
// order screen and the quantity page.
class TestSaleEndToEnd : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;
    std::unique_ptr<App> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::optional<QCoro::Task<>> m_session;

    QObject *stack() const { return m_window->findChild<QObject *>(QStringLiteral("stack")); }
    QString currentScreen() const
    {
        auto *item = stack()->property("currentItem").value<QObject *>();
        return item ? item->objectName() : QString();
    }
    // Items made by repeaters and loaders are found through the visual tree.
    static QQuickItem *findItem(QQuickItem *from, const QString &name)
    {
        if (!from)
            return nullptr;
        if (from->objectName() == name)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem *item(const QString &name) const
    {
        QQuickItem *root = m_window->contentItem();
        while (root->parentItem())
            root = root->parentItem(); // up to the window's root, which also holds the overlay
        return findItem(root, name);
    }
    bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
        AppSettings settings = AppSettings::current();
        settings.geoBaseUrl = m_sim.origin();
        AppSettings::setCurrent(settings);
        HttpCore::setDefaultManager(&m_network);
        registerShellFonts();
    }

    void sellInBothLayouts()
    {
        m_app = std::make_unique<App>(nullptr);
        // The app's data folder outlives a run: start without kitchen lines of earlier runs.
        QStringList leftOver;
        for (const NotiOrderOneItem &line : OrderMessageDao::I().getOldestAll())
            leftOver << line.ids;
        OrderMessageDao::I().deleteByIds(leftOver);
        registerScreens(m_app->router());
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_app->setEngine(m_engine.get());
        m_session.emplace(m_app->startSession(
            &m_network, true,
            std::make_unique<FileSecureStore>(m_dir.filePath(QStringLiteral("secure.json")))));
        m_engine->load(QUrl(QStringLiteral("qrc:/Rukvad/qml/Main.qml")));
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        m_window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        NavigatorKey::instance()->setMounted(true);

        // Sign in with the demo account (keeping its password when asked to change it).
        QTRY_VERIFY(m_app->ready());
        QTRY_VERIFY(m_session->isReady());
        auto *login = stack()
                          ->property("currentItem")
                          .value<QObject *>()
                          ->property("controller")
                          .value<QObject *>();
        QVERIFY(login);
        login->setProperty("email", QStringLiteral("demo@rukvad.la"));
        login->setProperty("password", QStringLiteral("demo1234"));
        QVERIFY(QMetaObject::invokeMethod(login, "submit"));
        auto *popup = m_window->findChild<QObject *>(QStringLiteral("changePasswordPopup"));
        QTRY_VERIFY_WITH_TIMEOUT(currentScreen() == QLatin1String("mainScreen")
                                     || (popup && popup->property("opened").toBool()),
                                 8000);
        if (popup && popup->property("opened").toBool()) {
            auto *change = popup->property("controller").value<QObject *>();
            change->setProperty("newPassword", QStringLiteral("demo1234"));
            change->setProperty("confirmPassword", QStringLiteral("demo1234"));
            QVERIFY(QMetaObject::invokeMethod(change, "save"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("mainScreen"), 8000);

        LogicBloc &logic = m_app->logicBloc();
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

        SalePageController *sale = AppSalePageController::create(nullptr, nullptr);
        const ProductModel first = logic.state().products.first();
        QCOMPARE(first.printer, QStringLiteral("Kitchen"));
        for (int i = 0; i < 3; ++i)
            QVERIFY(sale->addToCart(first.id));
        QCOMPARE(logic.state().ordersdoc.first().productorders.first().qty, 3.0);
        auto *panelTotal = item(QStringLiteral("panelTotal"));
        QVERIFY(panelTotal);
        QCOMPARE(panelTotal->property("value").toString(), sale->orderTotalText());
        QVERIFY(shown(QStringLiteral("orderPanelLines")));

        sale->save();
        QTRY_VERIFY_WITH_TIMEOUT(logic.state().ordersdoc.isEmpty(), 8000);
        const Json held
            = syncAwait(ApiClient().getordersApi(table, logic.state().users.first().id));
        QCOMPARE(held.size(), 1u);
        QCOMPARE(held[0]["productorders"].size(), 1u);
        QTRY_VERIFY_WITH_TIMEOUT(!OrderMessageDao::I().getOldestAll().isEmpty()
                                     || !m_app->onlineBloc().state().orderoflineitem.isEmpty(),
                                 8000);
        // The main screen's print worker sends the line's ticket to the virtual printer, once.
        QVERIFY(printer.waitForJob(1, 20000));
        QTRY_VERIFY_WITH_TIMEOUT(m_app->onlineBloc().state().orderoflineitem.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(OrderMessageDao::I().getOldestAll().isEmpty(), 5000);
        QVERIFY(!printer.waitForJob(2, 1500));

        // A phone-sized window: the phone layout, the order screen and the quantity page.
        m_window->resize(390, 844);
        QTRY_VERIFY(shown(QStringLiteral("homeScreen")));
        QVERIFY(!shown(QStringLiteral("posScreen")));
        logic.add(isTableLoad{table});
        QVERIFY(sale->addToCart(first.id));
        sale->viewList();
        QTRY_COMPARE(currentScreen(), QStringLiteral("orderScreen"));
        QVERIFY(shown(QStringLiteral("orderScreenLines")));
        sale->editQuantity(0);
        QTRY_COMPARE(currentScreen(), QStringLiteral("keypadPage"));
        sale->confirmQuantity(QStringLiteral("4"));
        QCOMPARE(logic.state().ordersdoc.first().productorders.first().qty, 4.0);
        QQmlExpression back(qmlContext(stack()), stack(), QStringLiteral("pop(); pop()"));
        back.evaluate();
        QVERIFY(!back.hasError());
        QTRY_COMPARE(currentScreen(), QStringLiteral("mainScreen"));
        QTRY_VERIFY(!stack()->property("busy").toBool()); // the pop's slide is over

        // A tap on a card flies its picture to the view-list button, then adds the product.
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = item(QStringLiteral("productPicture"))) && card->isVisible());
        const QPointF centre = card->mapToScene(QPointF(card->width() / 2, card->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
        QTRY_COMPARE(logic.state().ordersdoc.first().productorders.first().qty, 5.0);

        // The scanner sheet says there is no camera and closes on cancel.
        sale->openScanner();
        QTRY_VERIFY(shown(QStringLiteral("scannerNoCamera")));
        QQuickItem *cancel = item(QStringLiteral("scannerCancel"));
        QVERIFY(cancel);
        QVERIFY(QMetaObject::invokeMethod(cancel, "clicked"));
        QTRY_VERIFY(!shown(QStringLiteral("scannerNoCamera")));

        QTRY_VERIFY(!m_session || m_session->isReady());
        m_session.reset();
        m_engine.reset();
        m_app.reset();
    }

    void cleanupTestCase() { HttpCore::setDefaultManager(nullptr); }
};

QTEST_MAIN(TestSaleEndToEnd)
#include "tst_sale_e2e.moc"
