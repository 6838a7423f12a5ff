/*
 * Starts a connection and suspends the coroutine until success, failure or a timer sends the
 * shared signal fired, then judges by the socket's state, not by which came first.
 */
#include "socketconnect.h"

#include <QCoro/QCoroSignal>
#include <QTimer>

namespace {

// Fires once, on whichever comes first.
class FirstOf : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void fired();
};

} // namespace

QCoro::Task<bool> connectWithin(QAbstractSocket &socket, QString host, quint16 port,
                                std::chrono::milliseconds timeout)
{
    socket.connectToHost(host, port);
    // An attempt settled inside connectToHost has already sent its signals, so waiting for them
    // would last until the timeout.
    if (socket.state() == QAbstractSocket::ConnectedState)
        co_return true;
    if (socket.state() == QAbstractSocket::UnconnectedState)
        co_return false;
    FirstOf first;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&socket, &QAbstractSocket::connected, &first, &FirstOf::fired);
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &first, &FirstOf::fired);
    QObject::connect(&timer, &QTimer::timeout, &first, &FirstOf::fired);
    timer.start(timeout);
    co_await qCoro(&first, &FirstOf::fired);
    if (socket.state() == QAbstractSocket::ConnectedState)
        co_return true;
    socket.abort();
    co_return false;
}

#include "socketconnect.moc"
