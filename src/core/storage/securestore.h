#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The secure key-value store: text values under text keys, kept encrypted or private by the
// platform, surviving restarts. The session, the signed-in user, the printers and a few
// user choices live here. Errors of the backend propagate to the caller as exceptions.
class SecureStore
{
public:
    virtual ~SecureStore() = default;

    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
};
