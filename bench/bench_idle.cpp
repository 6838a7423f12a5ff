// What an idle till costs: the real app offscreen, signed in to the back-end simulator's demo
// shop, left alone on a static screen while nobody touches it. Prints the CPU seconds the
// process used over each wait (user and system), on the sale screen, on the product editor
// and on the product editor with its file dialog open. A screen at rest should cost next to
// nothing: an animation that runs unseen, a spinner left spinning while hidden, a timer that
// polls, all show here. Not a test; run by scripts/bench.sh.
#include "apprun.h"
#include "inputdriver.h"

#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The CPU the process uses while the event loop runs untouched for the given seconds.
double idleCpu(int seconds)
{
    // Whatever the last step started (a page's fade, a dialog's opening) finishes first.
    QTest::qWait(2000);
    const double before = cpuSeconds();
    QTest::qWait(seconds * 1000);
    return cpuSeconds() - before;
}

void report(const char *screen, double cpu, int seconds)
{
    std::printf("idle CPU, %s: %.2f s over %d s (%.1f %% of a core)\n", screen, cpu, seconds,
                100.0 * cpu / seconds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("RukvadBench"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QStandardPaths::setTestModeEnabled(true);
    const int seconds = qEnvironmentVariableIntValue("RUKVAD_IDLE_SECONDS") > 0
        ? qEnvironmentVariableIntValue("RUKVAD_IDLE_SECONDS")
        : 30;

    BackendSimulator sim;
    QString why;
    if (!sim.start(&why)) {
        std::fprintf(stderr, "idle: %s\n", qPrintable(why));
        return 2;
    }
    AppRun::prepare(sim);
    QTemporaryDir dir;
    AppRun run(dir.filePath(QStringLiteral("secure.json")), false);
    if (!run.start(QSize(1280, 800), &why) || !run.signInDemo()) {
        std::fprintf(stderr, "idle: the till did not sign in %s\n", qPrintable(why));
        return 2;
    }
    LogicBloc &logic = run.session().logic();
    QTest::qWaitFor([&] { return !logic.state().products.isEmpty(); }, 10000);
    report("sale screen", idleCpu(seconds), seconds);

    run.session().navigator().push(QStringLiteral("productadd"),
                                   {{QStringLiteral("mode"), QStringLiteral("add")}});
    if (!QTest::qWaitFor([&] { return run.currentScreen() == QLatin1String("productAddScreen"); },
                         5000)) {
        std::fprintf(stderr, "idle: the product editor did not open\n");
        return 2;
    }
    report("product editor", idleCpu(seconds), seconds);

    // The gallery's file dialog, opened as a manager opens it.
    InputDriver input(*run.window());
    const QString clicked = input.click(QStringLiteral("pickPictures"));
    if (!clicked.isEmpty()) {
        std::fprintf(stderr, "idle: the file dialog could not be opened: %s\n",
                     qPrintable(clicked));
        return 2;
    }
    report("product editor with its file dialog open", idleCpu(seconds), seconds);
    return 0;
}
