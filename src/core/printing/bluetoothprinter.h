#pragma once

#include "bluetoothtransport.h"
#include "models/notiorderoneitem.h"
#include "utils/taskserializer.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QSet>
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

    // One kitchen ticket: initialise, the ticket, the cut; at the given paper width (empty:
    // the one init() set). Printed only when the printer answered its status before and after
    // and could print: a printer that does not answer, is out of paper or has its cover open
    // is sent nothing, and one that took the ticket but then could not print it keeps it in
    // its buffer and prints it when ready, so it is not sent again.
    QCoro::Task<bool> printImage(NotiOrderOneItem line, QString paperWidth = {});
    // Receipt pages (PNG): each page initialise, the page, 2 lines; the cut after the last.
    QCoro::Task<bool> printReceiptPng(QList<QByteArray> pages, QString paperWidth = {});
    // The drawer pulse, on an open connection only.
    QCoro::Task<bool> openCashDrawer();
    // The devices the printer setup can choose from; empty when Bluetooth is off or absent.
    QCoro::Task<QList<BluetoothDevice>> getBluetoots();

    [[nodiscard]] QString address() const { return m_address; }
    [[nodiscard]] QString paperWidth() const { return m_paperWidth; }
    [[nodiscard]] bool connected() const { return m_connected; }
    // Why the last connect or job failed; empty after a success. The printer's own state says
    // "paper out", "cover open" or "offline"; "no answer" when it did not answer its status.
    [[nodiscard]] QString lastError() const { return m_lastError; }
    // The last receipt that was not printed sits whole in the printer's buffer.
    [[nodiscard]] bool receiptHeld() const { return m_receiptHeld; }

    // 384 dots for a paper width holding "58", else 512.
    static int dotWidth(const QString &paperWidth);

    std::chrono::milliseconds connectTimeout{10000};
    // How long the printer has to answer a status request over the radio.
    std::chrono::milliseconds statusTimeout{1500};

private:
    QCoro::Task<bool> connectLocked(QString address);
    // Connects when the transport has no open connection.
    QCoro::Task<bool> ensureConnected();
    QCoro::Task<bool> printImageLocked(NotiOrderOneItem line, QString paperWidth);
    QCoro::Task<bool> printReceiptLocked(QList<QByteArray> pages, QString paperWidth);
    // The printer's real-time status (DLE EOT 1, 4, and 2 when off-line): empty when it can
    // print, its reason when not, "no answer" when it did not answer, the connection's error
    // when that was lost.
    QCoro::Task<QString> status();
    QCoro::Task<int> statusByte(int n);
    // One receipt page, written up to 3 times.
    QCoro::Task<bool> writePage(int page, QByteArray bytes);

    std::unique_ptr<BluetoothTransport> m_transport;
    QString m_address;
    QString m_paperWidth = QStringLiteral("80 mm");
    bool m_connected = false;
    QString m_lastError;
    bool m_receiptHeld = false;
    // Kitchen lines whose whole ticket the printer took while it could not print.
    QSet<QString> m_held;
    TaskSerializer m_printLock;
    TaskSerializer m_connectLock;
};
