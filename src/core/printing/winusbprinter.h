#pragma once

#include "printerspooler.h"
#include "processrunner.h"

#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

// The Windows print spooler through the system's own tools (cmd, reg, wmic, PowerShell), each
// run as a process with its arguments as data: a printer name or a file path can never change
// the command that runs. Every tool runs through a ProcessRunner, so the driver builds and is
// tested on every platform; the readers of the tools' output are in winspoolparse.h.
class WinUsbPrinter : public PrinterSpooler
{
public:
    // runner: null for the system's own processes.
    explicit WinUsbPrinter(std::unique_ptr<ProcessRunner> runner = {});

    // wmic, then the registry (with ports, then names only), then PowerShell: the first that
    // finds a printer wins.
    QCoro::Task<QList<WinUsbPrinterInfo>> scan() override;
    QCoro::Task<bool> printRaw(WinUsbPrinterInfo printer, QByteArray bytes) override;

    void select(const WinUsbPrinterInfo &info);
    // To the selected printer: a binary copy to its port, then to its share, then the
    // spooler's raw-data interface through PowerShell.
    QCoro::Task<bool> printBytes(QByteArray bytes);

    [[nodiscard]] std::optional<WinUsbPrinterInfo> selected() const { return m_selected; }
    // Where each job's temporary file goes (the system's temporary folder).
    QString tempFolder;

private:
    using Run = ProcessRunner::Result;
    QCoro::Task<Run> run(QString program, QStringList args, std::chrono::milliseconds timeout,
                         QProcessEnvironment env = {});
    QCoro::Task<QList<WinUsbPrinterInfo>> scanWmic();
    QCoro::Task<QList<WinUsbPrinterInfo>> scanRegistry();
    QCoro::Task<QList<WinUsbPrinterInfo>> scanRegistryNames();
    QCoro::Task<QList<WinUsbPrinterInfo>> scanPowerShell();
    QCoro::Task<bool> _printViaPowerShell(QString file, QString printerName);

    std::unique_ptr<ProcessRunner> m_runner;
    std::optional<WinUsbPrinterInfo> m_selected;
};
