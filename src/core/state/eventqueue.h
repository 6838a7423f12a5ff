#pragma once

#include <QDebug>

#include <deque>
#include <exception>
#include <utility>

// The event queue of a state holder: events are handled one at a time in the order posted.
// An event posted while another is being handled waits its turn instead of running inside
// it, and a handler that throws does not stall the events behind it.
template<typename Event> class EventQueue
{
public:
    template<typename Handler> void post(Event event, Handler &&handle)
    {
        m_pending.push_back(std::move(event));
        if (m_draining)
            return;
        m_draining = true;
        while (!m_pending.empty()) {
            Event next = std::move(m_pending.front());
            m_pending.pop_front();
            try {
                handle(next);
            } catch (const std::exception &e) {
                qWarning().noquote() << "event failed:" << e.what();
            }
        }
        m_draining = false;
    }

private:
    std::deque<Event> m_pending;
    bool m_draining = false;
};

template<class... Ts> struct overloaded : Ts...
{
    using Ts::operator()...;
};
template<class... Ts> overloaded(Ts...) -> overloaded<Ts...>;
