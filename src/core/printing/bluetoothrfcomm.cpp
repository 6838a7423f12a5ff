/*
 * Finds Bluetooth devices and keeps one RFCOMM serial connection to a printer, using Qt's
 * Bluetooth classes. connect() opens a socket and stores it in m_socket; isConnected(), write(),
 * readByte() and disconnect() all work on that one. Waiting is done in coroutines with a deadline,
 * so other code can close or replace the socket meanwhile, which is why pointers are checked again
 * after a wait. The byte transfer itself is done by the base class, and failures leave their
 * reason in m_lastError.
 */
#include "bluetoothrfcomm.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// An expired deadline has 0 ms left; the floor of 1 keeps the wait positive, and the loops that
// use it test the deadline themselves.
std::chrono::milliseconds remainingOf(const QDeadlineTimer &deadline)
{
    return std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime()));
}

} // namespace

RfcommBluetoothTransport::~RfcommBluetoothTransport()
{
    // The socket belongs to the application object, so it would stay open after this transport is
    // gone if it were not closed here.
    disconnect();
}

bool RfcommBluetoothTransport::hasAdapter() const
{
    return !QBluetoothLocalDevice::allDevices().isEmpty();
}

bool RfcommBluetoothTransport::isEnabled() const
{
    if (!hasAdapter())
        return false;
    const QBluetoothLocalDevice local;
    return local.isValid() && local.hostMode() != QBluetoothLocalDevice::HostPoweredOff;
}

QCoro::Task<QList<BluetoothDevice>> RfcommBluetoothTransport::devices()
{
    if (!isEnabled()) {
        m_lastError = hasAdapter() ? QStringLiteral("Bluetooth is turned off")
                                   : QStringLiteral("there is no Bluetooth adapter on this device");
        co_return {};
    }
    // The stack reports the devices it already knows (the paired ones) at once and the
    // nearby ones as it hears them; the search is stopped after a fixed time either way.
    auto agent = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
    agent->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
    const QDeadlineTimer deadline(searchTime);
    // Looks again every 200 ms, so a search that finishes early is noticed soon. The last sleep is
    // cut to what is left: with 50 ms to go it lasts 50 ms.
    while (agent->isActive() && !deadline.hasExpired())
        co_await QCoro::sleepFor(std::min<std::chrono::milliseconds>(200ms, remainingOf(deadline)));
    if (agent->isActive())
        agent->stop();
    const QList<QBluetoothDeviceInfo> found = agent->discoveredDevices();
    // An error counts only when nothing was found; devices heard before it are still listed.
    if (found.isEmpty() && agent->error() != QBluetoothDeviceDiscoveryAgent::NoError) {
        m_lastError = agent->errorString();
        co_return {};
    }
    const QBluetoothLocalDevice local;
    QList<BluetoothDevice> paired;
    QList<BluetoothDevice> nearby;
    for (const QBluetoothDeviceInfo &info : found) {
        // Receipt printers speak the serial port profile of classic Bluetooth.
        if (!(info.coreConfigurations() & QBluetoothDeviceInfo::BaseRateCoreConfiguration))
            continue;
        // Every pairing status other than Unpaired counts as paired, and paired devices come first
        // in the result.
        BluetoothDevice device{info.name(), info.address().toString(),
                               local.pairingStatus(info.address())
                                   != QBluetoothLocalDevice::Unpaired};
        (device.paired ? paired : nearby).append(device);
    }
    m_lastError.clear();
    co_return paired + nearby;
}

bool RfcommBluetoothTransport::isConnected() const
{
    return m_socket && m_socket->state() == QBluetoothSocket::SocketState::ConnectedState;
}

QCoro::Task<bool> RfcommBluetoothTransport::connect(QString address,
                                                    std::chrono::milliseconds timeout)
{
    // The previous connection goes first, even when the new address turns out to be unusable.
    disconnect();
    const QBluetoothAddress target(address);
    if (target.isNull()) {
        m_lastError = QStringLiteral("not a Bluetooth address: ") + address;
        co_return false;
    }
    if (!hasAdapter()) {
        m_lastError = QStringLiteral("there is no Bluetooth adapter on this device");
        co_return false;
    }
    // This local pointer follows the socket of this call, while m_socket may be changed by another
    // call during the wait. It becomes null when the socket is deleted.
    QPointer<QBluetoothSocket> socket
        = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, QCoreApplication::instance());
    m_socket = socket;
    socket->connectToService(target, QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
    const QDeadlineTimer deadline(timeout);
    // UnconnectedState ends the wait too, so a refused attempt does not have to run into the
    // timeout.
    const auto settled = [&socket] {
        return !socket || socket->state() == QBluetoothSocket::SocketState::ConnectedState
            || socket->state() == QBluetoothSocket::SocketState::UnconnectedState;
    };
    // The state passes through steps on the way to connected, so each change is checked and the
    // wait resumes with the time left: after 3 s of a 10 s limit, at most 7 s more.
    while (!settled() && !deadline.hasExpired())
        co_await qCoro(socket.data(), &QBluetoothSocket::stateChanged, remainingOf(deadline));
    // A socket that connected but is no longer m_socket was given up by a disconnect() or a newer
    // connect(), so it is not a success for this call.
    if (socket && socket == m_socket
        && socket->state() == QBluetoothSocket::SocketState::ConnectedState) {
        m_lastError.clear();
        co_return true;
    }
    if (!socket)
        m_lastError = QStringLiteral("the connection was closed while it opened");
    else if (socket->error() != QBluetoothSocket::SocketError::NoSocketError)
        m_lastError = socket->errorString();
    else
        m_lastError = QStringLiteral("the printer did not answer within %1 s")
                          .arg(std::chrono::duration_cast<std::chrono::seconds>(timeout).count());
    // Closes only the socket of this call; a newer connection in m_socket is left alone.
    if (socket == m_socket)
        disconnect();
    co_return false;
}

QCoro::Task<bool> RfcommBluetoothTransport::write(QByteArray bytes)
{
    // Without a socket this passes null, which writeAll() reports as a lost connection.
    const bool written = co_await writeAll(m_socket.data(), std::move(bytes));
    co_return written;
}

void RfcommBluetoothTransport::disconnect()
{
    if (!m_socket)
        return;
    QBluetoothSocket *socket = m_socket;
    // Cleared before abort(), whose signals may lead back here: a nested disconnect() then returns
    // at once and isConnected() is already false.
    m_socket = nullptr;
    socket->abort();
    // This may run inside one of the socket's own signals.
    socket->deleteLater();
}

QCoro::Task<int> RfcommBluetoothTransport::readByte(std::chrono::milliseconds timeout)
{
    const int b = co_await readByteFrom(m_socket.data(), timeout);
    co_return b;
}

void RfcommBluetoothTransport::discardInput()
{
    if (m_socket)
        m_socket->readAll();
}

std::unique_ptr<BluetoothTransport> RfcommBluetoothTransport::another() const
{
    // The new transport starts without a connection and takes over only the time limits.
    auto other = std::make_unique<RfcommBluetoothTransport>();
    other->searchTime = searchTime;
    other->writeStallLimit = writeStallLimit;
    return other;
}

qintptr RfcommBluetoothTransport::descriptor() const
{
    // With -1 the base class cannot ask the system how much is still unsent, and writeAll() skips
    // that last wait.
    return m_socket ? m_socket->socketDescriptor() : -1;
}
