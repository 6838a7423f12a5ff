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

// The paper model of a 203-dpi thermal printer, one dot a motion unit:
// - ESC 3 n sets the line spacing to n dots; ESC 2 and ESC @ restore the default, 30 dots.
// - A raster image (GS v 0) prints at once and moves the paper by its height; a bit-image
//   band (ESC *) prints at the current line and moves the paper when the line is fed.
// - A feed (LF, ESC d n) ends the current line: the paper moves to the line's top plus the
//   larger of the line spacing and what was printed on that line (so an LF after a band
//   taller than the spacing adds no blank paper); ESC d n then feeds n - 1 more lines, and
//   ESC d 0 only moves past what was printed.
// - DLE EOT n (real-time status) is listed but leaves the paper alone; answering it is the
//   network printer's part (see escpos-sim's main.cpp).
// Paper below the last dot stays white however long the job.
EscPosJob interpretEscPos(const QByteArray &bytes, int dotWidth);

// Length of the command that starts at data[0] with `available` bytes at hand, by the same
// rules as interpretEscPos (a byte it does not know counts as a one-byte command); 0 when
// more bytes are needed to tell. Lets a printer find real-time commands (DLE EOT) between
// whole commands while a job is still arriving, and never inside image data.
qsizetype escPosCommandLength(const unsigned char *data, qsizetype available);

// The bytes 10 04 n at the start of data, with n in 1..4: a real-time status request.
[[nodiscard]] inline int dleEotRequest(const unsigned char *data, qsizetype available)
{
    if (available >= 3 && data[0] == 0x10 && data[1] == 0x04 && data[2] >= 1 && data[2] <= 4)
        return data[2];
    return 0;
}
