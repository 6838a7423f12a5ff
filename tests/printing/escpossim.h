#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "models/printerconfig.h"

#include <nlohmann/json.hpp>

// The virtual printer as a real peer: started on a free loopback port, stopped with the
// fixture. Jobs appear in its folder once the client closes the connection.
class EscPosSim
{
public:
    explicit EscPosSim(const QStringList &extraArgs = {})
    {
        m_process.setProgram(QStringLiteral(ESCPOS_SIM));
        m_process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"),
                                           QStringLiteral("--out"), m_dir.path()}
                               + extraArgs);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return;
        QElapsedTimer timer;
        timer.start();
        static const QRegularExpression ready(
            QStringLiteral("listening on 127\\.\\d+\\.\\d+\\.\\d+:(\\d+)"));
        static const QRegularExpression control(
            QStringLiteral("control on 127\\.0\\.0\\.1:(\\d+)"));
        while (timer.elapsed() < 10000) {
            if (m_process.canReadLine() || m_process.waitForReadyRead(200)) {
                const QString line = QString::fromUtf8(m_process.readLine());
                const auto c = control.match(line);
                if (c.hasMatch())
                    m_controlPort = quint16(c.captured(1).toUInt());
                const auto m = ready.match(line);
                if (m.hasMatch()) {
                    m_port = quint16(m.captured(1).toUInt());
                    return;
                }
            }
        }
    }

    ~EscPosSim()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }

    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] qint64 processId() const { return m_process.processId(); }
    // The control port, when started with "--control", "0"; 0 otherwise.
    [[nodiscard]] quint16 controlPort() const { return m_controlPort; }

    // Sends one control command ("paper-out", "paper-in", "cover-open", "cover-close",
    // "status") and returns the answer line ("ok paper=... cover=... ..."), empty on failure.
    [[nodiscard]] QString control(const QString &command) const
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_controlPort);
        if (!socket.waitForConnected(3000))
            return {};
        socket.write((command + QLatin1Char('\n')).toUtf8());
        QElapsedTimer timer;
        timer.start();
        while (!socket.canReadLine() && timer.elapsed() < 3000)
            socket.waitForReadyRead(100);
        return QString::fromUtf8(socket.readLine()).trimmed();
    }

    // This printer as a till configures it: "Front", a network printer on loopback, 80 mm,
    // printing receipts (by itself when autoPrint).
    [[nodiscard]] PrinterConfig receiptPrinter(bool autoPrint = false) const
    {
        PrinterConfig p;
        p.id = QStringLiteral("front");
        p.name = QStringLiteral("Front");
        p.model = QStringLiteral("Ethernet");
        p.ipAddress = QStringLiteral("127.0.0.1");
        p.port = m_port;
        p.paperWidth = QStringLiteral("80 mm");
        p.printReceipts = true;
        p.autoPrint = autoPrint;
        return p;
    }
    [[nodiscard]] QString dir() const { return m_dir.path(); }

    // Waits until job n (from 1) has been written.
    bool waitForJob(int n, int timeoutMs = 10000) const
    {
        const QString json = jobPath(n, QStringLiteral("json"));
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            if (QFile::exists(json))
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    [[nodiscard]] int jobCount() const
    {
        return int(QDir(m_dir.path()).entryList({QStringLiteral("job-*.json")}).size());
    }
    [[nodiscard]] QImage jobImage(int n) const { return QImage(jobPath(n, QStringLiteral("png"))); }
    // False for a job that never reached paper (paper out, cover open).
    [[nodiscard]] bool hasJobImage(int n) const
    {
        return QFile::exists(jobPath(n, QStringLiteral("png")));
    }
    [[nodiscard]] nlohmann::ordered_json jobLog(int n) const
    {
        QFile f(jobPath(n, QStringLiteral("json")));
        f.open(QIODevice::ReadOnly);
        return nlohmann::ordered_json::parse(f.readAll().toStdString(), nullptr, false);
    }

private:
    [[nodiscard]] QString jobPath(int n, const QString &ext) const
    {
        return QDir(m_dir.path())
            .filePath(QStringLiteral("job-%1.%2").arg(n, 4, 10, QLatin1Char('0')).arg(ext));
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    quint16 m_controlPort = 0;
};
