#pragma once
// Numbers as the user types them and as the program prints them.
//
// Reading follows the classic desktop string-to-float rules: leading and trailing spaces,
// an optional sign, digits with the locale's decimal separator only, an optional exponent.
// A lone separator (",") is refused. Printing reproduces the classic fixed (Fn.k) and
// general (Gp) formats, digit for digit, from an 18-digit decimal image of the value.
#include <optional>
#include <string>
#include <string_view>

namespace virmon::text {

// Parses a typed decimal number; std::nullopt when the text is not a number.
std::optional<long double> parseNumber(std::string_view text, char decimalSeparator);

// The same, stored as single precision; std::nullopt also when the value does not fit a float.
std::optional<float> parseFloat(std::string_view text, char decimalSeparator);

// Whether a value rounds to a finite single: anything below the midpoint between the largest
// single and 2^128 does, so the nine-digit text of the largest single reads back as it.
bool fitsSingle(long double value);

// Parses a decimal integer as the classic string-to-integer conversion does
// (leading spaces, sign, no trailing characters, 32-bit range). Hex with a "$", "x" or "0x"
// prefix is accepted without a sign; "$FFFFFFFF" is -1.
std::optional<int> parseInt(std::string_view text);

// Fixed format "Fprecision.digits": at most `precision` significant digits, exactly `digits`
// decimals, half away from zero, no "-0". Falls back to the general form when the integer
// part needs more than `precision` digits.
std::string formatFixed(long double value, int precision, int digits, char decimalSeparator);

// General format "Gprecision": shortest form with at most `precision` significant digits;
// scientific when the exponent is above `precision` or below -3.
std::string formatGeneral(long double value, int precision, int digits, char decimalSeparator);

// Callers never pass an infinity or NaN to the formatters above; should one slip through,
// they print "0" rather than letting "INF" or "NAN" reach a report or a message.

// Shorthands used throughout the reports.
inline std::string F(long double value, int precision, int digits, char sep) {
    return formatFixed(value, precision, digits, sep);
}
inline std::string G3(long double value, char sep) {
    return formatGeneral(value, 3, 0, sep);
}

// The plain float-to-text conversion (general format, 15 significant digits).
std::string floatToStr(long double value, char decimalSeparator);

// A message naming the input whose text is not a number, for example
// Значение «,» в поле «L, м» не является числом.
std::string notANumberMessage(std::string_view text, std::string_view fieldCaption);

} // namespace virmon::text
