#pragma once

#include "models/evlaoqrmodel.h"
#include "models/message.h"
#include "models/modelrate.h"
#include "models/notiorderoneitem.h"
#include "utils/json.h"

#include <QList>
#include <QString>

#include <variant>

struct loadSocket
{
};

struct eventOrderMsg
{
    QString action; // "load", "add", "remove", "removeMany", "markFail"
    // "remove": the line as printed, when its printer printed it (the print worker), so that
    // printer's warning goes off; empty when the line is only dropped.
    QList<NotiOrderOneItem> lines;
    QString text; // the line key for "remove", the reason for "markFail"
};

struct MessageReciptEventAdd
{
    QString action; // "notify"
    Json payload;
};

struct MessageReciptEventRemove
{
    QString action; // "remove"
    Message message;
};

struct LaoEvqrEventAdd
{
    QString action; // "load"
    QList<EvlaoqrModel> records;
};

struct IsconfirmPrint
{
    QString key; // "confignamebool", "configtablebool", "laoqrcodepayerbool"
};

struct loadBankQRConfig
{
    Json config;
};

struct Eventloadcxchangerate
{
    QList<ModelRate> rates;
};

struct SocketUserStatusUpdate
{
};

using OnlineEvent = std::variant<loadSocket, eventOrderMsg, MessageReciptEventAdd,
                                 MessageReciptEventRemove, LaoEvqrEventAdd, IsconfirmPrint,
                                 loadBankQRConfig, Eventloadcxchangerate, SocketUserStatusUpdate>;
