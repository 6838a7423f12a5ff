#include "app.h"
#include "feedback/navigatorkey.h"
#include "feedback/possound.h"
#include "qmlwarnings.h"
#include "screencapture.h"
#include "screens.h"
#include "session/session.h"
#include "settings/appsettings.h"
#include "shellfonts.h"
#include "walkthrough.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

namespace {

// Landscape either way and upright portrait, never upside down. Qt takes the allowed
// orientations from the package (Android manifest "sensorLandscape|portrait", iOS
// Info.plist); a desktop window has no orientation, so there is nothing to do here.
void restrictOrientations() { }

// A printer that drops its connection must never take the till down with it: with SIGPIPE
// ignored the write fails with a socket error, which the printer code hands to
// BrokenPipe::swallow ("[Print] swallow broken pipe (...)").
void installErrorHandlers()
{
    std::signal(SIGPIPE, SIG_IGN);
}

void prepareSqlite()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        qDebug().noquote() << QStringLiteral("[DB] the SQLite driver is missing");
}

} // namespace

int main(int argc, char *argv[])
{
    const bool offscreen = qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen");
    if (offscreen)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    // 1. The toolkit.
    QGuiApplication app(argc, argv);
    // Every QML warning is a defect: kept from the first line on, named when the app ends,
    // and a failure of a capture or a walkthrough.
    QmlWarnings qmlWarnings;
    QCoreApplication::setApplicationName(QStringLiteral("Rukvad"));
    QCoreApplication::setOrganizationName(QStringLiteral("Rukvad"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RUKVAD_VERSION));
    // The installed desktop entry (and through it the icon) that the window belongs to.
    QGuiApplication::setDesktopFileName(QStringLiteral("la.rukvad.Rukvad"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption captureOption(
        QStringLiteral("capture"),
        QStringLiteral("Write screenshots of every screen and dialog to <dir> and exit."),
        QStringLiteral("dir"));
    parser.addOption(captureOption);
    QCommandLineOption walkthroughOption(
        QStringLiteral("walkthrough"),
        QStringLiteral("Run a scripted cashier session (sign in with RUKVAD_CAPTURE_ACCOUNT and "
                       "RUKVAD_CAPTURE_PASSWORD, sell, pay in cash), write a screenshot of "
                       "every step to <dir> and exit."),
        QStringLiteral("dir"));
    parser.addOption(walkthroughOption);
    QCommandLineOption firstFrameOption(
        QStringLiteral("first-frame"),
        QStringLiteral("Print the time of the sign-in screen's first frame (nanoseconds since the "
                       "epoch) and exit; for the start-up benchmark."));
    parser.addOption(firstFrameOption);
    parser.process(app);

    AppSettings::setCurrent(AppSettings::load());
    registerShellFonts();

    // 2. to 5., in order.
    restrictOrientations();
    installErrorHandlers();
    prepareSqlite();
    PosSound::init();

    // 6. The application root, above every screen: the session owns every service, the app
    // the language the screens show.
    Session session(App::sessionOptions(AppSettings::current()));
    registerScreens(session.router());
    App root(session);
    // A till starts in the remembered language and resumes a stored session; a capture or a
    // walkthrough always starts from the sign-in screen.
    const bool scripted = parser.isSet(captureOption) || parser.isSet(walkthroughOption)
        || parser.isSet(firstFrameOption);
    root.startSession(!scripted);

    auto engine = std::make_unique<QQmlApplicationEngine>();
    // The module is linked in statically; its qmldir lives in the resources.
    engine->addImportPath(QStringLiteral("qrc:/"));
    root.setEngine(engine.get());
    QObject::connect(
        engine.get(), &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine->load(QUrl(QStringLiteral("qrc:/Rukvad/qml/Main.qml")));
    if (engine->rootObjects().isEmpty()) {
        std::fputs(qPrintable(qmlWarnings.report()), stderr);
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    if (!window)
        return 1;
    NavigatorKey &navigator = session.navigator();
    navigator.setMounted(window->isVisible());
    QObject::connect(window, &QWindow::visibleChanged, window,
                     [&navigator](bool visible) { navigator.setMounted(visible); });

    if (parser.isSet(firstFrameOption)) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [] {
                std::printf("first frame at %lld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    }

    std::unique_ptr<ScreenCapture> capture;
    if (parser.isSet(captureOption)) {
        capture = std::make_unique<ScreenCapture>(root, *window, parser.value(captureOption));
        QTimer::singleShot(0, window, [&capture] {
            capture->run().then([](int status) { QCoreApplication::exit(status); });
        });
    }
    std::unique_ptr<Walkthrough> walkthrough;
    if (parser.isSet(walkthroughOption)) {
        Walkthrough::Script script;
        script.account = qEnvironmentVariable("RUKVAD_CAPTURE_ACCOUNT");
        script.password = qEnvironmentVariable("RUKVAD_CAPTURE_PASSWORD");
        walkthrough = std::make_unique<Walkthrough>(root, *window, parser.value(walkthroughOption),
                                                    std::move(script));
        QTimer::singleShot(0, window, [&walkthrough] {
            walkthrough->run().then([](int status) { QCoreApplication::exit(status); });
        });
    }

    const int status = app.exec();
    // The scene goes first, so that what its screens say on their way out is counted too.
    const bool scriptedRun = capture || walkthrough;
    walkthrough.reset();
    capture.reset();
    engine.reset();
    const QString warnings = qmlWarnings.report();
    if (warnings.isEmpty())
        return status;
    std::fputs(qPrintable(warnings), stderr);
    std::fflush(stderr);
    return scriptedRun && status == 0 ? 3 : status;
}
