#include "../common/apprun.h"
#include "../common/qrscan.h"
#include "escpossim.h"
#include "state/logicbloc.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// The table-order QR page in the app offscreen: the sale page's QR button opens it for the
// open table, the code on screen and the code printed in the page's print layout both read
// back as the server's ordering address.
class TestTableQrEndToEnd : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        AppRun::prepare(m_sim);
    }

    void showAndPrintTheTablesCode()
    {
        AppRun run(m_dir.filePath(QStringLiteral("secure.json")));
        QString why;
        QVERIFY2(run.start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(run.signInDemo());
        LogicBloc &logic = run.app().logicBloc();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().tableopen.isEmpty(), 8000);
        const QString table = logic.state().tableopen;

        EscPosSim printer;
        const PrinterConfig front = printer.receiptPrinter();
        logic.add(addPrinterEvent{QStringLiteral("load"), {front}});

        // The QR button in the sale page's header.
        QQuickItem *button = nullptr;
        QTRY_VERIFY((button = run.item(QStringLiteral("qrButton"))) && button->isVisible());
        const QPointF centre = button->mapToScene(QPointF(button->width(), button->height()) / 2);
        QTest::mouseClick(run.window(), Qt::LeftButton, {}, centre.toPoint());
        QTRY_COMPARE(run.currentScreen(), QStringLiteral("tableQrPage"));
        QObject *page = run.current();
        auto *controller = run.controller();
        QTRY_VERIFY_WITH_TIMEOUT(!controller->property("url").toString().isEmpty(), 8000);
        const QString url = controller->property("url").toString();
        QVERIFY(url.endsWith(QStringLiteral("/order/demo-store-0001/table-") + table));
        QTRY_COMPARE(run.item(QStringLiteral("tableQrCode"))->property("status").toInt(), 1);
        QTest::qWait(400); // the code's fade-in
        QCOMPARE(scanQr(run.window()->grabWindow(), m_dir.path()), url);

        QVERIFY(QMetaObject::invokeMethod(page, "printCard"));
        QVERIFY(printer.waitForJob(1, 15000));
        QCOMPARE(scanQr(printer.jobImage(1), m_dir.path()), url);
        // The print layout was only for the paper: the screen is back to its own.
        QVERIFY(!controller->property("printLayout").toBool());
        QVERIFY(run.shown(QStringLiteral("tableQrShare")));
    }
};

QTEST_MAIN(TestTableQrEndToEnd)
#include "tst_tableqr_e2e.moc"
