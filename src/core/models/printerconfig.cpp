/*
 * Converts a printer configuration to and from JSON, and supplies the fallback configuration, new
 * ids and the model choices. The text forms sit on top of the map forms: toJson dumps what toMap
 * builds, and fromJson parses the text and hands the result to fromMap. A new field therefore has
 * to go into both map functions to survive a round trip.
 */
#include "printerconfig.h"

#include "models/jsonfields.h"

#include <chrono>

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
    // Checked first, so that an array, a number or null gets this message instead of reaching the
    // field readers.
    if (!map.is_object())
        throw JsonParseError("a printer configuration must be a JSON object");
    PrinterConfig c;
    c.id = readRequiredText(map, "id");
    c.name = readRequiredText(map, "name");
    c.model = readRequiredText(map, "model");
    c.ipAddress = readRequiredText(map, "ipAddress");
    c.paperWidth = readRequiredText(map, "paperWidth");
    c.port = readInt(map, "port", 9100);
    c.printReceipts = readBool(map, "printReceipts", true);
    c.printkitchen = readBool(map, "printkitchen", false);
    c.autoPrint = readBool(map, "autoPrint", false);
    c.bluename = readStrictText(map, "bluename");
    c.productId = readStrictText(map, "productId");
    c.vendorId = readStrictText(map, "vendorId");
    return c;
}

QString PrinterConfig::toJson() const
{
    return qstr(toMap().dump());
}

PrinterConfig PrinterConfig::fromJson(const QString &text)
{
    // With exceptions switched off the parser returns a discarded value for malformed text, which
    // the check below turns into the same exception type that fromMap throws.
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
    // The other fields keep their defaults; receipts are the one flag that is on by default, so
    // clearing it leaves all three print flags off.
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
    // The remainder is 0 to 899998, so adding 100000 gives 100000 to 999998, always six digits.
    // For us = 1700000 the remainder is 800001 and the suffix 900001.
    return QStringLiteral("pc_") + QString::number(ms) + QString::number(us % 899999 + 100000);
}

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
