#pragma once

#include <QObject>

// Lets a progress dialog abort the upload it shows. A token cancelled before the upload
// starts stops it from being sent at all.
class CancelToken : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void cancel()
    {
        if (m_cancelled)
            return;
        m_cancelled = true;
        Q_EMIT cancelled();
    }
    [[nodiscard]] bool isCancelled() const { return m_cancelled; }

Q_SIGNALS:
    void cancelled();

private:
    bool m_cancelled = false;
};
