#pragma once

#include "bluetoothtransport.h"

#include <QPointer>

class QBluetoothSocket;

// Bluetooth through Qt Connectivity: the default adapter (QBluetoothLocalDevice), a bounded
// device search (QBluetoothDeviceDiscoveryAgent) and an RFCOMM socket to the device's Serial
// Port Profile. A machine without an adapter, or without a Bluetooth service running, simply
// has no adapter.
class RfcommBluetoothTransport : public BluetoothTransport
{
public:
    RfcommBluetoothTransport() = default;
    ~RfcommBluetoothTransport() override;

    [[nodiscard]] bool hasAdapter() const override;
    [[nodiscard]] bool isEnabled() const override;
    QCoro::Task<QList<BluetoothDevice>> devices() override;
    [[nodiscard]] bool isConnected() const override;
    QCoro::Task<bool> connect(QString address, std::chrono::milliseconds timeout) override;
    QCoro::Task<bool> write(QByteArray bytes) override;
    void disconnect() override;
    QCoro::Task<int> readByte(std::chrono::milliseconds timeout) override;
    void discardInput() override;
    [[nodiscard]] std::unique_ptr<BluetoothTransport> another() const override;

    // How long a device search listens before it lists what it found.
    std::chrono::milliseconds searchTime{8000};

protected:
    [[nodiscard]] qintptr descriptor() const override;

private:
    // Owned by the application object, so that a connection still open at exit is closed
    // while Qt is still there.
    QPointer<QBluetoothSocket> m_socket;
};
