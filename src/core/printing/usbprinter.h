#pragma once

#include "models/notiorderoneitem.h"
#include "printerspooler.h"
#include "utils/taskserializer.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

// The "USB" printer model: a printer installed in the system's print spooler, whatever its
// cable. This class builds the ESC/POS bytes (tickets and receipt pages as 24-dot bit
// images) and hands them to the spooler as one raw job; it holds the one selected printer.
class UsbPrinter
{
public:
    using Logger = std::function<void(const QString &)>;

    explicit UsbPrinter(std::unique_ptr<PrinterSpooler> spooler = {});

    // The process's USB driver, on the platform's spooler (CUPS: the scheduler CUPS_SERVER
    // names, else the system's own).
    static UsbPrinter &I();
    static void install(UsbPrinter *printer);
    // Puts another spooler in (a CUPS scheduler at its own address); the selection is
    // forgotten.
    void setSpooler(std::unique_ptr<PrinterSpooler> spooler);

    // Stores the paper width and, when given, the logger.
    void init(const QString &paperWidth, Logger logger = {});
    QCoro::Task<QList<WinUsbPrinterInfo>> scan();
    // The first spooler printer whose name is exactly this one (letter case counts).
    QCoro::Task<bool> selectByName(QString name);

    // One kitchen ticket: initialise, the ticket as a bit image at the left, the cut.
    QCoro::Task<bool> printImage(NotiOrderOneItem line);
    // One receipt page: initialise, the page centred at the paper's width, 3 lines, the cut.
    QCoro::Task<bool> printImageBytes(QByteArray png);
    // Sends bytes to the selected printer, one job at a time.
    QCoro::Task<bool> printBytes(QByteArray bytes);
    // A short page that says the printer works, in plain text.
    QCoro::Task<bool> testPrint();
    // The drawer pulse of a network printer, as raw bytes through the spooler.
    QCoro::Task<bool> openCashDrawer();

    // The same jobs on a named spooler printer at a given paper width, whatever is selected:
    // each configured USB printer prints on its own queue. Jobs to one queue go one at a time;
    // another queue's jobs do not wait for them.
    QCoro::Task<bool> printImageOn(QString queue, QString paperWidth, NotiOrderOneItem line);
    QCoro::Task<bool> printPageOn(QString queue, QString paperWidth, QByteArray png);
    QCoro::Task<bool> printBytesOn(QString queue, QByteArray bytes);
    // Why the last job on this queue failed ("queue stopped", "queue missing", ...); empty
    // after a success.
    [[nodiscard]] QString lastErrorOf(const QString &queue) const
    {
        return m_queueErrors.value(queue);
    }

    [[nodiscard]] std::optional<WinUsbPrinterInfo> selected() const { return m_selected; }
    [[nodiscard]] QString paperWidth() const { return m_paperWidth; }
    // Why the last job or scan failed, from the spooler.
    [[nodiscard]] QString lastError() const;
    [[nodiscard]] PrinterSpooler &spooler() { return *m_spooler; }

    // 384 dots for a paper width holding "58", else 576.
    static int dotWidth(const QString &paperWidth);

private:
    void log(const QString &text) const;
    // The spooler printer of this name, from the last scan or a new one; none when the
    // spooler does not have it.
    QCoro::Task<std::optional<WinUsbPrinterInfo>> resolve(QString queue);
    TaskSerializer &lockFor(const QString &queue);
    static QByteArray ticketBytes(const QImage &ticket);
    static QByteArray pageBytes(QImage page, int dots);

    std::unique_ptr<PrinterSpooler> m_spooler;
    QString m_paperWidth = QStringLiteral("80 mm");
    std::optional<WinUsbPrinterInfo> m_selected;
    Logger m_logger;
    TaskSerializer m_lock;
    QString m_lastError;
    QHash<QString, WinUsbPrinterInfo> m_known; // spooler printers by name, from scans
    QHash<QString, QString> m_queueErrors;
    std::map<QString, std::unique_ptr<TaskSerializer>> m_queueLocks;
};
