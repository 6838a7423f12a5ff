#pragma once

#include "bluetoothtransport.h"
#include "models/notiorderoneitem.h"
#include "utils/taskserializer.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <memory>

// The "Bluetooth" printer model: an ESC/POS printer reached over a Bluetooth serial
// connection, which stays open from one job to the next. Tickets and receipts are raster
// images (GS v 0), 384 dots wide on 58 mm paper and 512 on 80 mm. Kitchen tickets and
// receipts go one at a time through the print lock; connecting has a lock of its own.
class BluetoothPrinter
{
public:
    explicit BluetoothPrinter(std::unique_ptr<BluetoothTransport> transport = {});

    // The process's Bluetooth printer.
    static BluetoothPrinter &I();

    // Puts another transport in (null: the platform's) while no job runs; an open
    // connection is dropped.
    void setTransport(std::unique_ptr<BluetoothTransport> transport);
    [[nodiscard]] BluetoothTransport &transport() { return *m_transport; }

    // The device (its address, trimmed) and the paper width. Another device than the one
    // connected closes that connection.
    void init(const QString &address, const QString &paperWidth);
    QCoro::Task<bool> connect();

    // One kitchen ticket: initialise, the ticket, the cut.
    QCoro::Task<bool> printImage(NotiOrderOneItem line);
    // Receipt pages (PNG): each page initialise, the page, 2 lines; the cut after the last.
    QCoro::Task<bool> printReceiptPng(QList<QByteArray> pages);
    // The drawer pulse, on an open connection only.
    QCoro::Task<bool> openCashDrawer();
    // The devices the printer setup can choose from; empty when Bluetooth is off or absent.
    QCoro::Task<QList<BluetoothDevice>> getBluetoots();

    [[nodiscard]] QString address() const { return m_address; }
    [[nodiscard]] QString paperWidth() const { return m_paperWidth; }
    [[nodiscard]] bool connected() const { return m_connected; }
    // Why the last connect or job failed; empty after a success.
    [[nodiscard]] QString lastError() const { return m_lastError; }

    // 384 dots for a paper width holding "58", else 512.
    static int dotWidth(const QString &paperWidth);

    std::chrono::milliseconds connectTimeout{10000};

private:
    QCoro::Task<bool> connectLocked(QString address);
    // Connects when the transport has no open connection.
    QCoro::Task<bool> ensureConnected();
    QCoro::Task<bool> printImageLocked(NotiOrderOneItem line);
    QCoro::Task<bool> printReceiptLocked(QList<QByteArray> pages);
    // One receipt page, written up to 3 times.
    QCoro::Task<bool> writePage(int page, QByteArray bytes);

    std::unique_ptr<BluetoothTransport> m_transport;
    QString m_address;
    QString m_paperWidth = QStringLiteral("80 mm");
    bool m_connected = false;
    QString m_lastError;
    TaskSerializer m_printLock;
    TaskSerializer m_connectLock;
};
