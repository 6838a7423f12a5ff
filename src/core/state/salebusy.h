#pragma once

#include <QObject>

// The one flag that keeps a settlement and an order save from running at the same time, or
// twice. The session owns it; the Save and Pay buttons follow busyChanged. Everything runs on
// the UI thread, so a plain flag is enough.
class SaleBusy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)

public:
    using QObject::QObject;

    [[nodiscard]] bool isBusy() const { return m_busy; }
    // Sets the flag and answers true, or answers false when it was already set.
    [[nodiscard]] bool tryAcquire();
    void release();

    // Holds the flag for its scope when it could take it.
    class Guard
    {
    public:
        explicit Guard(SaleBusy &flag)
            : m_flag(flag)
            , m_held(flag.tryAcquire())
        {
        }
        ~Guard()
        {
            if (m_held)
                m_flag.release();
        }
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;

        [[nodiscard]] bool held() const { return m_held; }

    private:
        SaleBusy &m_flag;
        bool m_held;
    };

Q_SIGNALS:
    void busyChanged(bool busy);

private:
    bool m_busy = false;
};
