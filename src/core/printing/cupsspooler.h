#pragma once

#include "printerspooler.h"

#include <chrono>

// CUPS through its command-line tools: lpstat lists the queues, lp sends a job as raw data.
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

    // The queues of `lpstat -v`: "device for NAME: URI" gives name NAME and port URI.
    static QList<WinUsbPrinterInfo> parseDevices(const QString &output);

    [[nodiscard]] QString server() const { return m_server; }
    std::chrono::milliseconds timeout{10000};

private:
    [[nodiscard]] QStringList serverArgs() const;

    QString m_server;
};
