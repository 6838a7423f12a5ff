#include "bluetoothtransport.h"

#include "bluetoothrfcomm.h"

#include <QCoro/QCoroSignal>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QPointer>

#include <algorithm>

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
    m_lastError.clear();
    co_return true;
}
