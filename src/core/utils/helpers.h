#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <stdexcept>

// Current epoch milliseconds followed directly by a random number below 99999. Used as a
// kitchen-line id; two codes of one millisecond differ only in the random tail.
QString generateCode();

// Six digits, each drawn uniformly: the verification code of registration and reset.
QString generateRandomNumberCode();

// "#4CAF50" or "4CAF50" (opaque) and "804CAF50" (AARRGGBB). Text that is not hexadecimal
// throws std::invalid_argument.
QColor hexToColor(const QString &text);

// Splits at every "-", keeping empty pieces ("a--b" gives three).
QStringList stringsplit(const QString &value);

// Printing diagnostics: one plain line "[Printlog] <text>".
void logapp(const QString &text);
