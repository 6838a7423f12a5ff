#pragma once

#include "models/modelrate.h"
#include "models/printerconfig.h"
#include "models/receiptsalemodel.h"
#include "models/usermodels.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>

// Receipt and drawer work for the models other than the network one; registered where the
// platform has the device.
class ReceiptDriver
{
public:
    virtual ~ReceiptDriver() = default;
    // The pages on this printer's device, at its paper width.
    virtual QCoro::Task<bool> printPages(QList<QByteArray> pages, PrinterConfig printer) = 0;
    virtual QCoro::Task<bool> openDrawer(PrinterConfig printer) = 0;
    // Why this printer's last receipt did not print; empty when it gave no reason.
    [[nodiscard]] virtual QString lastError(const PrinterConfig &printer) const
    {
        Q_UNUSED(printer);
        return {};
    }
    // The last receipt that did not print sits whole in the printer, which prints it when
    // it can (paper refilled, cover closed).
    [[nodiscard]] virtual bool held(const PrinterConfig &printer) const
    {
        Q_UNUSED(printer);
        return false;
    }
};

// What became of a receipt or another page job.
struct PrintOutcome
{
    bool printed = false;
    // Why not: the printer's or the driver's reason ("paper out", "queue stopped", ...);
    // empty when it gave none.
    QString reason;
    // Not printed yet, but the printer holds the whole job and prints it when it can: printing
    // it again would print it twice.
    bool held = false;
    // The printer the job went to.
    QString printer;
};

// The receipt driver registered for a model, or null.
ReceiptDriver *receiptDriverFor(const QString &model);

// Receipts go straight to the first printer that prints receipts: rendered on demand, sent
// at once, no queue. Each throws std::runtime_error when no printer prints receipts.
class PrintJobDomain
{
public:
    // The session's receipt printing (a stand-in before any session exists).
    static PrintJobDomain &I();
    static void install(PrintJobDomain *domain);

    static void registerDriver(const QString &model, ReceiptDriver *driver);

    // The first receipt's pages, as PNG bytes. kind: "receipt" paid, "" a bill.
    QList<QByteArray> renturnImage(const QList<ModelRate> &rates, bool showTable,
                                   const QList<ReceiptSaleModel> &receipts, const QString &kind,
                                   const QList<PrinterConfig> &printers, const UserModels &user);

    // Completes once the printer printed the pages, or could not, and one more second has
    // passed; says which.
    QCoro::Task<PrintOutcome> enqueuePrint(QList<QByteArray> pages, QList<PrinterConfig> printers);

    // Pulses the cash drawer of the first receipt printer; false when it could not.
    QCoro::Task<bool> enqueueOpenDrawerPrint(QList<PrinterConfig> printers);

    static PrinterConfig receiptPrinter(const QList<PrinterConfig> &printers);
};
