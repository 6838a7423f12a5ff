#pragma once

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>

#include <exception>
#include <memory>
#include <optional>

// Fires once the bounded task has finished or its time is up.
class TimeBoundSignal : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void settled();
};

// Waits for a task at most ms milliseconds: its value, or none when the time ran out. The
// task itself runs on to its end; its late answer is dropped. Its error is rethrown.
template<typename T> QCoro::Task<std::optional<T>> withTimeout(QCoro::Task<T> task, int ms)
{
    struct Shared
    {
        std::optional<T> value;
        std::exception_ptr error;
        bool done = false;
        TimeBoundSignal signal;
    };
    auto shared = std::make_shared<Shared>();
    auto runner = [](QCoro::Task<T> inner, std::shared_ptr<Shared> s) -> QCoro::Task<> {
        try {
            T value = co_await std::move(inner);
            s->value.emplace(std::move(value));
        } catch (...) {
            s->error = std::current_exception();
        }
        s->done = true;
        Q_EMIT s->signal.settled();
    };
    runner(std::move(task), shared);
    if (!shared->done) {
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &shared->signal, &TimeBoundSignal::settled);
        timer.start(ms);
        co_await qCoro(&shared->signal, &TimeBoundSignal::settled);
    }
    if (shared->done && shared->error)
        std::rethrow_exception(shared->error);
    std::optional<T> result = shared->done ? shared->value : std::nullopt;
    co_return result;
}
