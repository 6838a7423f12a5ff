/*
 * Reads and writes customer notifications; the id alone can be absent, other missing texts become
 * empty.
 */
#include "message.h"

#include "jsonfields.h"

Message Message::fromJson(const Json &j)
{
    Message m;
    // Older stored notifications carry the server's "_id" instead of "sid".
    const Json *sid = jsonField(j, "sid");
    // A null "sid" also falls back to "_id", but an empty string does not.
    if (!sid || sid->is_null())
        sid = jsonField(j, "_id");
    // Stays absent when neither key has a value; a numeric id 17 becomes "17".
    if (sid && !sid->is_null())
        m.sid = jsonText(*sid);
    m.sender = readText(j, "sender");
    m.toUser = readText(j, "toUser");
    m.message = readText(j, "message");
    m.timestamp = readText(j, "timestamp");
    m.read = readBool(j, "read", false);
    m.sms = readText(j, "sms");
    m.source = readText(j, "source");
    return m;
}

Json Message::toJson() const
{
    Json j = Json::object();
    j["sid"] = optionalTextToJson(sid);
    j["sender"] = sstr(sender);
    j["toUser"] = sstr(toUser);
    j["message"] = sstr(message);
    j["timestamp"] = sstr(timestamp);
    j["read"] = read;
    j["sms"] = sstr(sms);
    j["source"] = sstr(source);
    return j;
}
