#include "../common/apprun.h"
#include "api/apisaleclient.h"
#include "escpossim.h"
#include "inputdriver.h"
#include "state/logicbloc.h"
#include "syncawait.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// A cashier on the demo shop pays an open order in cash, by mouse and keyboard: the payment
// screen shows what is owed and then the change, the method sheet lists the methods, Enter
// settles, the change stays on screen until the cashier dismisses it, and the sale reaches
// the simulator and the virtual printer under the order's one document number.
class TestPaymentEndToEnd : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;
    std::unique_ptr<AppRun> m_run;

    QString currentScreen() const { return m_run->currentScreen(); }
    QQuickItem *item(const QString &name) const { return m_run->item(name); }
    QString textOf(const QString &name) const { return m_run->textOf(name); }
    bool shown(const QString &name) const { return m_run->shown(name); }
    QString screenText(const char *text) const
    {
        return QCoreApplication::translate("ReceiptScreenController", text);
    }

    // A saved order of 25,000 on the open table, as the server holds it (with its number).
    ModelOrderDoc savedOrder(const QString &table, const QString &docno) const
    {
        ModelOrderDoc doc;
        doc.id = QStringLiteral("order-e2e");
        doc.table = table;
        doc.docno = docno;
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
        return doc;
    }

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
        InputDriver input(*window);

        LogicBloc &logic = m_run->app().logicBloc();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().products.isEmpty(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().tableopen.isEmpty(), 8000);
        const QString table = logic.state().tableopen;

        // A receipt printer that prints by itself, and a saved order of 25,000 on the table.
        EscPosSim printer;
        const PrinterConfig front = printer.receiptPrinter(true);
        logic.add(addPrinterEvent{QStringLiteral("load"), {front}});
        const QString number = QStringLiteral("RUK-E2E-0007");
        logic.add(OrderEventload{QStringLiteral("load"), {savedOrder(table, number)}, {}, {}});

        // The order panel's pay button opens the payment screen on a saved order.
        QTRY_VERIFY(shown(QStringLiteral("payButton")));
        QCOMPARE(input.click(QStringLiteral("payButton")), QString());
        QTRY_COMPARE(currentScreen(), QStringLiteral("receiptScreen"));
        QTRY_VERIFY(!m_run->stack()->property("busy").toBool()); // the push's slide is over
        QTRY_COMPARE(textOf(QStringLiteral("saleTotal")), QStringLiteral("25,000"));
        QCOMPARE(logic.state().payment, QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ"));

        // The method sheet lists the five methods (Lao QR is off for this shop).
        QTRY_VERIFY(shown(QStringLiteral("payType")));
        QCOMPARE(input.click(QStringLiteral("payType")), QString());
        auto *sheet = window->findChild<QObject *>(QStringLiteral("payMethodSheet"));
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        QTRY_VERIFY(shown(QStringLiteral("payMethod_05")));
        QVERIFY(!item(QStringLiteral("payMethod_06")));
        QCOMPARE(input.click(QStringLiteral("payMethod_01")), QString());
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QVERIFY(textOf(QStringLiteral("payType")).startsWith(QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ")));

        // Typed on the keyboard, a mistake taken back with Backspace; one key on the screen's
        // keypad in between.
        QCOMPARE(input.typeText(QStringLiteral("3009")), QString());
        QCOMPARE(input.key(Qt::Key_Backspace), QString());
        QCOMPARE(input.click(QStringLiteral("key_0")), QString());
        QCOMPARE(input.typeText(QStringLiteral("0")), QString());
        QCOMPARE(textOf(QStringLiteral("amount")), QStringLiteral("30,000"));
        // More than the total: the change, under its own label and as a positive amount.
        QCOMPARE(textOf(QStringLiteral("balanceLabel")), screenText("Change"));
        QCOMPARE(textOf(QStringLiteral("remaining")), QStringLiteral("5,000"));

        // Enter settles. The change stays up, over the payment screen, until dismissed.
        const qsizetype mark = m_sim.requestCount();
        QCOMPARE(input.key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")), QString());
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("payResultChange")), 8000);
        QCOMPARE(textOf(QStringLiteral("payResultLabel")), screenText("Change"));
        QCOMPARE(textOf(QStringLiteral("payResultChange")), QStringLiteral("5,000 ₭"));
        QCOMPARE(textOf(QStringLiteral("payResultPaid")), QStringLiteral("30,000"));
        QVERIFY(logic.state().ordersdoc.isEmpty());
        QTest::qWait(1500);
        QCOMPARE(currentScreen(), QStringLiteral("receiptScreen"));
        QVERIFY(shown(QStringLiteral("payResultChange")));
        QCOMPARE(input.click(QStringLiteral("payResultOk")), QString());
        // A large screen leaves only the payment screen.
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("mainScreen"), 8000);

        const auto sale
            = m_sim.lastRequest(QStringLiteral("POST"), QStringLiteral("/apipos/api/ruksale"));
        QVERIFY(sale.has_value());
        QVERIFY(m_sim.requestCount() > mark);
        const Json &posted = (*sale)["body"]["orders"][0];
        QCOMPARE(qstr(posted["pay"].get<std::string>()), QStringLiteral("30000"));
        QCOMPARE(posted["change"].get<double>(), 5000.0);
        // The saved order's number is the sale's: nothing else was drawn, and the receipt the
        // server prints from carries it.
        QCOMPARE(qstr(posted["docsale"].get<std::string>()), number);
        QCOMPARE(qstr(posted["docno"].get<std::string>()), number);
        for (const Json &r : m_sim.requests().mid(mark))
            QVERIFY(r.value("path", "") != "/apipos/api/notify/generatelaoqr");
        QVERIFY(printer.waitForJob(2, 15000));
        int pulses = 0;
        int cut = 0;
        for (int n = 1; n <= 2; ++n) {
            pulses += int(printer.jobLog(n)["drawerPulses"].size());
            cut += printer.jobLog(n).value("cut", false) ? 1 : 0;
        }
        QCOMPARE(pulses, 1);
        QCOMPARE(cut, 1);
        const auto reprint = m_sim.lastRequest(QStringLiteral("POST"),
                                               QStringLiteral("/apipos/api/ruksale/reprint"));
        QVERIFY(reprint.has_value());
        const QString saleId = qstr((*reprint)["body"]["values"].value("id", ""));
        const Json held = syncAwait(ApiSaleClient().salebyid(saleId, m_run->session().storeId()));
        QCOMPARE(qstr(held["summary"][0]["docno"].get<std::string>()), number);

        // On a phone the payment screen sits on the order screen; Escape leaves it without
        // a sale, and paying in full by mouse and Enter leaves both.
        window->resize(390, 844);
        QTRY_COMPARE(window->width(), 390);
        logic.add(isTableLoad{table});
        logic.add(OrderEventload{
            QStringLiteral("load"), {savedOrder(table, QStringLiteral("RUK-E2E-0008"))}, {}, {}});
        // The phone layout is laid out anew after the resize.
        QTRY_COMPARE(input.whyUnreachable(input.find(QStringLiteral("viewListButton"))), QString());
        QTest::qWait(500); // the window manager's resize settles
        QCOMPARE(input.click(QStringLiteral("viewListButton")), QString());
        QTRY_COMPARE(currentScreen(), QStringLiteral("orderScreen"));
        QTRY_VERIFY(!m_run->stack()->property("busy").toBool());
        QTRY_VERIFY(shown(QStringLiteral("payButton")));
        QCOMPARE(input.click(QStringLiteral("payButton")), QString());
        QTRY_COMPARE(currentScreen(), QStringLiteral("receiptScreen"));
        QCOMPARE(m_run->stack()->property("depth").toInt(), 3);
        QTRY_VERIFY(!m_run->stack()->property("busy").toBool());
        QCOMPARE(input.key(Qt::Key_Escape), QString());
        QTRY_COMPARE(currentScreen(), QStringLiteral("orderScreen"));
        QTRY_VERIFY(!m_run->stack()->property("busy").toBool());
        QCOMPARE(input.click(QStringLiteral("payButton")), QString());
        QTRY_COMPARE(currentScreen(), QStringLiteral("receiptScreen"));
        QTRY_VERIFY(!m_run->stack()->property("busy").toBool());

        // A key held down stops at the largest amount a till takes, and the screen says so.
        QCOMPARE(input.typeText(QStringLiteral("999999999999")), QString());
        QCOMPARE(textOf(QStringLiteral("amount")), QStringLiteral("99,999,999"));
        QVERIFY(shown(QStringLiteral("amountMessage")));
        QVERIFY(textOf(QStringLiteral("amountMessage")).contains(QStringLiteral("100,000,000")));
        QCOMPARE(input.click(QStringLiteral("fullOrClear")), QString()); // clears
        QCOMPARE(textOf(QStringLiteral("amount")), QStringLiteral("0"));
        QVERIFY(!shown(QStringLiteral("amountMessage")));
        QCOMPARE(input.click(QStringLiteral("fullOrClear")), QString()); // the whole total
        QCOMPARE(textOf(QStringLiteral("balanceLabel")), screenText("Outstanding"));
        QCOMPARE(textOf(QStringLiteral("remaining")), QStringLiteral("0"));
        QCOMPARE(input.scrollIntoView(item(QStringLiteral("payOk"))), QString());
        QCOMPARE(input.click(QStringLiteral("payOk")), QString());
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("payResultChange")), 8000);
        QCOMPARE(textOf(QStringLiteral("payResultChange")), QStringLiteral("0 ₭"));
        QCOMPARE(input.key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")), QString());
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("mainScreen"), 8000);
        QCOMPARE(m_run->stack()->property("depth").toInt(), 1);
        QVERIFY(logic.state().ordersdoc.isEmpty());
        const auto second
            = m_sim.lastRequest(QStringLiteral("POST"), QStringLiteral("/apipos/api/ruksale"));
        QCOMPARE(qstr((*second)["body"]["orders"][0]["pay"].get<std::string>()),
                 QStringLiteral("25000.0"));
        QCOMPARE(qstr((*second)["body"]["orders"][0]["docsale"].get<std::string>()),
                 QStringLiteral("RUK-E2E-0008"));
    }

    void cleanupTestCase() { m_run.reset(); }
};

QTEST_MAIN(TestPaymentEndToEnd)
#include "tst_payment_e2e.moc"
