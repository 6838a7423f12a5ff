#pragma once

#include <QAbstractSocket>
#include <QCoro/QCoroTask>

#include <chrono>

// Connects and waits until the socket is connected, has failed (a refused connection is
// known at once) or the time is up. True when connected; a socket that did not connect in
// time is aborted.
QCoro::Task<bool> connectWithin(QAbstractSocket &socket, QString host, quint16 port,
                                std::chrono::milliseconds timeout);
