#include "../common/apprun.h"
#include "api/apiclient.h"
#include "db/ordermessagedao.h"
#include "escpossim.h"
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
        // The app's data folder outlives a run: start without kitchen lines of earlier runs.
        const auto forgetOldLines = [](App &) {
            QStringList leftOver;
            for (const NotiOrderOneItem &line : OrderMessageDao::I().getOldestAll())
                leftOver << line.ids;
            OrderMessageDao::I().deleteByIds(leftOver);
        };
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
        order->editQuantity(0);
        QTRY_COMPARE(currentScreen(), QStringLiteral("keypadPage"));
        auto *quantity = m_run->controller();
        QVERIFY(quantity);
        for (const char *key : {"4"})
            QVERIFY(QMetaObject::invokeMethod(quantity->property("entry").value<QObject *>(),
                                              "press", Q_ARG(QString, QString::fromUtf8(key))));
        QVERIFY(QMetaObject::invokeMethod(quantity, "confirm"));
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
};

QTEST_MAIN(TestSaleEndToEnd)
#include "tst_sale_e2e.moc"
