/*
 * Runs the print command-line program as a child process and judges it from outside: by exit code,
 * error text, the PNG files it writes and the jobs that reach a simulated printer. Each test
 * writes its JSON input into a shared temporary directory, passes the path to printCli and
 * inspects the returned Run. The tests expect exit code 2 for bad arguments or input and 1 for a
 * printer that cannot be reached.
 */
#include "escpossim.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    // printCli fills these by position, and the two strings share a type, so reordering them would
    // compile and silently swap the streams.
    int exitCode;
    QString err;
    QString out;
};

Run printCli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(RUKVAD_PRINT), args);
    // Blocks until the child ends, for at most 60 seconds; the exit code and both streams are read
    // after that.
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(content);
    // The file closes as f goes out of scope, which flushes the content before a child process
    // opens the path.
    return f.fileName();
}

} // namespace

class TestPrintCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void renderAndSend()
    {
        const QString line = writeFile(
            m_dir, QStringLiteral("line.json"),
            R"({"ids":"T1_1","sender":"T1","name":"ເຝີ","qty":"2","remark":"ບໍ່ເຜັດ","printer":"Kitchen"})");
        const QString png = m_dir.filePath(QStringLiteral("ticket.png"));
        Run r = printCli({QStringLiteral("ticket"), line, png, QStringLiteral("384")});
        QCOMPARE(r.exitCode, 0);
        // An image that fails to load has width 0, so this also proves that the file was written.
        QCOMPARE(QImage(png).width(), 384);

        const QString receipt = writeFile(
            m_dir, QStringLiteral("receipt.json"),
            R"({"shop":"ຮ້ານ","receipt":{"docno":"D1","total":30000,"pay":50000,"change":20000,
                                              "products":[{"name":"ເຝີ","qty":2,"price":15000,"total":30000}]}})");
        r = printCli({QStringLiteral("receipt"), receipt, m_dir.filePath(QStringLiteral("page"))});
        QCOMPARE(r.exitCode, 0);
        // The argument is only a base name; the program adds the page number and extension.
        QCOMPARE(QImage(m_dir.filePath(QStringLiteral("page-1.png"))).width(), 1280);

        EscPosSim sim;
        r = printCli(
            {QStringLiteral("send-ticket"), line, QStringLiteral("127.0.0.1:%1").arg(sim.port())});
        QCOMPARE(r.exitCode, 0);
        // Waiting here fixes the numbering: the ticket is job 1, so the drawer command's own
        // connection becomes job 2.
        QVERIFY(sim.waitForJob(1));
        r = printCli({QStringLiteral("drawer"), QStringLiteral("127.0.0.1:%1").arg(sim.port())});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(sim.waitForJob(2));
        QCOMPARE(sim.jobLog(2)["drawerPulses"].size(), size_t(1));
    }

    void clearErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList{} << 2 << "no command";
        QTest::newRow("missing file")
            << QStringList{"ticket", "/nonexistent/line.json", "x.png"} << 2 << "cannot read";
        // Exit code 2 and the width message show that the width is rejected as an argument error,
        // so no printer has to listen there.
        QTest::newRow("bad width")
            << QStringList{"test", "127.0.0.1:9100", "500"} << 2 << "width must be";
        QTest::newRow("bad address")
            << QStringList{"drawer", "printer-without-port"} << 2 << "HOST:PORT";
        QTest::newRow("unknown command") << QStringList{"fax"} << 2 << "unknown command";
    }
    void clearErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Run r = printCli(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }

    void malformedJsonAndUnreachablePrinter()
    {
        const QString bad = writeFile(m_dir, QStringLiteral("bad.json"), "{\"ids\": ");
        Run r = printCli({QStringLiteral("ticket"), bad, m_dir.filePath(QStringLiteral("x.png"))});
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains(QStringLiteral("not a JSON object")));

        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        // Port 0 lets the system pick a free port. Its number must be read before close(), since
        // serverPort() returns 0 once the server stops listening; afterwards a connection to it is
        // refused.
        const quint16 closed = probe.serverPort();
        probe.close();
        r = printCli({QStringLiteral("drawer"), QStringLiteral("127.0.0.1:%1").arg(closed)});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains(QStringLiteral("did not take the job")));
    }
};

QTEST_GUILESS_MAIN(TestPrintCli)
#include "tst_printcli.moc"
