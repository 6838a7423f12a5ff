// The virtual printer as a peer over loopback: its paper model (long jobs, feeds) read back
// from the PNG it writes, its real-time status answers, paper and cover states switched at
// run time, and the ways it ends a connection.
#include "escposinterpreter.h"
#include "escpossim.h"
#include "printing/escposbuilder.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A raster band `height` rows tall whose first row is solid black and the rest white, so
// the PNG shows exactly where each band starts.
QByteArray markerBand(int height, int width = 576)
{
    QImage band(width, height, QImage::Format_RGB32);
    band.fill(Qt::white);
    for (int x = 0; x < width; ++x)
        band.setPixel(x, 0, qRgb(0, 0, 0));
    return EscPosBuilder().rasterImage(band).bytes();
}

// A 24-dot bit-image band (ESC * 33) whose top dot row is black across `width` columns.
QByteArray markerBitBand(int width = 576)
{
    QByteArray b = hex("1b2a21");
    b.append(char(width & 0xFF)).append(char(width >> 8));
    for (int x = 0; x < width; ++x)
        b.append(char(0x80)).append(char(0)).append(char(0));
    return b;
}

QByteArray esc3(int n)
{
    return hex("1b33") + QByteArray(1, char(n));
}

QByteArray escD(int n)
{
    return hex("1b64") + QByteArray(1, char(n));
}

QByteArray dleEot(int n)
{
    return hex("1004") + QByteArray(1, char(n));
}

// Rows with at least one black dot.
QList<int> blackRows(const QImage &image)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 128) {
                rows.append(y);
                break;
            }
        }
    }
    return rows;
}

// Sends bytes as one job and closes; true when the printer took them.
bool sendJob(quint16 port, const QByteArray &bytes)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return false;
    socket.write(bytes);
    if (!socket.waitForBytesWritten(5000))
        return false;
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(5000);
    return true;
}

// Writes a request on a connected socket and reads the one-byte answer; -1 when none came
// within timeoutMs. elapsedMs gets the time it took.
int ask(QTcpSocket &socket, int n, int timeoutMs = 300, qint64 *elapsedMs = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    socket.write(dleEot(n));
    socket.flush();
    while (socket.bytesAvailable() < 1 && timer.elapsed() < timeoutMs)
        socket.waitForReadyRead(int(std::max<qint64>(1, timeoutMs - timer.elapsed())));
    if (elapsedMs)
        *elapsedMs = timer.elapsed();
    if (socket.bytesAvailable() < 1)
        return -1;
    char b = 0;
    socket.read(&b, 1);
    return quint8(b);
}

// A plain POSIX client, to tell an orderly end of stream from a connection reset (Qt reports
// both as RemoteHostClosedError). Sends bytes, then reads: 0 on end of stream, otherwise the
// errno of the failed read or write.
int endOfConnection(quint16 port, const QByteArray &bytes)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval tv = {5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    int result = -1;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0) {
        if (::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) < 0) {
            result = errno;
        } else {
            char buffer[64];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            result = n == 0 ? 0 : (n < 0 ? errno : -2);
        }
    }
    ::close(fd);
    return result;
}

} // namespace

class TestEscPosSim : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A job far longer than the printer's first 1,024 rows: fed paper stays white to the
    // end, and the band printed after the long feed lands where the feeds put it.
    void longJobPaperStaysWhite()
    {
        EscPosSim sim;
        QVERIFY(sim.port() != 0);
        QByteArray job = EscPosBuilder().initialize().bytes();
        job += markerBand(40);
        job += escD(100); // to 40 (the band is taller than the spacing), then 99 × 30: 3,010
        job += markerBand(10);
        job += hex("0a0a0a0a0a"); // the cut's feed: 30 (band 10 < 30), then 4 × 30
        job += hex("1d5600");
        QVERIFY(sendJob(sim.port(), job));
        QVERIFY(sim.waitForJob(1));
        const QImage paper = sim.jobImage(1);
        QCOMPARE(paper.width(), 576);
        QCOMPARE(paper.height(), 3010 + 150);
        QCOMPARE(blackRows(paper), (QList<int>{0, 3010}));
        QCOMPARE(sim.jobLog(1)["height"].get<int>(), 3160);
        QVERIFY(sim.jobLog(1)["printed"].get<bool>());
    }

    void onlyFeedsGiveWhitePaper()
    {
        EscPosSim sim;
        QByteArray job = EscPosBuilder().initialize().bytes();
        job += esc3(255) + escD(20); // 5,100 rows, nothing printed
        QVERIFY(sendJob(sim.port(), job));
        QVERIFY(sim.waitForJob(1));
        const QImage paper = sim.jobImage(1);
        QCOMPARE(paper.height(), 255 * 20);
        QVERIFY(blackRows(paper).isEmpty());
    }

    // Where each band starts, from the black first row of each.
    void feedRules_data()
    {
        QTest::addColumn<QByteArray>("job");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("height");
        const QByteArray init = EscPosBuilder().initialize().bytes();
        QTest::newRow("LF after a band taller than the spacing adds nothing")
            << init + markerBand(40) + "\n" + markerBand(1) << QList<int>{0, 40} << 41;
        QTest::newRow("LF after a short band completes the spacing")
            << init + markerBand(10) + "\n" + markerBand(1) << QList<int>{0, 30} << 31;
        QTest::newRow("two LFs: the second feeds a whole line")
            << init + markerBand(40) + "\n\n" + markerBand(1) << QList<int>{0, 70} << 71;
        QTest::newRow("ESC 3 n is n dots")
            << init + esc3(7) + "\n\n\n" + markerBand(1) << QList<int>{21} << 22;
        QTest::newRow("ESC 3 larger than the band")
            << init + esc3(50) + markerBand(40) + "\n" + markerBand(1) << QList<int>{0, 50} << 51;
        QTest::newRow("two bands on one line, then LF")
            << init + markerBand(20) + markerBand(20) + "\n" + markerBand(1)
            << QList<int>{0, 20, 40} << 41;
        QTest::newRow("bit image with ESC 3 16: the 24-dot band wins")
            << init + esc3(16) + markerBitBand() + "\n" + markerBitBand() + "\n"
            << QList<int>{0, 24} << 48;
        QTest::newRow("bit image with ESC 3 40")
            << init + esc3(40) + markerBitBand() + "\n" + markerBitBand() + "\n"
            << QList<int>{0, 40} << 80;
        QTest::newRow("ESC d 3 after a band: one line from its top, then two more")
            << init + markerBand(40) + escD(3) + markerBand(1) << QList<int>{0, 100} << 101;
        QTest::newRow("ESC d 0 moves past the band only")
            << init + esc3(16) + markerBitBand() + escD(0) + markerBand(1) << QList<int>{0, 24}
            << 25;
        QTest::newRow("ESC 2 restores 30 dots")
            << init + esc3(7) + hex("1b32") + "\n" + markerBand(1) << QList<int>{30} << 31;
    }
    void feedRules()
    {
        QFETCH(QByteArray, job);
        QFETCH(QList<int>, rows);
        QFETCH(int, height);
        // In process, then as the printer writes it.
        const EscPosJob local = interpretEscPos(job, 576);
        QVERIFY(local.unknown.empty());
        QCOMPARE(blackRows(local.paper), rows);
        QCOMPARE(local.paper.height(), height);

        EscPosSim sim;
        QVERIFY(sendJob(sim.port(), job));
        QVERIFY(sim.waitForJob(1));
        const QImage paper = sim.jobImage(1);
        QCOMPARE(blackRows(paper), rows);
        QCOMPARE(paper.height(), height);
    }

    // The builder's receipt road (raster, then the cut's feed) with an image taller than
    // 1,024 rows: the image survives, the paper below it is white.
    void tallRasterThenCut()
    {
        QImage image(576, 1500, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 0; y < 1500; y += 100)
            for (int x = 0; x < 576; ++x)
                image.setPixel(x, y, qRgb(0, 0, 0));
        EscPosSim sim;
        QVERIFY(sendJob(sim.port(),
                        EscPosBuilder().initialize().align(0).rasterImage(image).cut().bytes()));
        QVERIFY(sim.waitForJob(1));
        const QImage paper = sim.jobImage(1);
        QCOMPARE(paper.height(), 1500 + 4 * 30);
        QList<int> expected;
        for (int y = 0; y < 1500; y += 100)
            expected << y;
        QCOMPARE(blackRows(paper), expected);
    }

    // The stream scanner steps over whole commands as the interpreter does, so 10 04 n inside
    // image data is not a status request.
    void scannerAgreesWithInterpreter()
    {
        QImage tricky(24, 3, QImage::Format_RGB32);
        tricky.fill(Qt::white);
        // Row bytes 0x10 0x04 0x01: dots at x = 3, 13, 23.
        for (int y = 0; y < 3; ++y) {
            tricky.setPixel(3, y, qRgb(0, 0, 0));
            tricky.setPixel(13, y, qRgb(0, 0, 0));
            tricky.setPixel(23, y, qRgb(0, 0, 0));
        }
        QByteArray bytes = EscPosBuilder().initialize().rasterImage(tricky).bytes();
        QVERIFY(bytes.contains(hex("100401")));
        bytes += EscPosBuilder().bitImage24(tricky).cut().drawerPulse().bytes();
        bytes += "text" + dleEot(2) + hex("1d564200") + dleEot(4);

        QList<qsizetype> requests;
        const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
        qsizetype at = 0;
        while (at < bytes.size()) {
            const qsizetype length = escPosCommandLength(data + at, bytes.size() - at);
            QVERIFY(length > 0);
            if (dleEotRequest(data + at, bytes.size() - at) && length == 3)
                requests << at;
            at += length;
        }
        QCOMPARE(at, bytes.size());
        // Every prefix that cuts a command short asks for more bytes.
        QCOMPARE(escPosCommandLength(data, 1), qsizetype(0));
        QCOMPARE(escPosCommandLength(data + 8, 9), qsizetype(0)); // the raster header

        const EscPosJob job = interpretEscPos(bytes, 576);
        QVERIFY(job.unknown.empty());
        QList<qsizetype> interpreted;
        for (const auto &c : job.commands) {
            if (c["cmd"] == "DLE EOT")
                interpreted << c["offset"].get<qsizetype>();
        }
        QCOMPARE(requests, interpreted);
        QCOMPARE(requests.size(), 2);
    }

    void statusAnswers_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("answers"); // to n = 1, 2, 3, 4
        QTest::newRow("ready") << QStringList{} << hex("12121212");
        QTest::newRow("paper out") << QStringList{"--paper-out"} << hex("1a32127e");
        QTest::newRow("cover open") << QStringList{"--cover-open"} << hex("1a161212");
        QTest::newRow("both") << QStringList{"--paper-out", "--cover-open"} << hex("1a36127e");
    }
    void statusAnswers()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, answers);
        EscPosSim sim(args + QStringList{QStringLiteral("--control"), QStringLiteral("0")});
        QVERIFY(sim.port() != 0);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, sim.port());
        QVERIFY(socket.waitForConnected(5000));
        // After a ticket, as the till will ask.
        socket.write(EscPosBuilder().initialize().bytes() + markerBand(8) + "\n");
        for (int n = 1; n <= 4; ++n) {
            qint64 ms = 0;
            const int got = ask(socket, n, 300, &ms);
            QVERIFY2(got >= 0, qPrintable(QStringLiteral("no answer to n = %1").arg(n)));
            QCOMPARE(got, int(quint8(answers.at(n - 1))));
            QVERIFY(ms < 300);
        }
        socket.disconnectFromHost();
        // A printer that cannot print holds the job until it can.
        QVERIFY(sim.control(QStringLiteral("paper-in")).startsWith("ok"));
        QVERIFY(sim.control(QStringLiteral("cover-close")).startsWith("ok"));
        QVERIFY(sim.waitForJob(1));
        const auto log = sim.jobLog(1);
        QCOMPARE(log["statusQueries"].size(), size_t(4));
        for (int n = 1; n <= 4; ++n) {
            const auto &q = log["statusQueries"][size_t(n - 1)];
            QCOMPARE(q["n"].get<int>(), n);
            QVERIFY(q["answered"].get<bool>());
            QCOMPARE(q["answer"].get<int>(), int(quint8(answers.at(n - 1))));
        }
    }

    // Paper out and cover open are switched through the control port while a connection is
    // open; every answer follows the state of the moment.
    void stateSwitchedAtRunTime()
    {
        EscPosSim sim(
            {QStringLiteral("--paper-out"), QStringLiteral("--control"), QStringLiteral("0")});
        QVERIFY(sim.controlPort() != 0);
        QCOMPARE(sim.control("status"),
                 QStringLiteral("ok paper=out cover=closed jobs=0 status=1a,32,12,7e held=0"));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, sim.port());
        QVERIFY(socket.waitForConnected(5000));
        QCOMPARE(ask(socket, 1), 0x1A);
        QCOMPARE(ask(socket, 4), 0x7E);
        QVERIFY(sim.control("paper-in").startsWith("ok paper=in cover=closed"));
        QCOMPARE(ask(socket, 1), 0x12);
        QCOMPARE(ask(socket, 4), 0x12);
        QVERIFY(sim.control("cover-open").startsWith("ok paper=in cover=open"));
        QCOMPARE(ask(socket, 1), 0x1A);
        QCOMPARE(ask(socket, 2), 0x16);
        QCOMPARE(ask(socket, 4), 0x12);
        QVERIFY(sim.control("cover-close").startsWith("ok paper=in cover=closed"));
        QCOMPARE(ask(socket, 2), 0x12);
        QVERIFY(sim.control("paper-out").startsWith("ok paper=out"));
        QCOMPARE(ask(socket, 2), 0x32);
        QVERIFY(sim.control("jam").startsWith("error"));
        socket.disconnectFromHost();
        // Only status requests: a real printer prints nothing, so no job is written.
        QTest::qWait(300);
        QCOMPARE(sim.jobCount(), 0);
    }

    void sigusr1RefillsAndClosesTheCover()
    {
        EscPosSim sim({QStringLiteral("--paper-out"), QStringLiteral("--cover-open"),
                       QStringLiteral("--control"), QStringLiteral("0")});
        QVERIFY(sim.controlPort() != 0);
        QVERIFY(::kill(pid_t(sim.processId()), SIGUSR1) == 0);
        QTRY_VERIFY(sim.control("status").startsWith("ok paper=in cover=closed"));
    }

    // Out of paper or with its cover open, the printer keeps what it receives, as a real
    // printer's input buffer does: nothing reaches paper and no job is written while it cannot
    // print, even after the connection ended. Made ready again (a control command), it prints
    // what it held, once.
    void heldJobPrintsWhenReady_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("fixes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("paper out") << "--paper-out" << QStringList{"paper-in"} << "paper-out";
        QTest::newRow("cover open") << "--cover-open" << QStringList{"cover-close"} << "cover-open";
        QTest::newRow("both") << "--paper-out,--cover-open"
                              << QStringList{"cover-close", "paper-in"} << "paper-out, cover-open";
    }
    void heldJobPrintsWhenReady()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, fixes);
        QFETCH(QString, reason);
        EscPosSim sim(state.split(u',') + QStringList{"--control", "0"});
        const QByteArray ticket
            = EscPosBuilder().initialize().bytes() + markerBand(50) + EscPosBuilder().cut().bytes();
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, sim.port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(ticket);
        QVERIFY(ask(socket, 1) & 0x08);
        socket.disconnectFromHost();
        QTRY_VERIFY(sim.control("status").endsWith("held=1"));
        QCOMPARE(sim.jobCount(), 0);

        // Fixing one thing of two is not enough.
        for (qsizetype i = 0; i + 1 < fixes.size(); ++i) {
            QVERIFY(sim.control(fixes.at(i)).endsWith("held=1"));
            QTest::qWait(200);
            QCOMPARE(sim.jobCount(), 0);
        }
        QVERIFY(sim.control(fixes.last()).contains("held=0"));
        QVERIFY(sim.waitForJob(1));
        const auto log = sim.jobLog(1);
        QVERIFY(log["printed"].get<bool>());
        QCOMPARE(log["heldFor"].get<std::string>(), reason.toStdString());
        QCOMPARE(log["bytes"].get<qint64>(), ticket.size() + 3);
        QVERIFY(log["cut"].get<bool>());
        QCOMPARE(blackRows(sim.jobImage(1)), QList<int>{0});
        QTest::qWait(200);
        QCOMPARE(sim.jobCount(), 1);

        // Ready, the next job prints at once and nothing held it.
        QVERIFY(sendJob(sim.port(), ticket));
        QVERIFY(sim.waitForJob(2));
        QVERIFY(!sim.jobLog(2).contains("heldFor"));
    }

    // The settings a till sends on connecting (initialise, code table, font) and a status
    // request are taken without holding anything: a connection that brought only those leaves
    // no job behind, whatever the paper.
    void settingsAloneAreNotHeld()
    {
        EscPosSim sim({"--paper-out", "--control", "0"});
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, sim.port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(EscPosBuilder().initialize().bytes());
        QCOMPARE(ask(socket, 4), 0x7E);
        socket.disconnectFromHost();
        QTest::qWait(300);
        QVERIFY(sim.control("paper-in").endsWith("held=0"));
        QTest::qWait(200);
        QCOMPARE(sim.jobCount(), 1); // the settings alone: blank, nothing held
        QVERIFY(!sim.jobLog(1).contains("heldFor"));
    }

    // The paper runs out in the middle of a job: what came before the end of the roll is on
    // paper, the rest waits in the buffer with the connection still open, and a refill prints
    // it; the job is written once, whole.
    void paperRunsOutMidJob()
    {
        EscPosSim sim({"--control", "0"});
        const QByteArray first = EscPosBuilder().initialize().bytes() + markerBand(20);
        const QByteArray second = markerBand(20) + EscPosBuilder().cut().bytes();
        QVERIFY(sim.control(QStringLiteral("paper-out-after %1").arg(first.size()))
                    .startsWith("ok paper-out-after"));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, sim.port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(first);
        QCOMPARE(ask(socket, 4), 0x12);
        socket.write(second);
        QCOMPARE(ask(socket, 4), 0x7E);
        QVERIFY(sim.control("status").startsWith("ok paper=out"));
        QVERIFY(sim.control("paper-in").startsWith("ok paper=in"));
        QCOMPARE(ask(socket, 4), 0x12);
        socket.disconnectFromHost();
        QVERIFY(sim.waitForJob(1));
        const auto log = sim.jobLog(1);
        QCOMPARE(log["heldFor"].get<std::string>(), std::string("paper-out"));
        QCOMPARE(log["heldAt"].get<qint64>(), first.size() + 3);
        QCOMPARE(blackRows(sim.jobImage(1)), (QList<int>{0, 20}));
        QTest::qWait(200);
        QCOMPARE(sim.jobCount(), 1);
    }

    // Switched off and on while it held a job: the buffer is empty and nothing prints.
    void clearedBufferPrintsNothing()
    {
        EscPosSim sim({"--paper-out", "--control", "0"});
        QVERIFY(sendJob(sim.port(), EscPosBuilder().initialize().bytes() + markerBand(10)));
        QTRY_VERIFY(sim.control("status").endsWith("held=1"));
        QCOMPARE(sim.control("clear-buffer"), QStringLiteral("ok cleared 1"));
        QVERIFY(sim.control("paper-in").endsWith("held=0"));
        QTest::qWait(300);
        QCOMPARE(sim.jobCount(), 0);
    }

    // A delayed status answer comes after the delay and still tells the state of the moment it
    // was asked.
    void delayedStatusAnswer()
    {
        EscPosSim sim({"--paper-out", "--status-delay", "400", "--control", "0"});
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, sim.port());
        QVERIFY(socket.waitForConnected(5000));
        QCOMPARE(ask(socket, 4, 200), -1);
        QVERIFY(sim.control("paper-in").startsWith("ok paper=in"));
        qint64 ms = 0;
        QCOMPARE(ask(socket, 4, 1000, &ms), 0x7E); // the late answer to the first request
        QVERIFY(sim.control("status-delay 0").startsWith("ok"));
        socket.readAll();
        QTRY_COMPARE(ask(socket, 4, 300), 0x12);
    }

    void printerThatDoesNotAnswer()
    {
        EscPosSim sim({QStringLiteral("--no-status")});
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, sim.port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(EscPosBuilder().initialize().bytes() + markerBand(8));
        QCOMPARE(ask(socket, 1, 500), -1);
        socket.disconnectFromHost();
        QVERIFY(sim.waitForJob(1));
        const auto log = sim.jobLog(1);
        QVERIFY(log["printed"].get<bool>());
        QCOMPARE(log["statusQueries"].size(), size_t(1));
        QVERIFY(!log["statusQueries"][0]["answered"].get<bool>());
        QVERIFY(!log["statusQueries"][0].contains("answer"));
    }

    // --reset-after ends with a TCP reset; --close-after with an orderly end of stream.
    void resetAndCloseAfter()
    {
        const QByteArray job = EscPosBuilder().initialize().bytes() + markerBand(30);
        {
            EscPosSim sim({QStringLiteral("--reset-after"), QStringLiteral("64")});
            QCOMPARE(endOfConnection(sim.port(), job), ECONNRESET);
            QVERIFY(sim.waitForJob(1));
            QCOMPARE(sim.jobLog(1)["ended"].get<std::string>(), std::string("reset-after"));
        }
        {
            EscPosSim sim({QStringLiteral("--close-after"), QStringLiteral("64")});
            QCOMPARE(endOfConnection(sim.port(), job.left(64)), 0);
            QVERIFY(sim.waitForJob(1));
            QCOMPARE(sim.jobLog(1)["ended"].get<std::string>(), std::string("close-after"));
        }
        {
            EscPosSim sim;
            QVERIFY(sendJob(sim.port(), job));
            QVERIFY(sim.waitForJob(1));
            QCOMPARE(sim.jobLog(1)["ended"].get<std::string>(), std::string("client"));
        }
    }
};

QTEST_GUILESS_MAIN(TestEscPosSim)
#include "tst_escpossim.moc"
