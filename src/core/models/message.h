#pragma once

#include "utils/json.h"

#include <QString>

#include <optional>

// A customer notification: a staff call, a bill request or a bank payment notice.
struct Message
{
    std::optional<QString> sid;
    QString sender;
    QString toUser;
    QString message;
    QString timestamp;
    bool read = false;
    QString sms;
    QString source; // "ruk-qrcode-myorder", "ruk-qrcode-callstaff", "ruk-qrcode-bill", "laoqr-bank"

    bool operator==(const Message &) const = default;

    // sender followed by timestamp: what removal matches on.
    [[nodiscard]] QString key() const { return sender + timestamp; }

    static Message fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
};
