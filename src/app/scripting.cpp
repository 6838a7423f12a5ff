#include "scripting.h"

#include <QCoroTimer>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace Scripting {

QCoro::Task<> pause(int ms)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

bool writeShot(QQuickWindow &window, const QString &path, const char *prefix)
{
    const QImage image = window.grabWindow();
    if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "%scould not write %s\n", prefix, qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    std::fflush(stdout);
    return true;
}

QObject *topScreen(QQuickWindow &window)
{
    auto *stack = window.findChild<QObject *>(QStringLiteral("stack"));
    return stack ? stack->property("currentItem").value<QObject *>() : nullptr;
}

QObject *topController(QQuickWindow &window)
{
    QObject *screen = topScreen(window);
    return screen ? screen->property("controller").value<QObject *>() : nullptr;
}

} // namespace Scripting
