/*
 * Drives one running app through its route names and checks what lands on the screen stack. A
 * single simulator and a single app instance are created in initTestCase and shared by the whole
 * class, so the test functions are steps on the same live stack, not isolated runs. They push a
 * route through the navigator, poll the stack or the QML items until the screen has settled, then
 * pop. Each screen test has to finish with the main screen on top again, because the next one
 * starts from there.
 */
#include "../common/apprun.h"
#include "inputdriver.h"
#include "scanner/camerastill.h"
#include "shell/approuter.h"

#include <QQmlExtensionPlugin>
#include <QSignalSpy>

// A statically linked QML plugin has to be referenced from code, or the linker may drop it and its
// QML types would not be found at run time.
Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// The app offscreen against the simulator, signed in: every named route that has a screen
// opens it on top of the main screen and closes again; and the settings screens do what
// their switches and fields say, through the real QML.
class TestRoutes : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;
    // Declared last so that it is destroyed first: the app goes away before the folder holding its
    // secure.json and before the simulator.
    std::unique_ptr<AppRun> m_run;

    // Read from the stack on each call, so QTRY_COMPARE can poll it while a push or pop is still
    // settling.
    [[nodiscard]] int depth() const { return m_run->stack()->property("depth").toInt(); }
    NavigatorKey &navigator() const { return m_run->session().navigator(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come before the app is created, so that standard paths resolve to test locations
        // instead of the user's own settings and data.
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        // The simulator is started with port 0 and learns its address from the ready line, so its
        // base URL exists only once start() has returned true.
        AppRun::prepare(m_sim);
        m_run = std::make_unique<AppRun>(m_dir.filePath(QStringLiteral("secure.json")));
        QVERIFY2(m_run->start(QSize(1280, 800), &why), qPrintable(why));
        QVERIFY(m_run->signInDemo());
        QTRY_VERIFY(m_run->shown(QStringLiteral("mainScreenPages")));
    }

    void theSeventeenNames()
    {
        // The list comparison checks order as well as content: adding, renaming or moving a route
        // means editing this list too.
        const QStringList names{
            QStringLiteral("home"),           QStringLiteral("acount"),
            QStringLiteral("register"),       QStringLiteral("orders"),
            QStringLiteral("table"),          QStringLiteral("keyboard"),
            QStringLiteral("setprinter"),     QStringLiteral("setreceipt"),
            QStringLiteral("setsport"),       QStringLiteral("kitchen"),
            QStringLiteral("filtercustomer"), QStringLiteral("cashpayer"),
            QStringLiteral("notifylist"),     QStringLiteral("notifyorder"),
            QStringLiteral("stystem"),        QStringLiteral("salereceipt"),
            QStringLiteral("setting"),
        };
        QCOMPARE(Approuter::routeNames(), names);
        // Correctly spelled variants are not routes.
        for (const char *name : {"account", "setsupport", "system", "settings"})
            QVERIFY(!Approuter::isKnownName(QString::fromLatin1(name)));
        // The account and settings screens are in place.
        for (const char *name : {"acount", "setting", "stystem", "setreceipt", "setsport"})
            QVERIFY2(m_run->session().router().hasRoute(QString::fromLatin1(name)), name);
        // Names outside the five checked above may lack a screen; they are logged and do not fail
        // the test.
        const QStringList missing = [&] {
            QStringList out;
            for (const QString &name : names) {
                if (!m_run->session().router().hasRoute(name))
                    out << name;
            }
            return out;
        }();
        if (!missing.isEmpty())
            qInfo().noquote() << "routes without a screen in this build:" << missing.join(u' ');
    }

    void everyRegisteredRouteOpens_data()
    {
        // One row per name, so a failure report says which route broke.
        QTest::addColumn<QString>("route");
        for (const QString &name : Approuter::routeNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyRegisteredRouteOpens()
    {
        QFETCH(QString, route);
        // Both outcomes are tested. For a name without a screen, push() must return false and
        // leave the depth alone, and the row ends there.
        const bool registered = m_run->session().router().hasRoute(route);
        QCOMPARE(navigator().hasScreen(route), registered);
        // Depth is compared relative to this value: starting at 1, it must reach 2 while the
        // screen is open and return to 1 after the pop.
        const int before = depth();
        QCOMPARE(navigator().push(route), registered);
        if (!registered) {
            QCOMPARE(depth(), before);
            return;
        }
        QTRY_COMPARE(depth(), before + 1);
        QObject *screen = m_run->current();
        QVERIFY(screen);
        QVERIFY2(!screen->objectName().isEmpty(), qPrintable(route));
        QTRY_VERIFY(screen->property("visible").toBool());
        QVERIFY(navigator().pop());
        QTRY_COMPARE(depth(), before);
        QCOMPARE(m_run->currentScreen(), QStringLiteral("mainScreen"));
    }

    // The drawer's settings button opens the account screen, whose fields show the shop.
    void accountScreenShowsTheShop()
    {
        QVERIFY(navigator().push(QStringLiteral("acount")));
        QTRY_COMPARE(m_run->currentScreen(), QStringLiteral("accountScreen"));
        // A copy, so later state changes cannot alter the expected values. first() needs a
        // non-empty user list, which the sign-in in initTestCase has to provide.
        const UserModels user = m_run->app().logicBloc().state().users.first();
        QTRY_VERIFY(m_run->item(QStringLiteral("accountField_lastname")));
        QCOMPARE(
            m_run->item(QStringLiteral("accountField_lastname"))->property("subtitle").toString(),
            user.lastname);
        // The bank QR sheet opens from here.
        QVERIFY(QMetaObject::invokeMethod(m_run->item(QStringLiteral("accountBankQr")), "clicked"));
        auto *sheet = m_run->window()->findChild<QObject *>(QStringLiteral("bankQrSheet"));
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        QCOMPARE(sheet->property("accountId").toString(), user.id);
        QMetaObject::invokeMethod(sheet, "close");
        // Waits until the sheet is really gone before popping the screen beneath it.
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QVERIFY(navigator().pop());
        QTRY_COMPARE(m_run->currentScreen(), QStringLiteral("mainScreen"));
    }

    // The picture sheet's "Camera" takes a photo: it never opens the album's file dialog. On a
    // till without a camera a toast says so and the sheet stays for the album.
    void pictureSheetCameraTakesAPhoto()
    {
        // Skips before anything is pushed, so the stack needs no tidying up.
        if (CameraStill::available())
            QSKIP("This machine has a camera: the button would take a photo with it.");
        QVERIFY(navigator().push(QStringLiteral("acount")));
        QTRY_COMPARE(m_run->currentScreen(), QStringLiteral("accountScreen"));
        QTRY_VERIFY(!m_run->stack()->property("busy").toBool()); // the screen has slid in
        InputDriver input(*m_run->window());
        // The reason comes back as text, empty when the item can be clicked. Comparing with an
        // empty string prints that reason on failure; click() is checked the same way.
        QTRY_COMPARE(input.whyUnreachable(input.find(QStringLiteral("storeCoverCamera"))),
                     QString());
        QCOMPARE(input.click(QStringLiteral("storeCoverCamera")), QString());
        auto *sheet = m_run->window()->findChild<QObject *>(QStringLiteral("imageSelectSheet"));
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        QCOMPARE(input.click(QStringLiteral("imageSelectCamera")), QString());
        QTRY_VERIFY(m_run->item(QStringLiteral("toastBox")));
        QCOMPARE(m_run->item(QStringLiteral("toastBox"))->parentItem()->property("message"),
                 QCoreApplication::translate("AccountController",
                                             "No camera is available on this device"));
        // There is no event to wait for when something must not happen, so the dialog gets half a
        // second to appear. A dialog that was never created and one that exists but is hidden both
        // pass.
        QTest::qWait(500);
        QQuickItem *dialog = input.find(QStringLiteral("fileDialogListView"));
        QVERIFY(!dialog || !dialog->isVisible());
        QVERIFY(sheet->property("visible").toBool());
        QCOMPARE(input.click(QStringLiteral("imageSelectClose")), QString());
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QVERIFY(navigator().pop());
        QTRY_COMPARE(m_run->currentScreen(), QStringLiteral("mainScreen"));
    }

    // The table switch on the system page turns table mode off and on again for the sale
    // screen.
    void tableSwitchOnTheSystemPage()
    {
        QVERIFY(navigator().push(QStringLiteral("stystem")));
        QTRY_COMPARE(m_run->currentScreen(), QStringLiteral("setSystemPage"));
        QObject *system = m_run->controller();
        QVERIFY(system);
        QTRY_VERIFY(m_run->item(QStringLiteral("tableModeSwitchToggle")));
        QQuickItem *toggle = m_run->item(QStringLiteral("tableModeSwitchToggle"));
        // The expected values derive from the starting mode, so either default works: from true,
        // the first flip must give false and the second true.
        const bool before = m_run->app().onlineBloc().state().configTableOpen();
        QCOMPARE(toggle->property("checked").toBool(), before);
        // Calling toggle() from code changes the checked state but does not emit toggled, which Qt
        // Quick Controls reserves for user interaction. The signal is therefore invoked by hand to
        // run the QML handler.
        QMetaObject::invokeMethod(toggle, "toggle");
        QMetaObject::invokeMethod(toggle, "toggled");
        QTRY_COMPARE(m_run->app().onlineBloc().state().configTableOpen(), !before);
        QTRY_COMPARE(toggle->property("checked").toBool(), !before);
        // The second flip tests the way back and also restores the mode for whatever runs later.
        QMetaObject::invokeMethod(toggle, "toggle");
        QMetaObject::invokeMethod(toggle, "toggled");
        QTRY_COMPARE(m_run->app().onlineBloc().state().configTableOpen(), before);
        QTRY_COMPARE(toggle->property("checked").toBool(), before);
        QVERIFY(navigator().pop());
        QTRY_COMPARE(m_run->currentScreen(), QStringLiteral("mainScreen"));
    }

    void cleanupTestCase()
    {
        // The app is torn down while its server still answers. Both calls do nothing if setup
        // ended early: the pointer is then empty, and stop() returns at once when no process runs.
        m_run.reset();
        m_sim.stop();
    }
};

QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
