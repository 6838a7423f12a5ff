#pragma once

// A CUPS scheduler of the suite's own: cupsd in the foreground on a configuration folder in a
// temporary directory, listening on a free loopback port, with its own spool, cache, state
// and logs. Queues are added with lpadmin against that address only, so nothing reaches the
// machine's CUPS. Stopped (killed) with the fixture, or earlier with stop().

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

class PrivateCups
{
public:
    PrivateCups()
    {
        // The backends run as the "lp" user: the folder must be open to walk through.
        QFile::setPermissions(m_dir.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                  | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                  | QFile::ExeOther);
        for (const char *sub : {"spool", "spool/tmp", "cache", "state", "log", "ppd"})
            QDir(m_dir.path()).mkpath(QString::fromLatin1(sub));
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
        probe.close();
    }
    ~PrivateCups() { stop(); }

    // Why it cannot run here, or empty when the CUPS programs are installed.
    static QString missing()
    {
        for (const char *tool : {"lp", "lpstat", "lpadmin"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return QStringLiteral("%1 is not installed (package cups-client)").arg(tool);
        }
        if (cupsd().isEmpty())
            return QStringLiteral("cupsd is not installed (package cups)");
        return {};
    }

    bool start(QString *why)
    {
        write(QStringLiteral("cupsd.conf"),
              QStringLiteral("Listen 127.0.0.1:%1\n"
                             "LogLevel warn\n"
                             "Browsing No\n"
                             "WebInterface No\n"
                             "DefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                             "  </Limit>\n</Policy>\n")
                  .arg(m_port));
        const QString d = m_dir.path();
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                             "CacheDir %1/cache\nStateDir %1/state\n"
                             "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\nPrintcap %1/printcap\n"
                             "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n")
                  .arg(d));
        m_process.setProgram(cupsd());
        m_process.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), file("cupsd.conf"),
                                QStringLiteral("-s"), file("cups-files.conf")});
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (!m_process.waitForStarted(10000)) {
            *why = QStringLiteral("cupsd did not start: ") + m_process.errorString();
            return false;
        }
        // Ready once the port takes connections.
        for (int i = 0; i < 200; ++i) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, m_port);
            if (s.waitForConnected(100))
                return true;
            if (m_process.state() == QProcess::NotRunning)
                break;
            QTest::qWait(50);
        }
        *why = QStringLiteral("cupsd did not listen: ") + QString::fromUtf8(m_process.readAll())
            + errorLog();
        return false;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    [[nodiscard]] QString server() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    // A raw queue whose device is a socket (the virtual printer). False with lpadmin's words.
    bool addRawQueue(const QString &name, const QString &deviceUri, QString *why) const
    {
        const QStringList args{QStringLiteral("-h"),
                               server(),
                               QStringLiteral("-p"),
                               name,
                               QStringLiteral("-E"),
                               QStringLiteral("-v"),
                               deviceUri,
                               QStringLiteral("-m"),
                               QStringLiteral("raw")};
        return tool(QStringLiteral("lpadmin"), args, why);
    }
    bool removeQueue(const QString &name, QString *why) const
    {
        return tool(QStringLiteral("lpadmin"),
                    {QStringLiteral("-h"), server(), QStringLiteral("-x"), name}, why);
    }
    // Stops the queue (it keeps taking jobs but prints none), as an unplugged printer or the
    // stop-on-error policy leaves it; enableQueue starts it again.
    bool disableQueue(const QString &name, QString *why) const
    {
        return tool(sbin("cupsdisable"), {QStringLiteral("-h"), server(), name}, why);
    }
    bool enableQueue(const QString &name, QString *why) const
    {
        return tool(sbin("cupsenable"), {QStringLiteral("-h"), server(), name}, why);
    }

    [[nodiscard]] QString errorLog() const
    {
        QFile f(QDir(m_dir.path()).filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    static QString cupsd()
    {
        const QString onPath = QStandardPaths::findExecutable(QStringLiteral("cupsd"));
        if (!onPath.isEmpty())
            return onPath;
        return QFile::exists(QStringLiteral("/usr/sbin/cupsd")) ? QStringLiteral("/usr/sbin/cupsd")
                                                                : QString();
    }
    static QString sbin(const char *name)
    {
        const QString onPath = QStandardPaths::findExecutable(QString::fromLatin1(name));
        return onPath.isEmpty() ? QStringLiteral("/usr/sbin/") + QString::fromLatin1(name) : onPath;
    }
    [[nodiscard]] QString file(const char *name) const
    {
        return QDir(m_dir.path()).filePath(QString::fromLatin1(name));
    }
    void write(const QString &name, const QString &text) const
    {
        QFile f(QDir(m_dir.path()).filePath(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text.toUtf8());
    }
    static bool tool(const QString &program, const QStringList &args, QString *why)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(20000) || p.exitCode() != 0) {
            *why = program + QStringLiteral(": ") + QString::fromUtf8(p.readAll());
            return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};
