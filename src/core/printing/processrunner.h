#pragma once

#include <QCoro/QCoroTask>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

// Runs a system tool with its arguments as data (never through a shell string) and hands back
// what it said. The Windows spooler driver reaches the system only through it, so its whole
// chain runs, and is tested, on any platform with a runner that records.
class ProcessRunner
{
public:
    struct Result
    {
        bool ran = false; // started and finished within the time
        int exitCode = -1;
        QString out;
        QString err; // trimmed; why it did not run when ran is false
    };

    virtual ~ProcessRunner() = default;
    // env empty: the process's own environment.
    virtual QCoro::Task<Result> run(QString program, QStringList args,
                                    std::chrono::milliseconds timeout, QProcessEnvironment env = {})
        = 0;

    // QProcess, output read as UTF-8.
    static std::unique_ptr<ProcessRunner> system();
};
