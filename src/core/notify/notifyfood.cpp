/*
 * Maps a tapped counter to a route and opens it through the caller's push function.
 */
#include "notifyfood.h"

#include "feedback/possound.h"
#include "shell/approuter.h"

QString notifyfoodRoute(const QString &kind)
{
    if (kind == QLatin1String("notify"))
        return QStringLiteral("notifylist");
    if (kind == QLatin1String("orders"))
        return QStringLiteral("notifyorder");
    if (kind == QLatin1String("person"))
        return QStringLiteral("filtercustomer");
    return {};
}

QString notifyfood(const QString &kind, const Approuter &router,
                   const std::function<void(const QString &route)> &push)
{
    // Played before the checks, so a tap clicks even when nothing opens.
    PosSound::playClickNotify();
    const QString route = notifyfoodRoute(kind);
    // A route whose screen is not built yet has nothing to show.
    if (route.isEmpty() || !router.hasRoute(route) || !push)
        return {};
    // Reached only with a known route and a callable push; an empty std::function would throw when
    // called.
    push(route);
    return route;
}
