#include "text/numbers.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// Printing numbers digit for digit as the classic desktop reports did.
//
// Every value first becomes an 18-digit decimal image computed the way the x87 code did it:
// scale by a power of ten in 80-bit arithmetic, round to an integer (ties to even), and if
// the estimate of the decimal exponent was one short, divide by ten and round again. The
// formats then round that image half away from zero at the wanted position. Rounding the
// image rather than the exact binary value is what makes a Single 4.6 print as "4,60" and
// a Double 0.1245 as "0.125"; both the scaling and the rounding need the 64-bit mantissa of
// the x87 long double.

static_assert(LDBL_MANT_DIG == 64, "the decimal image needs the 80-bit x87 long double");

namespace virmon::text {
namespace {

constexpr int imageDigits = 18;
constexpr int maxPrecision = 18;
constexpr int generalDecimals = 9999; // the general format is limited by precision alone

// value = 0.d1d2d3... × 10^exponent, d1 != 0; no digits at all means zero.
struct DecimalImage {
    std::string digits;
    int exponent = 0;
    bool negative = false;
};

// 10^0 .. 10^27 are exact in a 64-bit mantissa, so the table holds exact constants.
constexpr int exactPowers = 28;
constexpr std::array<long double, exactPowers> exactPowersOfTen = [] {
    std::array<long double, exactPowers> table{};
    long double power = 1.0L;
    for (auto& entry : table) {
        entry = power;
        power *= 10.0L;
    }
    return table;
}();

long double powerOfTen(int exponent) {
    if (exponent < exactPowers) return exactPowersOfTen[static_cast<std::size_t>(exponent)];
    // Beyond 10^27 the nearest long double; only values below about 1e-9 or above 1e45
    // reach here, so they cannot be told apart from the old tables in this program's output.
    const std::string text = "1e" + std::to_string(exponent);
    return std::strtold(text.c_str(), nullptr);
}

// floor(e2 × log10(2)) + 1 with the old fixed-point constant 19728 / 65536.
int estimateDecimalExponent(long double magnitude) {
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent); // magnitude = m × 2^e, m in [0.5, 1)
    return (((binaryExponent - 1) * 19728) >> 16) + 1;
}

long double scaleByPowerOfTen(long double magnitude, int exponent) {
    // The smallest normal values (below about 1e-4914) need a factor beyond the largest
    // extended value, 1.19e4932: apply it in two steps instead of multiplying by infinity.
    constexpr int largestSafePower = 4900;
    if (exponent > largestSafePower)
        return scaleByPowerOfTen(magnitude * powerOfTen(largestSafePower),
                                 exponent - largestSafePower);
    return exponent >= 0 ? magnitude * powerOfTen(exponent) : magnitude / powerOfTen(-exponent);
}

DecimalImage makeImage(long double value) {
    DecimalImage image;
    const long double magnitude = std::fabs(value);
    // Subnormal long doubles count as zero, like the old code did.
    if (magnitude == 0.0L || std::fpclassify(magnitude) == FP_SUBNORMAL) return image;
    int estimate = estimateDecimalExponent(magnitude);
    long double scaled = std::nearbyint(scaleByPowerOfTen(magnitude, imageDigits - estimate));
    const long double limit = powerOfTen(imageDigits);
    if (scaled >= limit) {
        scaled = std::nearbyint(scaled / 10.0L);
        ++estimate;
    }
    const auto integer = static_cast<std::uint64_t>(scaled);
    image.digits = std::to_string(integer);
    // The integer stands for integer × 10^(estimate − 18); a leading digit lost to a high
    // estimate or gained by the second rounding moves the decimal exponent accordingly.
    image.exponent = estimate - imageDigits + static_cast<int>(image.digits.size());
    image.negative = value < 0;
    return image;
}

void stripTrailingZeros(DecimalImage& image) {
    const auto last = image.digits.find_last_not_of('0');
    image.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (image.digits.empty()) image = DecimalImage{};
}

void roundUpDigits(DecimalImage& image) {
    auto& digits = image.digits;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // All nines (or no digit kept at all): the value becomes the next power of ten.
    digits = "1";
    ++image.exponent;
}

// Keeps min(exponent + decimals, precision) digits, half away from zero on the image.
void roundImage(DecimalImage& image, int precision, int decimals) {
    if (image.digits.empty()) return;
    int kept = image.exponent + decimals;
    if (kept < 0) {
        image = DecimalImage{};
        return;
    }
    kept = std::min(kept, precision);
    if (kept < static_cast<int>(image.digits.size())) {
        const bool up = image.digits[static_cast<std::size_t>(kept)] >= '5';
        image.digits.resize(static_cast<std::size_t>(kept));
        if (up) roundUpDigits(image);
    }
    stripTrailingZeros(image);
}

char digitAt(const DecimalImage& image, int index) {
    if (index < 0 || index >= static_cast<int>(image.digits.size())) return '0';
    return image.digits[static_cast<std::size_t>(index)];
}

// "E7", "E-5", "E07": never a plus sign; padded to minDigits when that is 0..4.
std::string exponentText(int exponent, int minDigits) {
    std::string text = "E";
    if (exponent < 0) text += '-';
    std::string digits = std::to_string(std::abs(exponent));
    const int width = (minDigits >= 0 && minDigits <= 4) ? minDigits : 0;
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return text + digits;
}

std::string scientificText(const DecimalImage& image, int exponentDigits, char separator) {
    std::string text = image.negative ? "-" : "";
    text += image.digits.front();
    if (image.digits.size() > 1) {
        text += separator;
        text += image.digits.substr(1);
    }
    return text + exponentText(image.exponent - 1, exponentDigits);
}

std::string generalFixedText(const DecimalImage& image, char separator) {
    std::string text = image.negative ? "-" : "";
    const int size = static_cast<int>(image.digits.size());
    if (image.exponent <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-image.exponent), '0');
        return text + image.digits;
    }
    for (int i = 0; i < image.exponent; ++i)
        text += digitAt(image, i);
    if (size > image.exponent) {
        text += separator;
        text += image.digits.substr(static_cast<std::size_t>(image.exponent));
    }
    return text;
}

// A rounded image in the general form; the fixed format falls back here with forceScientific.
std::string generalText(const DecimalImage& image, int precision, int exponentDigits,
                        char separator, bool forceScientific) {
    if (image.digits.empty()) return "0";
    if (forceScientific || image.exponent > precision || image.exponent < -3)
        return scientificText(image, exponentDigits, separator);
    return generalFixedText(image, separator);
}

std::string fixedText(const DecimalImage& image, int decimals, char separator) {
    std::string text = image.negative ? "-" : "";
    if (image.exponent <= 0) text += '0';
    for (int i = 0; i < image.exponent; ++i)
        text += digitAt(image, i);
    const int shown = std::min(decimals, maxPrecision);
    if (shown > 0) {
        text += separator;
        for (int j = 0; j < shown; ++j)
            text += digitAt(image, image.exponent + j);
    }
    return text;
}

int clampPrecision(int precision) {
    return std::clamp(precision, 2, maxPrecision);
}

// Callers never pass infinities or NaN; should one slip through, a harmless "0" is printed
// so that no "INF" or "NAN" ever reaches a report or a message.
constexpr const char* nonFiniteText = "0";

} // namespace

std::string formatFixed(long double value, int precision, int digits, char decimalSeparator) {
    if (!std::isfinite(value)) return nonFiniteText;
    precision = clampPrecision(precision);
    digits = std::max(digits, 0);
    DecimalImage image = makeImage(value);
    roundImage(image, precision, digits);
    if (image.exponent > precision)
        return generalText(image, precision, digits, decimalSeparator, true);
    return fixedText(image, digits, decimalSeparator);
}

std::string formatGeneral(long double value, int precision, int digits, char decimalSeparator) {
    if (!std::isfinite(value)) return nonFiniteText;
    precision = clampPrecision(precision);
    DecimalImage image = makeImage(value);
    roundImage(image, precision, generalDecimals);
    return generalText(image, precision, digits, decimalSeparator, false);
}

std::string floatToStr(long double value, char decimalSeparator) {
    return formatGeneral(value, 15, 0, decimalSeparator);
}

} // namespace virmon::text
