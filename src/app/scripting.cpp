/*
 * Gives the scripted runs their basic tools: waiting without blocking the event loop, saving a
 * picture of the window, and finding objects in the running scene. Lookups start from the window
 * each time and return null when something on the way is missing, so callers have to check.
 */
#include "scripting.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace Scripting {

QCoro::Task<> pause(int ms)
{
    // Awaiting a timer suspends the coroutine and lets the event loop run on, so animations and
    // replies proceed meanwhile.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

QCoro::Task<> restFrames(QQuickWindow &window, int quietMs, int maxMs)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    // Each swapped frame restarts the quiet clock. With quietMs 200 and maxMs 2000, a last frame
    // at 500 ms ends the wait at about 700 ms.
    const QMetaObject::Connection frames = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&sinceFrame] { sinceFrame.restart(); });
    while (clock.elapsed() < maxMs && sinceFrame.elapsed() < quietMs)
        co_await pause(20);
    // The handler refers to a local clock, so it must be gone before the function ends.
    QObject::disconnect(frames);
}

bool writeShot(QQuickWindow &window, const QString &path, const char *prefix)
{
    const QImage image = window.grabWindow();
    if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "%scould not write %s\n", prefix, qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    // Flushed so that a program reading the output through a pipe sees the path at once.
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

namespace {

QQuickItem *findIn(QQuickItem *from, const QString &name)
{
    if (!from)
        return nullptr;
    if (from->objectName() == name)
        return from;
    // Depth first in child order, so with duplicate names the first match wins.
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findIn(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

QObject *findItem(QQuickWindow &window, const QString &name)
{
    // Items made by repeaters and loaders are found through the visual tree, from the
    // window's root, which also holds the overlay.
    QQuickItem *root = window.contentItem();
    while (root && root->parentItem())
        root = root->parentItem();
    return findIn(root, name);
}

QObject *toolsSheet(QQuickWindow &window)
{
    QObject *salePage = findItem(window, QStringLiteral("salePage"));
    return salePage ? salePage->property("toolsSheet").value<QObject *>() : nullptr;
}

} // namespace Scripting
