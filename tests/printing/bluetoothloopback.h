#pragma once

#include "printing/bluetoothtransport.h"
#include "utils/socketconnect.h"

#include <QHash>
#include <QPointer>
#include <QTcpSocket>

#include <memory>

// A Bluetooth radio on loopback: each device address is routed to a TCP port (the virtual
// printer, or a port nobody listens on for a device that refuses), so every byte the printer
// driver writes lands on the virtual printer's paper. Faults happen at the socket for real:
// a refused connect, or a connection closed just before the Nth write.
class LoopbackBluetoothTransport : public BluetoothTransport
{
public:
    ~LoopbackBluetoothTransport() override { disconnect(); }

    // The devices the radio lists, each reached on its port.
    void route(const BluetoothDevice &device, quint16 port)
    {
        m_devices.append(device);
        m_ports.insert(device.address, port);
    }
    // The connection is closed right before the nth write from now on (from 1); 0: never.
    void failWrite(int n)
    {
        m_failAt = n;
        m_writes = 0;
    }
    [[nodiscard]] int connects() const { return m_connects; }

    bool adapter = true;
    bool enabled = true;

    [[nodiscard]] bool hasAdapter() const override { return adapter; }
    [[nodiscard]] bool isEnabled() const override { return adapter && enabled; }
    QCoro::Task<QList<BluetoothDevice>> devices() override { co_return m_devices; }
    [[nodiscard]] bool isConnected() const override
    {
        return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
    }
    QCoro::Task<bool> connect(QString address, std::chrono::milliseconds timeout) override
    {
        disconnect();
        ++m_connects;
        if (!m_ports.contains(address)) {
            m_lastError = QStringLiteral("no such device: ") + address;
            co_return false;
        }
        m_socket = new QTcpSocket;
        const bool connected = co_await connectWithin(*m_socket, QStringLiteral("127.0.0.1"),
                                                      m_ports.value(address), timeout);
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
        if (++m_writes == m_failAt && m_socket)
            m_socket->abort();
        const bool written = co_await writeAll(m_socket.data(), std::move(bytes));
        co_return written;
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

private:
    QList<BluetoothDevice> m_devices;
    QHash<QString, quint16> m_ports;
    QPointer<QTcpSocket> m_socket;
    int m_failAt = 0;
    int m_writes = 0;
    int m_connects = 0;
};
