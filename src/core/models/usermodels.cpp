/*
 * Converts the signed-in user and the attached database connection entries between JSON and
 * structs, and makes changed copies of the user. On reading, profileUrl turns the picture file
 * names into full addresses; everything after that, including toJson and copyWith, works with the
 * full form.
 */
#include "usermodels.h"

#include "models/jsonfields.h"
#include "utils/serveraddress.h"

namespace {

QString profileUrl(const Json &j, const char *key)
{
    // The parts are joined without adding a separator after the base, so "a.png" becomes the base
    // followed by "uploads/profile/a.png". image, cover and qrbank share this folder.
    return ServerAddress::imageBase() + QStringLiteral("uploads/profile/") + readText(j, key);
}

} // namespace

ConfigModel ConfigModel::fromJson(const Json &j)
{
    return {
        .user = readStrictText(j, "user"),
        .password = readStrictText(j, "password"),
        .server = readStrictText(j, "server"),
        .port = readIntLenient(j, "port"),
        .database = readStrictText(j, "database"),
    };
}

Json ConfigModel::toJson() const
{
    Json j;
    j["user"] = sstr(user);
    j["password"] = sstr(password);
    j["server"] = sstr(server);
    j["port"] = port;
    j["database"] = sstr(database);
    return j;
}

UserModels UserModels::fromJson(const Json &j)
{
    // The initializers must stay in the members' declaration order.
    return {
        .id = readStrictText(j, "id"),
        .username = readStrictText(j, "username"),
        .lastname = readStrictText(j, "lastname"),
        .email = readStrictText(j, "email"),
        .userphone = readStrictText(j, "userphone"),
        .address = readStrictText(j, "address"),
        .findid = readStrictText(j, "findid"),
        .userpoint = readInt(j, "userpoint"),
        .useramount = readNumberValue(j, "useramount"),
        .acountid = readStrictText(j, "acountid"),
        .image = profileUrl(j, "image"),
        .cover = profileUrl(j, "cover"),
        .online = readBool(j, "online"),
        .lastSeen = readStrictText(j, "lastSeen"),
        .config = readListIfList<ConfigModel>(j, "config"),
        .promotion = readStrictText(j, "promotion"),
        .qrbank = profileUrl(j, "qrbank"),
    };
}

Json UserModels::toJson() const
{
    // The three pictures are written as full addresses, whereas fromJson expects bare file names;
    // feeding this output back to it would put the prefix on twice.
    Json j;
    j["id"] = sstr(id);
    j["username"] = sstr(username);
    j["lastname"] = sstr(lastname);
    j["email"] = sstr(email);
    j["userphone"] = sstr(userphone);
    j["address"] = sstr(address);
    j["findid"] = sstr(findid);
    j["userpoint"] = userpoint;
    j["useramount"] = useramount;
    j["acountid"] = sstr(acountid);
    j["image"] = sstr(image);
    j["cover"] = sstr(cover);
    j["online"] = online;
    j["lastSeen"] = sstr(lastSeen);
    j["config"] = listToJson(config);
    j["promotion"] = sstr(promotion);
    j["qrbank"] = sstr(qrbank);
    return j;
}

UserModels UserModels::copyWith(const Changes &c) const
{
    // Fields that Changes does not offer, such as id, username, userpoint and config, come from
    // this copy. Pictures in Changes are stored as given, without profileUrl, so a caller has to
    // pass full addresses. A set but empty text replaces the old one; only an unset change keeps
    // it.
    UserModels u = *this;
    u.lastname = c.lastname.value_or(lastname);
    u.email = c.email.value_or(email);
    u.userphone = c.userphone.value_or(userphone);
    u.address = c.address.value_or(address);
    u.findid = c.findid.value_or(findid);
    u.useramount = c.useramount.value_or(useramount);
    u.image = c.image.value_or(image);
    u.cover = c.cover.value_or(cover);
    u.promotion = c.promotion.value_or(promotion);
    u.qrbank = c.qrbank.value_or(qrbank);
    return u;
}
