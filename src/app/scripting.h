#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QObject;
class QQuickWindow;

// What the scripted runs (--capture, --walkthrough) share: a pause that lets the scene
// settle, a screenshot written to a file, and the screen on top of the navigator.
namespace Scripting {

QCoro::Task<> pause(int ms);
// Waits until the window has drawn no frame for quietMs (the scene is at rest), at most maxMs.
QCoro::Task<> restFrames(QQuickWindow &window, int quietMs, int maxMs);

// Grabs the window into path; prints the path, or on failure a line on stderr starting
// with prefix.
bool writeShot(QQuickWindow &window, const QString &path, const char *prefix = "");

// The screen on top of the window's navigator, and its controller; null when none.
QObject *topScreen(QQuickWindow &window);
QObject *topController(QQuickWindow &window);
// An item of the window's visual tree (overlay included) by its object name; null when none.
QObject *findItem(QQuickWindow &window, const QString &name);
// The sale page's tools sheet (the page comes from a loader, so it is found by the visual
// tree); null when the sale page is not shown.
QObject *toolsSheet(QQuickWindow &window);

} // namespace Scripting
