/*
 * Binds the payment screen to the app and lets one settlement, made on first need and then kept,
 * act on whichever payment screen is bound. begin() stores the screen's navigator in state shared
 * by this code, and the settlement's callbacks look it up at the moment they are called. The
 * destructor empties that state again if its screen still owns it.
 */
#include "paymentcontrollers.h"

#include "app.h"

#include <memory>

namespace {

// The navigator of the payment screen on display. It is dropped with its screen: a settlement
// that ends after the cashier has left the screen must not pop the sale page instead.
QJSValue &currentNavigator()
{
    static QJSValue navigator;
    return navigator;
}

const QObject *&navigatorOwner()
{
    static const QObject *owner = nullptr;
    return owner;
}

// With no screen bound the navigator is undefined, so the lookup finds nothing callable and the
// answer is false. A script error also gives false, and so does a function that returns nothing:
// pop() has to return true to count as done.
bool callNavigator(const char *name)
{
    QJSValue fn = currentNavigator().property(QString::fromLatin1(name));
    if (!fn.isCallable())
        return false;
    const QJSValue result = fn.call();
    return !result.isError() && result.toBool();
}

// Without a bound screen this is 0, so the settlement then reads a window size of 0 x 0.
double navigatorNumber(const char *name)
{
    QJSValue fn = currentNavigator().property(QString::fromLatin1(name));
    return fn.isCallable() ? fn.call().toNumber() : 0;
}

} // namespace

AppReceiptScreenController::AppReceiptScreenController(QObject *parent)
    : ReceiptScreenController(parent)
{
}

AppReceiptScreenController::~AppReceiptScreenController()
{
    // A new screen may call begin() before the old one is destroyed. The old one then finds
    // another owner here and must leave the new navigator alone.
    if (navigatorOwner() == this) {
        navigatorOwner() = nullptr;
        currentNavigator() = QJSValue();
    }
}

Settlement *AppReceiptScreenController::appSettlement()
{
    static std::unique_ptr<Settlement> settlement;
    App *app = App::instance();
    // Nothing is kept while the app or its network is missing, so a later call tries again.
    if (!settlement && app && app->network()) {
        SettlementServices services;
        services.logic = &app->logicBloc();
        services.online = &app->onlineBloc();
        services.network = app->network();
        services.pop = [] { return callNavigator("pop"); };
        services.canPop = [] { return callNavigator("canPop"); };
        services.windowSize
            = [] { return QSizeF(navigatorNumber("width"), navigatorNumber("height")); };
        settlement = std::make_unique<Settlement>(std::move(services));
    }
    return settlement.get();
}

void AppReceiptScreenController::begin(const QJSValue &navigator)
{
    App *app = App::instance();
    if (!app)
        return;
    // Set before open(), so the pop callback already reaches this screen when opening starts.
    currentNavigator() = navigator;
    navigatorOwner() = this;
    ReceiptScreenServices services;
    services.logic = &app->logicBloc();
    services.online = &app->onlineBloc();
    services.secureStore = app->secureStore();
    services.settlement = appSettlement();
    services.pop = [] { return callNavigator("pop"); };
    setServices(std::move(services));
    open();
}
