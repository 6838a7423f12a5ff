/*
 * Adapts the shared UsbPrinter to the kitchen and receipt driver interfaces. Each call derives a
 * queue name from the printer's configuration and passes it on with the job, so printing does not
 * depend on which printer is selected. Both drivers only refer to the UsbPrinter, which must
 * outlive them.
 */
#include "usbdrivers.h"

#include "escposbuilder.h"

namespace {

// The spooler printer a configured USB printer prints on.
QString queueOf(const PrinterConfig &config)
{
    return config.productId.isEmpty() ? config.name : config.productId;
}

} // namespace

QCoro::Task<bool> UsbKitchenDriver::printLine(PrinterConfig printer, NotiOrderOneItem line)
{
    const bool printed
        = co_await m_printer.printImageOn(queueOf(printer), printer.paperWidth, std::move(line));
    co_return printed;
}

QCoro::Task<bool> UsbKitchenDriver::init(PrinterConfig config)
{
    m_printer.init(config.paperWidth);
    const bool selected = co_await m_printer.selectByName(queueOf(config));
    co_return selected;
}

QString UsbKitchenDriver::lastError(const PrinterConfig &printer) const
{
    return m_printer.lastErrorOf(queueOf(printer));
}

// An empty list succeeds without printing. Pages printed before a failure stay printed, so calling
// again with the same list repeats them.
QCoro::Task<bool> UsbReceiptDriver::printPages(QList<QByteArray> pages, PrinterConfig printer)
{
    const QString queue = queueOf(printer);
    for (const QByteArray &page : std::as_const(pages)) {
        // A page that did not print ends the receipt: the pages after it would come out
        // without it.
        if (!co_await m_printer.printPageOn(queue, printer.paperWidth, page))
            co_return false;
    }
    co_return true;
}

// Goes through the same per-queue lock as the pages, so the pulse waits its turn behind a running
// page.
QCoro::Task<bool> UsbReceiptDriver::openDrawer(PrinterConfig printer)
{
    const bool opened = co_await m_printer.printBytesOn(
        queueOf(printer), EscPosBuilder().initialize().drawerPulse().feed(1).bytes());
    co_return opened;
}

QString UsbReceiptDriver::lastError(const PrinterConfig &printer) const
{
    return m_printer.lastErrorOf(queueOf(printer));
}
