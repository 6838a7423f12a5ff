#include "app.h"
#include "scripting.h"
#include "state/onlinebloc.h"
#include "walkthrough.h"

#include <QQuickWindow>

#include <cstdio>

QCoro::Task<bool> Walkthrough::switchTableModeOffAndOn()
{
    OnlineBloc &online = m_app.onlineBloc();
    QObject *main = screenController();
    if (!main) {
        std::fprintf(stderr, "walkthrough: no main screen for the settings page\n");
        co_return false;
    }
    QMetaObject::invokeMethod(main, "_onDrawerSelect", Q_ARG(QString, QStringLiteral("setting")));
    if (!co_await step(QStringLiteral("settings")))
        co_return false;

    // "ຕັ້ງຄ່າທົ່ວໄປ" opens the system settings.
    QObject *settingsPage = Scripting::findItem(m_window, QStringLiteral("settingScreen"));
    QObject *settings
        = settingsPage ? settingsPage->property("controller").value<QObject *>() : nullptr;
    if (!settings) {
        std::fprintf(stderr, "walkthrough: the settings page has no controller\n");
        co_return false;
    }
    QMetaObject::invokeMethod(settings, "activateSetting", Q_ARG(int, 2));
    const auto systemShown
        = [this] { return currentScreenName() == QLatin1String("setSystemPage"); };
    if (!co_await reach(QStringLiteral("the system settings"), systemShown,
                        QStringLiteral("system-settings")))
        co_return false;

    QObject *system = screenController();
    const bool before = online.state().configTableOpen();
    for (const bool on : {!before, before}) {
        QMetaObject::invokeMethod(system, "toggleTableMode");
        const auto switched = [&online, on] { return online.state().configTableOpen() == on; };
        if (!co_await reach(QStringLiteral("table mode switched"), switched,
                            on ? QStringLiteral("table-mode-on")
                               : QStringLiteral("table-mode-off")))
            co_return false;
    }
    m_app.navigator()->pop();
    QMetaObject::invokeMethod(main, "_onDrawerSelect", Q_ARG(QString, QStringLiteral("home")));
    const auto back = [this] { return currentScreenName() == QLatin1String("mainScreen"); };
    const bool home = co_await waitFor(QStringLiteral("the main screen"), back);
    std::printf("walkthrough: table mode switched %s and back\n", before ? "off" : "on");
    std::fflush(stdout);
    co_return home;
}
