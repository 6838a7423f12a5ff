#pragma once

#include "printing/bluetoothtransport.h"
#include "utils/socketconnect.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpSocket>

#include <memory>

// A Bluetooth radio on loopback: each device address is routed to a TCP port (the virtual
// printer, or a port nobody listens on for a device that refuses), so every byte the printer
// driver writes lands on the virtual printer's paper, and the printer's status answers come
// back the same way. Faults happen at the socket for real: a refused connect, or a connection
// closed just before the Nth write. Every connection made from one radio (another()) shares
// its routes, its fault and its counters, as the connections of one adapter do.
class LoopbackBluetoothTransport : public BluetoothTransport
{
    struct Radio
    {
        QList<BluetoothDevice> devices;
        QHash<QString, quint16> ports;
        int failAt = 0;
        int writes = 0;
        int connects = 0;
        QList<LoopbackBluetoothTransport *> connections;
    };

public:
    LoopbackBluetoothTransport()
        : m_radio(std::make_shared<Radio>())
    {
        m_radio->connections.append(this);
    }
    ~LoopbackBluetoothTransport() override
    {
        disconnect();
        m_radio->connections.removeOne(this);
    }

    // The devices the radio lists, each reached on its port; routing an address again sends
    // its next connections to the new port.
    void route(const BluetoothDevice &device, quint16 port)
    {
        if (!m_radio->ports.contains(device.address))
            m_radio->devices.append(device);
        m_radio->ports.insert(device.address, port);
    }
    // The connection is closed right before the nth write from now on (from 1); 0: never.
    void failWrite(int n)
    {
        m_radio->failAt = n;
        m_radio->writes = 0;
    }
    [[nodiscard]] int connects() const { return m_radio->connects; }
    // Ends every connection of the radio: the virtual printers write their jobs.
    void disconnectAll()
    {
        const auto connections = m_radio->connections;
        for (LoopbackBluetoothTransport *c : connections)
            c->disconnect();
    }

    bool adapter = true;
    bool enabled = true;

    [[nodiscard]] bool hasAdapter() const override { return adapter; }
    [[nodiscard]] bool isEnabled() const override { return adapter && enabled; }
    QCoro::Task<QList<BluetoothDevice>> devices() override { co_return m_radio->devices; }
    [[nodiscard]] bool isConnected() const override
    {
        return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
    }
    QCoro::Task<bool> connect(QString address, std::chrono::milliseconds timeout) override
    {
        disconnect();
        ++m_radio->connects;
        if (!m_radio->ports.contains(address)) {
            m_lastError = QStringLiteral("no such device: ") + address;
            co_return false;
        }
        m_socket = new QTcpSocket;
        const bool connected = co_await connectWithin(*m_socket, QStringLiteral("127.0.0.1"),
                                                      m_radio->ports.value(address), timeout);
        if (!connected) {
            m_lastError = m_socket ? m_socket->errorString() : QStringLiteral("closed");
            disconnect();
            co_return false;
        }
        m_lastError.clear();
        co_return true;
    }
    QCoro::Task<bool> write(QByteArray bytes) override
    {
        if (++m_radio->writes == m_radio->failAt && m_socket)
            m_socket->abort();
        const bool written = co_await writeAll(m_socket.data(), std::move(bytes));
        co_return written;
    }
    QCoro::Task<int> readByte(std::chrono::milliseconds timeout) override
    {
        const int b = co_await readByteFrom(m_socket.data(), timeout);
        co_return b;
    }
    void discardInput() override
    {
        if (m_socket)
            m_socket->readAll();
    }
    [[nodiscard]] std::unique_ptr<BluetoothTransport> another() const override
    {
        auto other = std::make_unique<LoopbackBluetoothTransport>();
        other->m_radio->connections.removeOne(other.get());
        other->m_radio = m_radio;
        other->m_radio->connections.append(other.get());
        other->adapter = adapter;
        other->enabled = enabled;
        other->writeStallLimit = writeStallLimit;
        return other;
    }
    // Ends the virtual printer's job: it prints what a connection carried once it closes.
    void disconnect() override
    {
        if (!m_socket)
            return;
        QTcpSocket *socket = m_socket;
        m_socket = nullptr;
        socket->disconnectFromHost();
        socket->deleteLater();
    }

protected:
    [[nodiscard]] qintptr descriptor() const override
    {
        return m_socket ? m_socket->socketDescriptor() : -1;
    }

private:
    std::shared_ptr<Radio> m_radio;
    QPointer<QTcpSocket> m_socket;
};
