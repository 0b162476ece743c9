#include "text/numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// Reading typed numbers. The grammar is the one users of the classic desktop program know:
// spaces around the text, an optional sign, digits with the locale's decimal separator only,
// an optional exponent whose digits may be missing ("1E" is 1). Unlike the old conversion,
// a text without a single digit in its mantissa (",", "-,", ",E2") is refused: it is a slip
// of the keyboard, not a zero.

namespace virmon::text {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

void skipSpaces(std::string_view text, std::size_t& pos) {
    // Only the plain space: a tab or a line break is a character the number cannot hold.
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
}

// The parts of an accepted text, before any arithmetic.
struct NumberText {
    bool negative = false;
    std::string mantissaDigits; // integer and fraction digits, separator removed
    long fractionDigits = 0;
    long exponent = 0;
};

// The exponent stops growing at 500, as in the old conversion: a longer exponent leaves a
// digit unread and the text is refused, so "1e5000" never silently becomes infinity.
constexpr long exponentReadLimit = 500;

void readExponent(std::string_view text, std::size_t& pos, long& exponent) {
    if (pos >= text.size() || (text[pos] != 'E' && text[pos] != 'e')) return;
    ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    long value = 0;
    while (pos < text.size() && isDigit(text[pos]) && value < exponentReadLimit) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    exponent = negative ? -value : value;
}

std::optional<NumberText> scanNumber(std::string_view text, char decimalSeparator) {
    NumberText number;
    std::size_t pos = 0;
    skipSpaces(text, pos);
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    while (pos < text.size() && isDigit(text[pos]))
        number.mantissaDigits += text[pos++];
    if (pos < text.size() && text[pos] == decimalSeparator) {
        ++pos;
        while (pos < text.size() && isDigit(text[pos])) {
            number.mantissaDigits += text[pos++];
            ++number.fractionDigits;
        }
    }
    if (number.mantissaDigits.empty()) return std::nullopt;
    readExponent(text, pos, number.exponent);
    skipSpaces(text, pos);
    if (pos != text.size()) return std::nullopt;
    return number;
}

// Correctly rounded to long double. The text handed to strtold has no decimal point, so the
// C library's locale (which Qt sets from the environment) cannot change the reading.
std::optional<long double> valueOf(const NumberText& number) {
    const auto firstSignificant = number.mantissaDigits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) return number.negative ? -0.0L : 0.0L;
    std::string plain = number.mantissaDigits.substr(firstSignificant);
    plain += 'e';
    plain += std::to_string(number.exponent - number.fractionDigits);
    errno = 0;
    const long double magnitude = std::strtold(plain.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(magnitude)) return std::nullopt;
    if (!std::isfinite(magnitude)) return std::nullopt;
    return number.negative ? -magnitude : magnitude;
}

} // namespace

std::optional<long double> parseNumber(std::string_view text, char decimalSeparator) {
    const auto number = scanNumber(text, decimalSeparator);
    if (!number) return std::nullopt;
    return valueOf(*number);
}

bool fitsSingle(long double value) {
    // 2^128 - 2^103: the tie between the largest single and the next power of two. Its
    // last mantissa bit is odd, so a tie rounds up to infinity and is refused as well.
    static const long double kOverflowThreshold = std::ldexp(1.0L, 128) - std::ldexp(1.0L, 103);
    return std::fabs(value) < kOverflowThreshold;
}

std::optional<float> parseFloat(std::string_view text, char decimalSeparator) {
    const auto value = parseNumber(text, decimalSeparator);
    if (!value || !fitsSingle(*value)) return std::nullopt;
    return static_cast<float>(*value);
}

namespace {

int hexDigitValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "$1A", "x1A", "0x1A": up to eight hex digits; $FFFFFFFF wraps to -1 as a 32-bit pattern.
std::optional<int> parseHexBody(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = hexDigitValue(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(d);
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

std::optional<std::string_view> hexBody(std::string_view text) {
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return text.substr(1);
    if (text.starts_with("0x") || text.starts_with("0X")) return text.substr(2);
    return std::nullopt;
}

} // namespace

std::optional<int> parseInt(std::string_view text) {
    std::size_t pos = 0;
    skipSpaces(text, pos);
    text.remove_prefix(pos);
    if (const auto hex = hexBody(text)) return parseHexBody(*hex);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign before a hex prefix is refused, as the older conversion did.
    if (text.empty()) return std::nullopt;
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (!isDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

std::string notANumberMessage(std::string_view text, std::string_view fieldCaption) {
    std::string message = "Значение «";
    message += text;
    message += "» в поле «";
    message += fieldCaption;
    message += "» не является числом.";
    return message;
}

} // namespace virmon::text
