#include "printjobdomain.h"

#include "lanprinter.h"
#include "usbdrivers.h"
#include "receiptpages.h"
#include "utils/helpers.h"

#include <QCoro/QCoroTimer>
#include <QHash>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

QHash<QString, ReceiptDriver *> &drivers()
{
    static QHash<QString, ReceiptDriver *> registry;
    return registry;
}

} // namespace

namespace {
PrintJobDomain *g_installed = nullptr;
}

PrintJobDomain &PrintJobDomain::I()
{
    if (g_installed)
        return *g_installed;
    static PrintJobDomain fallback;
    return fallback;
}

void PrintJobDomain::install(PrintJobDomain *domain)
{
    g_installed = domain;
}

ReceiptDriver *receiptDriverFor(const QString &model)
{
    return drivers().value(model, nullptr);
}

void PrintJobDomain::registerDriver(const QString &model, ReceiptDriver *driver)
{
    drivers().insert(model, driver);
}

PrinterConfig PrintJobDomain::receiptPrinter(const QList<PrinterConfig> &printers)
{
    for (const PrinterConfig &p : printers) {
        if (p.printReceipts)
            return p;
    }
    throw std::runtime_error("no printer prints receipts");
}

QList<QByteArray> PrintJobDomain::renturnImage(const QList<ModelRate> &rates, bool showTable,
                                               const QList<ReceiptSaleModel> &receipts,
                                               const QString &kind,
                                               const QList<PrinterConfig> &printers,
                                               const UserModels &user)
{
    if (receipts.isEmpty())
        return {};
    const PrinterConfig printer = receiptPrinter(printers);
    const ReceiptSaleModel &receipt = receipts.first();
    // Every line the customer paid for gets its own row, even when two share a name.
    QList<ReceiptItem> items;
    for (const ProductModelSale &line : receipt.products)
        items.append({line.name, line.qty, line.price});
    ReceiptData data{user.lastname, user.address, user.userphone,
                     QStringLiteral(" ຂອບໃຈທີ່ໃຊ້ບໍລິການ 🙏"), receipt};
    return buildReceiptPagesPng(data, rates, printer.paperWidth == QLatin1String("80 mm"),
                                showTable, items, kind);
}

QCoro::Task<> PrintJobDomain::enqueuePrint(QList<QByteArray> pages, QList<PrinterConfig> printers)
{
    const PrinterConfig printer = receiptPrinter(printers);
    if (printer.model == QLatin1String("Ethernet")) {
        const bool printed = co_await LanPrinter::I().printReceiptPngAt(
            pages, printer.ipAddress, printer.port, printer.paperWidth);
        Q_UNUSED(printed);
    } else if (ReceiptDriver *driver = drivers().value(printer.model)) {
        const bool printed = co_await driver->printPages(pages, printer);
        Q_UNUSED(printed);
    } else {
        logapp(QStringLiteral("no receipt driver for model ") + printer.model);
    }
    co_await QCoro::sleepFor(1s);
}

QCoro::Task<bool> PrintJobDomain::enqueueOpenDrawerPrint(QList<PrinterConfig> printers)
{
    const PrinterConfig printer = receiptPrinter(printers);
    if (printer.model == QLatin1String("Ethernet")) {
        const bool opened
            = co_await LanPrinter::I().openCashDrawerLan(printer.ipAddress, printer.port);
        co_return opened;
    }
    if (printer.model == QLatin1String("SUNMI"))
        co_return false;
    // Bluetooth pulses through its own driver; a USB receipt printer gets the same drawer
    // bytes through the USB driver.
    if (ReceiptDriver *driver = drivers().value(printer.model)) {
        const bool opened = co_await driver->openDrawer(printer);
        co_return opened;
    }
    logapp(QStringLiteral("no drawer driver for model ") + printer.model);
    co_return false;
}
