/*
 * Prints kitchen tickets and receipts on an ESC/POS printer over a Bluetooth transport and counts
 * a job as done only when the printer's own status says so. A print job waits for the print lock,
 * makes sure of a connection, asks the status, writes the raster image and asks the status again.
 * Connecting runs under a second lock, so a job that holds the print lock can still reconnect.
 * Methods answer with a bool and leave the reason of a failed connect or print in m_lastError. The
 * drawer pulse and the device list take neither lock.
 */
#include "bluetoothprinter.h"

#include "escposbuilder.h"
#include "lanprinter.h"
#include "renderimagereceipt.h"
#include "utils/helpers.h"

#include <QCoro/QCoroTimer>
#include <QDebug>
#include <QImage>

#include <exception>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// The drawer and device-list lines go to the log without the print prefix.
void console(const QString &text)
{
    qInfo().noquote() << text;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

BluetoothPrinter::BluetoothPrinter(std::unique_ptr<BluetoothTransport> transport)
    : m_transport(transport ? std::move(transport) : BluetoothTransport::platformDefault())
{
}

BluetoothPrinter &BluetoothPrinter::I()
{
    static BluetoothPrinter printer;
    return printer;
}

void BluetoothPrinter::setTransport(std::unique_ptr<BluetoothTransport> transport)
{
    // The old connection is closed before its transport is destroyed. Address and paper width
    // stay, so the next job connects to the same device through the new transport.
    m_transport->disconnect();
    m_transport = transport ? std::move(transport) : BluetoothTransport::platformDefault();
    m_connected = false;
    m_lastError.clear();
}

int BluetoothPrinter::dotWidth(const QString &paperWidth)
{
    return paperWidth.contains(QLatin1String("58")) ? 384 : 512;
}

void BluetoothPrinter::init(const QString &address, const QString &paperWidth)
{
    // The comparison uses the trimmed address, so stray spaces do not close a connection to the
    // same device; a call that changes only the paper width keeps it open too.
    const QString trimmed = address.trimmed();
    // An open connection to the previous device would otherwise take the new device's jobs.
    if (trimmed != m_address && m_transport->isConnected()) {
        m_transport->disconnect();
        m_connected = false;
    }
    m_address = trimmed;
    m_paperWidth = paperWidth;
}

QCoro::Task<bool> BluetoothPrinter::connect()
{
    // The address is copied before the wait for the lock, so an init() in the meantime does not
    // change which device this call connects to.
    const QString address = m_address;
    logapp(QStringLiteral("Connecting to Bluetooth printer at \"%1\"...").arg(address));
    std::function<QCoro::Task<bool>()> job = [this, address] { return connectLocked(address); };
    const bool connected = co_await m_connectLock.run<bool>(std::move(job));
    co_return connected;
}

QCoro::Task<bool> BluetoothPrinter::connectLocked(QString address)
{
    logapp(QStringLiteral("ENTER connect lock mac=\"%1\"").arg(address));
    if (address.isEmpty()) {
        m_connected = false;
        m_lastError = QStringLiteral("no Bluetooth printer was chosen");
        co_return false;
    }
    // Linux asks no permission for Bluetooth; the check is always granted here.
    if (m_transport->isConnected()) {
        m_connected = true;
        co_return true;
    }
    const bool connected = co_await m_transport->connect(address, connectTimeout);
    // A failed connect with an error text ends in the branch below; one without a text goes on and
    // gets the general "refused" reason.
    const QString error = connected ? QString() : m_transport->lastError();
    if (!error.isEmpty()) {
        logapp(QStringLiteral("connect attempt 1 error: ") + error);
        m_connected = false;
        m_lastError = error;
        co_return false;
    }
    m_connected = connected;
    m_lastError = connected ? QString() : QStringLiteral("the printer refused the connection");
    logapp(QStringLiteral("connect attempt 1 ok=") + yesNo(connected));
    co_return connected;
}

QCoro::Task<bool> BluetoothPrinter::ensureConnected()
{
    if (m_transport->isConnected())
        co_return true;
    const bool connected = co_await connect();
    // The transport is asked once more because the link may have dropped before this coroutine
    // resumed.
    co_return connected && m_transport->isConnected();
}

// Returns the status byte, -1 when the connection stands but no usable answer came, or -2 when the
// connection is gone or the request could not be written. status() treats the two negative values
// differently.
QCoro::Task<int> BluetoothPrinter::statusByte(int n)
{
    m_transport->discardInput(); // nothing sent before belongs to this answer
    const char request[] = {0x10, 0x04, char(n)};
    if (!co_await m_transport->write(QByteArray(request, 3)))
        co_return -2;
    const int value = co_await m_transport->readByte(statusTimeout);
    // Every status byte has bit 4 on and bits 0 and 7 off; anything else is not an answer.
    if (value < 0 || (value & 0x93) != 0x12)
        co_return m_transport->isConnected() ? -1 : -2;
    co_return value;
}

QCoro::Task<QString> BluetoothPrinter::status()
{
    // The general state is asked first because it decides the rest: a lost link or a silent
    // printer ends the questions here.
    const int printer = co_await statusByte(1);
    if (printer == -2)
        co_return m_transport->lastError().isEmpty()
            ? QStringLiteral("the connection to the printer was lost")
            : m_transport->lastError();
    // Over the radio a printer that stays silent may be out of range or asleep: nothing can
    // be counted as printed on its silence, and its link is opened afresh next time.
    if (printer < 0) {
        m_transport->disconnect();
        m_connected = false;
        co_return QStringLiteral("no answer");
    }
    const int paper = co_await statusByte(4);
    if (paper == -2)
        co_return QStringLiteral("the connection to the printer was lost");
    // The value -1 stands for a cause that was not asked. It is asked only when the printer is
    // off-line (bit 0x08) and the paper answer does not already explain it: 0x1A with paper 0x12
    // asks, 0x1A with paper 0x72 does not, and 0x12 never does.
    int cause = -1;
    if ((printer & 0x08) != 0 && (paper < 0 || (paper & 0x60) == 0))
        cause = co_await statusByte(2);
    co_return LanPrinter::reasonFromStatus(printer, paper, cause);
}

QCoro::Task<bool> BluetoothPrinter::printImage(NotiOrderOneItem line, QString paperWidth)
{
    const QString width = paperWidth.isEmpty() ? m_paperWidth : paperWidth;
    // The lambda is not a coroutine itself. It copies the line and the width into the by-value
    // parameters of printImageLocked, so the running job does not depend on the lambda's captures.
    std::function<QCoro::Task<bool>()> job
        = [this, line, width] { return printImageLocked(line, width); };
    const bool printed = co_await m_printLock.run<bool>(std::move(job));
    co_return printed;
}

QCoro::Task<bool> BluetoothPrinter::printImageLocked(NotiOrderOneItem line, QString paperWidth)
{
    if (!co_await ensureConnected())
        co_return false;
    try {
        // This check comes before the look into m_held, because a held ticket counts as printed
        // only once the printer reports that it can print again.
        const QString before = co_await status();
        if (!before.isEmpty()) {
            m_lastError = before;
            logapp(QStringLiteral("[BT] not sent id=%1: %2").arg(line.ids, before));
            co_return false;
        }
        // Example: paper runs out during a ticket, so its id is put into m_held and the job fails.
        // When the same id comes again with paper loaded, the id is taken out and the job succeeds
        // without a write, which keeps the kitchen from getting the ticket twice.
        if (m_held.contains(line.ids)) {
            // Taken whole while the printer could not print; it has printed it from its buffer.
            m_held.remove(line.ids);
            m_lastError.clear();
            logapp(QStringLiteral("[BT] printed from the printer's buffer id=") + line.ids);
            co_return true;
        }
        const QImage ticket = co_await RenderImageReceipt::I().renderReceiptImage(
            RenderImageReceipt::orderToPrintMap(line), dotWidth(paperWidth));
        // Initialise, image and cut go out in one write, so a ticket is either taken whole, with
        // its cut, or the job fails.
        const bool written = co_await m_transport->write(
            EscPosBuilder().initialize().rasterImage(ticket).cut().bytes());
        m_connected = m_transport->isConnected();
        if (!written) {
            m_lastError = m_transport->lastError();
            logapp(QStringLiteral("[BT] printImage write failed: ") + m_lastError);
            co_return false;
        }
        const QString after = co_await status();
        if (!after.isEmpty()) {
            // Only a printer that gave a real reason over an open link is taken to hold the
            // ticket. After silence or a lost link the id is not remembered, and a repeated job
            // sends the ticket again.
            if (after != QLatin1String("no answer") && m_transport->isConnected())
                m_held.insert(line.ids);
            m_lastError = after;
            logapp(QStringLiteral("[BT] not printed id=%1: %2").arg(line.ids, after));
            co_return false;
        }
        m_lastError.clear();
        co_return true;
    } catch (const std::exception &e) {
        m_lastError = QString::fromUtf8(e.what());
        logapp(QStringLiteral("[BT] printImage error: ") + m_lastError);
        co_return false;
    }
}

QCoro::Task<bool> BluetoothPrinter::printReceiptPng(QList<QByteArray> pages, QString paperWidth)
{
    const QString width = paperWidth.isEmpty() ? m_paperWidth : paperWidth;
    std::function<QCoro::Task<bool>()> job
        = [this, pages, width] { return printReceiptLocked(pages, width); };
    const bool printed = co_await m_printLock.run<bool>(std::move(job));
    co_return printed;
}

QCoro::Task<bool> BluetoothPrinter::printReceiptLocked(QList<QByteArray> pages, QString paperWidth)
{
    // Cleared before anything can fail, so receiptHeld() speaks of this receipt and not of an
    // earlier one.
    m_receiptHeld = false;
    if (!co_await ensureConnected())
        co_return false;
    const QString before = co_await status();
    if (!before.isEmpty()) {
        m_lastError = before;
        logapp(QStringLiteral("[BT] receipt not sent: ") + before);
        co_return false;
    }
    const int width = dotWidth(paperWidth);
    for (int i = 0; i < pages.size(); ++i) {
        QImage page = QImage::fromData(pages.at(i), "PNG");
        if (page.isNull()) {
            logapp(QStringLiteral("[BT] decodePng failed page=%1").arg(i));
            m_lastError = QStringLiteral("receipt page %1 is not a PNG image").arg(i);
            co_return false;
        }
        // The height follows in proportion: a page of 768 by 900 dots becomes 512 by 600 on 80 mm
        // paper.
        if (page.width() != width)
            page = page.scaledToWidth(width, Qt::SmoothTransformation);
        EscPosBuilder bytes;
        bytes.initialize().rasterImage(page).feed(2);
        // Only the last page carries the cut, so a receipt of several pages stays one strip.
        if (i == pages.size() - 1)
            bytes.cut();
        if (!co_await writePage(i, bytes.bytes()))
            co_return false;
    }
    const QString after = co_await status();
    if (!after.isEmpty()) {
        // The same rule as for kitchen tickets, but as a single flag, since receipts carry no id
        // here.
        m_receiptHeld = after != QLatin1String("no answer") && m_transport->isConnected();
        m_lastError = after;
        logapp(QStringLiteral("[BT] receipt not printed: ") + after);
        co_return false;
    }
    m_lastError.clear();
    co_return true;
}

// Tries a page up to three times, with a pause and a reconnect between tries. A failure with an
// error text waits longer after each try; one without a text gets a general reason and a fixed
// pause.
QCoro::Task<bool> BluetoothPrinter::writePage(int page, QByteArray bytes)
{
    constexpr int attempts = 3;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const bool written = co_await m_transport->write(bytes);
        const QString error = written ? QString() : m_transport->lastError();
        if (!error.isEmpty()) {
            logapp(QStringLiteral("[BT] page=%1 write error attempt=%2: %3")
                       .arg(page)
                       .arg(attempt)
                       .arg(error));
            m_lastError = error;
            if (attempt == attempts)
                co_return false;
            // The pause is 300 ms after the first try and 600 ms after the second; the third has
            // returned already.
            co_await QCoro::sleepFor(attempt * 300ms);
        } else {
            logapp(QStringLiteral("[BT] page=%1 write attempt=%2 ok=%3")
                       .arg(page)
                       .arg(attempt)
                       .arg(yesNo(written)));
            if (written)
                co_return true;
            m_lastError = QStringLiteral("the printer did not take receipt page %1").arg(page);
            if (attempt == attempts)
                co_return false;
            co_await QCoro::sleepFor(250ms);
        }
        // A transport may have closed the link when the write failed, and the next try needs it
        // open. With the link still open this returns at once. Its result is not tested, because
        // the next write shows whether it worked.
        co_await connect();
    }
    co_return false;
}

QCoro::Task<bool> BluetoothPrinter::openCashDrawer()
{
    // This refusal leaves m_lastError as it is, so the reason of a connect() that failed just
    // before can still be read.
    if (!m_transport->isConnected()) {
        console(QStringLiteral("⚠️ Bluetooth printer is not connected."));
        co_return false;
    }
    const bool opened = co_await m_transport->write(EscPosBuilder().drawerPulse().bytes());
    console(QStringLiteral("🧾 openCashDrawer result: ") + yesNo(opened));
    if (!opened)
        m_lastError = m_transport->lastError();
    co_return opened;
}

QCoro::Task<QList<BluetoothDevice>> BluetoothPrinter::getBluetoots()
{
    console(QStringLiteral("==== ENTER getBluetoots() ===="));
    // Linux asks no permission for Bluetooth.
    console(QStringLiteral("permissions ok: true"));
    try {
        const bool enabled = m_transport->isEnabled();
        console(QStringLiteral("bluetoothEnabled: ") + yesNo(enabled));
        if (!enabled) {
            console(QStringLiteral("⚠ Bluetooth ยังไม่เปิด"));
            co_return {};
        }
        const QList<BluetoothDevice> devices = co_await m_transport->devices();
        // An empty list alone is a valid result; only together with an error text does it count as
        // a failed search. The exception is caught below, so the caller gets an empty list and the
        // reason goes to the log.
        if (devices.isEmpty() && !m_transport->lastError().isEmpty())
            throw std::runtime_error(m_transport->lastError().toStdString());
        console(QStringLiteral("✅ listResult length = %1").arg(devices.size()));
        for (const BluetoothDevice &device : devices)
            console(QStringLiteral("device => name: %1, mac: %2").arg(device.name, device.address));
        console(QStringLiteral("==== EXIT getBluetoots() ===="));
        co_return devices;
    } catch (const std::exception &e) {
        console(QStringLiteral("❌ ERROR in getBluetoots: ") + QString::fromUtf8(e.what()));
        co_return {};
    }
}
