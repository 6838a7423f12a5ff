#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class OnlineBloc;

// The socket session as the online state starts it: connect for the signed-in user, with
// the handlers attached, without waiting for the server to answer.
class RealtimeSession
{
public:
    virtual ~RealtimeSession() = default;
    virtual QCoro::Task<> connect(QString userId, OnlineBloc *bloc) = 0;
};
