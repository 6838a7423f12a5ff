#pragma once

#include <QString>

#include <stdexcept>

// A secure-store backend that failed (not a missing key, which reads as absent).
class SecureStoreError : public std::runtime_error
{
public:
    explicit SecureStoreError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};
