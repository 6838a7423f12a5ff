/*
 * Builds ESC/POS jobs and sends them to the print spooler along two separate paths. The
 * selected-printer path needs selectByName first and uses m_selected, m_paperWidth, m_lock and
 * m_lastError. The named-queue path takes queue and paper width per call, finds the printer
 * through m_known, and keeps a lock and an error text per queue. Both share the same byte builders
 * and end in the spooler's printRaw.
 */
#include "usbprinter.h"

#include "escposbuilder.h"
#include "renderimagereceipt.h"
#include "utils/helpers.h"

#include <QDateTime>
#include <QImage>

#include <exception>

namespace {
// Not owned: whoever installs a printer keeps it alive while I() can still return it.
UsbPrinter *g_installed = nullptr;

// ESC/POS text for the test page: ESC E bold, ESC a alignment, plain bytes for the text.
QByteArray textLine(const QString &text, bool bold, int align)
{
    QByteArray b;
    b += QByteArray("\x1b\x61", 2) + char(align);
    b += QByteArray("\x1b\x45", 2) + char(bold ? 1 : 0);
    b += text.toLatin1();
    b += '\n';
    // The length is given because the last byte is zero, which would otherwise end the string
    // early and drop it from the command.
    b += QByteArray("\x1b\x45\x00", 3);
    return b;
}
} // namespace

UsbPrinter::UsbPrinter(std::unique_ptr<PrinterSpooler> spooler)
    : m_spooler(spooler ? std::move(spooler) : PrinterSpooler::platformDefault())
{
}

UsbPrinter &UsbPrinter::I()
{
    if (g_installed)
        return *g_installed;
    static UsbPrinter fallback;
    return fallback;
}

void UsbPrinter::install(UsbPrinter *printer)
{
    g_installed = printer;
}

void UsbPrinter::setSpooler(std::unique_ptr<PrinterSpooler> spooler)
{
    m_spooler = spooler ? std::move(spooler) : PrinterSpooler::platformDefault();
    // The selection describes a printer of the previous spooler, so selectByName must run again
    // before printBytes can succeed.
    m_selected.reset();
    m_lastError.clear();
}

int UsbPrinter::dotWidth(const QString &paperWidth)
{
    return paperWidth.contains(QLatin1String("58")) ? 384 : 576;
}

void UsbPrinter::log(const QString &text) const
{
    if (m_logger)
        m_logger(text);
    else
        logapp(text);
}

QString UsbPrinter::lastError() const
{
    return m_lastError;
}

void UsbPrinter::init(const QString &paperWidth, Logger logger)
{
    m_paperWidth = paperWidth;
    // Without a logger the earlier one stays, so a call that only changes the paper width does not
    // silence logging.
    if (logger)
        m_logger = std::move(logger);
}

QCoro::Task<QList<WinUsbPrinterInfo>> UsbPrinter::scan()
{
    QList<WinUsbPrinterInfo> printers = co_await m_spooler->scan();
    if (printers.isEmpty())
        m_lastError = m_spooler->lastError();
    // Rebuilt from scratch so that printers no longer listed drop out. No co_await falls between
    // the clear and the last insert, so no other coroutine resumes on a half-filled table in
    // between.
    m_known.clear();
    for (const WinUsbPrinterInfo &p : std::as_const(printers))
        m_known.insert(p.name, p);
    co_return printers;
}

QCoro::Task<std::optional<WinUsbPrinterInfo>> UsbPrinter::resolve(QString queue)
{
    // A name already known skips the scan; otherwise one scan is made and the name is checked
    // again.
    if (!m_known.contains(queue)) {
        const QList<WinUsbPrinterInfo> printers = co_await scan();
        if (!m_known.contains(queue)) {
            // No list at all may be a spooler that does not answer; otherwise the queue is gone.
            const QString why = printers.isEmpty() && !m_lastError.isEmpty()
                ? m_spooler->reasonOf(m_lastError)
                : QString();
            // Only the exact text "spooler down" is kept as the reason; anything else is recorded
            // as a missing queue.
            m_queueErrors.insert(
                queue,
                why == QLatin1String("spooler down") ? why : QStringLiteral("queue missing"));
            log(QStringLiteral("[USB] no spooler printer named ") + queue);
            co_return std::nullopt;
        }
    }
    co_return m_known.value(queue);
}

// Locks are created on first use and kept, and each sits behind its own pointer, so a returned
// reference stays valid while other queues are added.
TaskSerializer &UsbPrinter::lockFor(const QString &queue)
{
    std::unique_ptr<TaskSerializer> &lock = m_queueLocks[queue];
    if (!lock)
        lock = std::make_unique<TaskSerializer>();
    return *lock;
}

// No scaling here: the ticket was already drawn at the printer's dot width.
QByteArray UsbPrinter::ticketBytes(const QImage &ticket)
{
    return EscPosBuilder().initialize().align(0).bitImage24(ticket).cut().bytes();
}

QByteArray UsbPrinter::pageBytes(QImage page, int dots)
{
    // Height follows the width in proportion: a page 1280 wide and 2000 high becomes 576 by 900.
    page = page.scaledToWidth(dots, Qt::SmoothTransformation);
    return EscPosBuilder().initialize().align(1).bitImage24(page).feed(3).cut().bytes();
}

QCoro::Task<bool> UsbPrinter::printBytesOn(QString queue, QByteArray bytes)
{
    // Queue and bytes are captured by copy because the job may have to wait for its turn. The
    // lookup happens inside the job, so it sees what the previous job on this queue left in
    // m_known.
    std::function<QCoro::Task<bool>()> job = [this, queue, bytes]() -> QCoro::Task<bool> {
        const std::optional<WinUsbPrinterInfo> printer = co_await resolve(queue);
        if (!printer)
            co_return false;
        const bool printed = co_await m_spooler->printRaw(*printer, bytes);
        if (printed) {
            m_queueErrors.remove(queue);
        } else {
            // The spooler's error is shared by all queues, so it is read straight after the failed
            // print, before another suspension.
            const QString reason = m_spooler->lastError();
            m_queueErrors.insert(queue, m_spooler->reasonOf(reason));
            // A queue that vanished is looked up again next time.
            m_known.remove(queue);
            log(QStringLiteral("[USB] not printed on ") + queue + QStringLiteral(": ") + reason);
        }
        co_return printed;
    };
    const bool printed = co_await lockFor(queue).run<bool>(std::move(job));
    co_return printed;
}

// Rendering happens before the queue's lock is taken, so a slow ticket does not hold up other
// jobs. A standard exception becomes the queue's error text and a false result.
QCoro::Task<bool> UsbPrinter::printImageOn(QString queue, QString paperWidth, NotiOrderOneItem line)
{
    try {
        const QImage ticket = co_await RenderImageReceipt::I().renderReceiptImage(
            RenderImageReceipt::orderToPrintMap(line), dotWidth(paperWidth));
        const bool printed = co_await printBytesOn(queue, ticketBytes(ticket));
        co_return printed;
    } catch (const std::exception &e) {
        log(QStringLiteral("[USB] printImage error: ") + QString::fromUtf8(e.what()));
        m_queueErrors.insert(queue, QString::fromUtf8(e.what()));
        co_return false;
    }
}

QCoro::Task<bool> UsbPrinter::printPageOn(QString queue, QString paperWidth, QByteArray png)
{
    const QImage page = QImage::fromData(png);
    if (page.isNull()) {
        log(QStringLiteral("[USB] printImage decode failed"));
        m_queueErrors.insert(queue, QStringLiteral("decode failed"));
        co_return false;
    }
    const bool printed = co_await printBytesOn(queue, pageBytes(page, dotWidth(paperWidth)));
    co_return printed;
}

// Scans every time, which also refreshes m_known. When the name is not found, the earlier
// selection stays in place.
QCoro::Task<bool> UsbPrinter::selectByName(QString name)
{
    const QList<WinUsbPrinterInfo> printers = co_await scan();
    for (const WinUsbPrinterInfo &p : printers) {
        if (p.name == name) {
            WinUsbPrinterInfo chosen = p;
            chosen.local = true;
            m_selected = chosen;
            log(QStringLiteral("[WinUSB] selected: ") + chosen.name + QStringLiteral(" port=")
                + chosen.port);
            log(QStringLiteral("[USB-Win] selected by name: ") + name);
            co_return true;
        }
    }
    log(QStringLiteral("[USB-Win] selectByName not found: ") + name);
    // The spooler's own reason is kept only when the list came back empty and a reason exists. If
    // printers were listed, the name itself is the problem.
    if (m_lastError.isEmpty() || !printers.isEmpty())
        m_lastError = QStringLiteral("no spooler printer named ") + name;
    co_return false;
}

QCoro::Task<bool> UsbPrinter::printBytes(QByteArray bytes)
{
    std::function<QCoro::Task<bool>()> job = [this, bytes]() -> QCoro::Task<bool> {
        // Checked when the job's turn comes, not when it is queued, so the selection at that
        // moment decides.
        if (!m_selected) {
            log(QStringLiteral("[WinUSB] printBytes: no printer selected"));
            m_lastError = QStringLiteral("no printer selected");
            co_return false;
        }
        const bool printed = co_await m_spooler->printRaw(*m_selected, bytes);
        m_lastError = printed ? QString() : m_spooler->lastError();
        co_return printed;
    };
    const bool printed = co_await m_lock.run<bool>(std::move(job));
    co_return printed;
}

QCoro::Task<bool> UsbPrinter::printImage(NotiOrderOneItem line)
{
    try {
        const QImage ticket = co_await RenderImageReceipt::I().renderReceiptImage(
            RenderImageReceipt::orderToPrintMap(line), dotWidth(m_paperWidth));
        const bool printed = co_await printBytes(ticketBytes(ticket));
        co_return printed;
    } catch (const std::exception &e) {
        log(QStringLiteral("[USB] printImage error: ") + QString::fromUtf8(e.what()));
        m_lastError = QString::fromUtf8(e.what());
        co_return false;
    }
}

// Undecodable data is refused before any job is queued. The page is scaled to the width set by
// init.
QCoro::Task<bool> UsbPrinter::printImageBytes(QByteArray png)
{
    QImage page = QImage::fromData(png);
    if (page.isNull()) {
        log(QStringLiteral("[USB] printImage decode failed"));
        m_lastError = QStringLiteral("decode failed");
        co_return false;
    }
    const bool printed = co_await printBytes(pageBytes(page, dotWidth(m_paperWidth)));
    co_return printed;
}

QCoro::Task<bool> UsbPrinter::testPrint()
{
    // Both cases allow 12 dots per character: 384 / 12 = 32 and 576 / 12 = 48, so the dashed line
    // spans the paper.
    const int columns = dotWidth(m_paperWidth) == 384 ? 32 : 48;
    QByteArray bytes = EscPosBuilder().initialize().bytes();
    bytes += textLine(QStringLiteral("USB TEXT TEST"), true, 1);
    bytes += textLine(QString(columns, QLatin1Char('-')), false, 0);
    bytes += textLine(QStringLiteral("RukVAD Windows Print Test"), false, 1);
    bytes += textLine(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                      false, 1);
    // Appended without another initialise, so the whole test page goes out as a single job.
    bytes += EscPosBuilder().feed(3).cut().bytes();
    const bool printed = co_await printBytes(bytes);
    co_return printed;
}

QCoro::Task<bool> UsbPrinter::openCashDrawer()
{
    const bool opened
        = co_await printBytes(EscPosBuilder().initialize().drawerPulse().feed(1).bytes());
    co_return opened;
}
