#include "usbprinter.h"

#include "escposbuilder.h"
#include "renderimagereceipt.h"
#include "utils/helpers.h"

#include <QDateTime>
#include <QImage>

#include <exception>

namespace {
UsbPrinter *g_installed = nullptr;

// ESC/POS text for the test page: ESC E bold, ESC a alignment, plain bytes for the text.
QByteArray textLine(const QString &text, bool bold, int align)
{
    QByteArray b;
    b += QByteArray("\x1b\x61", 2) + char(align);
    b += QByteArray("\x1b\x45", 2) + char(bold ? 1 : 0);
    b += text.toLatin1();
    b += '\n';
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
    if (logger)
        m_logger = std::move(logger);
}

QCoro::Task<QList<WinUsbPrinterInfo>> UsbPrinter::scan()
{
    QList<WinUsbPrinterInfo> printers = co_await m_spooler->scan();
    if (printers.isEmpty())
        m_lastError = m_spooler->lastError();
    co_return printers;
}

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
    if (m_lastError.isEmpty() || !printers.isEmpty())
        m_lastError = QStringLiteral("no spooler printer named ") + name;
    co_return false;
}

QCoro::Task<bool> UsbPrinter::printBytes(QByteArray bytes)
{
    std::function<QCoro::Task<bool>()> job = [this, bytes]() -> QCoro::Task<bool> {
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
        const QByteArray bytes
            = EscPosBuilder().initialize().align(0).bitImage24(ticket).cut().bytes();
        const bool printed = co_await printBytes(bytes);
        co_return printed;
    } catch (const std::exception &e) {
        log(QStringLiteral("[USB] printImage error: ") + QString::fromUtf8(e.what()));
        m_lastError = QString::fromUtf8(e.what());
        co_return false;
    }
}

QCoro::Task<bool> UsbPrinter::printImageBytes(QByteArray png)
{
    QImage page = QImage::fromData(png);
    if (page.isNull()) {
        log(QStringLiteral("[USB] printImage decode failed"));
        m_lastError = QStringLiteral("decode failed");
        co_return false;
    }
    page = page.scaledToWidth(dotWidth(m_paperWidth), Qt::SmoothTransformation);
    const QByteArray bytes
        = EscPosBuilder().initialize().align(1).bitImage24(page).feed(3).cut().bytes();
    const bool printed = co_await printBytes(bytes);
    co_return printed;
}

QCoro::Task<bool> UsbPrinter::testPrint()
{
    const int columns = dotWidth(m_paperWidth) == 384 ? 32 : 48;
    QByteArray bytes = EscPosBuilder().initialize().bytes();
    bytes += textLine(QStringLiteral("USB TEXT TEST"), true, 1);
    bytes += textLine(QString(columns, QLatin1Char('-')), false, 0);
    bytes += textLine(QStringLiteral("RukVAD Windows Print Test"), false, 1);
    bytes += textLine(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                      false, 1);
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
