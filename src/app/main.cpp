#include "settings/appsettings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

// Writes the first window to DIR/<name>.png once the scene has rendered, prints the path
// and quits. Used by the demo on machines without a display and by people checking looks.
void captureAndQuit(QQmlApplicationEngine &engine, const QString &dir)
{
    QTimer::singleShot(500, &engine, [&engine, dir] {
        int status = 1;
        const auto roots = engine.rootObjects();
        auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
        if (window) {
            QDir().mkpath(dir);
            const QString path = QDir(dir).absoluteFilePath(QStringLiteral("start.png"));
            if (window->grabWindow().save(path)) {
                std::printf("%s\n", qPrintable(path));
                status = 0;
            }
        }
        QCoreApplication::exit(status);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    // A printer that drops its connection must never take the till down with it.
    std::signal(SIGPIPE, SIG_IGN);

    const bool offscreen = qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen");
    if (offscreen)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rukvad"));
    QCoreApplication::setOrganizationName(QStringLiteral("Rukvad"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RUKVAD_VERSION));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption captureOption(QStringLiteral("capture"),
                                     QStringLiteral("Write screenshots to <dir> and exit."),
                                     QStringLiteral("dir"));
    parser.addOption(captureOption);
    parser.process(app);

    AppSettings::setCurrent(AppSettings::load());

    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Rukvad/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (parser.isSet(captureOption))
        captureAndQuit(engine, parser.value(captureOption));

    return app.exec();
}
