#pragma once

#include <QString>

// Keeps the display from dimming or locking while it exists (a till must stay readable).
// On the desktop it asks the session's screen saver to hold off; where there is no such
// service it logs once and does nothing else.
class DisplayWakeLock
{
public:
    explicit DisplayWakeLock(const QString &reason);
    ~DisplayWakeLock();

    DisplayWakeLock(const DisplayWakeLock &) = delete;
    DisplayWakeLock &operator=(const DisplayWakeLock &) = delete;

    [[nodiscard]] bool isHeld() const { return m_cookie != 0; }

private:
    unsigned int m_cookie = 0;
};
