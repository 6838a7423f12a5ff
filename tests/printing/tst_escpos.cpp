/*
 * Checks the ESC/POS byte stream at three levels: the exact bytes EscPosBuilder emits, the picture
 * interpretEscPos reads back from them, and a whole job sent over TCP to an EscPosSim. The image
 * tests draw a seeded pattern, encode it and compare it with the resulting paper dot by dot, so a
 * builder and a reader that disagree on bit order or padding fail. Fixed byte strings cover what a
 * round trip cannot: both sides making the same mistake. Damaged input and a refused connection
 * are tested too.
 */
#include "escposinterpreter.h"
#include "escpossim.h"
#include "printing/escposbuilder.h"

#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTest>

namespace {

// A black-and-white picture with structure in both directions and at the edges.
QImage pattern(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed seed gives the same dots on each run, so a failure can be reproduced.
    QRandomGenerator rng(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The solid left column and bottom row expose a lost edge whatever the random dots
            // are.
            const bool dot = (x == 0 || y == height - 1 || rng.bounded(3) == 0);
            image.setPixel(x, y, dot ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return image;
}

// Checks only the area of a, shifted right by xOffset in b, so b may be larger and its surplus
// paper goes unchecked.
bool sameDots(const QImage &a, const QImage &b, int xOffset = 0)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (EscPosBuilder::isDot(a.pixel(x, y))
                != EscPosBuilder::isDot(b.pixel(x + xOffset, y)))
                return false;
        }
    }
    return true;
}

QByteArray hex(const char *text)
{
    // fromHex skips characters that are not hex digits, so the spaces in the literals only group
    // bytes.
    return QByteArray::fromHex(text);
}

} // namespace

class TestEscPos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("initialise")
            << EscPosBuilder().initialize().bytes() << hex("1b40 1b7400 1b4d00");
        QTest::newRow("centre") << EscPosBuilder().align(1).bytes() << hex("1b6101");
        QTest::newRow("feed 3") << EscPosBuilder().feed(3).bytes() << hex("1b6403");
        QTest::newRow("cut") << EscPosBuilder().cut().bytes() << hex("0a0a0a0a0a 1d5600");
        QTest::newRow("drawer pulse") << EscPosBuilder().drawerPulse().bytes() << hex("1b70303330");
        QImage tiny(10, 2, QImage::Format_RGB32);
        tiny.fill(Qt::white);
        tiny.setPixel(0, 0, qRgb(0, 0, 0));
        tiny.setPixel(9, 1, qRgb(0, 0, 0));
        // Ten dots need two bytes per row, so the header says 2 bytes by 2 rows, low byte first.
        // Dot (0, 0) is the high bit, 0x80; dot (9, 1) is the second bit of the second byte, 0x40.
        QTest::newRow("raster 10x2")
            << EscPosBuilder().rasterImage(tiny).bytes() << hex("1d763000 0200 0200 8000 0040");
        // Eleven bytes take in the line spacing (3), the band header with its width of 10 (5) and
        // the first 24-dot column (3), whose top dot is the high bit.
        QTest::newRow("bit image 10x2") << EscPosBuilder().bitImage24(tiny).bytes().left(11)
                                        << hex("1b3310 1b2a21 0a00 800000");
    }
    void commandBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    }

    void imagesSurviveTheRoundTrip_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("raster");
        QTest::newRow("raster 576 wide") << 576 << 300 << true;
        // 381 dots fill 48 bytes with three padding bits left over.
        QTest::newRow("raster, width not a byte multiple") << 381 << 41 << true;
        // 50 rows make two full 24-dot bands and one with only two rows used.
        QTest::newRow("bit image, partial last band") << 576 << 50 << false;
        QTest::newRow("bit image, narrower than paper") << 384 << 72 << false;
    }
    void imagesSurviveTheRoundTrip()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, raster);
        const QImage image = pattern(width, height, quint32(width * 31 + height));
        EscPosBuilder b;
        b.initialize();
        if (raster)
            b.align(0).rasterImage(image);
        else
            b.align(1).bitImage24(image);
        const EscPosJob job = interpretEscPos(b.bytes(), 576);
        QVERIFY(job.unknown.empty());
        QCOMPARE(job.paper.width(), 576);
        // Centring puts a 384-dot picture (576 - 384) / 2 = 96 dots from the left.
        const int offset = raster ? 0 : (576 - width) / 2;
        QVERIFY(job.paper.height() >= height);
        QVERIFY(sameDots(image, job.paper, offset));
    }

    void unknownAndTruncatedBytesAreListed()
    {
        QByteArray bytes = EscPosBuilder().initialize().bytes();
        bytes.append(char(0x07)); // BEL: not a command we know
        bytes.append(hex("1d7630000a000a00ffff")); // raster header promising 100 bytes
        const EscPosJob job = interpretEscPos(bytes, 576);
        // Only the BEL counts as unknown; the cut-off raster is recognised and listed last,
        // flagged as truncated.
        QCOMPARE(job.unknown.size(), size_t(1));
        QCOMPARE(job.unknown.front()["byte"].get<int>(), 7);
        QVERIFY(job.commands.back().value("truncated", false));
    }

    void jobOverLoopback()
    {
        EscPosSim sim;
        QVERIFY(sim.port() != 0);
        const QImage image = pattern(576, 120, 7);
        QByteArray job = EscPosBuilder().initialize().align(0).rasterImage(image).cut().bytes();
        // Sent on the same connection after the cut, so the pulse must be logged in job 1.
        job += EscPosBuilder().drawerPulse().feed(1).bytes();
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, sim.port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(job);
        QVERIFY(socket.waitForBytesWritten(5000));
        socket.disconnectFromHost();
        QVERIFY(sim.waitForJob(1));
        const auto log = sim.jobLog(1);
        QCOMPARE(log["bytes"].get<qint64>(), job.size());
        QVERIFY(log["cut"].get<bool>());
        QCOMPARE(log["drawerPulses"].size(), size_t(1));
        QCOMPARE(log["drawerPulses"][0]["pin"].get<int>(), 0x30);
        QCOMPARE(log["drawerPulses"][0]["on"].get<int>(), 0x33);
        QCOMPARE(log["drawerPulses"][0]["off"].get<int>(), 0x30);
        QVERIFY(sameDots(image, sim.jobImage(1)));
    }

    void refusingPrinter()
    {
        EscPosSim sim({QStringLiteral("--refuse")});
        QVERIFY(sim.port() != 0);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, sim.port());
        QVERIFY(!socket.waitForConnected(3000));
        QCOMPARE(socket.error(), QAbstractSocket::ConnectionRefusedError);
    }
};

QTEST_GUILESS_MAIN(TestEscPos)
#include "tst_escpos.moc"
