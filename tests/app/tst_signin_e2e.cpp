#include "../common/apprun.h"
#include "printing/printworker.h"
#include "scripting.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// The app as main() builds it, offscreen, against the simulator: sign in with the demo
// account, land on the main screen, and come back signed in after a restart; the drawer
// reaches the pages and its logout returns to sign-in.
class TestSigninEndToEnd : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;
    std::unique_ptr<AppRun> m_run;

    void startApp()
    {
        m_run = std::make_unique<AppRun>(m_dir.filePath(QStringLiteral("secure.json")));
        QString why;
        QVERIFY2(m_run->start({}, &why), qPrintable(why));
    }

    void stopApp() { m_run.reset(); }

    QObject *stack() const { return m_run->stack(); }
    QString currentScreen() const { return m_run->currentScreen(); }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        // The country guess of a first start asks the simulator, never the internet.
        AppRun::prepare(m_sim);
    }

    void signInWithTheDemoAccount()
    {
        startApp();
        QTRY_VERIFY(m_run->app().ready());
        QCOMPARE(currentScreen(), QStringLiteral("loginScreen"));
        QTRY_VERIFY(m_run->sessionReady()); // no stored session: the sign-in screen stays
        QCOMPARE(m_run->app().locale(), QStringLiteral("lo")); // the simulator places us in Laos
        QCOMPARE(currentScreen(), QStringLiteral("loginScreen"));

        auto *screen = stack()->property("currentItem").value<QObject *>();
        auto *login = screen->property("controller").value<QObject *>();
        QVERIFY(login);
        auto *password = m_run->window()->findChild<QQuickItem *>(QStringLiteral("passwordField"));
        QVERIFY(password);
        QCOMPARE(password->property("echoMode").toInt(), 2); // TextInput.Password: hidden
        login->setProperty("email", QStringLiteral("demo@rukvad.la"));
        login->setProperty("password", QStringLiteral("demo1234"));
        QCOMPARE(password->property("text").toString(), QStringLiteral("demo1234"));
        auto *button = m_run->window()->findChild<QQuickItem *>(QStringLiteral("signInButton"));
        QVERIFY(button && button->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(login, "submit"));

        // An account still on a generated password changes it first; the demo keeps its own.
        auto *popup = m_run->window()->findChild<QObject *>(QStringLiteral("changePasswordPopup"));
        QVERIFY(popup);
        QTRY_VERIFY_WITH_TIMEOUT(currentScreen() == QLatin1String("mainScreen")
                                     || popup->property("opened").toBool(),
                                 8000);
        if (popup->property("opened").toBool()) {
            auto *change = popup->property("controller").value<QObject *>();
            QCOMPARE(change->property("oldPassword").toString(), QStringLiteral("demo1234"));
            change->setProperty("newPassword", QStringLiteral("demo1234"));
            change->setProperty("confirmPassword", QStringLiteral("demo1234"));
            QVERIFY(QMetaObject::invokeMethod(change, "save"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("mainScreen"), 8000);
        QCOMPARE(stack()->property("depth").toInt(), 1); // replaced: back cannot reach sign-in
        QVERIFY(!m_run->app().logicBloc().state().users.isEmpty());
        stopApp();
    }

    void restartKeepsTheSession()
    {
        startApp();
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("mainScreen"), 8000);
        QCOMPARE(stack()->property("depth").toInt(), 1);
        QCOMPARE(m_run->app().logicBloc().state().users.first().username,
                 QStringLiteral("demo@rukvad.la"));
        stopApp();
    }

    // The saved session's answer comes late, after the cashier signed in by hand: the main
    // screen stays the one the sign-in opened, and its start-up (the shop's data load, the
    // print worker) ran once.
    void lateSavedSessionAnswerStartsTheMainScreenOnce()
    {
        const auto groupRequests = [this] {
            qsizetype n = 0;
            for (const Json &r : m_sim.requests()) {
                if (r.value("method", "") == "GET"
                    && QString::fromStdString(r.value("path", ""))
                           .startsWith(QLatin1String("/apipos/api/rukgroup/")))
                    ++n;
            }
            return n;
        };
        QVERIFY(m_sim.fault(Json::parse(
            R"({"path":"/apipos/api/users/profile","mode":"stall","ms":3000,"count":1})")));
        const qsizetype groupsBefore = groupRequests();
        startApp();
        QTRY_VERIFY(m_run->app().ready());
        QCOMPARE(currentScreen(), QStringLiteral("loginScreen"));
        QVERIFY(!m_run->sessionReady()); // the saved session's answer is stalled

        auto *screen = stack()->property("currentItem").value<QObject *>();
        auto *login = screen->property("controller").value<QObject *>();
        QVERIFY(login);
        login->setProperty("email", QStringLiteral("demo@rukvad.la"));
        login->setProperty("password", QStringLiteral("demo1234"));
        QVERIFY(QMetaObject::invokeMethod(login, "submit"));
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("mainScreen"), 8000);
        QVERIFY(!m_run->sessionReady()); // signed in by hand before the answer came
        QObject *mainScreen = stack()->property("currentItem").value<QObject *>();
        auto *controller = mainScreen->property("controller").value<QObject *>();
        QVERIFY(controller);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->property("loading").toBool(), 8000);
        PrintWorker *worker = m_run->session().printWorker();
        QVERIFY(worker);

        QTRY_VERIFY_WITH_TIMEOUT(m_run->sessionReady(), 10000); // the late answer
        QTest::qWait(1500); // room for a second start-up, were one begun
        QCOMPARE(stack()->property("currentItem").value<QObject *>(), mainScreen);
        QCOMPARE(stack()->property("depth").toInt(), 1);
        QCOMPARE(m_run->session().printWorker(), worker);
        QCOMPARE(groupRequests() - groupsBefore, 1);
        QVERIFY(m_sim.clearFaults());
        stopApp();
    }

    void drawerReachesThePagesAndLogsOut()
    {
        startApp();
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("mainScreen"), 8000);
        auto *screen = stack()->property("currentItem").value<QObject *>();
        auto *controller = screen->property("controller").value<QObject *>();
        QVERIFY(controller);
        // The demo shop's data arrives and the loading view gives way to the pages.
        QTRY_VERIFY_WITH_TIMEOUT(!controller->property("loading").toBool(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_run->app().logicBloc().state().products.isEmpty(), 8000);
        QVERIFY(!m_run->app().logicBloc().state().tables.isEmpty());
        auto *pages = m_run->window()->findChild<QQuickItem *>(QStringLiteral("mainScreenPages"));
        QVERIFY(pages && pages->isVisible());

        auto *drawer = screen->property("drawer").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(screen, "openDrawer"));
        QTRY_VERIFY(drawer->property("opened").toBool());
        auto *shopName = m_run->window()->findChild<QQuickItem *>(QStringLiteral("drawerShopName"));
        QVERIFY(shopName);
        QCOMPARE(shopName->property("text").toString(),
                 m_run->app().logicBloc().state().users.first().lastname);

        // Every page that exists is reachable; each keeps its place in the stack.
        const QList<QPair<QString, int>> keys = {
            {"dataproduct", 1}, {"MASTERAR", 3}, {"ExchangeRate", 7}, {"setting", 4}, {"home", 0}};
        for (const auto &[key, index] : keys) {
            QVERIFY(QMetaObject::invokeMethod(drawer, "open"));
            QVERIFY(QMetaObject::invokeMethod(controller, "_onDrawerSelect", Q_ARG(QString, key)));
            QCOMPARE(pages->property("currentIndex").toInt(), index);
            QTRY_VERIFY(!drawer->property("opened").toBool());
        }
        // A report entry asks for its days first, then for its rows, and then shows its page:
        // the last month's bills with their total.
        QVERIFY(QMetaObject::invokeMethod(controller, "_onDrawerSelect",
                                          Q_ARG(QString, QStringLiteral("saledoc"))));
        auto *sheet = m_run->window()->findChild<QObject *>(QStringLiteral("reportDateSheet"));
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        auto *dates = sheet->property("controller").value<QObject *>();
        QVERIFY(dates);
        bool picked = false;
        QVERIFY(QMetaObject::invokeMethod(
            dates, "pickStart", Q_RETURN_ARG(bool, picked),
            Q_ARG(QDateTime, QDateTime(QDate::currentDate().addDays(-30), QTime(0, 0)))));
        QVERIFY(picked);
        auto *report = m_run->window()->findChild<QQuickItem *>(QStringLiteral("dateFilterReport"));
        QVERIFY(report);
        QCOMPARE(pages->property("currentIndex").toInt(), 0);
        QVERIFY(QMetaObject::invokeMethod(report, "clicked"));
        QTRY_COMPARE_WITH_TIMEOUT(pages->property("currentIndex").toInt(), 2, 8000);
        QObject *rows = Scripting::findItem(*m_run->window(), QStringLiteral("reportRows"));
        QVERIFY(rows);
        QTRY_VERIFY(rows->property("count").toInt() > 0);
        QCOMPARE(rows->property("count").toInt(),
                 int(m_run->app().logicBloc().state().saledoc.size()));
        QObject *total = Scripting::findItem(*m_run->window(), QStringLiteral("reportTotal"));
        QVERIFY(total);
        QVERIFY(!total->property("text").toString().isEmpty());

        // Logging out in Thai returns to a Lao sign-in screen and empties the sale state.
        m_run->app().setLocale(QStringLiteral("th"));
        auto *logout = m_run->window()->findChild<QQuickItem *>(QStringLiteral("drawerLogout"));
        QVERIFY(logout);
        QVERIFY(QMetaObject::invokeMethod(logout, "clicked"));
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("loginScreen"), 8000);
        QCOMPARE(m_run->app().locale(), QStringLiteral("lo"));
        QCOMPARE(stack()->property("depth").toInt(), 1);
        QTRY_VERIFY(m_run->app().logicBloc().state().users.isEmpty());
        stopApp();
    }
};

QTEST_MAIN(TestSigninEndToEnd)
#include "tst_signin_e2e.moc"
