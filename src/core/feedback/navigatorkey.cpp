/*
 * Turns navigation requests into signals for the window and keeps a matching list of routes. push,
 * pop and replaceAll change m_routes first and emit afterwards, so a slot already sees the new
 * currentRoute. The window reports its real stack size through setDepth, which decides whether pop
 * may run and trims routes the window closed itself.
 */
#include "navigatorkey.h"

#include "shell/approuter.h"
#include "utils/breakpoints.h"

#include <QDebug>

#include <algorithm>

namespace {
NavigatorKey *g_installed = nullptr;
}

NavigatorKey::NavigatorKey(const Approuter *router, QObject *parent)
    : QObject(parent)
    , m_router(router)
{
}

NavigatorKey::~NavigatorKey()
{
    // Only the installed navigator clears the pointer; destroying another one leaves the current
    // session's in place.
    if (g_installed == this)
        g_installed = nullptr;
}

NavigatorKey *NavigatorKey::instance()
{
    if (g_installed)
        return g_installed;
    // Before a session exists (and in tests of single pieces) requests go to a navigator no
    // window listens to.
    static NavigatorKey fallback;
    return &fallback;
}

void NavigatorKey::install(NavigatorKey *key)
{
    g_installed = key;
}

bool NavigatorKey::hasScreen(const QString &route) const
{
    return !screenUrl(route).isEmpty();
}

QUrl NavigatorKey::screenUrl(const QString &route) const
{
    // Without a router, as in the fallback, no route has a screen, so push and replaceAll return
    // false.
    return m_router ? m_router->screenOrPage(route) : QUrl();
}

bool NavigatorKey::push(const QString &route, const QVariantMap &properties)
{
    const QUrl screen = screenUrl(route);
    if (screen.isEmpty()) {
        qDebug().noquote() << QStringLiteral("[Route] no screen for ") + route;
        return false;
    }
    m_routes.append(route);
    Q_EMIT pushRequested(route, screen, properties);
    return true;
}

bool NavigatorKey::pop()
{
    if (m_depth <= 1)
        return false;
    // The depth comes from the window and may exceed the known routes, so the last route is kept.
    if (m_routes.size() > 1)
        m_routes.removeLast();
    Q_EMIT popRequested();
    return true;
}

bool NavigatorKey::popIf(const QString &route)
{
    return currentRoute() == route && pop();
}

bool NavigatorKey::replaceAll(const QString &route)
{
    const QUrl screen = screenUrl(route);
    if (screen.isEmpty()) {
        qDebug().noquote() << QStringLiteral("[Route] no screen for ") + route;
        return false;
    }
    m_routes = {route};
    Q_EMIT replaceAllRequested(route, screen);
    return true;
}

void NavigatorKey::setDepth(int depth)
{
    if (depth == m_depth)
        return;
    // Trims but does not add: three routes with a depth of 1 leave the bottom one.
    m_depth = depth;
    // The window may close screens by itself (a back gesture): forget those.
    while (m_routes.size() > std::max(depth, 1))
        m_routes.removeLast();

    Q_EMIT depthChanged();
}

void NavigatorKey::setWindowSize(QSizeF size)
{
    if (size == m_windowSize)
        return;
    m_windowSize = size;
    Q_EMIT windowSizeChanged();
}

bool NavigatorKey::isPhone() const
{
    return Breakpoints::isPhone(m_windowSize);
}
