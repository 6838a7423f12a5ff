/*
 * Ties the main screen to the running application. begin() gathers the app's state holders, secure
 * store, network and a few callbacks into one services struct and hands it to the base class's
 * start(), but only once the logic state holds a user. The other methods turn the base class's
 * drawer tree into variant maps for QML, or search that same tree for a page's title.
 */
#include "mainscreencontrollers.h"

#include "api/servicelogin.h"
#include "app.h"
#include "printing/printerpreset.h"
#include "settings/appsettings.h"
#include "state/logicbloc.h"

#include <QDesktopServices>

namespace {

// Calls itself for the children, so the maps nest as deep as the drawer does. An entry without
// children still gets an empty "children" list, so the key is there in every map.
QVariantMap entry(const DrawerItem &item, const QString &locale)
{
    QVariantMap map{{QStringLiteral("key"), item.key},
                    {QStringLiteral("label"), item.label(locale)},
                    {QStringLiteral("icon"), item.icon}};
    QVariantList children;
    for (const DrawerItem &child : item.children)
        children.append(entry(child, locale));
    map.insert(QStringLiteral("children"), children);
    return map;
}

QVariantList entries(const QList<DrawerItem> &items, const QString &locale)
{
    QVariantList out;
    for (const DrawerItem &item : items)
        out.append(entry(item, locale));
    return out;
}

} // namespace

AppMainScreenController::AppMainScreenController(QObject *parent)
    : MainScreenController(parent)
{
}

void AppMainScreenController::begin()
{
    App *app = App::instance();
    if (!app)
        return;
    // The screen loads the signed-in shop's data: until a user is there it only waits.
    if (app->logicBloc().state().users.isEmpty()) {
        // begin() is also the slot, so it runs again on each state change; without this check
        // every run that finds no user would add one more connection.
        if (!m_waitingForUser) {
            m_waitingForUser = connect(&app->logicBloc(), &LogicBloc::stateChanged, this,
                                       &AppMainScreenController::begin);
        }
        return;
    }
    // Cut before start(), so that later state changes do not start the screen again. If a user was
    // there on the first call the connection is empty and this does nothing.
    disconnect(m_waitingForUser);
    m_waitingForUser = {};
    MainScreenServices services;
    services.logic = &app->logicBloc();
    services.online = &app->onlineBloc();
    services.secureStore = app->secureStore();
    services.network = app->network();
    // The callbacks below may run after the app is gone; the guarded pointer is null by then and
    // they do nothing.
    QPointer<App> guard(app);
    services.logout = [guard]() -> QCoro::Task<> {
        if (guard && guard->account())
            co_await guard->account()->logout();
    };
    services.setLocale = [guard](const QString &code) {
        if (guard)
            guard->setLocale(code);
    };
    services.openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    services.helpUrl = AppSettings::current().helpUrl;
    services.presetPrinters = presetPrinters(AppSettings::current().presetPrinters);
    start(std::move(services));
}

QVariantList AppMainScreenController::drawerModel(const QString &locale) const
{
    return entries(drawerItems(), locale);
}

QVariantList AppMainScreenController::drawerFooterModel(const QString &locale) const
{
    return entries(drawerFooterItems(), locale);
}

QString AppMainScreenController::pageTitle(int index, const QString &locale) const
{
    const QString key = keyForPage(index);
    QList<DrawerItem> all = drawerItems() + drawerFooterItems();
    // The list grows while it is walked: each entry's children go to the end, so A(A1, A2), B is
    // searched as A, B, A1, A2. The size must therefore be read again on each pass.
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].key == key)
            return all[i].label(locale);
        all += all[i].children;
    }
    // The Lao QR payments page has no drawer entry of its own.
    return QStringLiteral("Lao QR");
}
