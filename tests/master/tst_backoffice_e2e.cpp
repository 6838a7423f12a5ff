#include "../common/apprun.h"
#include "master/producteditcontroller.h"
#include "scanner/camerastill.h"
#include "state/logicbloc.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

class TestBackOfficeEndToEnd : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;

    static void tap(AppRun &run, QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width(), item->height()) / 2);
        QTest::mouseClick(run.window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // Types into the text field of a labelled field, replacing what it held.
    static void type(AppRun &run, const QString &field, const QString &text)
    {
        QQuickItem *labelled = run.item(field);
        QVERIFY(labelled);
        auto *input = labelled->property("field").value<QQuickItem *>();
        QVERIFY(input);
        input->forceActiveFocus();
        QMetaObject::invokeMethod(input, "selectAll");
        QTest::keyClick(run.window(), Qt::Key_Backspace);
        for (const QChar c : text)
            QTest::keyClick(run.window(), c.toLatin1());
    }

    static QString errorOf(AppRun &run, const QString &field)
    {
        QQuickItem *labelled = run.item(field);
        return labelled ? labelled->property("error").toString() : QString();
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

    void addAProductThroughTheScreens()
    {
        AppRun run(m_dir.filePath(QStringLiteral("secure.json")));
        QString why;
        QVERIFY2(run.start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(run.signInDemo());
        LogicBloc &logic = run.app().logicBloc();
        QTRY_VERIFY_WITH_TIMEOUT(!logic.state().products.isEmpty(), 8000);
        QObject *main = run.controller();
        QTRY_VERIFY_WITH_TIMEOUT(!main->property("loading").toBool(), 8000);
        QMetaObject::invokeMethod(main, "_onDrawerSelect", Q_ARG(QString, "dataproduct"));
        QTRY_VERIFY(run.shown(QStringLiteral("productScreen")));
        QQuickItem *list = run.item(QStringLiteral("productList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), int(logic.state().products.size()));

        // "+" opens an empty editor.
        tap(run, run.item(QStringLiteral("productAdd")));
        QTRY_COMPARE(run.currentScreen(), QStringLiteral("productAddScreen"));
        QTRY_VERIFY(!run.stack()->property("busy").toBool()); // the screen has slid in
        QTRY_VERIFY(run.shown(QStringLiteral("productCode")));
        auto *editor = qobject_cast<ProductEditController *>(run.controller());
        QVERIFY(editor);

        // Without a camera the Camera button says so in a toast and adds no picture.
        if (!CameraStill::available()) {
            QVERIFY(!run.item(QStringLiteral("toastBox")));
            tap(run, run.item(QStringLiteral("takePhoto")));
            QTRY_VERIFY(run.item(QStringLiteral("toastBox")));
            QCOMPARE(run.item(QStringLiteral("toastBox"))->parentItem()->property("message"),
                     QCoreApplication::translate("ProductEditController",
                                                 "No camera is available on this device"));
            QCOMPARE(editor->pictures().size(), 0);
        }

        // A price that is not a number: its field says so and nothing is sent.
        type(run, QStringLiteral("productName"), QStringLiteral("Pho special"));
        type(run, QStringLiteral("productSalePrice"), QStringLiteral("45k"));
        QCOMPARE(editor->name(), QStringLiteral("Pho special"));
        const qsizetype mark = m_sim.requestCount();
        tap(run, run.item(QStringLiteral("productSave")));
        QTRY_VERIFY(!errorOf(run, QStringLiteral("productSalePrice")).isEmpty());
        QCOMPARE(errorOf(run, QStringLiteral("productSalePrice")),
                 ProductEditController::numberError(QStringLiteral("45k")));
        QCOMPARE(m_sim.requestCount(), mark);
        QCOMPARE(run.currentScreen(), QStringLiteral("productAddScreen"));

        // Corrected, it is saved: the editor closes and the page lists the product.
        type(run, QStringLiteral("productSalePrice"), QStringLiteral("45000"));
        tap(run, run.item(QStringLiteral("productSave")));
        QTRY_COMPARE_WITH_TIMEOUT(run.currentScreen(), QStringLiteral("mainScreen"), 8000);
        QTRY_VERIFY(!run.stack()->property("busy").toBool());
        const auto added = [&]() -> const ProductModel * {
            for (const ProductModel &p : logic.state().products) {
                if (p.name == QLatin1String("Pho special"))
                    return &p;
            }
            return nullptr;
        };
        QTRY_VERIFY(added());
        QCOMPARE(added()->salePrice, 45000.0);
        QVERIFY(!added()->sku.isEmpty());
        QTRY_COMPARE(list->property("count").toInt(), int(logic.state().products.size()));

        // The first card opens the editor on its product, filled.
        const ProductModel first = logic.state().products.first();
        QQuickItem *card = nullptr;
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, card),
                                              Q_ARG(int, 0))
                    && card && card->isVisible());
        // The save's dialogs may still be fading out and take the first tap.
        for (int attempt = 0; attempt < 10 && run.currentScreen() != "productAddScreen";
             ++attempt) {
            tap(run, card);
            QTest::qWait(300);
        }
        QCOMPARE(run.currentScreen(), QStringLiteral("productAddScreen"));
        auto *edit = qobject_cast<ProductEditController *>(run.controller());
        QVERIFY(edit);
        QCOMPARE(edit->mode(), QStringLiteral("edit"));
        QCOMPARE(edit->name(), first.name);
        QVERIFY(!run.shown(QStringLiteral("productCode")));
    }
};

QTEST_MAIN(TestBackOfficeEndToEnd)
#include "tst_backoffice_e2e.moc"
