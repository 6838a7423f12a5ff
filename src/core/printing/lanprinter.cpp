#include "lanprinter.h"

#include "escposbuilder.h"
#include "renderimagereceipt.h"
#include "shell/brokenpipe.h"
#include "utils/socketconnect.h"

#include <QCoro/QCoroAbstractSocket>
#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>
#include <QDebug>
#include <QImage>
#include <QScopeGuard>
#include <QTcpSocket>

#include <algorithm>
#include <stdexcept>

#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif

using namespace std::chrono_literals;

namespace {

void printLog(const QString &text)
{
    qInfo().noquote() << QStringLiteral("[Print] ") + text;
}

// Raised when the connection fails while bytes are going out.
struct SocketFailure : std::runtime_error
{
    SocketFailure(int code, QString message)
        : std::runtime_error(message.toStdString())
        , code(code)
        , message(std::move(message))
    {
    }
    int code;
    QString message;
};

QCoro::Task<> pause(std::chrono::milliseconds ms)
{
    co_await QCoro::sleepFor(ms);
}

constexpr std::chrono::milliseconds kRetryWaits[] = {400ms, 800ms, 1500ms};

// Bytes in the kernel's send queue that the printer has not acknowledged yet, sent or not;
// -1 where the system cannot tell.
int unacknowledged(const QTcpSocket &socket)
{
#ifdef Q_OS_LINUX
    int pending = 0;
    if (::ioctl(int(socket.socketDescriptor()), SIOCOUTQ, &pending) == 0)
        return pending;
#else
    Q_UNUSED(socket);
#endif
    return -1;
}

} // namespace

namespace {
LanPrinter *g_installed = nullptr;
}

LanPrinter &LanPrinter::I()
{
    if (g_installed)
        return *g_installed;
    static LanPrinter fallback;
    return fallback;
}

void LanPrinter::install(LanPrinter *printer)
{
    g_installed = printer;
}

void LanPrinter::init(const QString &host, const QString &paperWidth, int port, const QString &)
{
    m_host = host;
    m_paperWidth = paperWidth;
    m_port = port;
}

QString LanPrinter::resultText(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Success");
    case 2:
        return QStringLiteral("Error. Printer connection timeout");
    case 3:
        return QStringLiteral("Error. Printer not selected");
    case 4:
        return QStringLiteral("Error. Ticket is empty");
    case 5:
        return QStringLiteral("Error. Another print in progress");
    case 6:
        return QStringLiteral("Error. Printer scanning in progress");
    default:
        return QStringLiteral("Unknown error");
    }
}

QCoro::Task<int> LanPrinter::connect(QTcpSocket &socket, const QString &host, int port,
                                     std::chrono::milliseconds timeout)
{
    if (host.isEmpty() || port <= 0 || port > 65535)
        co_return 2;
    const bool connected = co_await connectWithin(socket, host, quint16(port), timeout);
    if (!connected) {
        socket.abort();
        co_return 2;
    }
    co_return 1;
}

QCoro::Task<QString> LanPrinter::readyToPrint(QTcpSocket &socket)
{
    try {
        // Asked before anything is sent: a printer that cannot print keeps what it gets in its
        // buffer and prints it once refilled, so a ticket sent now would come out twice when
        // the line is tried again.
        const QString notReady = co_await askStatus(socket);
        if (!notReady.isEmpty())
            co_return notReady;
    } catch (const SocketFailure &failure) {
        // Hung up before the first bytes went out: as good as not connected.
        printLog(
            QStringLiteral("❌ socket error code=%1 msg=%2").arg(failure.code).arg(failure.message));
        socket.abort();
        co_return resultText(2);
    }
    co_return QString();
}

QCoro::Task<> LanPrinter::send(QTcpSocket &socket, QByteArray bytes)
{
    const QString where = socket.peerName() + QLatin1Char(':') + QString::number(socket.peerPort());
    if (socket.write(bytes) < 0) {
        BrokenPipe::swallow(socket, where);
        throw SocketFailure{int(socket.error()), socket.errorString()};
    }
    while (socket.bytesToWrite() > 0) {
        const auto written = co_await qCoro(socket).waitForBytesWritten(writeStallLimit);
        if (!written) {
            if (socket.state() == QAbstractSocket::ConnectedState)
                throw SocketFailure{int(QAbstractSocket::SocketTimeoutError),
                                    QStringLiteral("printer stopped taking data")};
            // A printer that hung up while we wrote: one log line, then the usual failure.
            BrokenPipe::swallow(socket, where);
            throw SocketFailure{int(socket.error()), socket.errorString()};
        }
    }
    // Out of Qt's buffer is not yet at the printer: one whose input stopped (a jammed head,
    // a full buffer) leaves the rest of the ticket in the kernel's queue, and a printer that
    // does not answer status requests would then count as having printed it. Wait until the
    // printer has acknowledged every byte.
    QDeadlineTimer deadline(writeStallLimit);
    while (unacknowledged(socket) > 0) {
        if (socket.state() != QAbstractSocket::ConnectedState) {
            BrokenPipe::swallow(socket, where);
            throw SocketFailure{int(socket.error()), socket.errorString()};
        }
        if (deadline.hasExpired())
            throw SocketFailure{int(QAbstractSocket::SocketTimeoutError),
                                QStringLiteral("printer stopped taking data")};
        co_await pause(5ms);
    }
}

namespace {

QString printerKey(const QString &host, int port)
{
    return host + QLatin1Char(':') + QString::number(port);
}

} // namespace

bool LanPrinter::busy() const
{
    return m_receiptJobs > 0
        || std::any_of(m_lanLocks.cbegin(), m_lanLocks.cend(),
                       [](const auto &lock) { return !lock.second->idle(); });
}

TaskSerializer &LanPrinter::lockFor(const QString &host, int port)
{
    std::unique_ptr<TaskSerializer> &lock = m_lanLocks[printerKey(host, port)];
    if (!lock)
        lock = std::make_unique<TaskSerializer>();
    return *lock;
}

QString LanPrinter::notReadyReason(const QString &host, int port) const
{
    return m_notReady.value(printerKey(host, port));
}

QString LanPrinter::reasonFromStatus(int printer, int paper, int offlineCause)
{
    // DLE EOT 4: bits 5 and 6, the paper-end sensor, see no paper.
    if (paper >= 0 && (paper & 0x60) != 0)
        return QStringLiteral("paper out");
    if (printer < 0 || (printer & 0x08) == 0)
        return {};
    // Off-line (DLE EOT 1 bit 3): the cause says cover open (bit 2) or paper end (bit 5).
    if (offlineCause >= 0 && (offlineCause & 0x04) != 0)
        return QStringLiteral("cover open");
    if (offlineCause >= 0 && (offlineCause & 0x20) != 0)
        return QStringLiteral("paper out");
    return QStringLiteral("offline");
}

QCoro::Task<int> LanPrinter::statusByte(QTcpSocket &socket, int n)
{
    socket.readAll(); // nothing the printer sent before belongs to this answer
    const char request[] = {0x10, 0x04, char(n)};
    co_await send(socket, QByteArray(request, 3));
    QDeadlineTimer deadline(statusTimeout);
    while (socket.bytesAvailable() < 1) {
        // A printer that hung up or reset the connection did not take the job, whatever
        // went into the socket before.
        if (socket.state() != QAbstractSocket::ConnectedState) {
            BrokenPipe::swallow(socket, QStringLiteral("status"));
            throw SocketFailure{int(socket.error()), socket.errorString()};
        }
        if (deadline.hasExpired())
            co_return -1;
        co_await qCoro(socket).waitForReadyRead(
            std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime())));
    }
    char b = 0;
    socket.getChar(&b);
    const int value = static_cast<unsigned char>(b);
    // Every status byte has bit 4 on and bits 0 and 7 off; anything else is not an answer.
    if ((value & 0x93) != 0x12)
        co_return -1;
    co_return value;
}

QCoro::Task<QString> LanPrinter::askStatus(QTcpSocket &socket)
{
    const int printer = co_await statusByte(socket, 1);
    if (printer < 0)
        co_return QString(); // a printer that does not answer counts as printed
    const int paper = co_await statusByte(socket, 4);
    int cause = -1;
    if ((printer & 0x08) != 0 && (paper < 0 || (paper & 0x60) == 0))
        cause = co_await statusByte(socket, 2);
    co_return reasonFromStatus(printer, paper, cause);
}

QCoro::Task<bool> LanPrinter::printOrder(NotiOrderOneItem line)
{
    const bool printed = co_await printOrderAt(std::move(line), m_host, m_port, m_paperWidth);
    co_return printed;
}

QCoro::Task<bool> LanPrinter::printOrderAt(NotiOrderOneItem line, QString host, int port,
                                           QString paperWidth)
{
    std::function<QCoro::Task<bool>()> job = [this, line, host, port, paperWidth]() {
        return printOrderLocked(line, host, port, paperWidth);
    };
    const bool printed = co_await lockFor(host, port).run<bool>(std::move(job));
    co_return printed;
}

QCoro::Task<bool> LanPrinter::printOrderLocked(NotiOrderOneItem line, QString host, int port,
                                               QString paperWidth)
{
    if (m_inFlight.contains(line.ids)) {
        printLog(QStringLiteral("⏭️ skip duplicate inFlight id=") + line.ids);
        co_return true;
    }
    m_inFlight.insert(line.ids);
    const int width = paperWidth.contains(QLatin1String("58")) ? 384 : 576;
    const QString key = printerKey(host, port);
    try {
        const QImage ticket = co_await RenderImageReceipt::I().renderReceiptImage(
            RenderImageReceipt::orderToPrintMap(line), width);
        printLog(QStringLiteral("▶️ connect %1:%2 attempt=1").arg(host).arg(port));
        QTcpSocket socket;
        const int result = co_await connect(socket, host, port, connectTimeout);
        if (result != 1) {
            printLog(
                QStringLiteral("❌ connect failed: %1 (%2)").arg(resultText(result)).arg(result));
            m_notReady.remove(key);
            m_inFlight.remove(line.ids);
            co_return false;
        }
        const QString before = co_await readyToPrint(socket);
        if (!before.isEmpty()) {
            printLog(QStringLiteral("❌ not sent id=%1: %2").arg(line.ids, before));
            socket.abort();
            m_notReady.insert(key, before == resultText(2) ? QString() : before);
            m_inFlight.remove(line.ids);
            co_return false;
        }
        if (m_held.contains(key, line.ids)) {
            // The printer took the whole ticket while it could not print and has printed it
            // from its buffer since: sending it again would print it twice.
            m_held.remove(key, line.ids);
            socket.abort();
            printLog(QStringLiteral("✅ printed from the printer's buffer id=") + line.ids);
            m_notReady.insert(key, QString());
            m_inFlight.remove(line.ids);
            co_return true;
        }
        bool sent = false;
        QString notReady;
        try {
            co_await send(socket,
                          EscPosBuilder().initialize().align(0).rasterImage(ticket).cut().bytes());
            notReady = co_await askStatus(socket);
            sent = notReady.isEmpty();
            if (!sent) {
                // Every byte was acknowledged: the ticket waits in the printer's buffer.
                m_held.insert(key, line.ids);
                printLog(QStringLiteral("❌ held by the printer id=%1: %2").arg(line.ids, notReady));
            }
        } catch (const SocketFailure &failure) {
            printLog(QStringLiteral("❌ socket error code=%1 msg=%2")
                         .arg(failure.code)
                         .arg(failure.message));
        } catch (const std::exception &e) {
            printLog(QStringLiteral("❌ unexpected: ") + QString::fromUtf8(e.what()));
        }
        if (sent) {
            co_await pause(200ms);
            printLog(QStringLiteral("✅ printed order id=") + line.ids);
            co_await pause(300ms);
        }
        socket.abort();
        m_notReady.insert(key, notReady);
        m_inFlight.remove(line.ids);
        co_return sent;
    } catch (...) {
        m_inFlight.remove(line.ids);
        throw;
    }
}

QCoro::Task<bool> LanPrinter::printReceiptPng(QList<QByteArray> pages, QString paperWidth)
{
    const bool printed = co_await printReceiptPngAt(std::move(pages), m_host, m_port, paperWidth);
    co_return printed;
}

QCoro::Task<bool> LanPrinter::printReceiptPngAt(QList<QByteArray> pages, QString host, int port,
                                                QString paperWidth)
{
    ++m_receiptJobs;
    const auto finished = qScopeGuard([this] { --m_receiptJobs; });
    const int target = paperWidth == QLatin1String("58 mm") ? 384 : 576;
    for (int attempt = 1; attempt <= m_maxAttempts; ++attempt) {
        printLog(
            QStringLiteral("▶️ connect %1:%2 attempt=%3").arg(host).arg(port).arg(attempt));
        QTcpSocket socket;
        const int result = co_await connect(socket, host, port, connectTimeout);
        if (result != 1) {
            printLog(
                QStringLiteral("❌ connect failed: %1 (%2)").arg(resultText(result)).arg(result));
            if (attempt == m_maxAttempts)
                co_return false;
            co_await pause(kRetryWaits[attempt - 1]);
            continue;
        }
        const QString before = co_await readyToPrint(socket);
        if (!before.isEmpty() && before != resultText(2)) {
            // Sending the pages cannot help a printer that cannot print; it would only hold
            // them and print them when refilled, beside the receipt printed again.
            printLog(QStringLiteral("❌ receipt not sent: ") + before);
            socket.abort();
            m_notReady.insert(printerKey(host, port), before);
            m_receiptHeld = false;
            co_return false;
        }
        if (!before.isEmpty()) {
            if (attempt == m_maxAttempts)
                co_return false;
            co_await pause(kRetryWaits[attempt - 1]);
            continue;
        }
        enum class Outcome { Printed, SocketError, Fatal } outcome = Outcome::Printed;
        m_receiptHeld = false;
        try {
            co_await send(socket, EscPosBuilder().initialize().bytes());
            for (int j = 0; j < pages.size(); ++j) {
                QImage page = QImage::fromData(pages.at(j), "PNG");
                if (page.isNull()) {
                    printLog(QStringLiteral("❌ decodePng failed page=%1").arg(j));
                    throw std::runtime_error("decodePng failed page=" + std::to_string(j));
                }
                if (page.width() != target)
                    page = page.scaledToWidth(target, Qt::SmoothTransformation);
                co_await send(socket, EscPosBuilder().align(1).bitImage24(page).feed(2).bytes());
                co_await pause(450ms);
                if (j + 1 < pages.size()) {
                    co_await send(socket, EscPosBuilder().feed(3).bytes());
                    co_await pause(250ms);
                }
            }
            co_await send(socket, EscPosBuilder().feed(2).bytes());
            co_await pause(500ms);
            co_await send(socket, EscPosBuilder().cut().bytes());
            const QString notReady = co_await askStatus(socket);
            m_notReady.insert(printerKey(host, port), notReady);
            if (!notReady.isEmpty()) {
                // The whole receipt is in the printer's buffer and comes out once the printer
                // is ready; sending it again would print it twice.
                printLog(QStringLiteral("❌ receipt held by the printer: ") + notReady);
                m_receiptHeld = true;
                outcome = Outcome::Fatal;
            }
        } catch (const SocketFailure &failure) {
            printLog(QStringLiteral("❌ socket error code=%1 msg=%2")
                         .arg(failure.code)
                         .arg(failure.message));
            outcome = Outcome::SocketError;
        } catch (const std::exception &e) {
            printLog(QStringLiteral("❌ unexpected: ") + QString::fromUtf8(e.what()));
            outcome = Outcome::Fatal;
        }
        // A socket error sends every page again on the next attempt; anything else (a page
        // that does not decode) would fail the same way again.
        if (outcome == Outcome::SocketError && attempt < m_maxAttempts)
            co_await pause(kRetryWaits[attempt - 1]);
        socket.abort();
        co_await pause(300ms);
        if (outcome == Outcome::Printed)
            co_return true;
        if (outcome == Outcome::Fatal)
            co_return false;
    }
    co_return false;
}

QCoro::Task<bool> LanPrinter::openCashDrawerLan(QString host, int port)
{
    ++m_receiptJobs;
    const auto finished = qScopeGuard([this] { --m_receiptJobs; });
    const QByteArray bytes = EscPosBuilder().initialize().drawerPulse().feed(1).bytes();
    QTcpSocket socket;
    try {
        if (host.isEmpty() || port <= 0 || port > 65535)
            throw std::runtime_error("no printer address");
        const bool connected = co_await connectWithin(socket, host, quint16(port), 3s);
        if (!connected)
            throw std::runtime_error(socket.errorString().toStdString());
        co_await send(socket, bytes);
        socket.flush();
        socket.abort();
        co_return true;
    } catch (const SocketFailure &failure) {
        qInfo().noquote() << QStringLiteral("❌ openCashDrawerLan error: ") + failure.message;
    } catch (const std::exception &e) {
        qInfo().noquote() << QStringLiteral("❌ openCashDrawerLan error: ")
                + QString::fromUtf8(e.what());
    }
    socket.abort();
    co_return false;
}
