/*
 * Converts between doubles and text: doubleText writes the wire form, formatNumber and
 * formatNumberQty write for display, and parseDecimalNumber reads. The conversions rest on
 * std::to_chars and std::from_chars, which ignore the locale, so the decimal mark is a point on
 * every machine. formatNumberQty falls back on doubleText for what it does not print as a whole
 * number.
 */
#include "numberformat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

std::string shortest(double value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// to_chars writes "1e-07"; the wire form is "1e-7".
std::string tidyExponent(std::string s)
{
    const auto e = s.find('e');
    if (e == std::string::npos)
        return s;
    std::string mantissa = s.substr(0, e);
    std::string exponent = s.substr(e + 1);
    char sign = '+';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        sign = exponent[0];
        exponent.erase(0, 1);
    }
    while (exponent.size() > 1 && exponent[0] == '0')
        exponent.erase(0, 1);
    return mantissa + 'e' + sign + exponent;
}

std::string wholeDigits(double nonNegativeWhole)
{
    // The largest double has 309 digits before the point, so the buffer holds any finite value.
    char buf[400];
    const auto res
        = std::to_chars(buf, buf + sizeof buf, nonNegativeWhole, std::chars_format::fixed, 0);
    return std::string(buf, res.ptr);
}

} // namespace

QString doubleText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    std::string s = shortest(value);
    // Large and tiny magnitudes read as exponents, as the wire writes them.
    const double magnitude = std::fabs(value);
    // Zero is kept out of the tiny range, so it ends as "0.0". In between, to_chars may still
    // choose an exponent because it is shorter: 100000 gives "1e+05", is printed again as "100000"
    // and gets its ".0" at the end.
    if (magnitude != 0 && (magnitude >= 1e21 || magnitude < 1e-6)) {
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
        s = std::string(buf, res.ptr);
    } else if (s.find('e') != std::string::npos) {
        char buf[400];
        const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        s = std::string(buf, res.ptr);
    }
    s = tidyExponent(s);
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return QString::fromStdString(s);
}

std::optional<double> parseDecimalNumber(const QString &text)
{
    const std::string s = text.trimmed().toStdString();
    const char *first = s.data();
    const char *last = s.data() + s.size();
    if (first != last && *first == '+')
        ++first;
    // from_chars takes no leading plus, so one was skipped above; a second sign after it, as in
    // "++7" or "+-7", is refused here.
    if (first == last || *first == '+' || (*first == '-' && first != s.data()))
        return std::nullopt;
    // Keeps out "inf" and "nan", which from_chars would read as numbers.
    for (const char *p = first; p != last; ++p) {
        const char c = *p;
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    double value = 0;
    const auto res = std::from_chars(first, last, value);
    if (res.ec != std::errc() || res.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double formatStringtoNumber(const QString &text)
{
    return parseDecimalNumber(text).value_or(0);
}

QString formatNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
    const double rounded = std::round(value); // halves away from zero
    // Catches negative zero as well, so -0.4 gives "0" without a sign.
    if (rounded == 0)
        return QStringLiteral("0");
    const std::string digits = wholeDigits(std::fabs(rounded));
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 a comma goes in before i = 1 and i = 4, where 6 and 3 digits are left:
        // "1,234,567".
        if (i != 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    if (rounded < 0)
        grouped.insert(grouped.begin(), '-');
    return QString::fromStdString(grouped);
}

QString formatNumberQty(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e21) {
        const std::string digits = wholeDigits(std::fabs(value));
        return QString::fromStdString((value < 0 ? "-" : "") + digits);
    }
    return doubleText(value);
}
