#include "bluetoothdrivers.h"

QCoro::Task<bool> BluetoothKitchenDriver::printLine(NotiOrderOneItem line)
{
    const bool printed = co_await m_printer.printImage(std::move(line));
    co_return printed;
}

QCoro::Task<bool> BluetoothKitchenDriver::init(PrinterConfig config)
{
    m_printer.init(config.ipAddress, config.paperWidth);
    const bool connected = co_await m_printer.connect();
    co_return connected;
}

void BluetoothReceiptDriver::target(const PrinterConfig &printer)
{
    if (m_printer.address().isEmpty())
        m_printer.init(printer.ipAddress, printer.paperWidth);
}

QCoro::Task<bool> BluetoothReceiptDriver::printPages(QList<QByteArray> pages, PrinterConfig printer)
{
    target(printer);
    const bool printed = co_await m_printer.printReceiptPng(std::move(pages));
    co_return printed;
}

QCoro::Task<bool> BluetoothReceiptDriver::openDrawer(PrinterConfig printer)
{
    target(printer);
    // The pulse needs an open connection; one that was never opened or has dropped is
    // opened first.
    if (!m_printer.transport().isConnected())
        co_await m_printer.connect();
    const bool opened = co_await m_printer.openCashDrawer();
    co_return opened;
}
