#pragma once

#include "utils/json.h"

#include <QString>

// An exchange rate. Every field is required on the wire.
struct ModelRate
{
    QString code;
    QString name;
    double buy = 0;
    double sell = 0;
    bool active = false;

    bool operator==(const ModelRate &) const = default;

    static ModelRate fromJson(const Json &j);
    [[nodiscard]] Json toJson() const;
};
