#include "../common/apprun.h"
#include "escpossim.h"
#include "state/logicbloc.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// A cashier on the demo shop pays an open order in cash on the large screen: the payment
// screen shows what is owed, the method sheet lists the methods, and "ຕົກລົງ" settles,
// prints, opens the drawer and returns to the sale page.
class TestPaymentEndToEnd : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;
    std::unique_ptr<AppRun> m_run;

    QString currentScreen() const { return m_run->currentScreen(); }
    QQuickItem *item(const QString &name) const { return m_run->item(name); }
    QString textOf(const QString &name) const { return m_run->textOf(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        AppRun::prepare(m_sim);
    }

    void payInCashWithChange()
    {
        m_run = std::make_unique<AppRun>(m_dir.filePath(QStringLiteral("secure.json")));
        QString why;
        QVERIFY2(m_run->start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(m_run->signInDemo());
        QQuickWindow *window = m_run->window();

        LogicBloc &logic = m_run->app().logicBloc();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().products.isEmpty(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().tableopen.isEmpty(), 8000);
        const QString table = logic.state().tableopen;

        // A receipt printer that prints by itself, and a saved order of 25,000 on the table.
        EscPosSim printer;
        const PrinterConfig front = printer.receiptPrinter(true);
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

        QVERIFY(m_run->session().navigator().push(QStringLiteral("cashpayer")));
        QTRY_COMPARE(currentScreen(), QStringLiteral("receiptScreen"));
        auto *pay = m_run->controller();
        QVERIFY(pay);
        QTRY_COMPARE(textOf(QStringLiteral("saleTotal")), QStringLiteral("25,000"));
        QCOMPARE(logic.state().payment, QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ"));

        // The method sheet lists the five methods (Lao QR is off for this shop).
        QVERIFY(QMetaObject::invokeMethod(pay, "openMethodSheet"));
        auto *sheet = window->findChild<QObject *>(QStringLiteral("payMethodSheet"));
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        QTRY_VERIFY(item(QStringLiteral("payMethod_05")));
        QVERIFY(!item(QStringLiteral("payMethod_06")));
        QVERIFY(QMetaObject::invokeMethod(pay, "chooseMethod", Q_ARG(QString, "01")));
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QVERIFY(textOf(QStringLiteral("payType")).startsWith(QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ")));

        // Typed on the screen's keypad, a mistake taken back with the backspace key.
        for (const char *key : {"3", "0", "0", "9", "⌫", "0", "0"}) {
            QQuickItem *button = item(QStringLiteral("key_") + QString::fromUtf8(key));
            QVERIFY(button && button->isVisible());
            const QPointF centre
                = button->mapToScene(QPointF(button->width(), button->height()) / 2);
            QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        }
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
        window->resize(390, 844);
        QTRY_COMPARE(window->width(), 390);
        logic.add(isTableLoad{table});
        logic.add(OrderEventload{QStringLiteral("load"), {doc}, {}, {}});
        QVERIFY(m_run->session().navigator().push(QStringLiteral("orders")));
        QVERIFY(m_run->session().navigator().push(QStringLiteral("cashpayer")));
        QTRY_COMPARE(currentScreen(), QStringLiteral("receiptScreen"));
        QCOMPARE(m_run->stack()->property("depth").toInt(), 3);
        pay = m_run->controller();
        QVERIFY(QMetaObject::invokeMethod(pay, "fullOrClear"));
        QCOMPARE(textOf(QStringLiteral("remaining")), QStringLiteral("0"));
        QVERIFY(QMetaObject::invokeMethod(pay, "confirm"));
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("mainScreen"), 8000);
        QCOMPARE(m_run->stack()->property("depth").toInt(), 1);
        QVERIFY(logic.state().ordersdoc.isEmpty());
        const auto second
            = m_sim.lastRequest(QStringLiteral("POST"), QStringLiteral("/apipos/api/ruksale"));
        QCOMPARE(qstr((*second)["body"]["orders"][0]["pay"].get<std::string>()),
                 QStringLiteral("25000.0"));
    }

    void cleanupTestCase() { m_run.reset(); }
};

QTEST_MAIN(TestPaymentEndToEnd)
#include "tst_payment_e2e.moc"
