#include "draweritems.h"

#include "shell/languagerules.h"

QString DrawerItem::label(const QString &locale) const
{
    return LanguageRules::choose(locale, thai, lao, english);
}

namespace {

DrawerItem leaf(const char *key, const char *thai, const char *lao, const char *english,
                const char *icon)
{
    return DrawerItem{QString::fromUtf8(key), QString::fromUtf8(thai), QString::fromUtf8(lao),
                      QString::fromUtf8(english), QString::fromUtf8(icon), {}};
}

DrawerItem group(const char *key, const char *thai, const char *lao, const char *english,
                 const char *icon, QList<DrawerItem> children)
{
    DrawerItem item = leaf(key, thai, lao, english, icon);
    item.children = std::move(children);
    return item;
}

} // namespace

const QList<DrawerItem> &drawerItems()
{
    static const QList<DrawerItem> items = {
        leaf("home", "หน้าหลัก", "ໜ້າຫຼັກ", "Home", "home"),
        group("berupload", "ข้อมูลหลัก", "ຂໍ້ມູນຫຼັກ", "Master data", "folder",
              {leaf("dataproduct", "สินค้า", "ສິນຄ້າ", "Products", "inventory"),
               leaf("MASTERAR", "ลูกค้า", "ລູກຄ້າ", "Customers", "people"),
               leaf("ExchangeRate", "อัตราแลกเปลี่ยน", "ອັດຕາແລກປ່ຽນ", "Exchange rate",
                    "exchange")}),
        group("reports", "สรุปยอดขาย", "ລາຍງານ ຍອດຂາຍ", "Sales summary", "chart",
              {leaf("salebyproduct", "รายงานตามสินค้า", "ລາຍງານຕາມສິນຄ້າ", "Report by product",
                    "list"),
               leaf("saledoc", "ตามเอกสาร", "ຕາມ ເອກະສານ", "By document", "receipt")}),
        group("proby1", "สรุปยอดซื้อ", "ລາຍງານ ຍອດຊື້", "Purchase summary", "cart",
              {leaf("proby", "ตามเอกสาร", "ຕາມ ເອກະສານ", "By document", "receipt"),
               leaf("proby", "รายงานตามสินค้า", "ລາຍງານຕາມສິນຄ້າ", "Report by product", "list")}),
        group("proby2", "สต็อก", "ສະຕ໋ອກ", "Stock", "inventory",
              {leaf("proby2", "สินค้าคงเหลือ", "ສິນຄ້າ ຄົງເຫລືອ", "Stock on hand (items)", "list"),
               leaf("proby2", "มูลค่าคงเหลือ", "ມູນຄ່າ ຄົງເຫລືອ", "Stock on hand (value)",
                    "money")}),
        group("proby3", "สรุปกำไร-รายจ่าย", "ສະຫລຸບ ຍອດ ກຳໄລ-ລ່າຍຈ່າຍ",
              "Profit & expense summary", "chart",
              {leaf("proby3", "กำไรขั้นต้น", "ກຳໄລ ເບື້ອງຕົ້ນ", "Gross profit", "money"),
               leaf("proby3", "กำไรสุทธิหลังค่าใช้จ่าย", "ກຳໄລ ລົບລາຍຈ່າຍ",
                    "Net profit after expense", "money")}),
    };
    return items;
}

const QList<DrawerItem> &drawerFooterItems()
{
    static const QList<DrawerItem> items = {
        leaf("setting", "ตั้งค่า", "ຕັ້ງຄ່າ", "Settings", "settings"),
        leaf("help", "ช่วยเหลือ", "ຊ່ວຍເຫຼືອ", "Help", "help"),
    };
    return items;
}

namespace {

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

int pageIndexForKey(const QString &key)
{
    return pageOfKey().value(key, int(MainPage::Sale));
}

QString keyForPage(int index)
{
    return pageOfKey().key(index);
}
