/*
 * Binds the QR page to the app's services first, then opens the requested table; without an App
 * nothing happens.
 */
#include "tableqrcontrollers.h"

#include "app.h"

AppTableQrController::AppTableQrController(QObject *parent)
    : TableQrController(parent)
{
}

void AppTableQrController::begin(const QString &tableId, const QString &store)
{
    App *app = App::instance();
    if (!app)
        return;
    setServices(&app->logicBloc(), app->network());
    openTable(tableId, store);
}
