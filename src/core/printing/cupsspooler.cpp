#include "cupsspooler.h"

#include "utils/helpers.h"

#include <QCoro/QCoroProcess>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct ToolResult
{
    bool ran = false; // started and finished in time
    int exitCode = -1;
    QString out;
    QString err;
};

QCoro::Task<ToolResult> runTool(QString program, QStringList args, QByteArray input,
                                std::chrono::milliseconds timeout)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    ToolResult result;
    const bool started
        = co_await qCoro(process).start(program, args, QIODevice::ReadWrite, timeout);
    if (!started) {
        result.err = process.errorString();
        co_return result;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    const bool finished = co_await qCoro(process).waitForFinished(timeout);
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
        result.err = QStringLiteral("%1 did not finish in time").arg(program);
        co_return result;
    }
    result.ran = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    co_return result;
}

} // namespace

CupsSpooler::CupsSpooler(QString server)
    : m_server(std::move(server))
{
}

QStringList CupsSpooler::serverArgs() const
{
    if (m_server.isEmpty())
        return {};
    return {QStringLiteral("-h"), m_server};
}

QList<WinUsbPrinterInfo> CupsSpooler::parseDevices(const QString &output)
{
    static const QLatin1String lead("device for ");
    QList<WinUsbPrinterInfo> printers;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (!line.startsWith(lead))
            continue;
        // Queue names hold no spaces, so the first ": " ends the name.
        const qsizetype colon = line.indexOf(QLatin1String(": "), lead.size());
        const QString name
            = (colon < 0 ? line.mid(lead.size()) : line.mid(lead.size(), colon - lead.size()))
                  .trimmed();
        if (name.isEmpty())
            continue;
        WinUsbPrinterInfo info;
        info.name = name;
        info.port = colon < 0 ? QString() : line.mid(colon + 2).trimmed();
        printers.append(info);
    }
    return printers;
}

QCoro::Task<QList<WinUsbPrinterInfo>> CupsSpooler::scan()
{
    const QString program = QStringLiteral("lpstat");
    const QStringList args = serverArgs() + QStringList{QStringLiteral("-v")};
    const ToolResult result = co_await runTool(program, args, QByteArray(), timeout);
    if (!result.ran || result.exitCode != 0) {
        m_lastError = result.err.isEmpty() ? QStringLiteral("lpstat failed") : result.err;
        logapp(QStringLiteral("[USB] lpstat failed: ") + m_lastError);
        co_return QList<WinUsbPrinterInfo>();
    }
    const QList<WinUsbPrinterInfo> printers = parseDevices(result.out);
    logapp(QStringLiteral("[USB] CUPS found %1 printers").arg(printers.size()));
    co_return printers;
}

QCoro::Task<bool> CupsSpooler::printRaw(WinUsbPrinterInfo printer, QByteArray bytes)
{
    if (printer.name.isEmpty()) {
        m_lastError = QStringLiteral("no printer selected");
        co_return false;
    }
    // The bytes go on standard input: no file to leave behind.
    const QStringList args
        = serverArgs() + QStringList{QStringLiteral("-d"), printer.name,
                                     QStringLiteral("-o"), QStringLiteral("raw"),
                                     QStringLiteral("-t"), QStringLiteral("RukVAD Receipt")};
    const QString program = QStringLiteral("lp");
    const ToolResult result = co_await runTool(program, args, bytes, timeout);
    if (!result.ran || result.exitCode != 0) {
        m_lastError = result.err.isEmpty() ? QStringLiteral("lp failed") : result.err;
        logapp(QStringLiteral("[USB] lp to ") + printer.name + QStringLiteral(" failed: ")
               + m_lastError);
        co_return false;
    }
    m_lastError.clear();
    logapp(QStringLiteral("[USB] print OK via queue=") + printer.name + QStringLiteral(" ")
           + result.out.trimmed());
    co_return true;
}
