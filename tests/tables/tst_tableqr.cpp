#include "api/apiclient.h"
#include "cuelog.h"
#include "escpossim.h"
#include "feedback/navigatorkey.h"
#include "feedback/toastui.h"
#include "payments/qrimage.h"
#include "printers/printfailuretext.h"
#include "qrscan.h"
#include "signedintill.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "tables/tableqrcontroller.h"

#include <QTest>
#include <QTimer>

namespace {

const QString kStore = QStringLiteral("demo-store-0001");

} // namespace

// The table-order QR: the code drawn for a text, the page's address from the server, and the
// code on paper, each read back as a camera would.
class TestTableQr : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;
    QStringList m_cues;
    std::unique_ptr<SignedInTill> m_till;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
        PosSound::init(std::make_unique<CueLog>(m_cues));
        m_till = std::make_unique<SignedInTill>();
        QVERIFY(m_till->signIn());
        const Json tables = syncAwait(ApiClient().gettableApi(kStore));
        QList<TableModel> list;
        for (const Json &t : tables.value("data", Json::array()))
            list << TableModel::fromJson(t);
        QVERIFY(list.size() >= 3);
        m_till->logic().add(TableEventload{QStringLiteral("load"), list});
    }

    void codeReadsBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("address") << "https://shop.example/order/demo-store-0001/table-3";
        QTest::newRow("Lao text") << "ໂຕ໋ະ 3 ສະແກນເພື່ອສັ່ງອາຫານ";
        QTest::newRow("long") << QString(600, QLatin1Char('x'));
    }

    void codeReadsBack()
    {
        QFETCH(QString, text);
        const QImage code = qrImage(text, 4, 4);
        QVERIFY(!code.isNull());
        QCOMPARE(code.width(), code.height());
        QCOMPARE(scanQr(code, m_dir.path()), text);
    }

    void nothingToDraw()
    {
        QVERIFY(qrImage(QString()).isNull());
        // Beyond the largest code (version 40 holds 2,331 bytes at level M).
        QVERIFY(qrImage(QString(3000, QLatin1Char('x'))).isNull());
    }

    // The page opens the table for self-ordering and shows the address the server gave; a
    // refused table leaves it waiting.
    void pageShowsTheServersAddress()
    {
        TableQrController page(m_till->session());
        QVERIFY(syncAwait(page.open(QStringLiteral("3"), kStore)));
        QCOMPARE(page.tableId(), QStringLiteral("3"));
        QVERIFY(page.url().endsWith(QStringLiteral("/order/demo-store-0001/table-3")));
        const auto sent = m_sim.lastRequest(QStringLiteral("POST"),
                                            QStringLiteral("/apipos/api/ruktable/open-table"));
        QVERIFY(sent.has_value());
        QCOMPARE(qstr((*sent)["body"]["table"].get<std::string>()), QStringLiteral("table-3"));
        QCOMPARE(qstr((*sent)["body"]["store"].get<std::string>()), kStore);

        TableQrController unknown(m_till->session());
        QVERIFY(!syncAwait(unknown.open(QStringLiteral("99"), kStore)));
        QVERIFY(unknown.url().isEmpty());
    }

    // Printed on the receipt printer, the code still reads as the address; without a receipt
    // printer nothing is sent.
    void printedCodeReadsBack()
    {
        TableQrController page(m_till->session());
        QVERIFY(syncAwait(page.open(QStringLiteral("2"), kStore)));
        QVERIFY(!page.canPrint());
        QVERIFY(!syncAwait(page.print(qrImage(page.url()))));

        EscPosSim printer;
        const PrinterConfig front = printer.receiptPrinter();
        m_till->logic().add(addPrinterEvent{QStringLiteral("load"), {front}});
        QVERIFY(page.canPrint());
        QVERIFY(syncAwait(page.print(qrImage(page.url()))));
        QVERIFY(printer.waitForJob(1));
        QVERIFY(printer.jobLog(1).value("cut", false));
        QCOMPARE(scanQr(printer.jobImage(1), m_dir.path()), page.url());
        m_till->logic().add(addPrinterEvent{QStringLiteral("load"), {}});
    }

    // A card that does not print (the printer is out of paper) is said with the printer's
    // reason and the offer to print again; asked again once the paper is back, it prints once.
    void cardThatDoesNotPrintIsSaid()
    {
        TableQrController page(m_till->session());
        QVERIFY(syncAwait(page.open(QStringLiteral("2"), kStore)));
        EscPosSim printer(
            {QStringLiteral("--paper-out"), QStringLiteral("--control"), QStringLiteral("0")});
        m_till->logic().add(addPrinterEvent{QStringLiteral("load"), {printer.receiptPrinter()}});
        QString title;
        QString message;
        const auto answer
            = connect(NavigatorKey::instance(), &NavigatorKey::confirmRequested, this,
                      [&](int id, const QString &heading, const QString &text) {
                          title = heading;
                          message = text;
                          printer.control(QStringLiteral("paper-in"));
                          QTimer::singleShot(0, [id] {
                              ToastUi::resolveConfirm(id, ToastUi::ConfirmChoice::Confirm);
                          });
                      });
        QVERIFY(syncAwait(page.print(qrImage(page.url()))));
        disconnect(answer);
        QCOMPARE(title, QCoreApplication::translate("PrintAgain", "The QR code did not print"));
        QVERIFY2(message.startsWith(QStringLiteral("Front: ")
                                    + PrintFailureText::of(QStringLiteral("paper out"))),
                 qPrintable(message));
        QVERIFY(printer.waitForJob(1));
        QTest::qWait(300);
        QCOMPARE(printer.jobCount(), 1);
        QCOMPARE(scanQr(printer.jobImage(1), m_dir.path()), page.url());
        m_till->logic().add(addPrinterEvent{QStringLiteral("load"), {}});
    }
};

QTEST_MAIN(TestTableQr)
#include "tst_tableqr.moc"
