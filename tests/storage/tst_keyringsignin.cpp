#include "../common/syncawait.h"
#include "simulator.h"
#include "storage/filesecurestore.h"
#include "storage/storekeys.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSecrets = QStringLiteral("org.freedesktop.secrets");

// A desktop of its own: an X display (Xvfb), a session bus and gnome-keyring as Debian ships
// it, in a private home. Without --unlock the keyring has no login keyring yet, so the first
// write asks for a new keyring password through the system prompter, on that display, and
// nobody answers.
class Desktop
{
public:
    Desktop() = default;
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;
    ~Desktop() { stop(); }

    bool start(QString *why)
    {
        if (!m_home.isValid())
            return fail(why, QStringLiteral("no temporary home"));
        QDir(m_home.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);

        // Xvfb picks a free display and names it on the given descriptor.
        m_display.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                         QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1024x768x24")});
        if (!m_display.waitForStarted(10000) || !m_display.waitForReadyRead(20000))
            return fail(why, QStringLiteral("Xvfb did not start"));
        m_displayName = QStringLiteral(":") + QString::fromUtf8(m_display.readLine().trimmed());

        // The bus starts the prompter on demand, with the bus's own environment: the display.
        m_bus.setProcessEnvironment(environment());
        m_bus.start(QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1")});
        if (!m_bus.waitForStarted(10000) || !m_bus.waitForReadyRead(10000))
            return fail(why, QStringLiteral("the session bus did not start"));
        m_address = QString::fromUtf8(m_bus.readLine().trimmed());
        m_watch = QDBusConnection::connectToBus(m_address, QStringLiteral("tst_keyringsignin"));
        if (!m_watch.isConnected())
            return fail(why, QStringLiteral("the session bus does not answer"));
        return true;
    }

    // unlocked: the login keyring is made (or opened) with an empty password, as a desktop
    // log-in does, and nothing asks.
    bool startKeyring(bool unlocked, QString *why)
    {
        QStringList args{QStringLiteral("--foreground"), QStringLiteral("--components=secrets")};
        if (unlocked)
            args << QStringLiteral("--unlock");
        m_keyring.setProcessEnvironment(environment());
        m_keyring.start(QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")),
                        args);
        if (!m_keyring.waitForStarted(10000))
            return fail(why, QStringLiteral("gnome-keyring-daemon did not start"));
        if (unlocked)
            m_keyring.write("\n");
        m_keyring.closeWriteChannel();
        if (!QTest::qWaitFor([this] { return registered(kSecrets); }, 20000))
            return fail(why, QStringLiteral("the keyring did not come onto the bus"));
        return true;
    }

    // False while the old keyring still holds its bus name.
    [[nodiscard]] bool stopKeyring()
    {
        finish(m_keyring);
        return QTest::qWaitFor([this] { return !registered(kSecrets); }, 10000);
    }

    // What a program on this desktop sees: the display, the bus, the private home.
    [[nodiscard]] QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Nothing of the machine's own desktop leaks in (it would pick another keyring).
        for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_KEYRING_CONTROL", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        const QString home = m_home.path();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        if (!m_displayName.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), m_displayName);
        if (!m_address.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        return env;
    }

    // An entry the app keeps in the keyring, read with the desktop's own tool.
    [[nodiscard]] std::optional<QString> keyringEntry(const QString &key) const
    {
        QProcess lookup;
        lookup.setProcessEnvironment(environment());
        lookup.start(QStandardPaths::findExecutable(QStringLiteral("secret-tool")),
                     {QStringLiteral("lookup"), QStringLiteral("server"), QStringLiteral("Rukvad"),
                      QStringLiteral("user"), key});
        if (!lookup.waitForFinished(20000) || lookup.exitStatus() != QProcess::NormalExit
            || lookup.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(lookup.readAllStandardOutput());
    }

    [[nodiscard]] bool registered(const QString &name) const
    {
        QDBusConnectionInterface *bus = m_watch.interface();
        return bus && bus->isServiceRegistered(name).value();
    }

private:
    static bool fail(QString *why, const QString &reason)
    {
        *why = reason;
        return false;
    }

    static void finish(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    void stop()
    {
        finish(m_keyring);
        QDBusConnection::disconnectFromBus(QStringLiteral("tst_keyringsignin"));
        finish(m_bus);
        finish(m_display);
    }

    QTemporaryDir m_home;
    QProcess m_display;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_displayName;
    QString m_address;
    QDBusConnection m_watch{QString()};
};

struct Step
{
    QJsonObject report;
    QStringList storeLog; // the "[Store] " lines
    QString output; // everything, for a failure message
};

} // namespace

// A till on a desktop whose keyring asks for a password: the sign-in controller and the
// secure store as the app opens it, against the back-end simulator. Each start of the till
// runs in a process of its own (keyringsigninstep), since the keyring library stays on the
// first bus it meets and the test changes keyrings between starts.
class TestKeyringSignin : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;

    Step run(const Desktop &desktop, const QString &mode)
    {
        QProcessEnvironment env = desktop.environment();
        env.insert(QStringLiteral("RUKVAD_BASE_URL"), m_sim.baseUrl());
        env.insert(QStringLiteral("RUKVAD_API_KEY"), BackendSimulator::apiKey());
        env.insert(QStringLiteral("RUKVAD_SETTINGS"),
                   env.value(QStringLiteral("HOME")) + QStringLiteral("/no-settings.ini"));
        QProcess step;
        step.setProcessEnvironment(env);
        step.start(QStringLiteral(KEYRING_SIGNIN_STEP), {mode});
        Step out;
        if (!step.waitForFinished(120000)) {
            step.kill();
            step.waitForFinished();
        }
        const QString errors = QString::fromUtf8(step.readAllStandardError());
        const QString printed = QString::fromUtf8(step.readAllStandardOutput()).trimmed();
        out.output = printed + QLatin1Char('\n') + errors;
        if (step.exitStatus() != QProcess::NormalExit || step.exitCode() != 0)
            return out;
        out.report
            = QJsonDocument::fromJson(printed.split(QLatin1Char('\n')).last().toUtf8()).object();
        for (const QString &line : errors.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("[Store] ")))
                out.storeLog << line;
        }
        return out;
    }

    static std::optional<QString> fileEntry(const QString &file, const QString &key)
    {
        return syncAwait(FileSecureStore(file).read(key));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        for (const char *tool : {"Xvfb", "dbus-daemon", "gnome-keyring-daemon", "secret-tool"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     qPrintable(QStringLiteral("%1 must be installed").arg(tool)));
        QVERIFY2(QFile::exists(QStringLiteral(KEYRING_SIGNIN_STEP)), KEYRING_SIGNIN_STEP);
        QString why;
        QVERIFY2(m_sim.start(&why), qPrintable(why));
    }

    // Nobody answers the "new keyring password" prompt: the sign-in still completes, on the
    // private file, said once; the next start whose keyring answers moves it into the keyring.
    void unansweredPromptSignsInOnFile()
    {
        Desktop desktop;
        QString why;
        QVERIFY2(desktop.start(&why), qPrintable(why));
        QVERIFY2(desktop.startKeyring(false, &why), qPrintable(why));

        const Step first = run(desktop, QStringLiteral("signin"));
        const QJsonObject &seen = first.report;
        QVERIFY2(seen.value("signedIn").toBool(), qPrintable(first.output));
        QVERIFY(seen.value("keyring").toBool()); // the keyring was there and picked
        QVERIFY(seen.value("onFile").toBool());
        QCOMPARE(seen.value("notices").toInt(), 1);
        // The keyring was held by a real prompt, and the button stayed busy through it.
        QVERIFY(seen.value("prompterAtNotice").toBool());
        QVERIFY(seen.value("busyAtNotice").toBool());
        QVERIFY(!seen.value("loadingAfter").toBool());
        QCOMPARE(first.storeLog.size(), 1);
        QVERIFY2(first.storeLog.first().contains(
                     QLatin1String("no answer from the keyring to a write within 10 s")),
                 qPrintable(first.storeLog.first()));

        const QString file = seen.value("file").toString();
        const std::optional<QString> token = fileEntry(file, StoreKeys::token);
        QVERIFY(token && !token->isEmpty());
        QVERIFY(fileEntry(file, StoreKeys::users));
        QVERIFY(!desktop.keyringEntry(StoreKeys::token));

        // The next start: the keyring has been unlocked since.
        QVERIFY(desktop.stopKeyring());
        QVERIFY2(desktop.startKeyring(true, &why), qPrintable(why));
        const Step next = run(desktop, QStringLiteral("open"));
        QVERIFY2(next.report.value("tokenRead").toBool(), qPrintable(next.output));
        QVERIFY(!next.report.value("onFile").toBool());
        QCOMPARE(next.report.value("notices").toInt(), 0);
        QCOMPARE(desktop.keyringEntry(StoreKeys::token), token);
        QVERIFY(desktop.keyringEntry(StoreKeys::users));
        QVERIFY(FileSecureStore(file).keys().isEmpty());
        QCOMPARE(next.storeLog.size(), 1);
        QVERIFY2(next.storeLog.first().contains(QLatin1String("into the keyring")),
                 qPrintable(next.storeLog.first()));
    }

    // A keyring that answers keeps the session, and the file takes nothing.
    void unlockedKeyringKeepsTheSession()
    {
        Desktop desktop;
        QString why;
        QVERIFY2(desktop.start(&why), qPrintable(why));
        QVERIFY2(desktop.startKeyring(true, &why), qPrintable(why));

        const Step step = run(desktop, QStringLiteral("signin"));
        QVERIFY2(step.report.value("signedIn").toBool(), qPrintable(step.output));
        QVERIFY(step.report.value("keyring").toBool());
        QVERIFY(!step.report.value("onFile").toBool());
        QCOMPARE(step.report.value("notices").toInt(), 0);
        QVERIFY2(step.storeLog.isEmpty(), qPrintable(step.storeLog.join('\n')));

        const std::optional<QString> token = desktop.keyringEntry(StoreKeys::token);
        QVERIFY(token && !token->isEmpty());
        QVERIFY(desktop.keyringEntry(StoreKeys::users));
        QVERIFY(!fileEntry(step.report.value("file").toString(), StoreKeys::token));
    }
};

QTEST_GUILESS_MAIN(TestKeyringSignin)
#include "tst_keyringsignin.moc"
