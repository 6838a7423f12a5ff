/*
 * Turns a sale into receipt pages and sends pages, or a drawer pulse, to the first configured
 * printer that prints receipts. The model "Ethernet" goes to the shared LanPrinter; other models
 * are looked up in a process-wide registry filled by registerDriver(). Rendering and sending are
 * separate calls that each pick the printer from the list they are given, so both need the same
 * list for the page width to fit the paper.
 */
#include "printjobdomain.h"

#include "lanprinter.h"
#include "receiptpages.h"
#include "usbdrivers.h"
#include "utils/helpers.h"

#include <QCoro/QCoroTimer>
#include <QHash>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

QHash<QString, ReceiptDriver *> &drivers()
{
    // Built on first use, so registering works even during static initialisation. Nothing here
    // deletes the drivers: each must outlive the prints that may look it up.
    static QHash<QString, ReceiptDriver *> registry;
    return registry;
}

} // namespace

namespace {
// Not owned. While it is null, I() answers with its own static instance.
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
    // Only the pointer is kept, so install(nullptr) has to come before the installed domain is
    // destroyed.
    g_installed = domain;
}

ReceiptDriver *receiptDriverFor(const QString &model)
{
    return drivers().value(model, nullptr);
}

void PrintJobDomain::registerDriver(const QString &model, ReceiptDriver *driver)
{
    // Registering a model again replaces its earlier driver.
    drivers().insert(model, driver);
}

PrinterConfig PrintJobDomain::receiptPrinter(const QList<PrinterConfig> &printers)
{
    // List order decides: with a kitchen-only printer first and two receipt printers after it, the
    // second entry is chosen.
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
    // Tested before the printer lookup, so an empty list gives no pages instead of throwing when
    // no printer prints receipts.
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
    // Only the exact text "80 mm" selects the wide page; any other width gets the narrow one.
    return buildReceiptPagesPng(data, rates, printer.paperWidth == QLatin1String("80 mm"),
                                showTable, items, kind);
}

QCoro::Task<PrintOutcome> PrintJobDomain::enqueuePrint(QList<QByteArray> pages,
                                                       QList<PrinterConfig> printers)
{
    // In a coroutine the exception for a missing receipt printer is stored in the task and reaches
    // the caller when it is awaited.
    const PrinterConfig printer = receiptPrinter(printers);
    PrintOutcome outcome;
    outcome.printer = printer.name;
    if (printer.model == QLatin1String("Ethernet")) {
        LanPrinter &lan = LanPrinter::I();
        outcome.printed = co_await lan.printReceiptPngAt(pages, printer.ipAddress, printer.port,
                                                         printer.paperWidth);
        if (!outcome.printed) {
            outcome.reason = lan.notReadyReason(printer.ipAddress, printer.port);
            outcome.held = lan.receiptHeld();
        }
    } else if (ReceiptDriver *driver = drivers().value(printer.model)) {
        outcome.printed = co_await driver->printPages(pages, printer);
        if (!outcome.printed) {
            outcome.reason = driver->lastError(printer);
            outcome.held = driver->held(printer);
        }
    } else {
        logapp(QStringLiteral("no receipt driver for model ") + printer.model);
        outcome.reason = QStringLiteral("not available");
    }
    if (!outcome.printed)
        logapp(QStringLiteral("receipt not printed on ") + printer.name + QStringLiteral(": ")
               + (outcome.reason.isEmpty() ? QStringLiteral("no reason given") : outcome.reason));
    // The pause follows failures as well, so a caller that awaits each job leaves a second between
    // them.
    co_await QCoro::sleepFor(1s);
    co_return outcome;
}

QCoro::Task<bool> PrintJobDomain::enqueueOpenDrawerPrint(QList<PrinterConfig> printers)
{
    const PrinterConfig printer = receiptPrinter(printers);
    if (printer.model == QLatin1String("Ethernet")) {
        const bool opened
            = co_await LanPrinter::I().openCashDrawerLan(printer.ipAddress, printer.port);
        co_return opened;
    }
    // Answered before the registry is asked, so a driver registered for SUNMI gets no drawer call
    // from here.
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
