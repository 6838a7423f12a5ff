#pragma once

#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>

// A database connection entry of the user; the app only asks whether there is any.
struct ConfigModel
{
    QString user;
    QString password;
    QString server;
    int port = 0;
    QString database;

    bool operator==(const ConfigModel &) const = default;

    static ConfigModel fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
};

// The signed-in user, who is also the store: its id scopes every request.
struct UserModels
{
    QString id;
    QString username;
    QString lastname;
    QString email;
    QString userphone;
    QString address;
    QString findid;
    int userpoint = 0;
    double useramount = 0;
    QString acountid;
    QString image; // full URL; the server sends a file name under "uploads/profile/"
    QString cover; // same as image
    bool online = false;
    QString lastSeen;
    QList<ConfigModel> config;
    QString promotion;
    QString qrbank; // the store's bank QR picture, same as image

    struct Changes
    {
        std::optional<QString> lastname;
        std::optional<QString> email;
        std::optional<QString> userphone;
        std::optional<QString> address;
        std::optional<QString> findid;
        std::optional<double> useramount;
        std::optional<QString> image;
        std::optional<QString> cover;
        std::optional<QString> promotion;
        std::optional<QString> qrbank;
    };

    bool operator==(const UserModels &) const = default;

    static UserModels fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] UserModels copyWith(const Changes &c) const;
};
