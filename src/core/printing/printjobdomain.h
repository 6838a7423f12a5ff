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
    virtual QCoro::Task<bool> printPages(QList<QByteArray> pages, PrinterConfig printer) = 0;
    virtual QCoro::Task<bool> openDrawer(PrinterConfig printer) = 0;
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

    // Completes once the pages were handed to the printer and one more second has passed.
    QCoro::Task<> enqueuePrint(QList<QByteArray> pages, QList<PrinterConfig> printers);

    // Pulses the cash drawer of the first receipt printer; false when it could not.
    QCoro::Task<bool> enqueueOpenDrawerPrint(QList<PrinterConfig> printers);

    static PrinterConfig receiptPrinter(const QList<PrinterConfig> &printers);
};
