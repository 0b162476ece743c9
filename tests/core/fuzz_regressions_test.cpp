// Inputs the fuzz targets (fuzz/) found to break the program, kept so the faults stay mended.
// Each case names the target that found it and what went wrong.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "text/numbers.h"

namespace virmon {
namespace {

// fuzz_numbers: the decimal image of the smallest normal extended values scaled them by
// 10^4949, a factor beyond the extended range, and converted the resulting infinity to an
// integer (undefined behaviour; garbage digits in practice).
TEST(FuzzRegressions, SmallestNormalExtendedValuesPrint) {
    const long double smallest = std::numeric_limits<long double>::min(); // 3.3621e-4932
    EXPECT_EQ(text::formatGeneral(smallest, 3, 0, '.'), "3.36E-4932");
    EXPECT_EQ(text::formatGeneral(-smallest * 1000, 5, 0, ','), "-3,3621E-4929");
    EXPECT_EQ(text::floatToStr(1e-4920L, '.'), "1E-4920");
    EXPECT_EQ(text::formatFixed(smallest, 7, 2, '.'), "0.00");
    // The value from the saved crash input: mantissa 0x0042'0000'002C'0000, exponent -16396.
    const long double found = std::ldexp(static_cast<long double>(0x00420000002C0000ULL), -16396);
    const std::string printed = text::formatGeneral(found, 18, 0, '.');
    const auto back = text::parseNumber(printed, '.');
    ASSERT_TRUE(back.has_value()) << printed;
    EXPECT_LE(std::fabs(*back - found), found * 1e-16L) << printed;
}

// fuzz_numbers: "3.4028234e38" read as the largest single, whose nine-digit text
// 3.40282347E38 lies above it in decimal and was refused as beyond single precision.
TEST(FuzzRegressions, TheLargestSingleReadsBackFromItsPrintedText) {
    const auto read = text::parseFloat("3.4028234e38", '.');
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, FLT_MAX);
    for (const std::string& printed :
         {text::formatGeneral(-FLT_MAX, 9, 0, ','), text::floatToStr(FLT_MAX, ',')})
        EXPECT_EQ(text::parseFloat(printed, ','), printed[0] == '-' ? -FLT_MAX : FLT_MAX)
            << printed;
}

} // namespace
} // namespace virmon
