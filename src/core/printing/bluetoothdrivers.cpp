/*
 * Routes kitchen tickets, receipts and drawer pulses to the printer of the device address in each
 * job. Both drivers hold a reference to a BluetoothPrinterTable and ask it for the printer;
 * device() makes one on first use, while find() only looks, so asking for an error never creates a
 * printer. The table remembers which radio transport its printers came from and starts afresh when
 * that changes. The result of a job is read back from the same printer through lastError() and
 * held().
 */
#include "bluetoothdrivers.h"

BluetoothPrinter &BluetoothPrinterTable::device(const QString &address)
{
    const QString key = address.trimmed();
    if (m_source != &m_radio.transport()) {
        // Another radio was put in: the connections of the old one go with it.
        for (auto &entry : m_devices) {
            entry.second->transport().disconnect();
            m_retired.push_back(std::move(entry.second));
        }
        m_devices.clear();
        m_source = &m_radio.transport();
    }
    // A printer holds one connection at a time: the setup's own, opened to try the device,
    // makes way for the printing one.
    if (m_radio.address() == key && m_radio.transport().isConnected())
        m_radio.transport().disconnect();
    // A new address gets an empty pointer here, filled just below. The printers live behind
    // pointers, so a reference already handed out stays good when other addresses are added or the
    // entry moves to m_retired.
    std::unique_ptr<BluetoothPrinter> &printer = m_devices[key];
    if (!printer) {
        printer = std::make_unique<BluetoothPrinter>(m_radio.transport().another());
        printer->connectTimeout = m_radio.connectTimeout;
        printer->statusTimeout = m_radio.statusTimeout;
        printer->init(key, m_radio.paperWidth());
    }
    return *printer;
}

const BluetoothPrinter *BluetoothPrinterTable::find(const QString &address) const
{
    // After a change of radio the entries still belong to the old one until device() runs, so
    // their errors are not reported.
    if (m_source != &m_radio.transport())
        return nullptr;
    const auto it = m_devices.find(address.trimmed());
    return it == m_devices.end() ? nullptr : it->second.get();
}

QCoro::Task<bool> BluetoothKitchenDriver::printLine(PrinterConfig printer, NotiOrderOneItem line)
{
    BluetoothPrinter &device = m_printers.device(printer.ipAddress);
    const bool printed = co_await device.printImage(std::move(line), printer.paperWidth);
    co_return printed;
}

QCoro::Task<bool> BluetoothKitchenDriver::init(PrinterConfig config)
{
    BluetoothPrinter &device = m_printers.device(config.ipAddress);
    // device() sets the paper width only when it makes the printer; this passes a changed width to
    // one that already exists.
    device.init(config.ipAddress, config.paperWidth);
    const bool connected = co_await device.connect();
    co_return connected;
}

QString BluetoothKitchenDriver::lastError(const PrinterConfig &printer) const
{
    const BluetoothPrinter *device = m_printers.find(printer.ipAddress);
    return device ? device->lastError() : QString();
}

QCoro::Task<bool> BluetoothReceiptDriver::printPages(QList<QByteArray> pages, PrinterConfig printer)
{
    BluetoothPrinter &device = m_printers.device(printer.ipAddress);
    const bool printed = co_await device.printReceiptPng(std::move(pages), printer.paperWidth);
    co_return printed;
}

QCoro::Task<bool> BluetoothReceiptDriver::openDrawer(PrinterConfig printer)
{
    BluetoothPrinter &device = m_printers.device(printer.ipAddress);
    // The pulse needs an open connection; one that was never opened or has dropped is
    // opened first.
    if (!device.transport().isConnected())
        co_await device.connect();
    // The result of connect() is not tested above: openCashDrawer() looks at the connection itself
    // and returns false without one.
    const bool opened = co_await device.openCashDrawer();
    co_return opened;
}

QString BluetoothReceiptDriver::lastError(const PrinterConfig &printer) const
{
    const BluetoothPrinter *device = m_printers.find(printer.ipAddress);
    return device ? device->lastError() : QString();
}

bool BluetoothReceiptDriver::held(const PrinterConfig &printer) const
{
    const BluetoothPrinter *device = m_printers.find(printer.ipAddress);
    return device && device->receiptHeld();
}
