#include "escpossim.h"
#include "feedback/navigatorkey.h"
#include "feedback/toastui.h"
#include "printers/printfailuretext.h"
#include "reports/reportsummary.h"
#include "sale/receiptlistcontroller.h"
#include "signedintill.h"
#include "simulator.h"
#include "state/logicbloc.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The paid receipts of the last days against the simulator's seeded sales, and a receipt
// printed again on the virtual printer.
class TestReceiptList : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
    }

    void init() { QVERIFY(m_sim.clearFaults()); }

    // Five days of receipts, the newest at the top; the list opens over the sale screen.
    void loadsTheLastFiveDaysNewestFirst()
    {
        SignedInTill t({QStringLiteral("salereceipt")});
        QVERIFY(t.signIn());
        t.showScreens({});
        ReceiptListController tools(t.session());
        const qsizetype mark = m_sim.requests().size();
        QVERIFY(syncAwait(tools.loadReceipts()));
        QCOMPARE(t.pushed(), QStringList{QStringLiteral("salereceipt")});

        const QList<SaleDocModel> &docs = t.logic().state().receiptdoc;
        QVERIFY(docs.size() >= 4);
        const QVariantList rows = tools.receipts();
        QCOMPARE(rows.size(), docs.size());
        // Newest first by the receipts' own dates, whatever order the server sent them in.
        QHash<QString, SaleDocModel> byId;
        for (const SaleDocModel &d : docs)
            byId.insert(d.id, d);
        QDateTime previous;
        for (const QVariant &row : rows) {
            const SaleDocModel d = byId.value(row.toMap().value("id").toString());
            const QDateTime at = reportsummary::documentTime(d.date);
            QVERIFY2(at.isValid(), qPrintable(d.date));
            if (previous.isValid())
                QVERIFY2(at <= previous, qPrintable(d.date));
            previous = at;
        }
        QDateTime newest;
        for (const SaleDocModel &d : docs)
            newest = std::max(newest, reportsummary::documentTime(d.date));
        const SaleDocModel top = byId.value(rows.first().toMap().value("id").toString());
        QCOMPARE(reportsummary::documentTime(top.date), newest);
        t.session().setLocale(QStringLiteral("en"));
        QCOMPARE(tools.receipts().first().toMap().value("subtitle").toString(),
                 QStringLiteral("ID: %1 • Cus: %2 • Date: %3").arg(top.docno, top.sale, top.date));

        const QList<Json> all = m_sim.requests();
        const auto sent = std::find_if(all.begin() + mark, all.end(), [](const Json &r) {
            return r.value("path", "") == "/apipos/api/ruksale/saledoc";
        });
        QVERIFY(sent != all.end());
        const QDate today = QDate::currentDate();
        QCOMPARE(qstr((*sent)["body"]["values"].value("date1", "")),
                 today.addDays(-5).toString(Qt::ISODate));
        QCOMPARE(qstr((*sent)["body"]["values"].value("date2", "")), today.toString(Qt::ISODate));
    }

    // No receipts: the "no data" pop-up, and the list does not open.
    void noReceiptsOpenNothing()
    {
        SignedInTill t({QStringLiteral("salereceipt")});
        QVERIFY(t.signIn());
        t.showScreens({});
        QStringList popups;
        connect(&t.navigator(), &NavigatorKey::glassPopupRequested, this,
                [&](const QString &message) { popups << message; });
        QVERIFY(m_sim.fault({{"path", "/apipos/api/ruksale/saledoc"},
                             {"status", 200},
                             {"body", {{"items", Json::array()}}}}));
        ReceiptListController tools(t.session());
        QVERIFY(!syncAwait(tools.loadReceipts()));
        QVERIFY(t.pushed().isEmpty());
        QCOMPARE(popups, QStringList{ToastUi::noDataText()});
    }

    // A receipt printed again reaches the paper once, cut as a receipt; a second tap while it
    // prints does nothing.
    void reprintReachesThePaperOnce()
    {
        EscPosSim printer;
        QVERIFY(printer.port() != 0);
        SignedInTill t({QStringLiteral("salereceipt")});
        QVERIFY(t.signIn());
        t.logic().add(addPrinterEvent{QStringLiteral("load"), {printer.receiptPrinter()}});
        ReceiptListController list(t.session());
        QVERIFY(syncAwait(list.loadReceipts()));
        const QString id = list.receipts().first().toMap().value("id").toString();
        const qsizetype mark = m_sim.requests().size();

        QSignalSpy busy(&list, &ReceiptListController::reprintingChanged);
        auto first = list.reprintReceipt(id);
        QVERIFY(list.reprinting());
        QVERIFY(!syncAwait(list.reprintReceipt(id)));
        QVERIFY(syncAwait(std::move(first)));
        QVERIFY(!list.reprinting());
        QCOMPARE(busy.size(), 2);

        QVERIFY(printer.waitForJob(1, 15000));
        QCOMPARE(printer.jobCount(), 1);
        QVERIFY(printer.jobLog(1).value("cut", false));
        const QImage paper = printer.jobImage(1);
        QVERIFY(!paper.isNull());
        QCOMPARE(paper.width(), 576);
        QVERIFY(paper.height() > 300);

        int asked = 0;
        const QList<Json> all = m_sim.requests();
        for (qsizetype i = mark; i < all.size(); ++i) {
            if (all[i].value("path", "") == "/apipos/api/ruksale/reprint") {
                ++asked;
                QCOMPARE(qstr(all[i]["body"]["values"].value("id", "")), id);
            }
        }
        QCOMPARE(asked, 1);
    }

    // Without a receipt printer the error says so and nothing is queued; a receipt the server
    // no longer has gives the "no data" toast.
    void reprintFailures_data()
    {
        QTest::addColumn<bool>("withPrinter");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("toastStart");
        QTest::newRow("no receipt printer")
            << false << QStringLiteral("sale-1") << QStringLiteral("เกิดข้อผิดพลาด: ");
        QTest::newRow("unknown receipt")
            << true << QStringLiteral("sale-gone") << QStringLiteral("ไม่พบข้อมูล");
    }
    void reprintFailures()
    {
        QFETCH(bool, withPrinter);
        QFETCH(QString, id);
        QFETCH(QString, toastStart);
        EscPosSim printer;
        SignedInTill t;
        QVERIFY(t.signIn());
        PrinterConfig kitchen = printer.receiptPrinter();
        kitchen.printReceipts = withPrinter;
        kitchen.printkitchen = !withPrinter;
        t.logic().add(addPrinterEvent{QStringLiteral("load"), {kitchen}});
        t.session().setLocale(QStringLiteral("th"));
        QStringList toasts;
        connect(&t.navigator(), &NavigatorKey::toastRequested, this,
                [&](const QString &, const QString &message) { toasts << message; });
        ReceiptListController list(t.session());
        QVERIFY(!syncAwait(list.reprintReceipt(id)));
        QVERIFY(!list.reprinting());
        QCOMPARE(toasts.size(), 1);
        QVERIFY2(toasts.first().startsWith(toastStart), qPrintable(toasts.first()));
        QCOMPARE(printer.jobCount(), 0);
    }

    // A reprint whose printer cannot print (its cover is open) is not called a success: the
    // cashier is told the printer's name and reason and may print again; declined, nothing
    // more is sent, and the printer was sent nothing to print later by itself.
    void reprintThatDoesNotPrintIsSaid()
    {
        EscPosSim printer(
            {QStringLiteral("--cover-open"), QStringLiteral("--control"), QStringLiteral("0")});
        SignedInTill t;
        QVERIFY(t.signIn());
        t.logic().add(addPrinterEvent{QStringLiteral("load"), {printer.receiptPrinter()}});
        ReceiptListController list(t.session());
        QVERIFY(syncAwait(list.loadReceipts()));
        const QString id = list.receipts().first().toMap().value("id").toString();
        QStringList titles;
        QStringList messages;
        connect(&t.navigator(), &NavigatorKey::confirmRequested, this,
                [&](int id, const QString &title, const QString &message) {
                    titles << title;
                    messages << message;
                    QTimer::singleShot(
                        0, [id] { ToastUi::resolveConfirm(id, ToastUi::ConfirmChoice::Cancel); });
                });
        QVERIFY(!syncAwait(list.reprintReceipt(id)));
        QVERIFY(!list.reprinting());
        QCOMPARE(
            titles,
            QStringList{QCoreApplication::translate("PrintAgain", "The receipt did not print")});
        QVERIFY2(messages.first().startsWith(QStringLiteral("Front: ")
                                             + PrintFailureText::of(QStringLiteral("cover open"))),
                 qPrintable(messages.first()));
        QVERIFY(printer.control(QStringLiteral("cover-close")).endsWith(QStringLiteral("held=0")));
        QTest::qWait(300);
        QCOMPARE(printer.jobCount(), 0);
    }

    // A screen makes its controller and reads the list before the session is given to it (the
    // order QML sets properties in): the list is read again once the session is there.
    void listReadBeforeTheSessionFillsOnceItComes()
    {
        SignedInTill t({QStringLiteral("salereceipt")});
        QVERIFY(t.signIn());
        ReceiptListController tools(t.session());
        QVERIFY(syncAwait(tools.loadReceipts()));
        QVERIFY(!t.logic().state().receiptdoc.isEmpty());

        ReceiptListController screen;
        QVERIFY(screen.receipts().isEmpty());
        QSignalSpy changed(&screen, &ReceiptListController::receiptsChanged);
        screen.setSession(&t.session());
        QVERIFY(changed.size() >= 1);
        QCOMPARE(screen.receipts().size(), t.logic().state().receiptdoc.size());
    }

    // The list's line in each language: Lao and Thai have their own words for the bill's
    // number, the customer and the date.
    void receiptLineInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("lo") << QStringLiteral("lo")
                            << QStringLiteral("ເລກທີ່ບິນ: B-1 • ລູກຄ້າ: ນາງ ແສງ • ວັນທີ່: 10/03/2025");
        QTest::newRow("th") << QStringLiteral("th")
                            << QStringLiteral("เลขที่บิล: B-1 • ลูกค้า: ນາງ ແສງ • วันที่: 10/03/2025");
        QTest::newRow("en") << QStringLiteral("en")
                            << QStringLiteral("ID: B-1 • Cus: ນາງ ແສງ • Date: 10/03/2025");
    }
    void receiptLineInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, subtitle);
        SignedInTill t;
        ReceiptListController list(t.session());
        t.logic().add(AddValueEventAdd{
            QStringLiteral("receiptdoc"),
            Json::parse(
                R"([{"_id":"x","docno":"B-1","docdate":"10/03/2025","custname":"ນາງ ແສງ","total":45000}])")});
        t.session().setLocale(language);
        QCOMPARE(list.receipts().size(), 1);
        QCOMPARE(list.receipts().first().toMap().value("subtitle").toString(), subtitle);
    }

    // The tools sheet's customer row: "Customer: Cash" and "01 : No" for a walk-in sale.
    void toolsCustomerRow()
    {
        SignedInTill t;
        t.session().setLocale(QStringLiteral("en"));
        ReceiptListController tools(t.session());
        QCOMPARE(tools.customerTitle(), QStringLiteral("Customer: Cash"));
        QCOMPARE(tools.customerSubtitle(), QStringLiteral("01 : No"));
        QSignalSpy changed(&tools, &ReceiptListController::customerChanged);
        t.logic().add(gobalStringEvent{
            QStringLiteral("customerselect"),
            QStringLiteral(R"({"id":"CU0002","name":"ນາງ ແສງຈັນ","phone":"02055500002"})")});
        QVERIFY(changed.size() > 0);
        QCOMPARE(tools.customerTitle(), QStringLiteral("ນາງ ແສງຈັນ"));
        QCOMPARE(tools.customerSubtitle(), QStringLiteral("id:CU0002 tel:02055500002"));
    }
};

QTEST_MAIN(TestReceiptList)
#include "tst_receiptlist.moc"
