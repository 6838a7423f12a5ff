#pragma once

#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string>

// A server answer that does not have the shape a record needs. The API clients catch it
// and treat the whole answer as failed. Values never appear in the message: some fields
// are passwords.
class JsonParseError : public std::runtime_error
{
public:
    explicit JsonParseError(const std::string &message);
    JsonParseError(const char *key, const std::string &problem);

    // The offending key; empty when the error is about the document's shape.
    [[nodiscard]] const std::string &key() const noexcept { return m_key; }

private:
    std::string m_key;
};

// The key's value, or nullptr when obj is not an object or lacks the key.
const Json *jsonField(const Json &obj, const char *key);

// The text form of any value: strings as they are, 5 as "5", 5.0 as "5.0", true as "true",
// null as "null", lists and maps as compact JSON.
QString jsonText(const Json &value);

// Any value as text; missing or null gives the fallback.
QString readText(const Json &obj, const char *key, const QString &fallback = {});
// Must be a string; missing or null gives the fallback.
QString readStrictText(const Json &obj, const char *key, const QString &fallback = {});
// Must be a string; missing or null stays absent.
std::optional<QString> readOptionalText(const Json &obj, const char *key);
// Must be present and a string.
QString readRequiredText(const Json &obj, const char *key);

// Text form trimmed and read by formatStringtoNumber: anything unreadable is 0.
double readLenientNumber(const Json &obj, const char *key);
// A floating-point value as is; anything else through its text form, unreadable is 0.
double readTolerantNumber(const Json &obj, const char *key);
// Missing or null is 0; otherwise the text form must read as a number.
double readStrictNumber(const Json &obj, const char *key);
// Like readStrictNumber, but blank text is 0 too.
double readBlankZeroNumber(const Json &obj, const char *key);
// Must be present and a JSON number (integer or floating point).
double readRequiredNumber(const Json &obj, const char *key);
// A JSON number; missing or null gives the fallback, any other type is an error.
double readNumberValue(const Json &obj, const char *key, double fallback = 0);

// Must be a JSON integer within int's range; missing or null gives the fallback.
int readInt(const Json &obj, const char *key, int fallback = 0);
// An integer in int's range, otherwise absent, whatever the value is.
std::optional<int> readIntIfInteger(const Json &obj, const char *key);
// An integer as is, otherwise its text form read as an integer, otherwise 0.
int readIntLenient(const Json &obj, const char *key);

// Must be a boolean; missing or null gives the fallback.
bool readBool(const Json &obj, const char *key, bool fallback = false);
// Must be present and a boolean.
bool readRequiredBool(const Json &obj, const char *key);

// An answer's flag holds JSON true (not "true", not 1). Every check of the server's
// "success" and "status" flags reads them this way.
inline bool isTrueFlag(const Json &answer, const char *key)
{
    const Json *v = jsonField(answer, key);
    return v && v->is_boolean() && v->get<bool>();
}
inline bool isSuccess(const Json &answer)
{
    return isTrueFlag(answer, "success");
}

// The value itself; missing gives null.
Json readAny(const Json &obj, const char *key);

// Missing or null is an empty list; anything else than a list is an error. Elements that
// are not objects are skipped, as the top-level list parsers do.
template<typename T> QList<T> readList(const Json &obj, const char *key)
{
    QList<T> out;
    const Json *v = jsonField(obj, key);
    if (!v || v->is_null())
        return out;
    if (!v->is_array())
        throw JsonParseError(key, "must be a list");
    for (const Json &e : *v) {
        if (e.is_object())
            out.append(T::fromJson(e));
    }
    return out;
}

// Like readList, but a value that is not a list is an empty list.
template<typename T> QList<T> readListIfList(const Json &obj, const char *key)
{
    const Json *v = jsonField(obj, key);
    if (!v || !v->is_array())
        return {};
    return readList<T>(obj, key);
}

template<typename T> Json listToJson(const QList<T> &items)
{
    Json out = Json::array();
    for (const T &item : items)
        out.push_back(item.toJson());
    return out;
}

inline Json optionalTextToJson(const std::optional<QString> &text)
{
    return text ? Json(sstr(*text)) : Json(nullptr);
}
