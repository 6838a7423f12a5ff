/*
 * Tells a peer that hung up from every other socket error and logs it in one line. Both forms of
 * swallow leave the decision to isBrokenPipe.
 */
#include "brokenpipe.h"

#include <QDebug>

namespace BrokenPipe {

bool isBrokenPipe(QAbstractSocket::SocketError error, const QString &text, int osErrorCode)
{
    return osErrorCode == 32 || text.contains(QLatin1String("Broken pipe"))
        || error == QAbstractSocket::RemoteHostClosedError;
}

bool swallow(QAbstractSocket::SocketError error, const QString &text, const QString &path,
             int osErrorCode)
{
    if (!isBrokenPipe(error, text, osErrorCode))
        return false;
    qDebug().noquote() << QStringLiteral("[Print] swallow broken pipe (%1)").arg(path);
    return true;
}

bool swallow(const QAbstractSocket &socket, const QString &path)
{
    // No errno is passed, so only the error kind and its text decide.
    return swallow(socket.error(), socket.errorString(), path);
}

} // namespace BrokenPipe
