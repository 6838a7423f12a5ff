#pragma once

#include "printjobdomain.h"
#include "printworker.h"
#include "usbprinter.h"

// The USB printer as the print worker and the receipt printing reach it.
class UsbKitchenDriver : public KitchenDriver
{
public:
    explicit UsbKitchenDriver(UsbPrinter &printer)
        : m_printer(printer)
    {
    }
    QCoro::Task<bool> printLine(NotiOrderOneItem line) override;
    // Paper width, then the spooler printer chosen in the setup (its name, else the
    // printer's own name).
    QCoro::Task<bool> init(PrinterConfig config) override;
    // The spooler's own words: a queue that is gone, a CUPS that is not running.
    [[nodiscard]] QString lastError() const override { return m_printer.lastError(); }

private:
    UsbPrinter &m_printer;
};

class UsbReceiptDriver : public ReceiptDriver
{
public:
    explicit UsbReceiptDriver(UsbPrinter &printer)
        : m_printer(printer)
    {
    }
    // Each page is one job, in order; false when any page failed.
    QCoro::Task<bool> printPages(QList<QByteArray> pages, PrinterConfig printer) override;
    QCoro::Task<bool> openDrawer(PrinterConfig printer) override;

private:
    // Selects the receipt printer's spooler printer when another one is held.
    QCoro::Task<bool> target(PrinterConfig printer);

    UsbPrinter &m_printer;
};
