/*
 * Creates the one shared sale controller and binds it to the app's services. Navigation goes out
 * as a signal, which the window acts on.
 */
#include "salecontrollers.h"

#include "app.h"
#include "db/ordermessagedao.h"

#include <QJSEngine>

AppSalePageController *AppSalePageController::create(QQmlEngine *, QJSEngine *)
{
    static auto *controller = new AppSalePageController;
    // Otherwise the engine would delete the object on its way out and leave the static pointer
    // dangling.
    QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
    return controller;
}

void AppSalePageController::begin()
{
    App *app = App::instance();
    // The sale page calls this at each showing; the same logic object means the services are
    // already set.
    if (!app || m_boundTo == &app->logicBloc())
        return;
    m_boundTo = &app->logicBloc();
    SalePageServices services;
    services.logic = &app->logicBloc();
    services.online = &app->onlineBloc();
    services.network = app->network();
    services.messages = &OrderMessageDao::I();
    QPointer<App> guard(app);
    QPointer<AppSalePageController> self(this);
    services.navigate = [guard, self](const QString &route) {
        // False tells the caller that no screen is registered for the route, and no signal is
        // sent.
        if (!guard || !self || !guard->router().hasRoute(route))
            return false;
        Q_EMIT self->pushRequested(route);
        return true;
    };
    services.locale = [guard] { return guard ? guard->locale() : QStringLiteral("lo"); };
    setServices(std::move(services));
}
