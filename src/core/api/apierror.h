#pragma once

#include <QString>

#include <stdexcept>

// A request that failed and that the operation lets through to its caller. The text is what
// callers show or log: it names the status code for a rejected status.
class ApiError : public std::runtime_error
{
public:
    explicit ApiError(const QString &message, int status = 0)
        : std::runtime_error(message.toStdString())
        , m_status(status)
    {
    }

    // The HTTP status, 0 when the request got none (refused, dropped, aborted).
    [[nodiscard]] int status() const noexcept { return m_status; }
    [[nodiscard]] QString text() const { return QString::fromStdString(what()); }

private:
    int m_status;
};
