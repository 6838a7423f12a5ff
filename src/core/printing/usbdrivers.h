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
    // On the spooler printer chosen in the setup (its name, else the printer's own name).
    QCoro::Task<bool> printLine(PrinterConfig printer, NotiOrderOneItem line) override;
    // Paper width, then that spooler printer is selected.
    QCoro::Task<bool> init(PrinterConfig config) override;
    // A queue that is stopped or gone, a spooler that is not running.
    [[nodiscard]] QString lastError(const PrinterConfig &printer) const override;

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
    [[nodiscard]] QString lastError(const PrinterConfig &printer) const override;

private:
    UsbPrinter &m_printer;
};
