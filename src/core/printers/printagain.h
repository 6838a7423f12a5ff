#pragma once

#include "printing/printjobdomain.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

// A receipt, a bill or a table's QR card that did not print: the cashier is told which
// printer and why, and may print it again. What was paid stays paid whatever the printer does.
class PrintAgain
{
    Q_DECLARE_TR_FUNCTIONS(PrintAgain)

public:
    enum class Job { Receipt, Bill, QrCard };

    static QString title(Job job);
    // "Front: The printer is out of paper", and what the cashier can do.
    static QString message(const PrintOutcome &outcome);
    // Shows the failure; true when the cashier asked to print again. A job the printer holds
    // whole (it prints it once ready) is only said: printing it again would print it twice.
    static QCoro::Task<bool> ask(Job job, PrintOutcome outcome);
    // Prints the pages on the first receipt printer, and again each time the cashier asks
    // after a failure; the last outcome. Throws as enqueuePrint does.
    static QCoro::Task<PrintOutcome> print(Job job, QList<QByteArray> pages,
                                           QList<PrinterConfig> printers);
};
