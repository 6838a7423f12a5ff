#pragma once

#include "bluetoothprinter.h"
#include "printjobdomain.h"
#include "printworker.h"

// The Bluetooth printer as the print worker reaches it.
class BluetoothKitchenDriver : public KitchenDriver
{
public:
    explicit BluetoothKitchenDriver(BluetoothPrinter &printer)
        : m_printer(printer)
    {
    }
    QCoro::Task<bool> printLine(NotiOrderOneItem line) override;
    // The printer's device and paper width, then the connection.
    QCoro::Task<bool> init(PrinterConfig config) override;
    // A device that is off, out of range or refused the connection.
    [[nodiscard]] QString lastError() const override { return m_printer.lastError(); }

private:
    BluetoothPrinter &m_printer;
};

// The Bluetooth printer as receipt printing and the cash drawer reach it.
class BluetoothReceiptDriver : public ReceiptDriver
{
public:
    explicit BluetoothReceiptDriver(BluetoothPrinter &printer)
        : m_printer(printer)
    {
    }
    QCoro::Task<bool> printPages(QList<QByteArray> pages, PrinterConfig printer) override;
    QCoro::Task<bool> openDrawer(PrinterConfig printer) override;

private:
    // A till whose receipt printer was not readied at start takes the device from it.
    void target(const PrinterConfig &printer);

    BluetoothPrinter &m_printer;
};
