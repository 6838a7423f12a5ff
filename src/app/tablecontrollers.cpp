/*
 * Hands the table chooser the app's sale state, network and a navigation callback, which turns a
 * route name into a pushRequested signal for the screen.
 */
#include "tablecontrollers.h"

#include "app.h"

#include <QPointer>

AppTablesController::AppTablesController(QObject *parent)
    : TablesController(parent)
{
}

void AppTablesController::begin()
{
    App *app = App::instance();
    if (!app)
        return;
    TablesServices services;
    services.logic = &app->logicBloc();
    services.online = &app->onlineBloc();
    services.network = app->network();
    QPointer<App> guard(app);
    QPointer<AppTablesController> self(this);
    // The callback may outlive either object, so it holds guarded pointers; false tells the caller
    // that nothing was pushed.
    services.navigate = [guard, self](const QString &route) {
        if (!guard || !self || !guard->router().hasRoute(route))
            return false;
        Q_EMIT self->pushRequested(route);
        return true;
    };
    setServices(std::move(services));
}
