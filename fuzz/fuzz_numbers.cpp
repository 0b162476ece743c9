// The typed-number reader and the number printers.
//
// Input: a separator byte, a precision and a digits byte for the formats, ten bytes that
// make a long double (mantissa and binary exponent, so infinities, tiny and huge values all
// occur), then the text to read.
//
// Properties: a read number is finite; a single-precision read agrees with the extended
// one; every printed text is a number again and never shows "inf" or "nan"; a float printed
// with nine significant digits (or by floatToStr) reads back to the very same float; an
// extended value printed with eighteen digits reads back within rounding.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz_checks.h"
#include "text/numbers.h"

using namespace virmon;
using fuzz::require;

namespace {

long double makeValue(fuzz::FuzzInput& in) {
    uint64_t mantissa = 0;
    const std::string_view m = in.take(sizeof mantissa);
    std::memcpy(&mantissa, m.data(), m.size());
    const int exponent = static_cast<int16_t>(in.byte() | (in.byte() << 8)) % 16500;
    switch (mantissa % 97) {
    case 0:
        return std::numeric_limits<long double>::infinity();
    case 1:
        return -std::numeric_limits<long double>::infinity();
    case 2:
        return std::numeric_limits<long double>::quiet_NaN();
    default:
        break;
    }
    const long double magnitude = std::ldexp(static_cast<long double>(mantissa), exponent - 64);
    return exponent % 2 ? -magnitude : magnitude;
}

// Printed text: no "inf"/"nan", and it reads as a number with the same separator.
long double requireNumberText(const std::string& printed, char sep, const char* what) {
    fuzz::requirePrintable(printed, what);
    const auto back = text::parseNumber(printed, sep);
    require(back.has_value(), what, "the printed text does not read back: " + printed);
    return *back;
}

// Within 1e4900 of zero; the last digits of the extended range may round up past its end,
// and the program only ever prints values that came from single or double precision.
bool wellInsideRange(long double value) {
    return std::isfinite(value) && std::fabs(value) <= 1e4900L;
}

void checkPrinters(long double value, int precision, int digits, char sep) {
    const std::string printed[] = {text::formatFixed(value, precision, digits, sep),
                                   text::formatGeneral(value, precision, digits, sep),
                                   text::floatToStr(value, sep)};
    for (const std::string& p : printed) {
        fuzz::requirePrintable(p, "a printed number");
        if (wellInsideRange(value) || !std::isfinite(value))
            requireNumberText(p, sep, "a printed number");
    }
}

// Eighteen significant digits carry an extended value to within a few units of its last
// digit. Values at the edges of the extended range may round past it and are left out.
void checkExtendedRoundTrip(long double value, char sep) {
    if (!wellInsideRange(value)) return;
    if (value != 0 && std::fabs(value) < 1e-4900L) return;
    const std::string printed = text::formatGeneral(value, 18, 0, sep);
    const long double back = requireNumberText(printed, sep, "formatGeneral 18");
    const long double error = std::fabs(back - value);
    require(error <= std::fabs(value) * 1e-16L, "18 digits do not carry an extended value",
            printed);
}

void checkFloatRoundTrip(float value, char sep) {
    for (const std::string& printed :
         {text::formatGeneral(value, 9, 0, sep), text::floatToStr(value, sep)}) {
        const auto back = text::parseFloat(printed, sep);
        require(back.has_value(), "a printed float does not read back", printed);
        require(*back == value, "a printed float reads back as another float", printed);
    }
}

void checkReading(std::string_view typed, char sep) {
    const auto number = text::parseNumber(typed, sep);
    const auto single = text::parseFloat(typed, sep);
    text::parseInt(typed);
    if (number) fuzz::requireFinite(*number, "parseNumber gave a non-finite value");
    if (!single) return;
    require(number.has_value(), "parseFloat read a text that parseNumber refuses");
    fuzz::requireFinite(*single, "parseFloat gave a non-finite value");
    require(*single == static_cast<float>(*number), "parseFloat disagrees with parseNumber");
    checkFloatRoundTrip(*single, sep);
    checkExtendedRoundTrip(*number, sep);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput in(data, size);
    const char sep = in.separator();
    const int precision = in.inRange(-2, 24);
    const int digits = in.inRange(-2, 24);
    const long double value = makeValue(in);
    checkPrinters(value, precision, digits, sep);
    checkPrinters(static_cast<double>(value), precision, digits, sep);
    checkPrinters(static_cast<float>(value), precision, digits, sep);
    checkExtendedRoundTrip(value, sep);
    checkReading(in.rest(), sep);
    return 0;
}
