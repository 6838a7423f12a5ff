/*
 * Drives the bank QR sheet's controller in a signed-in session against a simulated backend and
 * judges it by what leaves it: the clipboard text, the opened URL, the files written and the
 * message signal. The session's way to open a URL is replaced by a function that records the URL
 * and answers as the test wishes, so no desktop program starts. The simulator is started once for
 * all tests, while each test makes its own till and controller. Failures are provoked by an empty
 * account, a null picture, a refusing desktop, a bad path and a file size limit.
 */
#include "filesizelimit.h"
#include "payments/bankqrsheetcontroller.h"
#include "signedintill.h"
#include "simulator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

// The shop's bank QR sheet: what "Copy link" copies, and the card's PNG shared with the
// desktop or saved where the user chose, with the message of each outcome.
class TestBankQrSheet : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QTemporaryDir m_dir;
    // The URLs handed to the desktop, shared by all tests; a test that counts them clears the list
    // first.
    QList<QUrl> m_opened;
    // The answer the replaced openUrl gives; false plays a desktop that refuses the file.
    bool m_opens = true;

    // One flat colour, so that any pixel of a saved copy can be compared with a known value.
    static QImage card()
    {
        QImage image(120, 160, QImage::Format_ARGB32);
        image.fill(QColor(20, 120, 60));
        return image;
    }

    Session::Options options()
    {
        Session::Options o;
        // Captures the test object, which outlives each till made inside a test function. The URL
        // is recorded before the answer is given, so a refused one is in the list too.
        o.openUrl = [this](const QUrl &url) {
            m_opened << url;
            return m_opens;
        };
        return o;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Sends the standard paths to Qt's test locations, before any session is made, so the
        // user's own data is left alone.
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        QVERIFY2(m_sim.start(&why), qPrintable(why));
        m_sim.applySettings();
    }

    // The account's id, not an address, goes to the clipboard.
    void copyLink()
    {
        SignedInTill till({}, options());
        BankQrSheetController sheet(till.session());
        sheet.setAccountId(QStringLiteral("acc-0001"));
        // The spy is connected before the action; a message sent earlier would be missed.
        QSignalSpy messages(&sheet, &BankQrSheetController::messageShown);
        sheet.copyLink();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("acc-0001"));
        QCOMPARE(messages.size(), 1);
        // No locale is set in this test, so the expected text goes through the same translation
        // instead of being written in English.
        QCOMPARE(messages.first().at(0).toString(), sheet.tr("Link copied to clipboard!"));
        // The signal's second argument is true for a success and false for an error.
        QCOMPARE(messages.first().at(1).toBool(), true);
    }

    void shareAndSave_data()
    {
        QTest::addColumn<QString>("accountId");
        QTest::addColumn<bool>("hasCard");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("message"); // English, as the catalogue's source
        // The message is left empty because the success branch compares with its own texts.
        QTest::newRow("card") << "acc-0001" << true << true << "";
        // Only the beginning of the message, since the same text is matched against the error of
        // sharing and that of saving.
        QTest::newRow("no account") << "" << true << false << "No QR Code data to";
        QTest::newRow("card not drawn")
            << "acc-0001" << false << false << "Failed to get render boundary for QR Code.";
    }
    void shareAndSave()
    {
        QFETCH(QString, accountId);
        QFETCH(bool, hasCard);
        QFETCH(bool, done);
        QFETCH(QString, message);
        SignedInTill till({}, options());
        till.session().setLocale(QStringLiteral("en"));
        BankQrSheetController sheet(till.session());
        sheet.setAccountId(accountId);
        QSignalSpy messages(&sheet, &BankQrSheetController::messageShown);
        // The rows share this list; without the clear, a URL from an earlier row would be counted.
        m_opened.clear();

        const QString shared = sheet.share(hasCard ? card() : QImage());
        // share() returns the path of the file it made, or an empty string when it failed.
        QCOMPARE(!shared.isEmpty(), done);
        QCOMPARE(m_opened.size(), done ? 1 : 0);
        if (done) {
            QCOMPARE(m_opened.first(), QUrl::fromLocalFile(shared));
            QVERIFY(QFileInfo(shared).fileName().startsWith(QStringLiteral("qrcode_share_")));
            QCOMPARE(QImage(shared).size(), card().size());
            QCOMPARE(messages.last().at(0).toString(),
                     QStringLiteral("QR Code shared successfully!"));
            QCOMPARE(messages.last().at(1).toBool(), true);
            // share() picks the path itself, so the test removes the file it left behind.
            QFile::remove(shared);
        } else {
            QVERIFY2(messages.last().at(0).toString().startsWith(message),
                     qPrintable(messages.last().at(0).toString()));
            QCOMPARE(messages.last().at(1).toBool(), false);
        }

        const QString target = m_dir.filePath(sheet.suggestedName());
        QVERIFY(QFileInfo(target).fileName().startsWith(QStringLiteral("qrcode_")));
        QCOMPARE(sheet.save(hasCard ? card() : QImage(), QUrl::fromLocalFile(target)), done);
        QCOMPARE(QFile::exists(target), done);
        if (done) {
            // PNG is lossless, so the colour comes back exactly.
            QCOMPARE(QImage(target).pixelColor(5, 5), QColor(20, 120, 60));
            // It says where the picture went, as a success.
            QCOMPARE(messages.last().at(0).toString(),
                     QStringLiteral("QR Code saved to ") + target);
            QCOMPARE(messages.last().at(1).toBool(), true);
        } else {
            QVERIFY(messages.last().at(0).toString().startsWith(message));
            QCOMPARE(messages.last().at(1).toBool(), false);
        }
    }

    // A desktop that takes no file, and a folder that cannot be written: the error says so.
    void failuresAreReported()
    {
        SignedInTill till({}, options());
        till.session().setLocale(QStringLiteral("en"));
        BankQrSheetController sheet(till.session());
        sheet.setAccountId(QStringLiteral("acc-0001"));
        QSignalSpy messages(&sheet, &BankQrSheetController::messageShown);
        m_opens = false;
        QVERIFY(sheet.share(card()).isEmpty());
        // Set back at once, as the flag belongs to the test object and later tests expect a
        // desktop that accepts.
        m_opens = true;
        QVERIFY(
            messages.last().at(0).toString().startsWith(QStringLiteral("Error sharing QR Code: ")));
        // The parent folders do not exist, so the file cannot be created there.
        QVERIFY(!sheet.save(card(), QUrl::fromLocalFile(m_dir.filePath("missing/folder/x.png"))));
        QVERIFY(
            messages.last().at(0).toString().startsWith(QStringLiteral("Error saving QR Code: ")));
        // An empty URL names no file; it must end in the same error, not in a success.
        QVERIFY(!sheet.save(card(), QUrl()));
        QVERIFY(
            messages.last().at(0).toString().startsWith(QStringLiteral("Error saving QR Code: ")));
    }

    // The disk fills up while the card is saved over an earlier one: the earlier picture is
    // kept whole and the error says so.
    void aFullDiskKeepsTheEarlierPicture()
    {
        SignedInTill till({}, options());
        till.session().setLocale(QStringLiteral("en"));
        BankQrSheetController sheet(till.session());
        sheet.setAccountId(QStringLiteral("acc-0001"));
        const QString target = m_dir.filePath(QStringLiteral("card-kept.png"));
        QImage earlier(40, 40, QImage::Format_ARGB32);
        earlier.fill(Qt::blue);
        QVERIFY(earlier.save(target, "PNG"));
        // Read inside a function of its own, so the file is closed again before the save works on
        // the same path.
        const QByteArray before = [&] {
            QFile f(target);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // A card big enough that its PNG cannot fit.
        QImage big(900, 900, QImage::Format_ARGB32);
        // Each colour channel follows another pattern modulo 256, which PNG compresses far less
        // well than a flat fill.
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                big.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
        QSignalSpy messages(&sheet, &BankQrSheetController::messageShown);
        bool saved = true;
        {
            // The earlier picture's size plus 1024 bytes: a file like the earlier one would still
            // fit, the big card does not. The limit ends with the block, before the checks read
            // the file.
            FileSizeLimit limit(before.size() + 1024);
            QVERIFY(limit.active());
            saved = sheet.save(big, QUrl::fromLocalFile(target));
        }
        QVERIFY(!saved);
        QVERIFY(
            messages.last().at(0).toString().startsWith(QStringLiteral("Error saving QR Code: ")));
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compares the bytes, not just whether the picture loads, so even a partial overwrite
        // would show.
        QCOMPARE(f.readAll(), before);
    }
};

QTEST_MAIN(TestBankQrSheet)
#include "tst_bankqrsheet.moc"
