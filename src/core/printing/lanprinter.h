#pragma once

#include "models/notiorderoneitem.h"
#include "utils/taskserializer.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QSet>
#include <QString>

#include <chrono>
#include <map>
#include <memory>

class QTcpSocket;

// An ESC/POS printer on the network ("Ethernet"). Every job opens its own TCP connection,
// sends the image bytes and closes it. Kitchen tickets go one at a time through the LAN lock;
// receipts and the drawer do not take it. Console lines start with "[Print] ".
class LanPrinter
{
public:
    // The session's network printer driver (a stand-in before any session exists).
    static LanPrinter &I();
    static void install(LanPrinter *printer);

    void init(const QString &host, const QString &paperWidth, int port, const QString &name);

    // A kitchen ticket to the printer set by the last init().
    QCoro::Task<bool> printOrder(NotiOrderOneItem line);
    // A kitchen ticket to the given printer, under the same lock and duplicate guard.
    QCoro::Task<bool> printOrderAt(NotiOrderOneItem line, QString host, int port,
                                   QString paperWidth);
    // Receipt pages to the printer set by the last init(), or to the given one.
    QCoro::Task<bool> printReceiptPng(QList<QByteArray> pages, QString paperWidth);
    QCoro::Task<bool> printReceiptPngAt(QList<QByteArray> pages, QString host, int port,
                                        QString paperWidth);
    QCoro::Task<bool> openCashDrawerLan(QString host, int port);
    // A job is on its way to a printer or waiting for one.
    [[nodiscard]] bool busy() const;

    static QString resultText(int code);

    // Why the last job on this printer was not printed although its bytes went out: "paper
    // out", "cover open" or "offline" from the printer's real-time status; empty when it
    // printed, when it could not be reached, or when it does not answer status requests.
    [[nodiscard]] QString notReadyReason(const QString &host, int port) const;
    // Whether the last receipt that was not printed sits whole in the printer's buffer (paper
    // ran out or the cover opened while it went out): the printer prints it once ready.
    [[nodiscard]] bool receiptHeld() const { return m_receiptHeld; }
    // The reason a status answer gives: DLE EOT 1 (printer) and 4 (paper roll) bytes, with
    // DLE EOT 2 (off-line cause) when there is one; empty when the printer can print.
    static QString reasonFromStatus(int printer, int paper, int offlineCause = -1);

    [[nodiscard]] QString host() const { return m_host; }
    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] QString paperWidth() const { return m_paperWidth; }

    // A printer that stops taking bytes this long counts as a socket error, so one stuck
    // device cannot hold the kitchen queue for ever.
    std::chrono::milliseconds writeStallLimit{20000};
    // How long a connect may take before the printer counts as unreachable.
    std::chrono::milliseconds connectTimeout{6000};
    // How long the printer has to answer a real-time status request.
    std::chrono::milliseconds statusTimeout{300};

private:
    QCoro::Task<bool> printOrderLocked(NotiOrderOneItem line, QString host, int port,
                                       QString paperWidth);
    // 1 when connected, 2 otherwise.
    QCoro::Task<int> connect(QTcpSocket &socket, const QString &host, int port,
                             std::chrono::milliseconds timeout);
    // On a fresh connection, before anything is sent: empty when the printer is ready (or
    // silent); its reason, or the connection failure's text when it hung up. Each job then
    // starts with ESC @ and the default table and font.
    QCoro::Task<QString> readyToPrint(QTcpSocket &socket);
    QCoro::Task<> send(QTcpSocket &socket, QByteArray bytes);
    // Asks the printer's real-time status after a job; the reason it cannot print, or empty
    // when it can or does not answer.
    QCoro::Task<QString> askStatus(QTcpSocket &socket);
    // One status byte for DLE EOT n, or -1 when none came in time.
    QCoro::Task<int> statusByte(QTcpSocket &socket, int n);
    TaskSerializer &lockFor(const QString &host, int port);

    QString m_paperWidth = QStringLiteral("58mm");
    QString m_host;
    int m_port = 9100;
    int m_maxAttempts = 4;
    // One lock per printer address: tickets to one printer go one at a time, while another
    // printer's tickets do not wait for them.
    std::map<QString, std::unique_ptr<TaskSerializer>> m_lanLocks;
    QHash<QString, QString> m_notReady; // "host:port" -> reason of the last job not printed
    // "host:port" -> kitchen lines whose whole ticket the printer took while it could not
    // print: it prints them from its buffer once ready, so they are not sent again.
    QMultiHash<QString, QString> m_held;
    bool m_receiptHeld = false;
    // Receipts and drawer pulses on their way: they take no per-printer lock, yet their jobs
    // resume on this driver, so it must outlive them.
    int m_receiptJobs = 0;
    QSet<QString> m_inFlight;
};
