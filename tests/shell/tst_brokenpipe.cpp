/*
 * Checks which socket errors count as a broken pipe and that swallowing one returns true and logs
 * where it happened. Table rows cover the decision from error kind, text and system code; a
 * loopback connection then produces a real error.
 */
#include "shell/brokenpipe.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <csignal>

class TestBrokenPipe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each broken row leans on one sign: code 32 beside a neutral text, the text beside code 0, or
    // the error kind alone. The refused row has code 111, so a code other than 0 is not enough.
    void classification_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("osCode");
        QTest::addColumn<bool>("broken");
        QTest::newRow("errno 32") << int(QAbstractSocket::NetworkError) << "write failed" << 32
                                  << true;
        QTest::newRow("text says so") << int(QAbstractSocket::UnknownSocketError)
                                      << "Broken pipe (OS Error: 32)" << 0 << true;
        QTest::newRow("peer closed") << int(QAbstractSocket::RemoteHostClosedError)
                                     << "The remote host closed the connection" << 0 << true;
        QTest::newRow("refused") << int(QAbstractSocket::ConnectionRefusedError)
                                 << "Connection refused" << 111 << false;
        QTest::newRow("timeout") << int(QAbstractSocket::SocketTimeoutError)
                                 << "Socket operation timed out" << 0 << false;
        QTest::newRow("host not found")
            << int(QAbstractSocket::HostNotFoundError) << "Host not found" << 0 << false;
    }

    void classification()
    {
        QFETCH(int, error);
        QFETCH(QString, text);
        QFETCH(int, osCode);
        QFETCH(bool, broken);
        const auto socketError = static_cast<QAbstractSocket::SocketError>(error);
        QCOMPARE(BrokenPipe::isBrokenPipe(socketError, text, osCode), broken);
        // The expected message has to be announced before the call, and one that never comes fails
        // the test, so it is announced for broken rows only.
        if (broken)
            QTest::ignoreMessage(QtDebugMsg, "[Print] swallow broken pipe (zone)");
        QCOMPARE(BrokenPipe::swallow(socketError, text, QStringLiteral("zone"), osCode), broken);
    }

    // A printer that accepts, then hangs up: writing on must end in a swallowed error, not a
    // dead process (SIGPIPE is ignored as in main()).
    void writeAfterPeerCloseIsSwallowed()
    {
        // By default SIGPIPE ends the process; ignored, a write to a closed connection fails with
        // an error instead. The setting holds for the whole process.
        std::signal(SIGPIPE, SIG_IGN);
        QTcpServer printer;
        QVERIFY(printer.listen(QHostAddress::LocalHost));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, printer.serverPort());
        QVERIFY(socket.waitForConnected(5000));
        QTRY_VERIFY(printer.hasPendingConnections());
        QTcpSocket *accepted = printer.nextPendingConnection();
        accepted->abort();

        QSignalSpy errors(&socket, &QAbstractSocket::errorOccurred);
        const QByteArray chunk(64 * 1024, 'x');
        // The first writes may still succeed into the system's buffers, so writing goes on until
        // an error is signalled. 200 rounds of 64 KiB, 12.5 MiB at most, keep the loop finite, and
        // qWait() lets the event loop deliver socket events.
        for (int i = 0; i < 200 && errors.isEmpty(); ++i) {
            socket.write(chunk);
            socket.waitForBytesWritten(100);
            QTest::qWait(5);
        }
        QVERIFY(!errors.isEmpty());
        QTest::ignoreMessage(QtDebugMsg, "[Print] swallow broken pipe (LanPrinter.printImage)");
        QVERIFY(BrokenPipe::swallow(socket, QStringLiteral("LanPrinter.printImage")));
    }
};

QTEST_GUILESS_MAIN(TestBrokenPipe)
#include "tst_brokenpipe.moc"
