#pragma once

#include "printerspooler.h"

#include <chrono>

// CUPS through its command-line tools: lpstat lists the queues, lp sends a job as raw data.
// A job counts as printed only when CUPS reports it completed: lp's success only means
// queued, and a stopped queue (an unplugged printer, the stop-on-error policy) takes jobs it
// does not print. A queue that is stopped or not accepting is sent nothing; a job that meets
// a stopped queue, is held, or is not done in time is cancelled, so it cannot print later
// beside the line printed again.
// Every argument goes to the tool as its own argument (never through a shell), so a queue
// name with quotes or shell characters reaches CUPS as it is. The tools run with the C
// locale so their output reads the same everywhere.
class CupsSpooler : public PrinterSpooler
{
public:
    // server: "host:port" of the CUPS scheduler; empty for the system's own.
    explicit CupsSpooler(QString server = {});

    QCoro::Task<QList<WinUsbPrinterInfo>> scan() override;
    QCoro::Task<bool> printRaw(WinUsbPrinterInfo printer, QByteArray bytes) override;
    [[nodiscard]] QString reasonOf(const QString &error) const override;

    // The queues of `lpstat -v`: "device for NAME: URI" gives name NAME and port URI.
    static QList<WinUsbPrinterInfo> parseDevices(const QString &output);
    // `lp`'s answer "request id is NAME-12 (1 file(s))": the job "NAME-12"; empty if none.
    static QString parseJobId(const QString &output);
    // What `lpstat -p NAME` and `lpstat -a NAME` say against printing: "queue stopped" with
    // CUPS's message, or empty when the queue prints.
    static QString queueStopped(const QString &printerState, const QString &accepting);

    // How long a job may take to complete before it counts as not printed (and is cancelled).
    std::chrono::milliseconds jobTimeout{15000};
    // How often the job's state is asked while it runs.
    std::chrono::milliseconds pollInterval{250};

    [[nodiscard]] QString server() const { return m_server; }
    std::chrono::milliseconds timeout{10000};

private:
    [[nodiscard]] QStringList serverArgs() const;
    // The queue's state before a job: empty when it prints; else the error.
    QCoro::Task<QString> checkQueue(QString queue);
    // Follows the job until CUPS reports it done: empty when completed; else why not.
    QCoro::Task<QString> follow(QString queue, QString job);
    // "completed", "canceled", "aborted", "held", "pending", "processing" or "" when unknown.
    QCoro::Task<QString> jobState(QString queue, QString job);
    QCoro::Task<> cancelJob(QString job);

    QString m_server;
};
