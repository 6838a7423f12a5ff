#pragma once

#include <nlohmann/json.hpp>

#include <QString>

// Wire JSON keeps the key order the server sent and tells integers from doubles.
using Json = nlohmann::ordered_json;

inline QString qstr(const std::string &s)
{
    return QString::fromStdString(s);
}

inline std::string sstr(const QString &s)
{
    return s.toStdString();
}
