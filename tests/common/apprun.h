#pragma once

// The app as main() builds it, offscreen, for the end-to-end suites: the root, the screens,
// the QML engine, the session and the window, with a few ways to look into the window.
// A suite that includes this links rukvad_shell and rukvad_shellplugin and imports the
// plugin (Q_IMPORT_QML_PLUGIN(RukvadPlugin)).

#include "../api/simulator.h"
#include "app.h"
#include "screens.h"
#include "session/session.h"
#include "settings/appsettings.h"
#include "shellfonts.h"
#include "storage/filesecurestore.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

class AppRun
{
public:
    // Points the app's settings and requests at a started simulator, country guess included,
    // and registers the fonts; once per suite.
    static void prepare(BackendSimulator &sim)
    {
        sim.applySettings();
        AppSettings settings = AppSettings::current();
        settings.geoBaseUrl = sim.origin();
        AppSettings::setCurrent(settings);
        registerShellFonts();
    }

    // storeFile: the secure store's file; runGate as main() passes it (false: a scripted run
    // that always starts from sign-in).
    explicit AppRun(QString storeFile, bool runGate = true)
        : m_storeFile(std::move(storeFile))
        , m_runGate(runGate)
    {
    }
    ~AppRun() { stop(); }
    AppRun(const AppRun &) = delete;
    AppRun &operator=(const AppRun &) = delete;

    // Builds and shows the app; an empty size keeps the window's own. made runs once the root
    // exists, before any screen. False with the reason.
    bool start(QSize size = {}, QString *why = nullptr, const std::function<void(App &)> &made = {})
    {
        m_session = std::make_unique<Session>(App::sessionOptions(AppSettings::current()));
        registerScreens(m_session->router());
        m_app = std::make_unique<App>(*m_session);
        if (made)
            made(*m_app);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_app->setEngine(m_engine.get());
        m_gate.emplace(
            m_app->startSession(m_runGate, std::make_unique<FileSecureStore>(m_storeFile)));
        m_engine->load(QUrl(QStringLiteral("qrc:/Rukvad/qml/Main.qml")));
        if (m_engine->rootObjects().size() != 1)
            return fail(why, QStringLiteral("Main.qml did not load"));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        if (!m_window)
            return fail(why, QStringLiteral("the root is not a window"));
        if (!size.isEmpty())
            m_window->resize(size);
        if (!QTest::qWaitForWindowExposed(m_window))
            return fail(why, QStringLiteral("the window was not shown"));
        m_session->navigator().setMounted(true);
        return true;
    }

    // Waits for the session gate, then tears everything down in the app's own order.
    void stop()
    {
        // A gate still running after five seconds is torn down with the app regardless.
        if (m_gate && !QTest::qWaitFor([this] { return m_gate->isReady(); }, 5000))
            qWarning("the session gate was still running at the end");
        m_gate.reset();
        m_engine.reset();
        m_app.reset();
        m_session.reset();
        m_window = nullptr;
    }

    [[nodiscard]] App &app() const { return *m_app; }
    [[nodiscard]] Session &session() const { return *m_session; }
    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    [[nodiscard]] bool sessionReady() const { return m_gate && m_gate->isReady(); }

    [[nodiscard]] QObject *stack() const
    {
        return m_window->findChild<QObject *>(QStringLiteral("stack"));
    }
    [[nodiscard]] QObject *current() const
    {
        return stack()->property("currentItem").value<QObject *>();
    }
    [[nodiscard]] QString currentScreen() const
    {
        QObject *screen = current();
        return screen ? screen->objectName() : QString();
    }
    // The controller of the screen on top.
    [[nodiscard]] QObject *controller() const
    {
        QObject *screen = current();
        return screen ? screen->property("controller").value<QObject *>() : nullptr;
    }

    // Items made by repeaters and loaders are found through the visual tree, from the
    // window's root, which also holds the overlay.
    [[nodiscard]] QQuickItem *item(const QString &name) const
    {
        QQuickItem *root = m_window->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        return findItem(root, name);
    }
    [[nodiscard]] bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    [[nodiscard]] QString textOf(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found ? found->property("text").toString() : QString();
    }

    // Signs in from the sign-in screen with the demo account, keeping its password when the
    // shop is asked to change it; true once the main screen shows.
    bool signInDemo()
    {
        if (!QTest::qWaitFor([this] { return m_app->ready() && sessionReady(); }, 8000))
            return false;
        if (currentScreen() == QLatin1String("mainScreen"))
            return true; // the till kept its session
        QObject *login = controller();
        if (!login)
            return false;
        login->setProperty("email", QStringLiteral("demo@rukvad.la"));
        login->setProperty("password", QStringLiteral("demo1234"));
        QMetaObject::invokeMethod(login, "submit");
        auto *popup = m_window->findChild<QObject *>(QStringLiteral("changePasswordPopup"));
        const auto asked = [popup] { return popup && popup->property("opened").toBool(); };
        if (!QTest::qWaitFor(
                [&] { return currentScreen() == QLatin1String("mainScreen") || asked(); }, 8000))
            return false;
        if (asked()) {
            auto *change = popup->property("controller").value<QObject *>();
            change->setProperty("newPassword", QStringLiteral("demo1234"));
            change->setProperty("confirmPassword", QStringLiteral("demo1234"));
            QMetaObject::invokeMethod(change, "save");
        }
        return QTest::qWaitFor([this] { return currentScreen() == QLatin1String("mainScreen"); },
                               8000);
    }

private:
    static QQuickItem *findItem(QQuickItem *from, const QString &name)
    {
        if (!from)
            return nullptr;
        if (from->objectName() == name)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }
    static bool fail(QString *why, const QString &reason)
    {
        if (why)
            *why = reason;
        return false;
    }

    QString m_storeFile;
    bool m_runGate;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<App> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::optional<QCoro::Task<>> m_gate;
};
