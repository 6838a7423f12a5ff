/*
 * Converts a customer to and from JSON and makes edited copies. Reading throws JsonParseError at
 * the first field that is missing, null or not a string.
 */
#include "customermodel.h"

#include "models/jsonfields.h"

CustomerModel CustomerModel::fromJson(const Json &j)
{
    return {
        .uid = readRequiredText(j, "_id"),
        .id = readRequiredText(j, "id"),
        .name = readRequiredText(j, "name"),
        .address = readRequiredText(j, "address"),
        .phone = readRequiredText(j, "phone"),
    };
}

Json CustomerModel::toJson() const
{
    Json j;
    j["uid"] = sstr(uid);
    j["id"] = sstr(id);
    j["name"] = sstr(name);
    j["address"] = sstr(address);
    j["phone"] = sstr(phone);
    return j;
}

// An empty string in Changes is a value and clears the field; uid cannot be changed.
CustomerModel CustomerModel::copyWith(const Changes &c) const
{
    CustomerModel customer = *this;
    customer.id = c.id.value_or(id);
    customer.name = c.name.value_or(name);
    customer.address = c.address.value_or(address);
    customer.phone = c.phone.value_or(phone);
    return customer;
}
