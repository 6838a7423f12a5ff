#include "filesizelimit.h"
#include "session/exportlocation.h"
#include "signedintill.h"
#include "storage/exportfiles.h"
#include "storage/preferencesstore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Files saved where a person chose: written whole or not at all, and the folder their next
// dialog opens in.
class TestExportFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void put(const QString &path, const QByteArray &data)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // The files of a folder: a failed write leaves no half-written temporary file behind.
    QStringList filesIn(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void writesAWholeFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("whole.csv"));
        put(path, "an older and longer export");
        QString why;
        QVERIFY(ExportFiles::write(path, "new", &why));
        QVERIFY(why.isEmpty());
        QCOMPARE(read(path), QByteArray("new"));
    }

    // However the write fails, a file already there keeps every byte it had.
    void aFailedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the disk fills up") << QStringLiteral("full");
        // What the file still holds in its buffer is written last, when it is closed.
        QTest::newRow("the disk fills up at the last write") << QStringLiteral("full at close");
        QTest::newRow("the writer gives up halfway") << QStringLiteral("writer");
    }
    void aFailedWriteKeepsTheOldFile()
    {
        QFETCH(QString, how);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("report.pdf"));
        const QByteArray before = "%PDF-1.4 the export of last week";
        put(path, before);
        const QByteArray big(256 * 1024, 'x');
        QString why;
        bool written = true;
        if (how == QLatin1String("full")) {
            FileSizeLimit limit(8192);
            QVERIFY(limit.active());
            written = ExportFiles::write(path, big, &why);
        } else if (how == QLatin1String("full at close")) {
            FileSizeLimit limit(256);
            QVERIFY(limit.active());
            written = ExportFiles::write(path, big.left(4000), &why);
        } else {
            written = ExportFiles::write(
                path,
                [&](QIODevice &out) {
                    out.write(big.left(1000));
                    return false;
                },
                &why);
        }
        QVERIFY(!written);
        QVERIFY(!why.isEmpty());
        QCOMPARE(read(path), before);
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("report.pdf")});
    }

    // The file a dialog's answer names: Qt's own dialog answers a typed name with a bare path.
    void localPathOfAnAnswer_data()
    {
        QTest::addColumn<QUrl>("answer");
        QTest::addColumn<QString>("path");
        QTest::newRow("file url") << QUrl::fromLocalFile(QStringLiteral("/srv/x/week.csv"))
                                  << QStringLiteral("/srv/x/week.csv");
        QTest::newRow("bare path")
            << QUrl(QStringLiteral("/srv/x/week.csv")) << QStringLiteral("/srv/x/week.csv");
        QTest::newRow("lao name") << QUrl(QStringLiteral("/srv/x/ລາຍງານ.pdf"))
                                  << QStringLiteral("/srv/x/ລາຍງານ.pdf");
        QTest::newRow("relative") << QUrl(QStringLiteral("week.csv")) << QString();
        QTest::newRow("web") << QUrl(QStringLiteral("https://example.invalid/x.csv")) << QString();
        QTest::newRow("none") << QUrl() << QString();
    }
    void localPathOfAnAnswer()
    {
        QFETCH(QUrl, answer);
        QFETCH(QString, path);
        QCOMPARE(ExportFiles::localPath(answer), path);
    }

    void noFileNoWrite()
    {
        QString why;
        QVERIFY(!ExportFiles::write(QString(), "x", &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(!ExportFiles::write(m_dir.filePath(QStringLiteral("gone/x.csv")), "x", &why));
    }

    // The folder a dialog opens in: the last one used for its purpose while it exists, each
    // purpose its own; kept in the preferences, so a new session finds it.
    void remembersTheLastFolder()
    {
        const QString exports = m_dir.filePath(QStringLiteral("exports"));
        const QString imports = m_dir.filePath(QStringLiteral("imports"));
        QVERIFY(QDir().mkpath(exports));
        QVERIFY(QDir().mkpath(imports));
        SignedInTill till;
        ExportLocation saving(till.session());
        ExportLocation opening(till.session());
        opening.setPurpose(QStringLiteral("import"));
        const QUrl start = saving.folder();
        QVERIFY(QFileInfo(start.toLocalFile()).isDir());

        QSignalSpy moved(&saving, &ExportLocation::folderChanged);
        saving.remember(QUrl::fromLocalFile(QDir(exports).filePath(QStringLiteral("a.csv"))));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(saving.folder(), QUrl::fromLocalFile(exports));
        QCOMPARE(saving.fileIn(QStringLiteral("b.pdf")),
                 QUrl::fromLocalFile(QDir(exports).filePath(QStringLiteral("b.pdf"))));
        QCOMPARE(opening.folder(), start);
        // As the dialog answers a typed name: a bare path.
        opening.remember(QUrl(QDir(imports).filePath(QStringLiteral("c.csv"))));
        QCOMPARE(opening.folder(), QUrl::fromLocalFile(imports));
        QCOMPARE(saving.folder(), QUrl::fromLocalFile(exports));

        // Kept in the till's preferences file.
        PreferencesStore stored(till.filePath(QStringLiteral("preferences.ini")));
        QCOMPARE(stored.text(ExportFolders::key(QStringLiteral("export"))), exports);

        // A folder that went away: the dialog opens where it would have at first.
        QVERIFY(QDir(exports).removeRecursively());
        QCOMPARE(saving.folder(), start);
        // Something that is no local file is not remembered.
        saving.remember(QUrl(QStringLiteral("https://example.invalid/x.csv")));
        QCOMPARE(saving.folder(), start);
    }
};

QTEST_MAIN(TestExportFiles)
#include "tst_exportfiles.moc"
