#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <memory>

class QIODevice;

// A Bluetooth device as the device search lists it.
struct BluetoothDevice
{
    QString name;
    QString address; // "AA:BB:CC:DD:EE:FF"
    bool paired = false;

    bool operator==(const BluetoothDevice &) const = default;
};

// The Bluetooth radio as the "Bluetooth" printer model uses it: is there an adapter and is
// it on, which printers can be reached, and one serial connection to one of them that takes
// bytes. Failures are reported as false or an empty list, with the reason in lastError().
class BluetoothTransport
{
public:
    virtual ~BluetoothTransport() = default;

    [[nodiscard]] virtual bool hasAdapter() const = 0;
    [[nodiscard]] virtual bool isEnabled() const = 0;
    // The paired devices first, then the ones found nearby.
    virtual QCoro::Task<QList<BluetoothDevice>> devices() = 0;

    [[nodiscard]] virtual bool isConnected() const = 0;
    // Drops a connection that is open, then connects to the device's serial port; false when
    // that did not happen within the time.
    virtual QCoro::Task<bool> connect(QString address, std::chrono::milliseconds timeout) = 0;
    // True once the device has taken every byte. A connection that fails while writing is
    // dropped, so the next connect() opens a new one.
    virtual QCoro::Task<bool> write(QByteArray bytes) = 0;
    virtual void disconnect() = 0;
    // The next byte the device sent, or -1 when none came within the time or the connection
    // is gone (a real-time status answer).
    virtual QCoro::Task<int> readByte(std::chrono::milliseconds timeout);
    // Forgets what the device sent that nobody read.
    virtual void discardInput() { }
    // Another connection on the same radio, for another device: one printer, one connection.
    [[nodiscard]] virtual std::unique_ptr<BluetoothTransport> another() const = 0;

    // Why the last connect, write or device search failed; empty after a success.
    [[nodiscard]] QString lastError() const { return m_lastError; }

    // A device that stops taking bytes this long counts as gone.
    std::chrono::milliseconds writeStallLimit{20000};

    // The platform's Bluetooth stack (Qt Connectivity: BlueZ on Linux).
    static std::unique_ptr<BluetoothTransport> platformDefault();

protected:
    // Writes the bytes to an open connection and waits until the device has taken them all
    // (out of the system's send queue too, where the system tells), the connection is lost or
    // it stalls; the connection is dropped on a failure.
    QCoro::Task<bool> writeAll(QIODevice *device, QByteArray bytes);
    QCoro::Task<int> readByteFrom(QIODevice *device, std::chrono::milliseconds timeout);
    // The connection's socket, to ask the system how much it still holds; -1 when unknown.
    [[nodiscard]] virtual qintptr descriptor() const { return -1; }
    // Bytes the system has not handed to the device yet; -1 where it cannot tell.
    [[nodiscard]] int pendingInSystem() const;

    QString m_lastError;
};
