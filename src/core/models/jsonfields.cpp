/*
 * Typed access to the fields of a JSON object. Apart from readAny, the readers look their value up
 * through presentField, so a missing key, a null and a parent that is not an object all read the
 * same. They differ in what happens next: some go through jsonText and accept several JSON types,
 * others insist on one type and throw JsonParseError. The errors give the key and at most the JSON
 * type.
 */
#include "jsonfields.h"

#include "utils/numberformat.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

std::string quoted(const char *key)
{
    return std::string("\"") + key + '"';
}

[[noreturn]] void wrongType(const char *key, const char *wanted, const Json &value)
{
    // type_name() is a word such as "string", so the message can say what arrived without showing
    // the value.
    throw JsonParseError(key, std::string("must be ") + wanted + ", not " + value.type_name());
}

std::optional<int> integerValue(const Json &v)
{
    // Unsigned has to be tested first: is_number_integer() is true for unsigned values too, and
    // one above the int64 range would turn negative in the branch below.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<int>::max()))
            return std::nullopt;
        return int(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(i);
    }
    // Floats end here even when whole, so 5.0 is not an integer.
    return std::nullopt;
}

// Missing and null read alike everywhere: the server writes either for "no value".
const Json *presentField(const Json &obj, const char *key)
{
    const Json *v = jsonField(obj, key);
    return (v && !v->is_null()) ? v : nullptr;
}

} // namespace

JsonParseError::JsonParseError(const std::string &message)
    : std::runtime_error(message)
{
}

JsonParseError::JsonParseError(const char *key, const std::string &problem)
    : std::runtime_error(quoted(key) + ' ' + problem)
    , m_key(key)
{
}

// The pointer leads into obj itself, so it must not be used after obj is changed or destroyed.
const Json *jsonField(const Json &obj, const char *key)
{
    if (!obj.is_object())
        return nullptr;
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

QString jsonText(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return qstr(value.get_ref<const std::string &>());
    case Json::value_t::number_integer:
        return QString::number(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return QString::number(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return doubleText(value.get<double>());
    case Json::value_t::boolean:
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::null:
    case Json::value_t::discarded:
        return QStringLiteral("null");
    default:
        // Lists, maps and binary: never throw on text that is not valid UTF-8.
        return qstr(value.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

QString readText(const Json &obj, const char *key, const QString &fallback)
{
    const Json *v = presentField(obj, key);
    return v ? jsonText(*v) : fallback;
}

QString readStrictText(const Json &obj, const char *key, const QString &fallback)
{
    const Json *v = presentField(obj, key);
    if (!v)
        return fallback;
    if (!v->is_string())
        wrongType(key, "text", *v);
    return qstr(v->get_ref<const std::string &>());
}

// Presence is checked first because readStrictText would turn a missing value into empty text;
// this way the caller can tell absent from "".
std::optional<QString> readOptionalText(const Json &obj, const char *key)
{
    if (!presentField(obj, key))
        return std::nullopt;
    return readStrictText(obj, key);
}

// Only missing and null count as absent; an empty string passes.
QString readRequiredText(const Json &obj, const char *key)
{
    if (!presentField(obj, key))
        throw JsonParseError(key, "is required");
    return readStrictText(obj, key);
}

double readLenientNumber(const Json &obj, const char *key)
{
    const Json *v = presentField(obj, key);
    return v ? formatStringtoNumber(jsonText(*v)) : 0;
}

double readTolerantNumber(const Json &obj, const char *key)
{
    const Json *v = presentField(obj, key);
    if (!v)
        return 0;
    // A float skips the text form; integers, strings and other types are parsed from it, with 0 in
    // place of an error.
    if (v->is_number_float())
        return v->get<double>();
    return parseDecimalNumber(jsonText(*v)).value_or(0);
}

double readStrictNumber(const Json &obj, const char *key)
{
    const Json *v = presentField(obj, key);
    if (!v)
        return 0;
    // Going through text lets a number sent as a string pass, which readNumberValue would reject.
    const auto value = parseDecimalNumber(jsonText(*v));
    if (!value)
        throw JsonParseError(key, std::string("is not a number (") + v->type_name() + ")");
    return *value;
}

double readBlankZeroNumber(const Json &obj, const char *key)
{
    const Json *v = presentField(obj, key);
    // Blank text is settled here, before readStrictNumber gets to parse it; other text that is not
    // a number still throws there.
    if (!v || jsonText(*v).trimmed().isEmpty())
        return 0;
    return readStrictNumber(obj, key);
}

double readRequiredNumber(const Json &obj, const char *key)
{
    if (!presentField(obj, key))
        throw JsonParseError(key, "is required");
    // The fallback of readNumberValue cannot apply here, since presence is already established.
    return readNumberValue(obj, key);
}

double readNumberValue(const Json &obj, const char *key, double fallback)
{
    const Json *v = presentField(obj, key);
    if (!v)
        return fallback;
    if (!v->is_number())
        wrongType(key, "a number", *v);
    return v->get<double>();
}

int readInt(const Json &obj, const char *key, int fallback)
{
    const Json *v = presentField(obj, key);
    if (!v)
        return fallback;
    // Rejects 5.0 and "5" alike. A number such as 3000000000 is an integer and passes, then fails
    // the range check below.
    if (!v->is_number_integer())
        wrongType(key, "an integer", *v);
    const auto value = integerValue(*v);
    if (!value)
        throw JsonParseError(key, "is out of range");
    return *value;
}

std::optional<int> readIntIfInteger(const Json &obj, const char *key)
{
    const Json *v = presentField(obj, key);
    return v ? integerValue(*v) : std::nullopt;
}

int readIntLenient(const Json &obj, const char *key)
{
    const Json *v = presentField(obj, key);
    if (!v)
        return 0;
    // An integer outside int's range falls through to the text form, where toInt fails as well and
    // gives 0. The text " 7 " gives 7, while the float 5.0 becomes "5.0", which toInt does not
    // accept, and gives 0.
    if (const auto value = integerValue(*v))
        return *value;
    bool ok = false;
    const int value = jsonText(*v).trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool readBool(const Json &obj, const char *key, bool fallback)
{
    const Json *v = presentField(obj, key);
    if (!v)
        return fallback;
    if (!v->is_boolean())
        wrongType(key, "a boolean", *v);
    return v->get<bool>();
}

bool readRequiredBool(const Json &obj, const char *key)
{
    if (!presentField(obj, key))
        throw JsonParseError(key, "is required");
    return readBool(obj, key);
}

Json readAny(const Json &obj, const char *key)
{
    // Returns a copy, so unlike jsonField's pointer it does not depend on obj staying alive.
    const Json *v = jsonField(obj, key);
    return v ? *v : Json();
}
