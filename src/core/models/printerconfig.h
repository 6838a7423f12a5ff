#pragma once

#include "utils/json.h"

#include <QList>
#include <QString>

// One configured printer. Products and kitchen lines name a kitchen printer by `name`.
struct PrinterConfig
{
    QString id;
    QString name;
    QString model; // "Ethernet", "Bluetooth", "USB" or "SUNMI"
    QString ipAddress; // host, Bluetooth address or spooler port, by model
    int port = 9100;
    QString paperWidth; // "58 mm" or "80 mm"
    bool printReceipts = true;
    bool printkitchen = false;
    bool autoPrint = false;
    QString bluename;
    QString productId;
    QString vendorId;

    bool operator==(const PrinterConfig &) const = default;

    [[nodiscard]] Json toMap() const;
    // Throws JsonParseError when a required text is missing or not a text.
    static PrinterConfig fromMap(const Json &map);

    [[nodiscard]] QString toJson() const;
    static PrinterConfig fromJson(const QString &text);
    [[nodiscard]] QString toString() const;

    // What the worker prints with when a line names a printer nobody configured.
    static PrinterConfig unknown();
};

// "pc_" + epoch milliseconds + a six-digit number from the microsecond clock.
QString newConfigId();

struct PrinterModelChoice
{
    QString model;
    QString label;
};

// The choices of the printer-model selector, in order.
const QList<PrinterModelChoice> &modelprinter();
