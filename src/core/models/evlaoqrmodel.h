#pragma once

#include "utils/json.h"

#include <QList>
#include <QString>

// One Lao QR payment the server recorded: the code's document number, when the bank
// confirmed it and the amount paid. Every text may be missing (empty), "compelete" is true
// when missing, and the amount is read leniently from its text form.
struct EvlaoqrModel
{
    QString id;
    QString datecreate;
    QString datecallback; // when the bank confirmed
    QString ticket;
    QString mcid;
    QString docno;
    QString customer;
    double amount = 0;
    bool compelete = true;

    bool operator==(const EvlaoqrModel &) const = default;

    static EvlaoqrModel fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
};

// The records of a list; anything that is not a list gives none, a record of the wrong shape
// raises JsonParseError.
QList<EvlaoqrModel> parseEvlaoqrList(const Json &list);
