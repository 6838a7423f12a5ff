/*
 * Starts a program through QProcess, awaits its end and packs the exit code and both output
 * streams, or the reason it did not run, into a Result.
 */
#include "processrunner.h"

#include <QCoro/QCoroProcess>
#include <QProcess>

namespace {

class QProcessRunner : public ProcessRunner
{
public:
    QCoro::Task<Result> run(QString program, QStringList args, std::chrono::milliseconds timeout,
                            QProcessEnvironment env) override
    {
        QProcess process;
        if (!env.isEmpty())
            process.setProcessEnvironment(env);
        Result result;
        // The timeout counts separately for starting and for finishing, so with 5 s a run may take
        // close to 10 s.
        const bool started
            = co_await qCoro(process).start(program, args, QIODevice::ReadOnly, timeout);
        if (!started) {
            result.err = process.errorString();
            co_return result;
        }
        if (!co_await qCoro(process).waitForFinished(timeout)) {
            process.kill();
            // kill() does not wait; this gives the process up to a second to end before the
            // QProcess is destroyed.
            process.waitForFinished(1000);
            result.err = program + QStringLiteral(" timed out");
            co_return result;
        }
        // Says nothing of success: a program that exits with an error code also has ran set.
        result.ran = true;
        result.exitCode = process.exitCode();
        // The Windows commands set code page 65001 first, so the output is UTF-8.
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
        co_return result;
    }
};

} // namespace

std::unique_ptr<ProcessRunner> ProcessRunner::system()
{
    return std::make_unique<QProcessRunner>();
}
