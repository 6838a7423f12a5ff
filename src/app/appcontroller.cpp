/*
 * Gives QML the fixed product name and the compile-time version.
 */
#include "appcontroller.h"

QString AppController::title() const
{
    return QStringLiteral("Rukvad");
}

QString AppController::version() const
{
    return QStringLiteral(RUKVAD_VERSION);
}
