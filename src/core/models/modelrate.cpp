/*
 * Reads and writes an exchange rate under the same keys; buy and sell must be JSON numbers, so a
 * rate sent as text throws.
 */
#include "modelrate.h"

#include "models/jsonfields.h"

ModelRate ModelRate::fromJson(const Json &j)
{
    return {
        .code = readRequiredText(j, "code"),
        .name = readRequiredText(j, "name"),
        .buy = readRequiredNumber(j, "buy"),
        .sell = readRequiredNumber(j, "sell"),
        .active = readRequiredBool(j, "active"),
    };
}

Json ModelRate::toJson() const
{
    Json j;
    j["code"] = sstr(code);
    j["name"] = sstr(name);
    j["buy"] = buy;
    j["sell"] = sell;
    j["active"] = active;
    return j;
}
