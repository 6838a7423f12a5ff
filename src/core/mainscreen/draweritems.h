#pragma once

#include <QHash>
#include <QList>
#include <QString>

// One entry of the navigation drawer. The label is the English source text; the drawer shows
// it in the active language (context "DrawerItem" of the catalogues).
struct DrawerItem
{
    QString key;
    const char *source = "";
    QString icon;
    QList<DrawerItem> children;

    [[nodiscard]] QString label() const;
};

// The drawer's entries from top to bottom, before the divider.
const QList<DrawerItem> &drawerItems();
// After the divider: settings and help.
const QList<DrawerItem> &drawerFooterItems();

// The page each drawer key shows; any other key shows the sale page (0).
int pageIndexForKey(const QString &key);
// The drawer key that shows a page (the inverse of pageIndexForKey).
QString keyForPage(int index);

// Pages of the main screen, in the order they are built.
enum class MainPage {
    Sale = 0,
    Products = 1,
    ReportByDocument = 2,
    Customers = 3,
    Settings = 4,
    ReportByProduct = 5,
    LaoQr = 6,
    ExchangeRates = 7,
};
constexpr int mainPageCount = 8;
