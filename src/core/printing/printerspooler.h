#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <memory>

// One printer of the system's print spooler (the Windows spooler, or a CUPS queue): its
// name, its port (a port name such as USB001, or a CUPS device address), its driver and
// whether it is attached to this machine.
struct WinUsbPrinterInfo
{
    QString name;
    QString port;
    QString driver;
    bool local = true;

    bool operator==(const WinUsbPrinterInfo &) const = default;
    [[nodiscard]] QString toString() const
    {
        return QStringLiteral("WinUsbPrinterInfo(name=%1, port=%2, driver=%3)")
            .arg(name, port, driver);
    }
};

// The platform's print spooler, as the "USB" printer model uses it: list the printers, and
// hand one of them raw ESC/POS bytes. Failures are reported as an empty list or false, with
// the reason in lastError().
class PrinterSpooler
{
public:
    virtual ~PrinterSpooler() = default;
    virtual QCoro::Task<QList<WinUsbPrinterInfo>> scan() = 0;
    virtual QCoro::Task<bool> printRaw(WinUsbPrinterInfo printer, QByteArray bytes) = 0;
    [[nodiscard]] QString lastError() const { return m_lastError; }
    // The reason word the warning and the cashier are given for one of this spooler's errors:
    // "queue stopped", "job held", "queue missing", "spooler down", or the error itself.
    [[nodiscard]] virtual QString reasonOf(const QString &error) const { return error; }

    // The spooler of this platform: the Windows spooler there, CUPS elsewhere (at the given
    // "host:port", or the system's own when empty).
    static std::unique_ptr<PrinterSpooler> platformDefault(const QString &cupsServer = {});

protected:
    QString m_lastError;
};
