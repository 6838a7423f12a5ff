#pragma once

#include "bluetoothprinter.h"
#include "printjobdomain.h"
#include "printworker.h"

#include <map>
#include <memory>
#include <vector>

// One Bluetooth printer per device address, each with its own connection on the radio the
// setup's printer uses: a kitchen printer and a bar printer each get their own tickets, and a
// receipt printer its receipts, each at the paper width of the job.
class BluetoothPrinterTable
{
public:
    // radio: the printer the setup screens use (device search, the chosen device); its
    // transport makes the connections of the others.
    explicit BluetoothPrinterTable(BluetoothPrinter &radio)
        : m_radio(radio)
    {
    }
    // The printer of the device at this address (trimmed).
    BluetoothPrinter &device(const QString &address);
    // The printer of this address when one was made, else null.
    [[nodiscard]] const BluetoothPrinter *find(const QString &address) const;

private:
    BluetoothPrinter &m_radio;
    const BluetoothTransport *m_source = nullptr;
    std::map<QString, std::unique_ptr<BluetoothPrinter>> m_devices;
    // Printers of a radio that was replaced: a job may still be running on one.
    std::vector<std::unique_ptr<BluetoothPrinter>> m_retired;
};

// The Bluetooth printers as the print worker reaches them.
class BluetoothKitchenDriver : public KitchenDriver
{
public:
    explicit BluetoothKitchenDriver(BluetoothPrinterTable &printers)
        : m_printers(printers)
    {
    }
    QCoro::Task<bool> printLine(PrinterConfig printer, NotiOrderOneItem line) override;
    // The printer's device and paper width, then the connection.
    QCoro::Task<bool> init(PrinterConfig config) override;
    // A device that is off, out of range, refused the connection, or did not answer.
    [[nodiscard]] QString lastError(const PrinterConfig &printer) const override;

private:
    BluetoothPrinterTable &m_printers;
};

// The Bluetooth printers as receipt printing and the cash drawer reach them.
class BluetoothReceiptDriver : public ReceiptDriver
{
public:
    explicit BluetoothReceiptDriver(BluetoothPrinterTable &printers)
        : m_printers(printers)
    {
    }
    QCoro::Task<bool> printPages(QList<QByteArray> pages, PrinterConfig printer) override;
    QCoro::Task<bool> openDrawer(PrinterConfig printer) override;
    [[nodiscard]] QString lastError(const PrinterConfig &printer) const override;
    [[nodiscard]] bool held(const PrinterConfig &printer) const override;

private:
    BluetoothPrinterTable &m_printers;
};
