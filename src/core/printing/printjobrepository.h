#pragma once

#include "utils/json.h"

#include <QCoro/QCoroTask>

class LogicBloc;
class OnlineBloc;
class OrderMessageDao;

// Customer orders arriving over the socket become stored kitchen lines.
class PrintJobRepositoryImpl
{
public:
    explicit PrintJobRepositoryImpl(OrderMessageDao &dao);

    // One line per ordered item whose printer is configured with kitchen printing on; the
    // lines are stored first and then queued for the print worker.
    QCoro::Task<> initOneitem(Json message, OnlineBloc *onlineBloc, LogicBloc *logicBloc);

    // The message's "message" as a list of item maps: a list keeps its maps, one map makes
    // a list of one, JSON text is read again; anything else is empty.
    static QList<Json> _normalizeItems(const Json &value);

private:
    OrderMessageDao &m_dao;
};
