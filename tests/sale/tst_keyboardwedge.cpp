#include "../common/apprun.h"
#include "payments/laoqrpayment.h"
#include "sale/barcodeburst.h"
#include "state/logicbloc.h"

#include <QKeyEvent>
#include <QQmlExtensionPlugin>
#include <QSignalSpy>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// A USB barcode scanner typing into the sale screen, told from a person by its pace; and the
// Lao QR popup reporting how it was closed, in the real app offscreen.
class TestKeyboardWedge : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;
    std::unique_ptr<AppRun> m_run;

    int linesOf(const QString &sku) const
    {
        int n = 0;
        for (const ModelOrderDoc &doc : m_run->app().logicBloc().state().ordersdoc)
            for (const OrderModel &line : doc.productorders)
                n += line.id == sku;
        return n;
    }

    // Keys as the window system hands them over, stamped gapMs apart: a scanner's few
    // milliseconds or a person's tenth of a second, without waiting for either.
    qulonglong m_stamp = 1000000;
    void press(QQuickWindow *window, int key, const QString &text, int gapMs)
    {
        m_stamp += gapMs;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, text);
            event.setTimestamp(m_stamp);
            QCoreApplication::sendEvent(window, &event);
        }
    }
    void type(QQuickWindow *window, const QString &text, int gapMs)
    {
        for (const QChar c : text)
            press(window, c.toUpper().unicode(), QString(c), gapMs);
        press(window, Qt::Key_Return, QStringLiteral("\r"), gapMs);
    }

private Q_SLOTS:
    // Keys as (characters, milliseconds) then Enter at a time: a scan or not.
    void burst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<qint64>("enterAt");
        QTest::addColumn<QString>("code");
        QTest::newRow("scanner") << "8850999" << QList<qint64>{0, 5, 10, 15, 20, 25, 30}
                                 << qint64(35) << "8850999";
        QTest::newRow("person") << "P001" << QList<qint64>{0, 150, 320, 480} << qint64(600) << "";
        QTest::newRow("too short") << "P01" << QList<qint64>{0, 5, 10} << qint64(15) << "";
        QTest::newRow("slow enter") << "P001" << QList<qint64>{0, 5, 10, 15} << qint64(200) << "";
        QTest::newRow("person, then a scan")
            << "abP002" << QList<qint64>{0, 200, 900, 905, 910, 915} << qint64(920) << "P002";
        QTest::newRow("a pause inside")
            << "P0001" << QList<qint64>{0, 5, 10, 300, 305} << qint64(310) << "";
    }
    void burst()
    {
        QFETCH(QString, typed);
        QFETCH(QList<qint64>, times);
        QFETCH(qint64, enterAt);
        QFETCH(QString, code);
        BarcodeBurst b;
        for (qsizetype i = 0; i < typed.size(); ++i)
            b.feed(typed.mid(i, 1), times.at(i));
        QCOMPARE(b.enter(enterAt), code);
        // Each Enter starts over.
        QCOMPARE(b.enter(enterAt + 1), QString());
    }

    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        AppRun::prepare(m_sim);
        m_run = std::make_unique<AppRun>(m_dir.filePath(QStringLiteral("secure.json")));
        QVERIFY2(m_run->start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(m_run->signInDemo());
        LogicBloc &logic = m_run->app().logicBloc();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().products.isEmpty(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().tableopen.isEmpty(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(m_run->item(QStringLiteral("searchField")), 8000);
        // The sale page shows once the catalogue's loading view has gone.
        QTRY_VERIFY_WITH_TIMEOUT(m_run->item(QStringLiteral("salePage"))->isVisible(), 8000);
    }

    // A scan into the focused search field adds the product of that unit id and leaves the
    // field as it was; the same keys at a person's pace stay in the field.
    void scanAddsTheProduct()
    {
        QQuickWindow *window = m_run->window();
        QQuickItem *search = m_run->item(QStringLiteral("searchField"));
        QObject *field = search->property("field").value<QObject *>();
        QVERIFY(field);
        QMetaObject::invokeMethod(field, "forceActiveFocus");
        QTRY_VERIFY(window->activeFocusItem() == field);

        type(window, QStringLiteral("P002"), 4);
        QTRY_COMPARE(linesOf(QStringLiteral("P002")), 1);
        QCOMPARE(field->property("text").toString(), QString());

        // A code that no product has adds nothing.
        type(window, QStringLiteral("9999999"), 4);
        QCOMPARE(field->property("text").toString(), QString());

        // At a person's pace the keys and the Enter are the field's own: its search takes
        // them, and nothing is added.
        QMetaObject::invokeMethod(field, "forceActiveFocus");
        QTRY_VERIFY(window->activeFocusItem() == field);
        const int before = linesOf(QStringLiteral("P003"));
        QSignalSpy typed(field, SIGNAL(textChanged()));
        type(window, QStringLiteral("P003"), 120);
        QVERIFY(typed.size() >= 4); // the keys reached the field
        QCOMPARE(linesOf(QStringLiteral("P003")), before);
        field->setProperty("text", QString());
    }

    // Without a camera the scanner sheet says so and takes the code typed instead, trimmed,
    // once; the field is empty the next time.
    void scannerTakesATypedCode()
    {
        QObject *salePage = m_run->item(QStringLiteral("salePage"));
        auto *page = salePage->property("page").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(page, "openScanner"));
        auto *sheet = salePage->findChild<QObject *>(QStringLiteral("scannerSheet"));
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        QVERIFY(m_run->item(QStringLiteral("scannerNoCamera"))->isVisible());
        QQuickItem *typed = m_run->item(QStringLiteral("scannerTyped"));
        QQuickItem *ok = m_run->item(QStringLiteral("scannerTypedOk"));
        QVERIFY(typed && ok);
        QVERIFY(!ok->property("enabled").toBool());
        typed->setProperty("text", QStringLiteral(" P002 "));
        QVERIFY(ok->property("enabled").toBool());
        QSignalSpy read(sheet, SIGNAL(codeRead(QString)));
        QVERIFY(QMetaObject::invokeMethod(ok, "clicked"));
        QTRY_COMPARE(read.size(), 1);
        QCOMPARE(read.first().at(0).toString(), QStringLiteral("P002"));
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QCOMPARE(typed->property("text").toString(), QString());
        // The sale page's answer to a scan (the order screen) is its own; back to the sale page.
        while (m_run->currentScreen() != QLatin1String("mainScreen")
               && m_run->session().navigator().pop())
            QTest::qWait(50);
    }

    // The Lao QR popup on screen: Escape or a tap outside closes it, and the flag goes with it.
    void popupReportsItsClosing()
    {
        QQuickWindow *window = m_run->window();
        LaoQrPayment &laoQr = m_run->session().laoQr();
        auto *popup = window->findChild<QObject *>(QStringLiteral("evqrPopup"));
        QVERIFY(popup);
        for (const char *how : {"escape", "outside", "code"}) {
            QVERIFY(laoQr.CreateEVQRPopup(QStringLiteral("000201"), QStringLiteral("500"), {}));
            QTRY_VERIFY(popup->property("opened").toBool());
            if (qstrcmp(how, "escape") == 0)
                QTest::keyClick(window, Qt::Key_Escape);
            else if (qstrcmp(how, "outside") == 0)
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            else
                laoQr.closeAnyPopup();
            QTRY_VERIFY2(!popup->property("visible").toBool(), how);
            QVERIFY2(!laoQr.popupOpen(), how);
        }
    }

    void cleanupTestCase() { m_run.reset(); }
};

QTEST_MAIN(TestKeyboardWedge)
#include "tst_keyboardwedge.moc"
