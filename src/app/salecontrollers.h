#pragma once

#include "sale/keypadentry.h"
#include "sale/salepagecontroller.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class LogicBloc;

// The sale page's controller as the screens share it: the sale page, the order screen and
// the quantity page (pushed on their own) all reach this one instance, bound to the app's
// state holders, network and kitchen-line store.
class AppSalePageController : public SalePageController
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SaleController)
    QML_SINGLETON

public:
    static AppSalePageController *create(QQmlEngine *, QJSEngine *);

    // Binds to the app's services; the sale page calls it when shown.
    Q_INVOKABLE void begin();

Q_SIGNALS:
    // A route to push on the window's navigator (it has a screen).
    void pushRequested(const QString &route);

private:
    // Not constructible from QML: the engine must take the one instance create() hands out.
    AppSalePageController() = default;
    QPointer<LogicBloc> m_boundTo;
};

// The glass keypads' entry, one per keypad.
class AppKeypadEntry : public KeypadEntry
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KeypadEntry)

public:
    explicit AppKeypadEntry(QObject *parent = nullptr)
        : KeypadEntry(parent)
    {
    }
};
