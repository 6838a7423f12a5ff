#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QImage>

// What a thermal printer makes of a stream of ESC/POS bytes: the paper it would show (at
// its dot width) and the list of commands it understood, with anything it did not.
struct EscPosJob
{
    QImage paper; // white paper, black dots
    nlohmann::ordered_json commands = nlohmann::ordered_json::array();
    nlohmann::ordered_json drawerPulses = nlohmann::ordered_json::array();
    nlohmann::ordered_json unknown = nlohmann::ordered_json::array(); // {"offset", "byte"}
    int cuts = 0;
    qsizetype byteCount = 0;

    [[nodiscard]] nlohmann::ordered_json toJson() const;
};

// Line spacing is counted in motion units of 1.5 dots, so ESC 3 16 advances one 24-dot
// bit-image band exactly; the default spacing is 30 dots.
EscPosJob interpretEscPos(const QByteArray &bytes, int dotWidth);
