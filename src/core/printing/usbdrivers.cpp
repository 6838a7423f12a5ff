#include "usbdrivers.h"

namespace {

QString queueOf(const PrinterConfig &config)
{
    return config.productId.isEmpty() ? config.name : config.productId;
}

} // namespace

QCoro::Task<bool> UsbKitchenDriver::printLine(NotiOrderOneItem line)
{
    const bool printed = co_await m_printer.printImage(std::move(line));
    co_return printed;
}

QCoro::Task<bool> UsbKitchenDriver::init(PrinterConfig config)
{
    m_printer.init(config.paperWidth);
    const bool selected = co_await m_printer.selectByName(queueOf(config));
    co_return selected;
}

QCoro::Task<bool> UsbReceiptDriver::target(PrinterConfig printer)
{
    const auto held = m_printer.selected();
    m_printer.init(printer.paperWidth);
    // An edited printer in memory has lost its spooler pick; the held printer then stands.
    if (held && (printer.productId.isEmpty() || held->name == printer.productId))
        co_return true;
    const bool selected = co_await m_printer.selectByName(queueOf(printer));
    co_return selected || held.has_value();
}

QCoro::Task<bool> UsbReceiptDriver::printPages(QList<QByteArray> pages, PrinterConfig printer)
{
    if (!co_await target(printer))
        co_return false;
    bool all = true;
    for (const QByteArray &page : std::as_const(pages)) {
        if (!co_await m_printer.printImageBytes(page))
            all = false;
    }
    co_return all;
}

QCoro::Task<bool> UsbReceiptDriver::openDrawer(PrinterConfig printer)
{
    if (!co_await target(printer))
        co_return false;
    const bool opened = co_await m_printer.openCashDrawer();
    co_return opened;
}
