/*
 * Fills the router's table from names to QML files, in two groups: registerScreen for the routes
 * that callers push by name, registerPage for screens the navigator opens by other means. The
 * names are plain strings shared with the code that pushes them, and the files are resource URLs,
 * so the compiler checks neither; a rename has to be made on both sides. Code elsewhere asks the
 * router whether a route exists before pushing it, as AppTablesController does, so a missing line
 * there means the push is refused.
 */
#include "screens.h"

#include "shell/approuter.h"

// One line per screen: the route name as callers push it and the screen's QML file, e.g.
//   router.registerScreen(QStringLiteral("kitchen"),
//                         QUrl(QStringLiteral("qrc:/Rukvad/qml/kitchen/KitchenDashboard.qml")));
// A route without a line here does not exist yet.
void registerScreens(Approuter &router)
{
    router.registerScreen(QStringLiteral("register"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/login/RegisterScreen.qml")));
    // The capture and walkthrough code recognises this screen by the object name mainScreen, not
    // by its route name.
    router.registerScreen(QStringLiteral("home"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/main/MainScreen.qml")));
    router.registerScreen(QStringLiteral("orders"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/sale/OrderScreen.qml")));
    router.registerScreen(QStringLiteral("keyboard"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/sale/GlassKeypadPage.qml")));
    router.registerScreen(QStringLiteral("table"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/tables/GlassTableApp.qml")));
    // Two routes lead to files with similar names: this one opens ReceiptScreen.qml, where the
    // walkthrough takes payment, while salereceipt opens ReceiptScreenDoc.qml.
    router.registerScreen(QStringLiteral("cashpayer"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/payment/ReceiptScreen.qml")));
    router.registerScreen(QStringLiteral("filtercustomer"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/customers/ListCustomerScreen.qml")));
    // The spelling with one c is the key callers push, so it has to stay in step with them.
    router.registerScreen(QStringLiteral("acount"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/account/AccountScreen.qml")));
    router.registerScreen(QStringLiteral("setting"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/settings/SettingScreen.qml")));
    // Another key whose spelling is shared with its callers; the settings capture pushes exactly
    // this string.
    router.registerScreen(QStringLiteral("stystem"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/settings/SetSystemPage.qml")));
    router.registerScreen(QStringLiteral("setreceipt"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/settings/SetReceiptPage.qml")));
    // Opens the help and support page, which the settings capture saves under the name help.
    router.registerScreen(QStringLiteral("setsport"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/settings/HelpSupportPage.qml")));
    router.registerScreen(QStringLiteral("setprinter"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/printers/SetPrinterPage.qml")));
    router.registerScreen(QStringLiteral("salereceipt"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/sale/ReceiptScreenDoc.qml")));
    router.registerScreen(QStringLiteral("kitchen"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/notify/KitchenDashboard.qml")));
    router.registerScreen(
        QStringLiteral("notifylist"),
        QUrl(QStringLiteral("qrc:/Rukvad/qml/notify/NotificationListScreen.qml")));
    router.registerScreen(QStringLiteral("notifyorder"),
                          QUrl(QStringLiteral("qrc:/Rukvad/qml/notify/NotifyOrderScreen.qml")));

    // Screens the navigator opens that are not named routes.
    router.registerPage(QStringLiteral("login"),
                        QUrl(QStringLiteral("qrc:/Rukvad/qml/login/LoginScreen.qml")));
    router.registerPage(QStringLiteral("tableqr"),
                        QUrl(QStringLiteral("qrc:/Rukvad/qml/tables/QRGenerateTablePage.qml")));
    router.registerPage(QStringLiteral("productadd"),
                        QUrl(QStringLiteral("qrc:/Rukvad/qml/master/ProductAddScreen.qml")));
    router.registerPage(QStringLiteral("customeradd"),
                        QUrl(QStringLiteral("qrc:/Rukvad/qml/customers/CustomerAddScreen.qml")));
    // The file name in the URL has to match the resource as it is spelled there, which differs
    // from the route name.
    router.registerPage(QStringLiteral("liststock"),
                        QUrl(QStringLiteral("qrc:/Rukvad/qml/stock/ListSockScreen.qml")));
    router.registerPage(QStringLiteral("printeredit"),
                        QUrl(QStringLiteral("qrc:/Rukvad/qml/printers/CreatePrinterGlassPage.qml")));
}
