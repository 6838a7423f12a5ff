/*
 * Converts a printer's settings to and from JSON, makes ids for them and lists the kinds of
 * printer to choose from. The text functions wrap the map functions, so the field rules live in
 * toMap and fromMap alone. Reading is strict about types: a field of the wrong type throws
 * JsonParseError, and only optional fields may be missing or null.
 */
#include "printerconfig.h"

#include "models/jsonfields.h"

#include <chrono>

namespace {

// Missing, null and non-text values all throw, but an empty text is accepted.
QString requiredText(const Json &map, const char *key)
{
    const auto it = map.find(key);
    if (it == map.end() || !it->is_string())
        throw JsonParseError(std::string("printer field \"") + key + "\" must be a text");
    return qstr(it->get<std::string>());
}

QString optionalText(const Json &map, const char *key)
{
    const auto it = map.find(key);
    if (it == map.end() || it->is_null())
        return QString();
    if (!it->is_string())
        throw JsonParseError(std::string("printer field \"") + key + "\" must be a text");
    return qstr(it->get<std::string>());
}

// Only a missing or null value gives the fallback; 1 or "true" throws instead of being converted.
bool flag(const Json &map, const char *key, bool fallback)
{
    const auto it = map.find(key);
    if (it == map.end() || it->is_null())
        return fallback;
    if (!it->is_boolean())
        throw JsonParseError(std::string("printer field \"") + key + "\" must be a boolean");
    return it->get<bool>();
}

} // namespace

// The keys must stay the same as those in fromMap: a required key that differs makes reading
// throw, and an optional one silently loses its value.
Json PrinterConfig::toMap() const
{
    Json j = Json::object();
    j["id"] = sstr(id);
    j["name"] = sstr(name);
    j["model"] = sstr(model);
    j["ipAddress"] = sstr(ipAddress);
    j["port"] = port;
    j["paperWidth"] = sstr(paperWidth);
    j["printkitchen"] = printkitchen;
    j["printReceipts"] = printReceipts;
    j["autoPrint"] = autoPrint;
    j["bluename"] = sstr(bluename);
    j["productId"] = sstr(productId);
    j["vendorId"] = sstr(vendorId);
    return j;
}

PrinterConfig PrinterConfig::fromMap(const Json &map)
{
    if (!map.is_object())
        throw JsonParseError("a printer configuration must be a JSON object");
    PrinterConfig c;
    c.id = requiredText(map, "id");
    c.name = requiredText(map, "name");
    c.model = requiredText(map, "model");
    c.ipAddress = requiredText(map, "ipAddress");
    c.paperWidth = requiredText(map, "paperWidth");
    // Without a port the struct's own default stays. A text "9100" or a fractional 9100.0 is
    // refused.
    if (const auto it = map.find("port"); it != map.end() && !it->is_null()) {
        if (!it->is_number_integer())
            throw JsonParseError("printer field \"port\" must be an integer");
        c.port = it->get<int>();
    }
    // A configuration that names none of these three prints receipts, but no kitchen tickets, and
    // does not print automatically.
    c.printReceipts = flag(map, "printReceipts", true);
    c.printkitchen = flag(map, "printkitchen", false);
    c.autoPrint = flag(map, "autoPrint", false);
    c.bluename = optionalText(map, "bluename");
    c.productId = optionalText(map, "productId");
    c.vendorId = optionalText(map, "vendorId");
    return c;
}

QString PrinterConfig::toJson() const
{
    return qstr(toMap().dump());
}

PrinterConfig PrinterConfig::fromJson(const QString &text)
{
    // With exceptions switched off, the parser returns a discarded value for bad text, which is
    // then reported with the same exception type as a bad field.
    const Json j = Json::parse(sstr(text), nullptr, false);
    if (j.is_discarded())
        throw JsonParseError("a printer configuration is not valid JSON");
    return fromMap(j);
}

QString PrinterConfig::toString() const
{
    return toJson();
}

PrinterConfig PrinterConfig::unknown()
{
    PrinterConfig c;
    c.name = QStringLiteral("Unknown");
    c.printReceipts = false;
    return c;
}

QString newConfigId()
{
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const long long ms = duration_cast<milliseconds>(now).count();
    const long long us = duration_cast<microseconds>(now).count();
    // The remainder runs from 0 to 899998, so the suffix runs from 100000 to 999998 and always has
    // six digits. Two calls within the same microsecond give the same id.
    return QStringLiteral("pc_") + QString::number(ms) + QString::number(us % 899999 + 100000);
}

// Built on the first call and shared afterwards. "Ethernet" is also the text presetPrinters stores
// as the model.
const QList<PrinterModelChoice> &modelprinter()
{
    static const QList<PrinterModelChoice> choices = {
        {QStringLiteral("Ethernet"), QStringLiteral("Other model (Ethernet)")},
        {QStringLiteral("Bluetooth"), QStringLiteral("Bluetooth printer")},
        {QStringLiteral("USB"), QStringLiteral("USB printer")},
        {QStringLiteral("SUNMI"), QStringLiteral("SUNMI")},
    };
    return choices;
}
