#include "payments/qrimage.h"
#include "scanner/codedecoder.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QTransform>

namespace {

// A barcode as ZXing's own writer draws it, black on white.
QImage writtenCode(ZXing::BarcodeFormat format, const QString &text)
{
    ZXing::MultiFormatWriter writer(format);
    writer.setMargin(12);
    const ZXing::BitMatrix bits = writer.encode(text.toStdWString(), 0, 0);
    const int module = 3;
    QImage image(bits.width() * module, qMax(bits.height(), 60) * module,
                 QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    const int rows = bits.height();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < bits.width(); ++x) {
            if (!bits.get(x, y))
                continue;
            // A 1D code is one row: it is drawn as tall bars.
            const int top = rows == 1 ? 12 * module : y * module;
            const int height = rows == 1 ? image.height() - 24 * module : module;
            painter.fillRect(x * module, top, module, height, Qt::black);
        }
    }
    return image;
}

// The picture as a camera would see it: turned, scaled, on a grey background with grain.
QImage camera(const QImage &code, qreal angle, qreal scale, int noise)
{
    QTransform turn;
    turn.rotate(angle);
    turn.scale(scale, scale);
    // With an alpha channel the corners the turn leaves are transparent: the background
    // shows there, as around a label on a shelf.
    const QImage turned
        = code.convertToFormat(QImage::Format_ARGB32).transformed(turn, Qt::SmoothTransformation);
    QImage scene(turned.width() + 80, turned.height() + 80, QImage::Format_RGB32);
    scene.fill(QColor(170, 170, 170));
    QPainter painter(&scene);
    painter.drawImage(40, 40, turned);
    painter.end();
    QRandomGenerator grain(42);
    for (int y = 0; noise > 0 && y < scene.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(scene.scanLine(y));
        for (int x = 0; x < scene.width(); ++x) {
            const int d = int(grain.bounded(2 * noise + 1)) - noise;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + d, 255), qBound(0, qGreen(p) + d, 255),
                           qBound(0, qBlue(p) + d, 255));
        }
    }
    return scene;
}

} // namespace

class TestCodeDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The till's own QR codes (table orders, Lao QR payloads) read back as they were written,
    // straight or turned, small or large, clean or grainy.
    void readsTheTillsOwnQrCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("angle");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("noise");
        const QString url = QStringLiteral("https://order.example.la/t/A12?store=demo-store-0001");
        const QString lao = QStringLiteral("ເຝີ ໂຕະ 5");
        const QString emv = QStringLiteral("00020101021238670016A00526628466257701082771041802030"
                                           "010324BCEL2024STORE000000001005303418540550000"
                                           "5802LA6304ABCD");
        QTest::newRow("address, straight") << url << 0.0 << 1.0 << 0;
        QTest::newRow("address, quarter turn") << url << 90.0 << 1.0 << 0;
        QTest::newRow("address, tilted and grainy") << url << 23.0 << 0.8 << 30;
        QTest::newRow("Lao text, upside down") << lao << 180.0 << 1.0 << 10;
        QTest::newRow("payload, small") << emv << 0.0 << 0.5 << 0;
        QTest::newRow("payload, large and tilted") << emv << -35.0 << 1.6 << 20;
    }
    void readsTheTillsOwnQrCodes()
    {
        QFETCH(QString, text);
        QFETCH(qreal, angle);
        QFETCH(qreal, scale);
        QFETCH(int, noise);
        const QImage code = qrImage(text, 4, 4);
        QVERIFY(!code.isNull());
        const std::optional<QString> read = decodeCode(camera(code, angle, scale, noise));
        QVERIFY(read);
        QCOMPARE(*read, text);
    }

    // The barcodes on products: each kind the scanner takes, as printed and as a camera
    // holding it a little askew or sideways sees it.
    void readsProductBarcodes_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<qreal>("angle");
        QTest::addColumn<int>("noise");
        const int ean13 = int(ZXing::BarcodeFormat::EAN13);
        const int ean8 = int(ZXing::BarcodeFormat::EAN8);
        const int upca = int(ZXing::BarcodeFormat::UPCA);
        const int upce = int(ZXing::BarcodeFormat::UPCE);
        const int code128 = int(ZXing::BarcodeFormat::Code128);
        const int code39 = int(ZXing::BarcodeFormat::Code39);
        QTest::newRow("EAN-13") << ean13 << "885123456789"
                                << "8851234567898" << 0.0 << 0;
        QTest::newRow("EAN-13, askew, grainy") << ean13 << "400638133393"
                                               << "4006381333931" << 6.0 << 25;
        QTest::newRow("EAN-13, sideways") << ean13 << "885123456789"
                                          << "8851234567898" << 90.0 << 0;
        QTest::newRow("EAN-8") << ean8 << "9638507"
                               << "96385074" << 0.0 << 10;
        QTest::newRow("UPC-A") << upca << "03600029145"
                               << "036000291452" << 0.0 << 0;
        QTest::newRow("UPC-E") << upce << "0123456"
                               << "01234565" << 180.0 << 0;
        QTest::newRow("Code 128") << code128 << "UNIT-0042/a"
                                  << "UNIT-0042/a" << 4.0 << 15;
        QTest::newRow("Code 128, digits") << code128 << "0010012"
                                          << "0010012" << 270.0 << 0;
        QTest::newRow("Code 39") << code39 << "BEER-330"
                                 << "BEER-330" << 0.0 << 10;
    }
    void readsProductBarcodes()
    {
        QFETCH(int, format);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(qreal, angle);
        QFETCH(int, noise);
        const QImage code = writtenCode(ZXing::BarcodeFormat(format), text);
        const std::optional<QString> read = decodeCode(camera(code, angle, 1.0, noise));
        QVERIFY(read);
        QCOMPARE(*read, expected);
    }

    // Nothing to read: no text, and no crash on pictures a camera can hand over.
    void readsNothingWhereThereIsNoCode_data()
    {
        QTest::addColumn<QImage>("image");
        QImage white(640, 480, QImage::Format_RGB32);
        white.fill(Qt::white);
        QImage grey(320, 240, QImage::Format_Grayscale8);
        grey.fill(128);
        QImage stripes(400, 200, QImage::Format_RGB32);
        stripes.fill(Qt::white);
        QPainter painter(&stripes);
        for (int x = 20; x < 380; x += 23)
            painter.fillRect(x, 20, 5, 160, Qt::black);
        painter.end();
        // Half a QR code: the finder patterns are there, the data is not whole.
        QImage half = qrImage(QStringLiteral("https://order.example.la/t/A12"), 4, 4);
        half = half.copy(0, 0, half.width(), half.height() / 2);
        QTest::newRow("null") << QImage();
        QTest::newRow("white") << white;
        QTest::newRow("grey") << grey;
        QTest::newRow("grain only") << camera(white, 0, 0.5, 60);
        QTest::newRow("even stripes") << stripes;
        QTest::newRow("half a QR code") << half;
        QTest::newRow("one pixel") << QImage(1, 1, QImage::Format_RGB32);
    }
    void readsNothingWhereThereIsNoCode()
    {
        QFETCH(QImage, image);
        QCOMPARE(decodeCode(image), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestCodeDecoder)
#include "tst_codedecoder.moc"
