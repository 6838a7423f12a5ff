/*
 * Builds the Debian package once, unpacks it into a temporary directory and checks the result from
 * outside: its control fields, its files, its desktop data and a run of the unpacked program. The
 * work is done by command-line tools, each started through one blocking helper that returns an
 * exit code and the combined output. The set-up step stores the paths of the package and of the
 * unpacked tree, and the tests only read them, so they do not depend on one another.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The outcome of one command. The code stays -1 unless the program ended by itself, so a test for
// 0 also covers a crash, a timeout and a program that could not be started.
struct Run
{
    int code = -1;
    QString output;
};

// Starts a program and blocks until it ends or the time is up. Standard error is merged into the
// output, so a failing check can print what the tool complained about.
Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
        int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    // Also false when the program could not be started, for instance because the tool is not
    // installed.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits once more after the kill, so that the process is gone before its QProcess is
        // destroyed and its last output can be read.
        process.waitForFinished();
        result.output
            = program + QStringLiteral(" did not finish: ") + QString::fromUtf8(process.readAll());
        return result;
    }
    result.output = QString::fromUtf8(process.readAll());
    // The exit code means something only after a normal exit; a crash is turned into -1.
    result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

} // namespace

// The Debian package of this build tree: CPack packs the binaries built here (the release
// package of scripts/package.sh is the same recipe on a release build), dpkg-deb unpacks it
// into a temporary root, and the unpacked app runs its capture offscreen from there.
class TestPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Both paths are set by initTestCase and point into m_dir, which removes its contents when the
    // test object is destroyed.
    QString m_deb;
    QString m_root;

    // Asks dpkg-deb for one control field of the package; m_deb must be set first. The trim takes
    // off the line end. The exit code is not looked at: an error message would come back as the
    // value and fail the caller's comparison.
    [[nodiscard]] QString field(const QString &name) const
    {
        return run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, name})
            .output.trimmed();
    }

private Q_SLOTS:
    // A failure here makes Qt Test skip the test functions, which could do nothing without an
    // unpacked package.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString out = m_dir.filePath(QStringLiteral("out"));
        // Packing gets five minutes instead of the default two. The package is written below
        // m_dir, not into the build tree.
        const Run packed
            = run(QStringLiteral(RUKVAD_CPACK),
                  {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                   QStringLiteral(RUKVAD_CPACK_CONFIG), QStringLiteral("-B"), out},
                  QProcessEnvironment::systemEnvironment(), 300000);
        QVERIFY2(packed.code == 0, qPrintable(packed.output));
        const QStringList debs = QDir(out).entryList({QStringLiteral("rukvad_*.deb")}, QDir::Files);
        // Exactly one match is required before the first one is used; an empty list has no first
        // element.
        QCOMPARE(debs.size(), 1);
        // Set before the name is compared, because field() reads the architecture from this file.
        m_deb = QDir(out).filePath(debs.first());
        // The architecture comes from the package itself, so the check holds on any machine: on
        // amd64 the name must end in _amd64.deb.
        QCOMPARE(debs.first(),
                 QStringLiteral("rukvad_%1_%2.deb")
                     .arg(QStringLiteral(RUKVAD_VERSION), field(QStringLiteral("Architecture"))));

        m_root = m_dir.filePath(QStringLiteral("root"));
        // Option -x only extracts the files. Nothing is installed, no maintainer script runs and
        // no root rights are needed.
        const Run unpacked = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_root});
        QVERIFY2(unpacked.code == 0, qPrintable(unpacked.output));
    }

    // What the package says of itself: its name and version, and dependencies found in the
    // binaries (the Qt libraries) next to the QML modules and the driver they load by name.
    void metadata()
    {
        QCOMPARE(field(QStringLiteral("Package")), QStringLiteral("rukvad"));
        QCOMPARE(field(QStringLiteral("Version")), QStringLiteral(RUKVAD_VERSION));
        const QString depends = field(QStringLiteral("Depends"));
        for (const char *package : {"libqt6core6", "libqt6quick6", "libqt6network6", "libc6",
                                    "qml6-module-qtquick-controls", "libqt6sql6-sqlite",
                                    "qml6-module-qtmultimedia"}) {
            // Matches a whole package name at the start of the list or after a comma. For libc6
            // the entry "libc6 (>= 2.34)" fits, while "libc6-dev" does not.
            QVERIFY2(depends.contains(QRegularExpression(
                         QStringLiteral("(^|, )%1( |,|$)").arg(QLatin1String(package)))),
                     qPrintable(QLatin1String(package) + QStringLiteral(" not in: ") + depends));
        }
    }

    void files_data()
    {
        QTest::addColumn<QString>("path");
        // True for programs, which must be executable and get the library path check; false for
        // data files, which must not be executable.
        QTest::addColumn<bool>("program");
        QTest::newRow("app") << "usr/bin/rukvad" << true;
        QTest::newRow("print tool") << "usr/bin/rukvad-print" << true;
        QTest::newRow("virtual printer") << "usr/bin/escpos-sim" << true;
        QTest::newRow("desktop entry")
            << "usr/share/applications/la.rukvad.Rukvad.desktop" << false;
        QTest::newRow("icon") << "usr/share/icons/hicolor/scalable/apps/la.rukvad.Rukvad.svg"
                              << false;
        QTest::newRow("metainfo") << "usr/share/metainfo/la.rukvad.Rukvad.metainfo.xml" << false;
    }

    void files()
    {
        QFETCH(QString, path);
        QFETCH(bool, program);
        const QFileInfo file(QDir(m_root).filePath(path));
        QVERIFY2(file.isFile(), qPrintable(path));
        QCOMPARE(file.isExecutable(), program);
        if (!program)
            return;
        // The packed program finds its libraries in the system, never in this build tree.
        const Run dynamic = run(QStringLiteral("readelf"), {QStringLiteral("-d"), file.filePath()});
        // Needed before the next check: if readelf failed, its output would lack RPATH too and the
        // test would pass without having looked.
        QCOMPARE(dynamic.code, 0);
        QVERIFY2(!dynamic.output.contains(QStringLiteral("RPATH"))
                     && !dynamic.output.contains(QStringLiteral("RUNPATH")),
                 qPrintable(dynamic.output));
    }

    // The desktop entry starts the packed program and names the packed icon; the metainfo
    // passes the AppStream checks.
    void desktopEntryAndMetainfo()
    {
        const QString share = QDir(m_root).filePath(QStringLiteral("usr/share"));
        // A desktop entry has the groups and key=value lines of an INI file, so QSettings can read
        // it. The keys are found only inside their group.
        QSettings entry(share + QStringLiteral("/applications/la.rukvad.Rukvad.desktop"),
                        QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
        QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("rukvad"));
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(),
                 QStringLiteral("la.rukvad.Rukvad"));

        // With --no-net the validator does not fetch the addresses in the metainfo, so the result
        // does not depend on a connection.
        const Run validated
            = run(QStringLiteral("appstreamcli"),
                  {QStringLiteral("validate"), QStringLiteral("--no-net"),
                   share + QStringLiteral("/metainfo/la.rukvad.Rukvad.metainfo.xml")});
        QVERIFY2(validated.code == 0, qPrintable(validated.output));
    }

    // The unpacked app starts offscreen and shoots every screen in its three languages.
    void unpackedAppCaptures()
    {
        const QString home = m_dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        // A copy of the current environment, changed for the child process only. Home,
        // configuration, data and cache all point into the temporary directory, so the run neither
        // reads nor changes the files of the user who starts the test.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform draws without a display server, so this also runs on a build
        // machine.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("RUKVAD_SECRETS_STORE"), QStringLiteral("file"));
        // Taken out so that a value set in the caller's shell does not reach the program.
        environment.remove(QStringLiteral("RUKVAD_CAPTURE_ACCOUNT"));
        const QString shots = m_dir.filePath(QStringLiteral("shots"));
        const Run captured = run(QDir(m_root).filePath(QStringLiteral("usr/bin/rukvad")),
                                 {QStringLiteral("--capture"), shots}, environment, 300000);
        QVERIFY2(captured.code == 0, qPrintable(captured.output));
        // A sample of the pictures, by language and size. The size of a missing file is 0, so one
        // comparison catches both an absent picture and an empty one.
        for (const char *name : {"start-390x844.png", "start-th-390x844.png",
                                 "start-en-1280x800.png", "toast-failed-en-1280x800.png"})
            QVERIFY2(QFileInfo(QDir(shots).filePath(QLatin1String(name))).size() > 0, name);
    }
};

// No GUI application is needed here: the program that draws runs as a process of its own.
QTEST_GUILESS_MAIN(TestPackage)

#include "tst_package.moc"
