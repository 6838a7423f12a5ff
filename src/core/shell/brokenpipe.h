#pragma once

#include <QAbstractSocket>
#include <QString>

// A printer that closes its connection while we still write must not surface as an error:
// the job simply failed. With SIGPIPE ignored such a write ends in a socket error instead of
// killing the process; these helpers recognise that error and log it in one line.
namespace BrokenPipe {

// osErrorCode: the errno behind the failure when known (EPIPE is 32), else 0. Qt reports a
// write after the peer's close (EPIPE/ECONNRESET) as RemoteHostClosedError, so that counts too.
[[nodiscard]] bool isBrokenPipe(QAbstractSocket::SocketError error, const QString &text,
                                int osErrorCode = 0);

// Logs "[Print] swallow broken pipe (<path>)" and returns true for a broken pipe; returns
// false and logs nothing otherwise, leaving the caller's usual error path in charge.
bool swallow(QAbstractSocket::SocketError error, const QString &text, const QString &path,
             int osErrorCode = 0);
bool swallow(const QAbstractSocket &socket, const QString &path);

} // namespace BrokenPipe
