#pragma once

// The one flag that keeps a settlement and an order save from running at the same time, or
// twice. Everything runs on the UI thread, so a plain flag is enough.
class SaleBusy
{
public:
    [[nodiscard]] static bool isBusy();
    // Sets the flag and answers true, or answers false when it was already set.
    [[nodiscard]] static bool tryAcquire();
    static void release();

    // Holds the flag for its scope when it could take it.
    class Guard
    {
    public:
        Guard()
            : m_held(tryAcquire())
        {
        }
        ~Guard()
        {
            if (m_held)
                release();
        }
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;

        [[nodiscard]] bool held() const { return m_held; }

    private:
        bool m_held;
    };
};
