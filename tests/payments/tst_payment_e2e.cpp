#include "api/httpcore.h"
#include "app.h"
#include "escpossim.h"
#include "feedback/navigatorkey.h"
#include "screens.h"
#include "shellfonts.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "storage/filesecurestore.h"

#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// A cashier on the demo shop pays an open order in cash on the large screen: the payment
// screen shows what is owed, the method sheet lists the methods, and "ຕົກລົງ" settles,
// prints, opens the drawer and returns to the sale page.
class TestPaymentEndToEnd : public QObject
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
    QObject *current() const { return stack()->property("currentItem").value<QObject *>(); }
    QString currentScreen() const { return current() ? current()->objectName() : QString(); }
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
            root = root->parentItem();
        return findItem(root, name);
    }
    QString textOf(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found ? found->property("text").toString() : QString();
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

    void payInCashWithChange()
    {
        m_app = std::make_unique<App>(nullptr);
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

        QTRY_VERIFY(m_app->ready());
        QTRY_VERIFY(m_session->isReady());
        auto *login = current()->property("controller").value<QObject *>();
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

        // A receipt printer that prints by itself, and a saved order of 25,000 on the table.
        EscPosSim printer;
        PrinterConfig front;
        front.id = QStringLiteral("front");
        front.name = QStringLiteral("Front");
        front.model = QStringLiteral("Ethernet");
        front.ipAddress = QStringLiteral("127.0.0.1");
        front.port = printer.port();
        front.paperWidth = QStringLiteral("80 mm");
        front.printReceipts = true;
        front.autoPrint = true;
        logic.add(addPrinterEvent{QStringLiteral("load"), {front}});
        ModelOrderDoc doc;
        doc.id = QStringLiteral("order-e2e");
        doc.table = table;
        doc.docno = QStringLiteral("ORD-0007");
        OrderModel line;
        line.uid = QStringLiteral("l1");
        line.id = QStringLiteral("P001");
        line.name = QStringLiteral("ເຂົ້າຜັດໄກ່");
        line.unit = QStringLiteral("ຈານ");
        line.qty = 1;
        line.sale = 25000;
        line.total = 25000;
        doc.productorders = {line};
        doc.amount = 25000;
        doc.total = 25000;
        logic.add(OrderEventload{QStringLiteral("load"), {doc}, {}, {}});

        QVERIFY(QMetaObject::invokeMethod(m_window, "pushRoute", Q_ARG(QVariant, "cashpayer")));
        QTRY_COMPARE(currentScreen(), QStringLiteral("receiptScreen"));
        auto *pay = current()->property("controller").value<QObject *>();
        QVERIFY(pay);
        QTRY_COMPARE(textOf(QStringLiteral("saleTotal")), QStringLiteral("25,000"));
        QCOMPARE(logic.state().payment, QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ"));

        // The method sheet lists the five methods (Lao QR is off for this shop).
        QVERIFY(QMetaObject::invokeMethod(pay, "openMethodSheet"));
        auto *sheet = m_window->findChild<QObject *>(QStringLiteral("payMethodSheet"));
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        QTRY_VERIFY(item(QStringLiteral("payMethod_05")));
        QVERIFY(!item(QStringLiteral("payMethod_06")));
        QVERIFY(QMetaObject::invokeMethod(pay, "chooseMethod", Q_ARG(QString, "01")));
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QVERIFY(textOf(QStringLiteral("payType")).startsWith(QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ")));

        for (const QString &key : {"3", "0", "0", "0", "0"})
            QVERIFY(QMetaObject::invokeMethod(pay, "press", Q_ARG(QString, key)));
        QCOMPARE(textOf(QStringLiteral("amount")), QStringLiteral("30,000"));
        QCOMPARE(textOf(QStringLiteral("remaining")), QStringLiteral("-5,000"));

        const qsizetype mark = m_sim.requestCount();
        QVERIFY(QMetaObject::invokeMethod(pay, "confirm"));
        // A large screen leaves only the payment screen.
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("mainScreen"), 8000);
        QVERIFY(logic.state().ordersdoc.isEmpty());
        const auto sale
            = m_sim.lastRequest(QStringLiteral("POST"), QStringLiteral("/apipos/api/ruksale"));
        QVERIFY(sale.has_value());
        QVERIFY(m_sim.requestCount() > mark);
        const Json &posted = (*sale)["body"]["orders"][0];
        QCOMPARE(qstr(posted["pay"].get<std::string>()), QStringLiteral("30000"));
        QCOMPARE(posted["change"].get<double>(), 5000.0);
        QVERIFY(printer.waitForJob(2, 15000));
        int pulses = 0;
        int cut = 0;
        for (int n = 1; n <= 2; ++n) {
            pulses += int(printer.jobLog(n)["drawerPulses"].size());
            cut += printer.jobLog(n).value("cut", false) ? 1 : 0;
        }
        QCOMPARE(pulses, 1);
        QCOMPARE(cut, 1);

        // On a phone the payment screen sits on the order screen; paying leaves both.
        m_window->resize(390, 844);
        QTRY_COMPARE(m_window->width(), 390);
        logic.add(isTableLoad{table});
        logic.add(OrderEventload{QStringLiteral("load"), {doc}, {}, {}});
        QVERIFY(QMetaObject::invokeMethod(m_window, "pushRoute", Q_ARG(QVariant, "orders")));
        QVERIFY(QMetaObject::invokeMethod(m_window, "pushRoute", Q_ARG(QVariant, "cashpayer")));
        QTRY_COMPARE(currentScreen(), QStringLiteral("receiptScreen"));
        QCOMPARE(stack()->property("depth").toInt(), 3);
        pay = current()->property("controller").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(pay, "fullOrClear"));
        QCOMPARE(textOf(QStringLiteral("remaining")), QStringLiteral("0"));
        QVERIFY(QMetaObject::invokeMethod(pay, "confirm"));
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("mainScreen"), 8000);
        QCOMPARE(stack()->property("depth").toInt(), 1);
        QVERIFY(logic.state().ordersdoc.isEmpty());
        const auto second
            = m_sim.lastRequest(QStringLiteral("POST"), QStringLiteral("/apipos/api/ruksale"));
        QCOMPARE(qstr((*second)["body"]["orders"][0]["pay"].get<std::string>()),
                 QStringLiteral("25000.0"));
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        m_app.reset();
    }
};

QTEST_MAIN(TestPaymentEndToEnd)
#include "tst_payment_e2e.moc"
