#include "../common/apprun.h"
#include "escpossim.h"
#include "inputdriver.h"
#include "state/logicbloc.h"
#include "storage/printersecurestore.h"
#include "syncawait.h"

#include <QQmlExtensionPlugin>
#include <QTcpServer>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// A manager sets up a network printer in the real app offscreen, by mouse and keyboard: the
// editor's form shows every field apart from the others, PRINT TEST says on screen that the
// ticket printed (or why not), SAVE lists the printer, and its delete button removes it.
class TestPrintersEndToEnd : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;
    std::unique_ptr<AppRun> m_run;

    QString currentScreen() const { return m_run->currentScreen(); }
    QQuickItem *item(const QString &name) const { return m_run->item(name); }
    bool shown(const QString &name) const { return m_run->shown(name); }
    QString screenText(const char *text) const
    {
        return QCoreApplication::translate("PrinterEditController", text);
    }
    bool settled() const
    {
        return QTest::qWaitFor([this] { return !m_run->stack()->property("busy").toBool(); });
    }

    // Types into a field of the form after a click on it.
    QString fill(InputDriver &input, const QString &field, const QString &text)
    {
        QQuickItem *box = input.find(field);
        if (!box)
            return field + QStringLiteral(" is not there");
        QQuickItem *edit = box->property("field").value<QQuickItem *>();
        if (!edit)
            return field + QStringLiteral(" has no text field");
        if (const QString why = input.scrollIntoView(edit); !why.isEmpty())
            return why;
        if (const QString why = input.click(edit); !why.isEmpty())
            return why;
        return input.typeText(text);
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

    void addTestAndDeleteAPrinter_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("phone 390x844") << QSize(390, 844);
    }
    void addTestAndDeleteAPrinter()
    {
        QFETCH(QSize, size);
        m_run = std::make_unique<AppRun>(m_dir.filePath(QStringLiteral("secure.json")));
        QString why;
        QVERIFY2(m_run->start(size, &why), qPrintable(why));
        QVERIFY(m_run->signInDemo());
        QQuickWindow *window = m_run->window();
        InputDriver input(*window);
        LogicBloc &logic = m_run->app().logicBloc();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().products.isEmpty(), 8000);
        // The main screen shows its pages once its data has loaded.
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("salePage")), 8000);
        QVERIFY(settled());
        QTest::qWait(500); // the window's first layout settles
        const qsizetype printersBefore = logic.state().printers.size();

        // The printer page, from the tools sheet on a phone and the side bar's settings on a
        // larger screen.
        if (size.width() < 600) {
            QCOMPARE(input.click(QStringLiteral("personButton")), QString());
            QTRY_VERIFY(shown(QStringLiteral("toolsPrinters")));
            QCOMPARE(input.click(QStringLiteral("toolsPrinters")), QString());
        } else {
            QCOMPARE(input.click(QStringLiteral("sideSettings")), QString());
            QTRY_COMPARE(currentScreen(), QStringLiteral("settingScreen"));
            QVERIFY(settled());
            QCOMPARE(input.click(QStringLiteral("settingItem1")), QString());
        }
        QTRY_COMPARE(currentScreen(), QStringLiteral("setPrinterPage"));
        QVERIFY(settled());
        QCOMPARE(input.click(QStringLiteral("printerAdd")), QString());
        QTRY_COMPARE(currentScreen(), QStringLiteral("createPrinterPage"));
        QVERIFY(settled());

        // Every field, switch and button of the form shows whole, apart from the others.
        const QStringList parts{"printerPaper", "printerName",    "printerModel",
                                "printerIp",    "printerPort",    "printerReceipts",
                                "printerAuto",  "printerKitchen", "printerTest"};
        QList<QRectF> places;
        for (const QString &name : parts) {
            QQuickItem *part = input.find(name);
            QVERIFY2(part, qPrintable(name));
            QCOMPARE(input.scrollIntoView(part), QString());
            QCOMPARE(input.whyUnreachable(part), QString());
            QVERIFY2(part->height() >= 24, qPrintable(name));
        }
        // In the form's own coordinates, so scrolling does not matter.
        QQuickItem *form = input.find(QStringLiteral("printerPaper"))->parentItem();
        for (const QString &name : parts) {
            QQuickItem *part = input.find(name);
            places << part->mapRectToItem(form, QRectF(0, 0, part->width(), part->height()));
        }
        for (int i = 0; i < places.size(); ++i) {
            for (int j = i + 1; j < places.size(); ++j) {
                const QRectF overlap = places.at(i).intersected(places.at(j));
                QVERIFY2(overlap.width() < 0.5 || overlap.height() < 0.5,
                         qPrintable(parts.at(i) + QStringLiteral(" overlaps ") + parts.at(j)));
            }
        }
        // The paper width shows what it holds.
        QCOMPARE(input.find(QStringLiteral("printerPaper"))->property("displayText").toString(),
                 QStringLiteral("80 mm"));

        // A network printer on loopback, tested before it is saved: the page says it printed.
        EscPosSim printer;
        QVERIFY(printer.port() != 0);
        QCOMPARE(fill(input, QStringLiteral("printerName"), QStringLiteral("Bar")), QString());
        QCOMPARE(fill(input, QStringLiteral("printerIp"), QStringLiteral("127.0.0.1")), QString());
        QCOMPARE(fill(input, QStringLiteral("printerPort"), QString::number(printer.port())),
                 QString());
        auto *snack = window->findChild<QObject *>(QStringLiteral("printerMessage"));
        QVERIFY(snack);
        auto *message = snack->findChild<QQuickItem *>(QStringLiteral("printerMessageText"));
        QVERIFY(message);
        QCOMPARE(input.scrollIntoView(input.find(QStringLiteral("printerTest"))), QString());
        QCOMPARE(input.click(QStringLiteral("printerTest")), QString());
        QVERIFY(printer.waitForJob(1, 20000));
        const QString printed
            = screenText("The test ticket printed on %1").arg(QStringLiteral("Bar"));
        QTRY_COMPARE_WITH_TIMEOUT(message->property("text").toString(), printed, 10000);
        QVERIFY(snack->property("visible").toBool());

        // A printer that does not answer: the page says it did not print, and why.
        quint16 deadPort = 0;
        {
            QTcpServer probe; // a loopback port that nothing listens on once it closes
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            deadPort = probe.serverPort();
        }
        QCOMPARE(fill(input, QStringLiteral("printerPort"), QString()), QString());
        QCOMPARE(input.key(Qt::Key_A, Qt::ControlModifier), QString());
        QCOMPARE(input.typeText(QString::number(deadPort)), QString());
        QCOMPARE(input.scrollIntoView(input.find(QStringLiteral("printerTest"))), QString());
        QTRY_VERIFY(input.find(QStringLiteral("printerTest"))->isEnabled());
        QCOMPARE(input.click(QStringLiteral("printerTest")), QString());
        const QString failed = screenText("The test ticket did not print on %1: %2");
        QTRY_VERIFY_WITH_TIMEOUT(
            message->property("text").toString().startsWith(
                failed.left(failed.indexOf(QLatin1String("%1"))) + QStringLiteral("Bar")),
            20000);
        // Back to the printer that answers, and saved.
        QCOMPARE(fill(input, QStringLiteral("printerPort"), QString()), QString());
        QCOMPARE(input.key(Qt::Key_A, Qt::ControlModifier), QString());
        QCOMPARE(input.typeText(QString::number(printer.port())), QString());
        QCOMPARE(input.click(QStringLiteral("printerSave")), QString());
        QTRY_COMPARE(currentScreen(), QStringLiteral("setPrinterPage"));
        QVERIFY(settled());
        QTRY_COMPARE(logic.state().printers.size(), printersBefore + 1);
        const QList<PrinterConfig> stored
            = syncAwait(PrinterSecureStore(m_run->session().secureStore()).loadAll());
        QCOMPARE(stored.size(), printersBefore + 1);
        QCOMPARE(stored.last().port, int(printer.port()));

        // The delete button takes the printer off the list and out of the store at once.
        const int index = int(printersBefore);
        const QString button = QStringLiteral("printerDeleteButton%1").arg(index);
        QTRY_VERIFY(shown(button));
        QCOMPARE(input.click(button), QString());
        QTRY_COMPARE(logic.state().printers.size(), printersBefore);
        QTRY_COMPARE(syncAwait(PrinterSecureStore(m_run->session().secureStore()).loadAll()).size(),
                     printersBefore);
        QVERIFY(!shown(button));
        m_run.reset();
    }

    void cleanupTestCase() { m_run.reset(); }
};

QTEST_MAIN(TestPrintersEndToEnd)
#include "tst_printers_e2e.moc"
