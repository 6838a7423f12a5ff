#include "bluetoothtransport.h"

#include "bluetoothrfcomm.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QPointer>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/ioctl.h>
#include <termios.h>
#endif

using namespace std::chrono_literals;

std::unique_ptr<BluetoothTransport> BluetoothTransport::platformDefault()
{
    return std::make_unique<RfcommBluetoothTransport>();
}

QCoro::Task<bool> BluetoothTransport::writeAll(QIODevice *device, QByteArray bytes)
{
    QPointer<QIODevice> guard(device);
    const auto lost = [this] {
        m_lastError = QStringLiteral("the connection to the printer was lost");
        disconnect();
        return false;
    };
    if (!guard || !isConnected())
        co_return lost();
    if (guard->write(bytes) != bytes.size()) {
        m_lastError = guard->errorString();
        disconnect();
        co_return false;
    }
    // The wait starts again whenever the device takes more, so only a device that stops
    // taking bytes runs into it.
    QDeadlineTimer stall(writeStallLimit);
    qint64 pending = guard->bytesToWrite();
    while (guard && isConnected() && guard->bytesToWrite() > 0) {
        if (guard->bytesToWrite() < pending) {
            pending = guard->bytesToWrite();
            stall.setRemainingTime(writeStallLimit);
        }
        if (stall.hasExpired()) {
            m_lastError = QStringLiteral("the printer stopped taking data");
            disconnect();
            co_return false;
        }
        // A connection that drops says so through its state, not always with bytesWritten:
        // look again at least every 200 ms.
        const auto slice = std::min<std::chrono::milliseconds>(
            200ms, std::chrono::milliseconds(std::max<qint64>(1, stall.remainingTime())));
        co_await qCoro(guard.data(), &QIODevice::bytesWritten, slice);
    }
    if (!guard || !isConnected())
        co_return lost();
    // Out of Qt's buffer is not yet at the printer: wait until the system's own send queue is
    // empty too, so a device that went out of range cannot count as having taken the ticket.
    stall.setRemainingTime(writeStallLimit);
    while (pendingInSystem() > 0) {
        if (!guard || !isConnected())
            co_return lost();
        if (stall.hasExpired()) {
            m_lastError = QStringLiteral("the printer stopped taking data");
            disconnect();
            co_return false;
        }
        co_await QCoro::sleepFor(5ms);
    }
    m_lastError.clear();
    co_return true;
}

int BluetoothTransport::pendingInSystem() const
{
#ifdef Q_OS_LINUX
    const qintptr fd = descriptor();
    int pending = 0;
    if (fd >= 0 && ::ioctl(int(fd), TIOCOUTQ, &pending) == 0)
        return pending;
#endif
    return -1;
}

QCoro::Task<int> BluetoothTransport::readByte(std::chrono::milliseconds)
{
    co_return -1;
}

QCoro::Task<int> BluetoothTransport::readByteFrom(QIODevice *device,
                                                  std::chrono::milliseconds timeout)
{
    QPointer<QIODevice> guard(device);
    QDeadlineTimer deadline(timeout);
    while (guard && isConnected() && guard->bytesAvailable() < 1) {
        if (deadline.hasExpired())
            co_return -1;
        const auto slice = std::min<std::chrono::milliseconds>(
            100ms, std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime())));
        co_await qCoro(guard.data(), &QIODevice::readyRead, slice);
    }
    if (!guard || guard->bytesAvailable() < 1)
        co_return -1;
    char b = 0;
    guard->getChar(&b);
    co_return int(static_cast<unsigned char>(b));
}
