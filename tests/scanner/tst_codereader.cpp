#include "payments/qrimage.h"
#include "scanner/codedecoder.h"
#include "scanner/codereader.h"

#include <QMediaPlayer>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// The codes of data/two-codes.ogv, one after the other (see make-two-codes-video.py).
const QString kFirst = QStringLiteral("8851234567898");
const QString kSecond = QStringLiteral("4006381333931");

// A camera frame carrying a picture, as the capture session hands it over.
QVideoFrame frameOf(const QImage &picture)
{
    // ARGB32 is laid out as B, G, R, A bytes in memory on this little-endian machine.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_BGRA8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    const qsizetype row = qMin<qsizetype>(image.bytesPerLine(), frame.bytesPerLine(0));
    for (int y = 0; y < image.height(); ++y)
        memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), row);
    frame.unmap();
    return frame;
}

QImage codePicture(const QString &text)
{
    const QImage code = qrImage(text, 4, 4);
    QImage scene(480, 360, QImage::Format_RGB32);
    scene.fill(QColor(200, 200, 190));
    QPainter painter(&scene);
    painter.drawImage((scene.width() - code.width()) / 2, (scene.height() - code.height()) / 2,
                      code);
    return scene;
}

QImage emptyPicture()
{
    QImage scene(480, 360, QImage::Format_RGB32);
    scene.fill(QColor(200, 200, 190));
    return scene;
}

} // namespace

class TestCodeReader : public QObject
{
    Q_OBJECT

    // Hands a frame to the sink and waits until the reader has gone through it.
    static void show(QVideoSink &sink, CodeReader &reader, const QImage &picture)
    {
        const int before = reader.framesDecoded();
        sink.setVideoFrame(frameOf(picture));
        QVERIFY(reader.busy());
        QTRY_COMPARE(reader.framesDecoded(), before + 1);
    }

private Q_SLOTS:
    // A video played into a sink, as the camera view would show it: empty picture, one
    // barcode, then another. The reader returns the first code and only that one, although
    // the second is there to be read.
    void aVideoWithTwoCodesGivesOnlyTheFirst()
    {
        const QString video = QFINDTESTDATA("data/two-codes.ogv");
        QVERIFY2(!video.isEmpty(), "data/two-codes.ogv is missing");

        QMediaPlayer player;
        QVideoSink sink;
        player.setVideoSink(&sink);
        CodeReader reader;
        reader.setInterval(0);
        reader.setVideoSink(&sink);
        QSignalSpy read(&reader, &CodeReader::codeRead);
        int decodedWhenRead = -1;
        connect(&reader, &CodeReader::codeRead, this,
                [&] { decodedWhenRead = reader.framesDecoded(); });

        // Every frame shown, to check afterwards what there was to read.
        QList<QImage> shown;
        connect(&sink, &QVideoSink::videoFrameChanged, this,
                [&](const QVideoFrame &frame) { shown.append(frame.toImage()); });

        player.setSource(QUrl::fromLocalFile(video));
        player.play();
        QTRY_VERIFY2_WITH_TIMEOUT(player.mediaStatus() == QMediaPlayer::EndOfMedia
                                      || player.error() != QMediaPlayer::NoError,
                                  qPrintable(player.errorString()), 60000);
        QCOMPARE(player.error(), QMediaPlayer::NoError);

        QCOMPARE(read.size(), 1);
        QCOMPARE(read.at(0).at(0).toString(), kFirst);
        QVERIFY(reader.done());
        QCOMPARE(reader.framesDecoded(), decodedWhenRead);

        QSet<QString> there;
        for (const QImage &image : std::as_const(shown)) {
            if (const std::optional<QString> code = decodeCode(image))
                there.insert(*code);
        }
        QCOMPARE(there, (QSet<QString>{kFirst, kSecond}));
    }

    // Frames one by one: an empty one gives nothing, the first code is delivered once, the
    // frames after it are not even decoded, and after reset() the next code comes through.
    void framesAfterTheFirstCodeAreIgnoredUntilReset()
    {
        QVideoSink sink;
        CodeReader reader;
        reader.setInterval(0);
        reader.setVideoSink(&sink);
        QSignalSpy read(&reader, &CodeReader::codeRead);

        show(sink, reader, emptyPicture());
        QCOMPARE(read.size(), 0);
        QVERIFY(!reader.done());

        show(sink, reader, codePicture(QStringLiteral("TABLE-7")));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.at(0).at(0).toString(), QStringLiteral("TABLE-7"));
        QVERIFY(reader.done());

        const int decoded = reader.framesDecoded();
        for (int i = 0; i < 3; ++i) {
            sink.setVideoFrame(frameOf(codePicture(QStringLiteral("TABLE-8"))));
            QVERIFY(!reader.busy());
        }
        QCOMPARE(reader.framesDecoded(), decoded);
        QCOMPARE(read.size(), 1);

        reader.reset();
        QVERIFY(!reader.done());
        show(sink, reader, codePicture(QStringLiteral("TABLE-8")));
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(1).at(0).toString(), QStringLiteral("TABLE-8"));
    }

    // Within the interval after a decode, frames are skipped; a reader without a sink, or
    // taken off it, sees nothing.
    void framesAreThrottledAndFollowTheSink()
    {
        QVideoSink sink;
        CodeReader reader;
        reader.setInterval(3600 * 1000);
        reader.setVideoSink(&sink);
        QSignalSpy read(&reader, &CodeReader::codeRead);

        show(sink, reader, emptyPicture());
        sink.setVideoFrame(frameOf(codePicture(QStringLiteral("A-1"))));
        QVERIFY(!reader.busy());
        QCOMPARE(reader.framesDecoded(), 1);

        reader.setInterval(0);
        reader.setVideoSink(nullptr);
        sink.setVideoFrame(frameOf(codePicture(QStringLiteral("A-1"))));
        QVERIFY(!reader.busy());
        QCOMPARE(reader.framesDecoded(), 1);

        QVideoSink other;
        reader.setVideoSink(&other);
        sink.setVideoFrame(frameOf(codePicture(QStringLiteral("A-1"))));
        QVERIFY(!reader.busy());
        show(other, reader, codePicture(QStringLiteral("A-2")));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.at(0).at(0).toString(), QStringLiteral("A-2"));
    }
};

QTEST_MAIN(TestCodeReader)
#include "tst_codereader.moc"
