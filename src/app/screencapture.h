#pragma once

#include <QCoro/QCoroTask>
#include <QSize>
#include <QString>
#include <QVariant>

#include <functional>

class App;
class QObject;
class QQuickWindow;

// --capture DIR: shoots the start screen, every registered route and the feedback dialogs
// in their states, at a phone and a tablet size, as DIR/<name>-<w>x<h>.png. Each written
// path is printed; the result is the process exit code.
class ScreenCapture
{
public:
    ScreenCapture(App &app, QQuickWindow &window, QString dir);

    static const QList<QSize> &sizes();

    QCoro::Task<int> run();

private:
    QCoro::Task<bool> shoot(QString name, QSize size);
    // Signs in with the capture account and shoots the main screen with its drawer shut and open.
    QCoro::Task<bool> shootMainScreen();
    QCoro::Task<> settle(int ms = 350);
    // The controller of the screen on top of the stack, or null.
    [[nodiscard]] QObject *screenController() const;
    bool callRoot(const char *function, const QVariant &arg = {}, const QVariant &second = {});
    // Back to the first screen of the stack.
    void popToStart();

    App &m_app;
    QQuickWindow &m_window;
    QString m_dir;
};
