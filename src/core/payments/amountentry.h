#pragma once

#include <QString>

#include <optional>

// The amount keypad's entry: digits and at most one point, never longer than 12 characters.
namespace AmountEntry {

inline constexpr int kMaxLength = 12;

// The entry after a key: "0" to "9" or "." append (a second point is ignored), "back"
// removes the last character. The result is cut to its first 12 characters.
QString press(const QString &entry, const QString &key);

// The entry as a number; nothing when it is empty or not a number (a lone ".").
std::optional<double> value(const QString &entry);

// What the screens count with: an empty or unreadable entry is 0.
double valueOrZero(const QString &entry);

} // namespace AmountEntry
