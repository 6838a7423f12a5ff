#include "api/httpcore.h"
#include "app.h"
#include "feedback/navigatorkey.h"
#include "screens.h"
#include "shellfonts.h"
#include "simulator.h"
#include "storage/filesecurestore.h"

#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// The app as main() builds it, offscreen, against the simulator: sign in with the demo
// account, land on the main screen, and come back signed in after a restart; the drawer
// reaches the pages and its logout returns to sign-in.
class TestSigninEndToEnd : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;
    std::unique_ptr<App> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::optional<QCoro::Task<>> m_session;

    void startApp()
    {
        m_app = std::make_unique<App>(nullptr);
        registerScreens(m_app->router());
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_app->setEngine(m_engine.get());
        m_session.emplace(m_app->startSession(
            &m_network, true,
            std::make_unique<FileSecureStore>(m_dir.filePath(QStringLiteral("secure.json")))));
        m_engine->load(QUrl(QStringLiteral("qrc:/Rukvad/qml/Main.qml")));
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        NavigatorKey::instance()->setMounted(true);
    }

    void stopApp()
    {
        QTRY_VERIFY(!m_session || m_session->isReady());
        m_session.reset();
        m_engine.reset();
        m_app.reset();
        m_window = nullptr;
    }

    QObject *stack() const { return m_window->findChild<QObject *>(QStringLiteral("stack")); }
    QString currentScreen() const
    {
        auto *item = stack()->property("currentItem").value<QObject *>();
        return item ? item->objectName() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
        // The country guess of a first start asks the simulator, never the internet.
        AppSettings settings = AppSettings::current();
        settings.geoBaseUrl = m_sim.origin();
        AppSettings::setCurrent(settings);
        HttpCore::setDefaultManager(&m_network);
        registerShellFonts();
    }

    void signInWithTheDemoAccount()
    {
        startApp();
        QTRY_VERIFY(m_app->ready());
        QCOMPARE(currentScreen(), QStringLiteral("loginScreen"));
        QTRY_VERIFY(m_session->isReady()); // no stored session: the sign-in screen stays
        QCOMPARE(m_app->locale(), QStringLiteral("lo")); // the simulator places us in Laos
        QCOMPARE(currentScreen(), QStringLiteral("loginScreen"));

        auto *screen = stack()->property("currentItem").value<QObject *>();
        auto *login = screen->property("controller").value<QObject *>();
        QVERIFY(login);
        auto *password = m_window->findChild<QQuickItem *>(QStringLiteral("passwordField"));
        QVERIFY(password);
        QCOMPARE(password->property("echoMode").toInt(), 2); // TextInput.Password: hidden
        login->setProperty("email", QStringLiteral("demo@rukvad.la"));
        login->setProperty("password", QStringLiteral("demo1234"));
        QCOMPARE(password->property("text").toString(), QStringLiteral("demo1234"));
        auto *button = m_window->findChild<QQuickItem *>(QStringLiteral("signInButton"));
        QVERIFY(button && button->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(login, "submit"));

        // An account still on a generated password changes it first; the demo keeps its own.
        auto *popup = m_window->findChild<QObject *>(QStringLiteral("changePasswordPopup"));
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
        QVERIFY(!m_app->logicBloc().state().users.isEmpty());
        stopApp();
    }

    void restartKeepsTheSession()
    {
        startApp();
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("mainScreen"), 8000);
        QCOMPARE(stack()->property("depth").toInt(), 1);
        QCOMPARE(m_app->logicBloc().state().users.first().username,
                 QStringLiteral("demo@rukvad.la"));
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
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->logicBloc().state().products.isEmpty(), 8000);
        QVERIFY(!m_app->logicBloc().state().tables.isEmpty());
        auto *pages = m_window->findChild<QQuickItem *>(QStringLiteral("mainScreenPages"));
        QVERIFY(pages && pages->isVisible());

        auto *drawer = screen->property("drawer").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(screen, "openDrawer"));
        QTRY_VERIFY(drawer->property("opened").toBool());
        auto *shopName = m_window->findChild<QQuickItem *>(QStringLiteral("drawerShopName"));
        QVERIFY(shopName);
        QCOMPARE(shopName->property("text").toString(),
                 m_app->logicBloc().state().users.first().lastname);

        // Every page that exists is reachable; each keeps its place in the stack.
        const QList<QPair<QString, int>> keys = {{"dataproduct", 1}, {"MASTERAR", 3},
                                                 {"ExchangeRate", 7}, {"setting", 4},
                                                 {"home", 0}};
        for (const auto &[key, index] : keys) {
            QVERIFY(QMetaObject::invokeMethod(drawer, "open"));
            QVERIFY(QMetaObject::invokeMethod(controller, "_onDrawerSelect", Q_ARG(QString, key)));
            QCOMPARE(pages->property("currentIndex").toInt(), index);
            QTRY_VERIFY(!drawer->property("opened").toBool());
        }
        // A report entry asks for its rows first and then shows its page.
        QVERIFY(QMetaObject::invokeMethod(controller, "_onDrawerSelect",
                                          Q_ARG(QString, QStringLiteral("saledoc"))));
        QTRY_COMPARE(pages->property("currentIndex").toInt(), 2);

        // Logging out in Thai returns to a Lao sign-in screen and empties the sale state.
        m_app->setLocale(QStringLiteral("th"));
        auto *logout = m_window->findChild<QQuickItem *>(QStringLiteral("drawerLogout"));
        QVERIFY(logout);
        QVERIFY(QMetaObject::invokeMethod(logout, "clicked"));
        QTRY_COMPARE_WITH_TIMEOUT(currentScreen(), QStringLiteral("loginScreen"), 8000);
        QCOMPARE(m_app->locale(), QStringLiteral("lo"));
        QCOMPARE(stack()->property("depth").toInt(), 1);
        QTRY_VERIFY(m_app->logicBloc().state().users.isEmpty());
        stopApp();
    }

    void cleanupTestCase() { HttpCore::setDefaultManager(nullptr); }
};

QTEST_MAIN(TestSigninEndToEnd)
#include "tst_signin_e2e.moc"
