// A virtual ESC/POS network printer for tests and the demo. Each connection is one job:
// when the connection ends, the paper goes to DIR/job-NNNN.png and what was understood to
// DIR/job-NNNN.json (written last, so a reader that sees the JSON finds the PNG too, except
// for a job that never reached paper: "printed" false, no PNG).
//
// Real-time status: DLE EOT n (10 04 n, n = 1..4) found between whole commands is answered
// with one status byte, as ESC/POS defines it (see statusByte), at once or after
// --status-delay. The paper and cover state starts from --paper-out / --cover-open and changes
// at run time through the control port (--control PORT: one text command a line) or SIGUSR1
// (paper refilled, cover closed).
//
// The input buffer works as a real printer's does: print data that arrives while the printer
// cannot print (paper out, cover open) is kept, not dropped, and printed once the printer is
// ready again, whether its connection is still open or has ended. A job is written when all of
// it has reached paper; "heldFor" then says what held it. "clear-buffer" forgets what is held,
// as switching the printer off and on does.
#include "escposinterpreter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

using Json = nlohmann::ordered_json;

struct Options
{
    int dotWidth = 576;
    qint64 closeAfter = -1; // close the connection once this many bytes arrived
    qint64 resetAfter = -1; // reset (TCP RST) the connection once this many bytes arrived
    bool stall = false; // accept, then never read
    qint64 stallAfter = -1; // read this many bytes, then never read again
    int slowMs = 0; // read in small pieces with this pause between them
    bool noStatus = false; // never answer DLE EOT
    bool paperOut = false; // initial state
    bool coverOpen = false; // initial state
    int statusDelayMs = 0; // answer DLE EOT this much later
    qint64 paperOutAfter = -1; // the paper runs out once a connection brought this many bytes
};

// Commands that change only settings (initialise, code table, font, alignment, spacing, bold)
// or fire the drawer: a printer without paper takes them without holding anything back.
bool isPrintData(const unsigned char *data, qsizetype length)
{
    if (length >= 1 && data[0] == 0x10)
        return false;
    if (length >= 2 && data[0] == 0x1B) {
        switch (data[1]) {
        case '@':
        case '2':
        case 't':
        case 'M':
        case 'a':
        case 'E':
        case '!':
        case '3':
        case '-':
        case 'p':
            return false;
        default:
            break;
        }
    }
    return true;
}

// One connection: the bytes so far, how far they have been scanned for real-time commands,
// the status requests met, and what holds its print data back while the printer cannot print.
struct Connection
{
    QByteArray bytes;
    qsizetype scanned = 0;
    qsizetype statusBytes = 0; // bytes that were DLE EOT requests
    Json statusQueries = Json::array();
    QString holding; // why its print data waits in the buffer (paper out, cover open)
    qsizetype heldAt = -1; // offset of the first print command held back
    QStringList heldFor; // every reason that held it, in order
    QString ended = QStringLiteral("client");
    bool closed = false; // the client's connection has ended
    bool done = false; // the job was written or dropped
};

class VirtualPrinter : public QObject
{
public:
    VirtualPrinter(QString outDir, Options options)
        : m_outDir(std::move(outDir))
        , m_options(options)
        , m_paperOut(options.paperOut)
        , m_coverOpen(options.coverOpen)
    {
        QDir().mkpath(m_outDir);
        connect(&m_server, &QTcpServer::newConnection, this, &VirtualPrinter::accept);
        connect(&m_control, &QTcpServer::newConnection, this, &VirtualPrinter::acceptControl);
    }

    bool listen(const QHostAddress &host, quint16 port)
    {
#ifdef Q_OS_UNIX
        if (m_options.stallAfter >= 0)
            return listenWithSmallBuffer(host, port);
#endif
        return m_server.listen(host, port);
    }
    quint16 port() const
    {
        return m_server.serverPort();
    }
    bool listenControl(quint16 port)
    {
        return m_control.listen(QHostAddress::LocalHost, port);
    }
    quint16 controlPort() const
    {
        return m_control.serverPort();
    }
    void stopPrinting()
    {
        m_server.close();
    }

    // Paper refilled and cover closed (SIGUSR1).
    void refill()
    {
        m_paperOut = false;
        m_coverOpen = false;
        resumeIfReady();
        std::printf("state: %s\n", qPrintable(stateLine()));
        std::fflush(stdout);
    }

    // The answer to DLE EOT n, bit by bit as the ESC/POS reference gives it. Bits 1 and 4 are
    // fixed on and bits 0 and 7 fixed off in every answer, so a ready printer answers 0x12.
    //   n = 1 printer status: bit 3 off-line (paper out or cover open); drawer pin 3 (bit 2),
    //         waiting for recovery (bit 5) and feed button (bit 6) stay off.
    //   n = 2 off-line cause: bit 2 cover open; bit 5 printing stopped by a paper end;
    //         feed button (bit 3) and error (bit 6) stay off.
    //   n = 3 error cause: no cutter, unrecoverable or auto-recoverable error; always 0x12.
    //   n = 4 roll paper sensor: bits 2-3 near-end sensor and bits 5-6 end sensor both see
    //         no paper when the paper is out (0x7E).
    [[nodiscard]] unsigned char statusByte(int n) const
    {
        unsigned char b = 0x12;
        switch (n) {
        case 1:
            if (m_paperOut || m_coverOpen)
                b |= 0x08;
            break;
        case 2:
            if (m_coverOpen)
                b |= 0x04;
            if (m_paperOut)
                b |= 0x20;
            break;
        case 4:
            if (m_paperOut)
                b |= 0x0C | 0x60;
            break;
        default:
            break;
        }
        return b;
    }

private:
#ifdef Q_OS_UNIX
    // A listening socket whose connections have a small receive buffer, as a printer's input
    // buffer is small: set before listen() so the window the handshake offers is small too.
    bool listenWithSmallBuffer(const QHostAddress &host, quint16 port)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        const int one = 1;
        const int buffer = 4096;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(host.toIPv4Address());
        address.sin_port = htons(port);
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(fd, 16) != 0 || !m_server.setSocketDescriptor(fd)) {
            ::close(fd);
            return false;
        }
        return true;
    }
#endif

    [[nodiscard]] QString notReadyReason() const
    {
        if (m_paperOut && m_coverOpen)
            return QStringLiteral("paper-out, cover-open");
        if (m_paperOut)
            return QStringLiteral("paper-out");
        if (m_coverOpen)
            return QStringLiteral("cover-open");
        return {};
    }

    [[nodiscard]] QString stateLine() const
    {
        return QStringLiteral("paper=%1 cover=%2 jobs=%3 status=%4,%5,%6,%7 held=%8")
            .arg(m_paperOut ? QStringLiteral("out") : QStringLiteral("in"),
                 m_coverOpen ? QStringLiteral("open") : QStringLiteral("closed"))
            .arg(m_jobs)
            .arg(statusByte(1), 2, 16, QLatin1Char('0'))
            .arg(statusByte(2), 2, 16, QLatin1Char('0'))
            .arg(statusByte(3), 2, 16, QLatin1Char('0'))
            .arg(statusByte(4), 2, 16, QLatin1Char('0'))
            .arg(heldJobs());
    }

    // Jobs whose connection has ended with print data still in the buffer.
    [[nodiscard]] int heldJobs() const
    {
        int n = 0;
        for (const auto &c : m_open) {
            if (c->closed && !c->holding.isEmpty())
                ++n;
        }
        return n;
    }

    // Once the printer can print again it goes on with what it holds: open connections print
    // on as their bytes come, ended ones are printed now, oldest first.
    void resumeIfReady()
    {
        if (!notReadyReason().isEmpty())
            return;
        const auto connections = m_open;
        for (const auto &c : connections) {
            if (c->holding.isEmpty())
                continue;
            c->holding.clear();
            if (c->closed)
                finish(c);
        }
    }

    // The buffer emptied without printing, as when the printer is switched off and on.
    int clearBuffer()
    {
        int dropped = 0;
        const auto connections = m_open;
        for (const auto &c : connections) {
            if (c->closed && !c->holding.isEmpty()) {
                c->done = true;
                m_open.removeOne(c);
                ++dropped;
            }
        }
        return dropped;
    }

    // The connection has ended: its job is written unless the buffer still holds part of it.
    void finish(const std::shared_ptr<Connection> &c)
    {
        if (c->done)
            return;
        if (!c->holding.isEmpty()) {
            std::printf("job held: %lld bytes, %s\n", static_cast<long long>(c->bytes.size()),
                        qPrintable(c->holding));
            std::fflush(stdout);
            return;
        }
        c->done = true;
        m_open.removeOne(c);
        writeJob(*c);
    }

    // Walks the whole commands that arrived since the last call: answers status requests and
    // holds back print data that came while the printer could not print.
    void scan(QTcpSocket *socket, Connection &c)
    {
        const auto *data = reinterpret_cast<const unsigned char *>(c.bytes.constData());
        while (c.scanned < c.bytes.size()) {
            const qsizetype available = c.bytes.size() - c.scanned;
            const qsizetype length = escPosCommandLength(data + c.scanned, available);
            if (length == 0)
                break;
            const bool isRequest
                = length == 3 && data[c.scanned] == 0x10 && data[c.scanned + 1] == 0x04;
            if (isRequest) {
                c.statusBytes += 3;
                const int n = dleEotRequest(data + c.scanned, available);
                Json q = Json::object();
                q["offset"] = c.scanned;
                q["n"] = data[c.scanned + 2];
                const bool answer = n != 0 && !m_options.noStatus
                    && socket->state() == QAbstractSocket::ConnectedState;
                q["answered"] = answer;
                if (answer) {
                    // The state of the moment the request came, even when answered later.
                    const unsigned char b = statusByte(n);
                    q["answer"] = b;
                    if (m_options.statusDelayMs > 0)
                        q["delayMs"] = m_options.statusDelayMs;
                    answerStatus(socket, b);
                }
                c.statusQueries.push_back(q);
            } else if (c.holding.isEmpty() && isPrintData(data + c.scanned, length)) {
                if (m_options.paperOutAfter >= 0
                    && c.scanned + length > m_options.paperOutAfter) {
                    // The roll ends inside this command: it and what follows wait for paper.
                    m_options.paperOutAfter = -1;
                    m_paperOut = true;
                    std::printf("state: %s\n", qPrintable(stateLine()));
                    std::fflush(stdout);
                }
                const QString reason = notReadyReason();
                if (!reason.isEmpty()) {
                    c.holding = reason;
                    if (c.heldAt < 0)
                        c.heldAt = c.scanned;
                    c.heldFor.append(reason);
                }
            }
            c.scanned += length;
        }
    }

    void answerStatus(QTcpSocket *socket, unsigned char b)
    {
        const QByteArray answer(reinterpret_cast<const char *>(&b), 1);
        if (m_options.statusDelayMs <= 0) {
            socket->write(answer);
            socket->flush();
            return;
        }
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(m_options.statusDelayMs, socket, [guard, answer] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState) {
                guard->write(answer);
                guard->flush();
            }
        });
    }

    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // Shared by the reading and the closing lambdas, so neither outlives it.
            auto conn = std::make_shared<Connection>();
            m_open.append(conn);
            QPointer<QTcpSocket> guard(socket);
            if (m_options.stall) {
                m_open.removeOne(conn);
                socket->setReadBufferSize(1);
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                continue;
            }
            if (m_options.slowMs > 0)
                socket->setReadBufferSize(256);
            if (m_options.stallAfter >= 0)
                socket->setReadBufferSize(1024);
            auto readSome = [this, guard, conn] {
                if (!guard || conn->closed)
                    return;
                if (m_options.stallAfter >= 0) {
                    // A printer whose input stops moving (a jammed head): it takes the first
                    // bytes and then no more; the kernel's small buffer fills and the sender's
                    // writes stop going through.
                    const qint64 room = m_options.stallAfter - conn->bytes.size();
                    if (room > 0)
                        conn->bytes.append(guard->read(room));
                } else {
                    conn->bytes.append(guard->readAll());
                }
                // A reset at an exact offset: the bytes past it never reached the printer.
                const bool reset
                    = m_options.resetAfter >= 0 && conn->bytes.size() >= m_options.resetAfter;
                if (reset)
                    conn->bytes.truncate(m_options.resetAfter);
                scan(guard, *conn);
                const qint64 size = conn->bytes.size();
                if (reset) {
                    conn->ended = QStringLiteral("reset-after");
                    resetConnection(guard);
                } else if (m_options.closeAfter >= 0 && size >= m_options.closeAfter) {
                    conn->ended = QStringLiteral("close-after");
                    guard->abort();
                }
            };
            if (m_options.slowMs > 0) {
                auto *timer = new QTimer(socket);
                timer->setInterval(m_options.slowMs);
                connect(timer, &QTimer::timeout, socket, readSome);
                timer->start();
            } else {
                connect(socket, &QTcpSocket::readyRead, socket, readSome);
            }
            connect(socket, &QTcpSocket::disconnected, this, [this, socket, conn] {
                if (conn->closed)
                    return;
                conn->closed = true;
                if (socket->isOpen() && m_options.stallAfter < 0)
                    conn->bytes.append(socket->readAll());
                scan(socket, *conn);
                finish(conn);
                socket->deleteLater();
            });
        }
    }

    // Ends the connection with a TCP reset: with SO_LINGER on and a zero timeout, closing
    // the descriptor discards what is queued and sends RST, so the client reads "connection
    // reset by peer" rather than an orderly end of stream.
    static void resetConnection(QTcpSocket *socket)
    {
#ifdef Q_OS_UNIX
        const qintptr fd = socket->socketDescriptor();
        if (fd >= 0) {
            struct linger l = {1, 0};
            ::setsockopt(int(fd), SOL_SOCKET, SO_LINGER, &l, sizeof l);
        }
#endif
        socket->abort();
    }

    void writeJob(const Connection &c)
    {
        if (c.bytes.isEmpty())
            return;
        if (c.statusBytes == c.bytes.size()) {
            // Only status requests: a real printer prints nothing, so there is no job.
            std::printf("status only: %lld requests\n",
                        static_cast<long long>(c.statusQueries.size()));
            std::fflush(stdout);
            return;
        }
        const EscPosJob job = interpretEscPos(c.bytes, m_options.dotWidth);
        const QString base = QDir(m_outDir).filePath(
            QStringLiteral("job-%1").arg(++m_jobs, 4, 10, QLatin1Char('0')));
        Json log = job.toJson();
        // Everything a job carried reaches paper in the end; what held part of it back is
        // kept beside it.
        log["printed"] = true;
        if (!c.heldFor.isEmpty()) {
            log["heldFor"] = c.heldFor.join(QStringLiteral("; ")).toStdString();
            log["heldAt"] = c.heldAt;
        }
        log["ended"] = c.ended.toStdString();
        log["received"] = c.bytes.size();
        log["statusQueries"] = c.statusQueries;
        job.paper.save(base + QStringLiteral(".png"));
        QSaveFile json(base + QStringLiteral(".json"));
        if (json.open(QIODevice::WriteOnly)) {
            json.write(QByteArray::fromStdString(log.dump(2)));
            json.commit();
        }
        std::printf(
            "job %d: %lld bytes, %d x %d, %s%s\n", m_jobs, static_cast<long long>(c.bytes.size()),
            job.paper.width(), job.paper.height(), job.cuts > 0 ? "cut" : "not cut",
            c.heldFor.isEmpty() ? ""
                                : qPrintable(QStringLiteral(", held for ") + c.heldFor.join(u',')));
        std::fflush(stdout);
    }

    // The control port: one command a line, each answered with one line.
    void acceptControl()
    {
        while (QTcpSocket *socket = m_control.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                while (socket->canReadLine()) {
                    const QString command = QString::fromUtf8(socket->readLine()).trimmed();
                    socket->write((controlAnswer(command) + QLatin1Char('\n')).toUtf8());
                }
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    QString controlAnswer(const QString &command)
    {
        if (command == QLatin1String("paper-out"))
            m_paperOut = true;
        else if (command == QLatin1String("paper-in"))
            m_paperOut = false;
        else if (command == QLatin1String("cover-open"))
            m_coverOpen = true;
        else if (command == QLatin1String("cover-close"))
            m_coverOpen = false;
        else if (command == QLatin1String("clear-buffer"))
            return QStringLiteral("ok cleared %1").arg(clearBuffer());
        else if (command.startsWith(QLatin1String("status-delay "))) {
            bool ok = false;
            const int ms = command.mid(13).trimmed().toInt(&ok);
            if (!ok || ms < 0)
                return QStringLiteral("error bad delay: ") + command;
            m_options.statusDelayMs = ms;
            return QStringLiteral("ok status-delay %1").arg(ms);
        } else if (command.startsWith(QLatin1String("paper-out-after "))) {
            // The roll ends once a connection has brought this many bytes (negative: never).
            bool ok = false;
            const qint64 offset = command.mid(16).trimmed().toLongLong(&ok);
            if (!ok)
                return QStringLiteral("error bad offset: ") + command;
            m_options.paperOutAfter = offset;
            return QStringLiteral("ok paper-out-after %1").arg(offset);
        } else if (command.startsWith(QLatin1String("reset-after "))) {
            // From the next connection on, reset after this many bytes (negative: never).
            bool ok = false;
            const qint64 offset = command.mid(12).trimmed().toLongLong(&ok);
            if (!ok)
                return QStringLiteral("error bad offset: ") + command;
            m_options.resetAfter = offset;
            return QStringLiteral("ok reset-after %1").arg(offset);
        } else if (command != QLatin1String("status"))
            return QStringLiteral("error unknown command: ") + command;
        resumeIfReady();
        if (command != QLatin1String("status")) {
            std::printf("state: %s\n", qPrintable(stateLine()));
            std::fflush(stdout);
        }
        return QStringLiteral("ok ") + stateLine();
    }

    QTcpServer m_server;
    QTcpServer m_control;
    QString m_outDir;
    Options m_options;
    bool m_paperOut = false;
    bool m_coverOpen = false;
    int m_jobs = 0;
    // Connections not yet written: open ones, and ended ones whose data the buffer holds.
    QList<std::shared_ptr<Connection>> m_open;
};

#ifdef Q_OS_UNIX
int g_signalPipe[2] = {-1, -1};

void onSigusr1(int)
{
    const char one = 1;
    [[maybe_unused]] const auto n = ::write(g_signalPipe[1], &one, 1);
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Virtual ESC/POS network printer"));
    parser.addHelpOption();
    const QCommandLineOption portOpt(QStringLiteral("port"),
                                     QStringLiteral("TCP port (0: any free)"),
                                     QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("Folder for job files"),
                                    QStringLiteral("dir"));
    const QCommandLineOption widthOpt(QStringLiteral("width"),
                                      QStringLiteral("Dot width: 576 (80 mm) or 384 (58 mm)"),
                                      QStringLiteral("dots"), QStringLiteral("576"));
    const QCommandLineOption refuseOpt(QStringLiteral("refuse"),
                                       QStringLiteral("Refuse every connection"));
    const QCommandLineOption closeOpt(QStringLiteral("close-after"),
                                      QStringLiteral("Close after N bytes"),
                                      QStringLiteral("bytes"));
    const QCommandLineOption resetOpt(
        QStringLiteral("reset-after"),
        QStringLiteral("Reset the connection (TCP RST) after N bytes"), QStringLiteral("bytes"));
    const QCommandLineOption stallOpt(QStringLiteral("stall"),
                                      QStringLiteral("Accept, then never read"));
    const QCommandLineOption stallAfterOpt(
        QStringLiteral("stall-after"),
        QStringLiteral("Read N bytes, then never read again (small input buffer)"),
        QStringLiteral("bytes"));
    const QCommandLineOption slowOpt(QStringLiteral("slow"),
                                     QStringLiteral("Read 256 bytes every MS milliseconds"),
                                     QStringLiteral("ms"));
    const QCommandLineOption paperOutOpt(QStringLiteral("paper-out"),
                                         QStringLiteral("Start out of paper"));
    const QCommandLineOption coverOpenOpt(QStringLiteral("cover-open"),
                                          QStringLiteral("Start with the cover open"));
    const QCommandLineOption noStatusOpt(QStringLiteral("no-status"),
                                         QStringLiteral("Never answer DLE EOT status requests"));
    const QCommandLineOption statusDelayOpt(QStringLiteral("status-delay"),
                                            QStringLiteral("Answer DLE EOT after MS milliseconds"),
                                            QStringLiteral("ms"));
    const QCommandLineOption paperOutAfterOpt(
        QStringLiteral("paper-out-after"),
        QStringLiteral("The paper runs out once a connection brought N bytes"),
        QStringLiteral("bytes"));
    const QCommandLineOption controlOpt(
        QStringLiteral("control"),
        QStringLiteral("Loopback control port (0: any free): paper-out, paper-in, cover-open, "
                       "cover-close, status, reset-after N, status-delay MS, paper-out-after N, "
                       "clear-buffer"),
        QStringLiteral("port"));
    const QCommandLineOption hostOpt(
        QStringLiteral("host"),
        QStringLiteral("Loopback address to listen on (127.x.y.z; default 127.0.0.1), so several "
                       "printers can share a port as on a shop's network"),
        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    parser.addOptions({portOpt, outOpt, widthOpt, refuseOpt, closeOpt, resetOpt, stallOpt,
                       stallAfterOpt, slowOpt, paperOutOpt, coverOpenOpt, noStatusOpt,
                       statusDelayOpt, paperOutAfterOpt, controlOpt, hostOpt});
    parser.process(app);

    if (!parser.isSet(outOpt)) {
        std::fprintf(stderr, "escpos-sim: --out DIR is required\n");
        return 2;
    }
    Options options;
    options.dotWidth = parser.value(widthOpt).toInt();
    if (parser.isSet(closeOpt))
        options.closeAfter = parser.value(closeOpt).toLongLong();
    if (parser.isSet(resetOpt))
        options.resetAfter = parser.value(resetOpt).toLongLong();
    options.stall = parser.isSet(stallOpt);
    if (parser.isSet(stallAfterOpt))
        options.stallAfter = parser.value(stallAfterOpt).toLongLong();
    if (parser.isSet(slowOpt))
        options.slowMs = parser.value(slowOpt).toInt();
    options.noStatus = parser.isSet(noStatusOpt);
    options.paperOut = parser.isSet(paperOutOpt);
    options.coverOpen = parser.isSet(coverOpenOpt);
    if (parser.isSet(statusDelayOpt))
        options.statusDelayMs = parser.value(statusDelayOpt).toInt();
    if (parser.isSet(paperOutAfterOpt))
        options.paperOutAfter = parser.value(paperOutAfterOpt).toLongLong();
    if (options.dotWidth <= 0 || options.dotWidth > 4096) {
        std::fprintf(stderr, "escpos-sim: bad --width\n");
        return 2;
    }

    // Loopback only: the virtual printer is never reachable from another machine.
    const QHostAddress host(parser.value(hostOpt));
    if (host.protocol() != QAbstractSocket::IPv4Protocol || !host.isLoopback()) {
        std::fprintf(stderr, "escpos-sim: --host must be a 127.x.y.z address\n");
        return 2;
    }
    auto printer = std::make_unique<VirtualPrinter>(parser.value(outOpt), options);
    if (!printer->listen(host, quint16(parser.value(portOpt).toUInt()))) {
        std::fprintf(stderr, "escpos-sim: cannot listen on port %s\n",
                     qPrintable(parser.value(portOpt)));
        return 1;
    }
    if (parser.isSet(controlOpt)) {
        if (!printer->listenControl(quint16(parser.value(controlOpt).toUInt()))) {
            std::fprintf(stderr, "escpos-sim: cannot listen on control port %s\n",
                         qPrintable(parser.value(controlOpt)));
            return 1;
        }
    }
    const quint16 port = printer->port();
    if (parser.isSet(refuseOpt)) {
        // Give the port back, so a connect to it is refused like a printer that is off.
        printer->stopPrinting();
    }

#ifdef Q_OS_UNIX
    std::unique_ptr<QSocketNotifier> sigusr1;
    if (::pipe(g_signalPipe) == 0) {
        sigusr1 = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
        QObject::connect(sigusr1.get(), &QSocketNotifier::activated, printer.get(), [&printer] {
            char buffer[16];
            [[maybe_unused]] const auto n = ::read(g_signalPipe[0], buffer, sizeof buffer);
            printer->refill();
        });
        struct sigaction action = {};
        action.sa_handler = onSigusr1;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGUSR1, &action, nullptr);
    }
#endif

    // The control line comes first, so a reader that stops at the "listening on" line has
    // seen it.
    if (parser.isSet(controlOpt)) {
        std::printf("escpos-sim control on 127.0.0.1:%u\n", printer->controlPort());
    }
    std::printf("escpos-sim listening on %s:%u\n", qPrintable(host.toString()), port);
    std::fflush(stdout);
    return app.exec();
}
