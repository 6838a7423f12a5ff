/*
 * Runs the CUPS command-line tools as child processes and turns their text output into queues, job
 * ids and errors. A print checks the queue, hands the bytes to lp, reads the job id from the
 * answer and then polls that job until it completes, fails or runs out of time. Between these
 * steps errors travel as strings: empty means good, and the leading words matter because
 * reasonOf() sorts by them. The coroutines read members after their waits, so the spooler must
 * outlive a running call.
 */
#include "cupsspooler.h"

#include "utils/helpers.h"

#include <QCoro/QCoroProcess>
#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// What one tool run left behind. If the tool did not start or ran out of time, exitCode stays -1
// and only err is filled; after a crash ran is false too, but the output is kept.
struct ToolResult
{
    bool ran = false; // started and finished in time
    int exitCode = -1;
    QString out;
    QString err;
};

// The parameters are taken by value because the coroutine still needs them after its waits. The
// timeout counts once for the start and once more for the finish, so a call can last about twice
// as long.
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
    // Closing standard input is the tool's end of file. lp reads the job from there and would
    // otherwise wait for more bytes until the timeout.
    process.closeWriteChannel();
    const bool finished = co_await qCoro(process).waitForFinished(timeout);
    if (!finished) {
        // The QProcess is destroyed on return, so the child is ended and reaped first. Unlike the
        // waits above, this one blocks the thread, for at most a second.
        process.kill();
        process.waitForFinished(1000);
        result.err = QStringLiteral("%1 did not finish in time").arg(program);
        co_return result;
    }
    // Only a crash counts as not run. A tool that ended with an error code has ran set, so callers
    // test exitCode as well.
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

// Goes in front of the tool's other arguments. Without a server no option is given and the tool
// picks its scheduler itself.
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
        // A line without the separator still gives a printer, with the rest of the line as its
        // name and an empty port.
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
    // The empty list returned here looks the same as a system without queues; only m_lastError
    // tells the two apart.
    if (!result.ran || result.exitCode != 0) {
        m_lastError = result.err.isEmpty() ? QStringLiteral("lpstat failed") : result.err;
        logapp(QStringLiteral("[USB] lpstat failed: ") + m_lastError);
        co_return QList<WinUsbPrinterInfo>();
    }
    const QList<WinUsbPrinterInfo> printers = parseDevices(result.out);
    logapp(QStringLiteral("[USB] CUPS found %1 printers").arg(printers.size()));
    co_return printers;
}

QString CupsSpooler::parseJobId(const QString &output)
{
    // The id ends at the first white space, which leaves out the file count. The English wording
    // is certain only because runTool() sets the C locale.
    static const QRegularExpression id(QStringLiteral("request id is (\\S+)"));
    const auto m = id.match(output);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString CupsSpooler::queueStopped(const QString &printerState, const QString &accepting)
{
    // "printer NAME disabled since DATE -\n\tMESSAGE" for a stopped queue.
    if (printerState.contains(QLatin1String(" disabled since "))) {
        // Everything after the first line is the message: "\tOut of paper" there gives "queue
        // stopped: Out of paper".
        const QString message = printerState.section(QLatin1Char('\n'), 1).trimmed();
        return QStringLiteral("queue stopped")
            + (message.isEmpty() ? QString() : QStringLiteral(": ") + message);
    }
    // Tested second, so a queue that is both disabled and refusing jobs reports the message CUPS
    // gave for the stop.
    if (accepting.contains(QLatin1String("not accepting")))
        return QStringLiteral("queue stopped: not accepting jobs");
    return {};
}

QString CupsSpooler::reasonOf(const QString &error) const
{
    // Only the start is compared, since the text after the colon may hold any words: "queue
    // stopped: Unable to connect" must stay "queue stopped" and not become "spooler down".
    for (const char *word :
         {"queue stopped", "job held", "queue missing", "spooler down", "offline"}) {
        if (error.startsWith(QLatin1String(word)))
            return QString::fromLatin1(word);
    }
    if (error.contains(QLatin1String("does not exist"))
        || error.contains(QLatin1String("Invalid destination"))
        || error.contains(QLatin1String("no spooler printer named"))
        || error.contains(QLatin1String("No destinations added")))
        return QStringLiteral("queue missing");
    if (error.contains(QLatin1String("Unable to connect"))
        || error.contains(QLatin1String("Connection refused"))
        || error.contains(QLatin1String("Bad file descriptor"))
        || error.contains(QLatin1String("scheduler is not running"), Qt::CaseInsensitive))
        return QStringLiteral("spooler down");
    // A text that matches nothing is returned whole, so callers can get more than the fixed
    // reasons.
    return error;
}

QCoro::Task<QString> CupsSpooler::checkQueue(QString queue)
{
    // Programs and arguments are named before each wait: GCC 12 miscompiles string literals
    // built inside a co_await's arguments.
    const QString lpstat = QStringLiteral("lpstat");
    const QStringList stateArgs = serverArgs() + QStringList{QStringLiteral("-p"), queue};
    const ToolResult state = co_await runTool(lpstat, stateArgs, QByteArray(), timeout);
    if (!state.ran || state.exitCode != 0) {
        // A scheduler that is not running makes lpstat call every queue invalid: ask it.
        const QStringList runningArgs = serverArgs() + QStringList{QStringLiteral("-r")};
        const ToolResult running = co_await runTool(lpstat, runningArgs, QByteArray(), timeout);
        // An lpstat -r that cannot run or does not finish counts as a stopped scheduler too.
        if (!running.ran || running.out.contains(QLatin1String("not running")))
            co_return QStringLiteral("spooler down: the scheduler is not running");
        // The scheduler answers, so the fault lies with the queue; lpstat's own text goes on for
        // reasonOf() to sort.
        co_return state.err.isEmpty() ? QStringLiteral("lpstat failed") : state.err;
    }
    const QStringList acceptingArgs = serverArgs() + QStringList{QStringLiteral("-a"), queue};
    const ToolResult accepting = co_await runTool(lpstat, acceptingArgs, QByteArray(), timeout);
    // If lpstat -a did not run, its empty text raises no objection: only a plain refusal keeps the
    // job back.
    co_return queueStopped(state.out, accepting.ran ? accepting.out : QString());
}

QCoro::Task<QString> CupsSpooler::jobState(QString queue, QString job)
{
    // ipptool (cups-ipp-utils) asks the job itself; without it the lists of lpstat tell
    // waiting, held and finished jobs apart, though not a completed job from an aborted one.
    const QString ipptool = QStandardPaths::findExecutable(QStringLiteral("ipptool"));
    // Queue names may hold hyphens themselves, so the last part is taken: "Bon-Kasse-12" gives
    // "12".
    const QString number = job.section(QLatin1Char('-'), -1);
    if (!ipptool.isEmpty()) {
        const QString server = m_server.isEmpty() ? QStringLiteral("localhost") : m_server;
        QTemporaryFile request;
        if (request.open()) {
            request.write("{\n OPERATION Get-Job-Attributes\n GROUP operation-attributes-tag\n"
                          " ATTR charset attributes-charset utf-8\n"
                          " ATTR naturalLanguage attributes-natural-language en\n"
                          " ATTR uri job-uri $uri\n ATTR name requesting-user-name $user\n"
                          " ATTR keyword requested-attributes job-state\n"
                          " DISPLAY job-state\n}\n");
            // ipptool opens the file by its name, so the text must have left Qt's buffer. The file
            // object has to live until the tool is done, as its destructor deletes the file.
            request.flush();
            const QStringList args{QStringLiteral("-c"), QStringLiteral("-T"), QStringLiteral("5"),
                                   QStringLiteral("ipp://%1/jobs/%2").arg(server, number),
                                   request.fileName()};
            const ToolResult r = co_await runTool(ipptool, args, QByteArray(), timeout);
            // The -c output starts with a heading line, so the state is on the second:
            // "job-state\ncompleted" gives "completed". Without a second line the lpstat lists
            // below decide.
            const QString state = r.out.section(QLatin1Char('\n'), 1, 1).trimmed();
            if (r.ran && !state.isEmpty())
                co_return state;
        }
    }
    const QString lpstat = QStringLiteral("lpstat");
    const QStringList waitingArgs
        = serverArgs() + QStringList{QStringLiteral("-l"), QStringLiteral("-o"), queue};
    const ToolResult waiting = co_await runTool(lpstat, waitingArgs, QByteArray(), timeout);
    if (!waiting.ran || waiting.exitCode != 0)
        co_return QString();
    const QStringList lines = waiting.out.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The whole first word is compared, so "Bon-1" does not match the line of "Bon-12".
        if (lines.at(i).section(QLatin1Char(' '), 0, 0) != job)
            continue;
        // With -l a job's details follow its line, indented by a tab. The first line without a tab
        // ends them, so the hold of another job is not taken for this one's.
        for (qsizetype j = i + 1; j < lines.size() && lines.at(j).startsWith(QLatin1Char('\t'));
             ++j) {
            if (lines.at(j).contains(QLatin1String("job-hold-until")))
                co_return QStringLiteral("held");
        }
        co_return QStringLiteral("processing");
    }
    // Asked after the waiting list, so a job that finishes between the two calls is still found
    // here.
    const QStringList doneArgs = serverArgs()
        + QStringList{QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"),
                      queue};
    const ToolResult done = co_await runTool(lpstat, doneArgs, QByteArray(), timeout);
    if (done.ran && done.exitCode == 0) {
        for (const QString &line : done.out.split(QLatin1Char('\n'))) {
            if (line.section(QLatin1Char(' '), 0, 0) == job)
                co_return QStringLiteral("completed");
        }
    }
    // Unknown is not a failure: follow() asks again until the job's time is up.
    co_return QString();
}

// A failed cancel is only logged; the caller reports its own reason either way.
QCoro::Task<> CupsSpooler::cancelJob(QString job)
{
    const QString cancel = QStringLiteral("cancel");
    const QStringList args = serverArgs() + QStringList{job};
    const ToolResult r = co_await runTool(cancel, args, QByteArray(), timeout);
    logapp(QStringLiteral("[USB] cancel ") + job
           + (r.ran && r.exitCode == 0 ? QStringLiteral(" done")
                                       : QStringLiteral(" failed: ") + r.err));
}

QCoro::Task<QString> CupsSpooler::follow(QString queue, QString job)
{
    QDeadlineTimer deadline(jobTimeout);
    while (true) {
        const QString state = co_await jobState(queue, job);
        // Tested before the queue, so a queue that stops just after the job finished does not turn
        // a printed ticket into a failure.
        if (state == QLatin1String("completed"))
            co_return QString();
        // CUPS has already ended these jobs, so there is nothing to cancel.
        if (state == QLatin1String("canceled") || state == QLatin1String("aborted"))
            co_return QStringLiteral("offline: the job was ") + state;
        // "held" comes from the lpstat lists, "pending-held" from ipptool.
        if (state == QLatin1String("held") || state == QLatin1String("pending-held")) {
            co_await cancelJob(job);
            co_return QStringLiteral("job held");
        }
        // A queue stopped while the job waits (the printer unplugged, the stop-on-error
        // policy): the job would print once someone starts the queue again.
        const QString stopped = co_await checkQueue(queue);
        if (!stopped.isEmpty()) {
            co_await cancelJob(job);
            co_return stopped;
        }
        // Tested last in the round, so the job's state is read at least once however short
        // jobTimeout is. The tool calls take time as well, so the job can be given up later than
        // the limit.
        if (deadline.hasExpired()) {
            co_await cancelJob(job);
            co_return QStringLiteral("offline: not printed within %1 s")
                .arg(std::chrono::duration_cast<std::chrono::seconds>(jobTimeout).count());
        }
        co_await QCoro::sleepFor(pollInterval);
    }
}

QCoro::Task<bool> CupsSpooler::printRaw(WinUsbPrinterInfo printer, QByteArray bytes)
{
    if (printer.name.isEmpty()) {
        m_lastError = QStringLiteral("no printer selected");
        co_return false;
    }
    const QString stopped = co_await checkQueue(printer.name);
    if (!stopped.isEmpty()) {
        m_lastError = stopped;
        logapp(QStringLiteral("[USB] not sent to ") + printer.name + QStringLiteral(": ")
               + m_lastError);
        co_return false;
    }
    // The bytes go on standard input: no file to leave behind.
    const QStringList args
        = serverArgs() + QStringList{QStringLiteral("-d"), printer.name,
                                     QStringLiteral("-o"), QStringLiteral("raw"),
                                     QStringLiteral("-t"), QStringLiteral("RukVAD Receipt")};
    const QString program = QStringLiteral("lp");
    // The raw option makes CUPS pass the bytes on without converting them, so printer commands
    // arrive unchanged.
    const ToolResult result = co_await runTool(program, args, bytes, timeout);
    if (!result.ran || result.exitCode != 0) {
        m_lastError = result.err.isEmpty() ? QStringLiteral("lp failed") : result.err;
        logapp(QStringLiteral("[USB] lp to ") + printer.name + QStringLiteral(" failed: ")
               + m_lastError);
        co_return false;
    }
    const QString job = parseJobId(result.out);
    // Without an id the job can be neither followed nor cancelled, so it cannot be reported as
    // printed.
    if (job.isEmpty()) {
        m_lastError = QStringLiteral("offline: lp gave no job id");
        co_return false;
    }
    const QString notPrinted = co_await follow(printer.name, job);
    if (!notPrinted.isEmpty()) {
        m_lastError = notPrinted;
        logapp(QStringLiteral("[USB] ") + job + QStringLiteral(" not printed: ") + m_lastError);
        co_return false;
    }
    m_lastError.clear();
    logapp(QStringLiteral("[USB] print OK via queue=") + printer.name + QStringLiteral(" ") + job);
    co_return true;
}
