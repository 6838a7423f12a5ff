/*
 * Builds the two drawer lists and maps drawer keys to page numbers and back. The lists and the
 * table are function-local statics, made on first use and then shared by reference. Items keep the
 * marked English source, so a language change needs no rebuild: label() translates anew at each
 * call. A new page needs a MainPage value, a row in the key table and a higher mainPageCount.
 */
#include "draweritems.h"

#include <QCoreApplication>

QString DrawerItem::label() const
{
    return QCoreApplication::translate("DrawerItem", source);
}

namespace {

// source is kept as a bare pointer, so it must outlive the item; the string literals passed here
// last for the whole run.
DrawerItem leaf(const char *key, const char *source, const char *icon)
{
    return DrawerItem{QString::fromUtf8(key), source, QString::fromUtf8(icon), {}};
}

DrawerItem group(const char *key, const char *source, const char *icon, QList<DrawerItem> children)
{
    DrawerItem item = leaf(key, source, icon);
    item.children = std::move(children);
    return item;
}

} // namespace

// Keys are not unique: both children of proby1 carry "proby", and "proby2" names a group and two
// of its entries. A search by key therefore gets the first match, not one particular entry.
const QList<DrawerItem> &drawerItems()
{
    static const QList<DrawerItem> items = {
        leaf("home", QT_TRANSLATE_NOOP("DrawerItem", "Home"), "home"),
        group("berupload", QT_TRANSLATE_NOOP("DrawerItem", "Master data"), "folder",
              {leaf("dataproduct", QT_TRANSLATE_NOOP("DrawerItem", "Products"), "inventory"),
               leaf("MASTERAR", QT_TRANSLATE_NOOP("DrawerItem", "Customers"), "people"),
               leaf("ExchangeRate", QT_TRANSLATE_NOOP("DrawerItem", "Exchange rate"), "exchange")}),
        group("reports", QT_TRANSLATE_NOOP("DrawerItem", "Sales summary"), "chart",
              {leaf("salebyproduct", QT_TRANSLATE_NOOP("DrawerItem", "Report by product"), "list"),
               leaf("saledoc", QT_TRANSLATE_NOOP("DrawerItem", "By document"), "receipt")}),
        group("proby1", QT_TRANSLATE_NOOP("DrawerItem", "Purchase summary"), "cart",
              {leaf("proby", QT_TRANSLATE_NOOP("DrawerItem", "By document"), "receipt"),
               leaf("proby", QT_TRANSLATE_NOOP("DrawerItem", "Report by product"), "list")}),
        group("proby2", QT_TRANSLATE_NOOP("DrawerItem", "Stock"), "inventory",
              {leaf("proby2", QT_TRANSLATE_NOOP("DrawerItem", "Stock on hand (items)"), "list"),
               leaf("proby2", QT_TRANSLATE_NOOP("DrawerItem", "Stock on hand (value)"), "money"),
               //: Lao original; faithful translation. The branch and warehouse list
               leaf("liststock", QT_TRANSLATE_NOOP("DrawerItem", "Branch/Warehouse"), "folder")}),
        group(
            "proby3", QT_TRANSLATE_NOOP("DrawerItem", "Profit & expense summary"), "chart",
            {leaf("proby3", QT_TRANSLATE_NOOP("DrawerItem", "Gross profit"), "money"),
             leaf("proby3", QT_TRANSLATE_NOOP("DrawerItem", "Net profit after expense"), "money")}),
    };
    return items;
}

const QList<DrawerItem> &drawerFooterItems()
{
    static const QList<DrawerItem> items = {
        leaf("setting", QT_TRANSLATE_NOOP("DrawerItem", "Settings"), "settings"),
        leaf("help", QT_TRANSLATE_NOOP("DrawerItem", "Help"), "help"),
    };
    return items;
}
namespace {

// Each page number occurs once, which keeps the reverse lookup in keyForPage() unambiguous; a
// second key for the same page would make its answer depend on hash order.
const QHash<QString, int> &pageOfKey()
{
    static const QHash<QString, int> pages = {
        {QStringLiteral("home"), int(MainPage::Sale)},
        {QStringLiteral("dataproduct"), int(MainPage::Products)},
        {QStringLiteral("saledoc"), int(MainPage::ReportByDocument)},
        {QStringLiteral("MASTERAR"), int(MainPage::Customers)},
        {QStringLiteral("setting"), int(MainPage::Settings)},
        {QStringLiteral("salebyproduct"), int(MainPage::ReportByProduct)},
        {QStringLiteral("laoqr"), int(MainPage::LaoQr)},
        {QStringLiteral("ExchangeRate"), int(MainPage::ExchangeRates)},
    };
    return pages;
}

} // namespace

// "reports" and "proby3", for instance, have no row and give 0.
int pageIndexForKey(const QString &key)
{
    return pageOfKey().value(key, int(MainPage::Sale));
}

// A number outside the table gives an empty key.
QString keyForPage(int index)
{
    return pageOfKey().key(index);
}
