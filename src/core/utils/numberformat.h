#pragma once

#include <QString>

#include <optional>

// Text of a double the way the wire and the screens write it: the shortest decimal that
// reads back as the same number, a whole number keeping one decimal ("10.0"), exponents
// as "1e+21" / "1.5e-7", and "NaN" / "Infinity" / "-Infinity" for the non-finite values.
QString doubleText(double value);

// Trimmed text in plain decimal notation ("42.5", "-3", "+7", "1e3"); nothing when it is not
// one: blanks, thousands separators, currency signs, "inf", "nan", hex, or out of range.
std::optional<double> parseDecimalNumber(const QString &text);

// Trimmed text read as a decimal number; empty or not a number gives 0. No thousands
// separators, no currency signs.
double formatStringtoNumber(const QString &text);

// Display pattern "#,###": whole number, halves away from zero, "," every three digits.
QString formatNumber(double value);

// A whole quantity without decimals (3), anything else in its shortest form (2.5).
QString formatNumberQty(double value);
