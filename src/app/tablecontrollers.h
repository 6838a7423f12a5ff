#pragma once

#include "tables/tablescontroller.h"

#include <QtQml/qqmlregistration.h>

// The table chooser's controller as its screen makes it, bound to the app's sale state and
// network; pushed routes go to the window's navigator through the screen.
class AppTablesController : public TablesController
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TablesController)

public:
    explicit AppTablesController(QObject *parent = nullptr);

    // Binds to the app; the screen calls it once it is shown.
    Q_INVOKABLE void begin();

Q_SIGNALS:
    // A route to push on the window's navigator (it has a screen).
    void pushRequested(const QString &route);
};
