#pragma once

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <type_traits>

// Runs asynchronous actions strictly one at a time, in the order run() was called. An
// action's failure reaches only its own caller; the actions behind it still run. Serialises
// the kitchen-line inserts and each printer device.
class TaskSerializer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    template<typename T> QCoro::Task<T> run(std::function<QCoro::Task<T>()> action)
    {
        const quint64 ticket = m_nextTicket++;
        while (m_serving != ticket)
            co_await qCoro(this, &TaskSerializer::advanced);
        struct Release
        {
            TaskSerializer *queue;
            ~Release()
            {
                ++queue->m_serving;
                Q_EMIT queue->advanced();
            }
        } release{this};
        QCoro::Task<T> running = action();
        if constexpr (std::is_void_v<T>) {
            co_await running;
        } else {
            T result = co_await running;
            co_return result;
        }
    }

    // Nothing running and nothing waiting.
    [[nodiscard]] bool idle() const { return m_serving == m_nextTicket; }

Q_SIGNALS:
    void advanced();

private:
    quint64 m_nextTicket = 0;
    quint64 m_serving = 0;
};
