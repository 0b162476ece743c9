#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "text/numbers.h"

using namespace virmon::text;

namespace {

// The expected texts are written with '.'; the same case is checked with ',' as well.
std::string withSeparator(std::string text, char separator) {
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

struct FixedCase {
    long double value;
    int precision;
    int digits;
    const char* expected;
};

struct GeneralCase {
    long double value;
    int precision;
    int digits;
    const char* expected;
};

struct StrCase {
    long double value;
    const char* expected;
};

} // namespace

// Literals with an L suffix are the long double nearest the decimal; plain literals are
// doubles and f-literals singles, widened exactly, which is where the image rounding shows.
TEST(FormatFixed, RoundsTheEighteenDigitImageHalfAwayFromZero) {
    const std::vector<FixedCase> cases = {
        {12345.6789L, 7, 3, "12345.680"},
        {1234567.89L, 7, 2, "1234568.00"},
        {12345678.9L, 7, 2, "1.234568E07"},
        {12345678.9L, 7, 0, "1.234568E7"},
        {12345678.9L, 7, 3, "1.234568E007"},
        {9999999.5L, 7, 0, "1E7"},
        {0.0017069L, 7, 3, "0.002"},
        {0.000123456789L, 3, 10, "0.0001230000"},
        {-0.0004L, 7, 3, "0.000"},
        {-0.0005L, 7, 3, "-0.001"},
        {-0.004L, 7, 2, "0.00"},
        {-0.0L, 7, 3, "0.000"},
        {2.5L, 15, 0, "3"},
        {3.5L, 15, 0, "4"},
        {-2.5L, 15, 0, "-3"},
        {0.5L, 15, 0, "1"},
        {0.125L, 15, 2, "0.13"},
        {-0.125L, 15, 2, "-0.13"},
        {1.005L, 15, 2, "1.01"},
        {1.005, 15, 2, "1.00"},
        {2.675L, 15, 2, "2.68"},
        {2.675, 15, 2, "2.67"},
        {0.1245, 15, 3, "0.125"},
        {4.6f, 7, 2, "4.60"},
        {4.6f, 15, 2, "4.60"},
        {123456789.0L, 20, 0, "123456789"},
        {1E18L, 20, 0, "1E18"},
        {123.456L, 0, 2, "1.2E02"},
        {0.1, 18, 20, "0.100000000000000006"},
        {0.1L, 18, 20, "0.100000000000000000"},
        {0.0L, 7, 2, "0.00"},
        {0.0L, 7, 0, "0"},
        {-4.5L, 7, 3, "-4.500"},
        {6.0f, 7, 2, "6.00"},
        {-6.0f, 7, 0, "-6"},
        {0.00049999f, 7, 3, "0.000"},
        {99.995L, 7, 2, "100.00"},
    };
    for (const char separator : {'.', ','}) {
        for (const auto& c : cases) {
            EXPECT_EQ(formatFixed(c.value, c.precision, c.digits, separator),
                      withSeparator(c.expected, separator))
                << "value " << static_cast<double>(c.value) << " F" << c.precision << "."
                << c.digits << " separator " << separator;
        }
    }
}

TEST(FormatFixed, MatchesTheReportExamplesWithAComma) {
    EXPECT_EQ(F(4.5L, 7, 2, ','), "4,50");
    EXPECT_EQ(F(0.0017069L, 7, 3, ','), "0,002");
    EXPECT_EQ(F(4.6f, 7, 2, ','), "4,60");
    EXPECT_EQ(F(6.0f, 7, 2, ','), "6,00");
    EXPECT_EQ(F(-4.5f, 7, 3, ','), "-4,500");
    EXPECT_EQ(F(16.729f, 7, 3, ','), "16,729");
    EXPECT_EQ(F(-16.729f, 7, 3, ','), "-16,729");
    EXPECT_EQ(F(3.8f, 7, 2, ','), "3,80");
    EXPECT_EQ(F(920.0f, 7, 1, ','), "920,0");
    EXPECT_EQ(F(24.0f, 7, 1, ','), "24,0");
    EXPECT_EQ(F(12.5f, 7, 2, ','), "12,50");
    EXPECT_EQ(F(287.431f, 7, 3, ','), "287,431");
    EXPECT_EQ(F(0.765f, 7, 3, ','), "0,765");
    EXPECT_EQ(F(40.65f, 7, 2, ','), "40,65");
}

TEST(FormatFixed, SingleAccumulatorOfATenthSixtyTimes) {
    float sum = 0.0f;
    for (int i = 0; i < 60; ++i)
        sum += 0.1f;
    ASSERT_EQ(sum, 5.999996662139893f);
    EXPECT_EQ(F(sum, 7, 1, ','), "6,0");
    EXPECT_EQ(F(sum, 7, 2, ','), "6,00");
    EXPECT_EQ(F(sum, 7, 3, ','), "6,000");
    EXPECT_EQ(F(sum, 7, 6, ','), "5,999997");
    EXPECT_EQ(formatGeneral(sum, 7, 0, ','), "5,999997");
    EXPECT_EQ(floatToStr(sum, ','), "5,99999666213989");
}

TEST(FormatFixed, OtherAccumulatorsOfATenth) {
    double singleSteps = 0.0;
    double doubleSteps = 0.0;
    long double extendedSteps = 0.0L;
    for (int i = 0; i < 60; ++i) {
        singleSteps += 0.1f;
        doubleSteps += 0.1;
        extendedSteps += 0.1L;
    }
    EXPECT_EQ(F(singleSteps, 7, 2, '.'), "6.00");
    EXPECT_EQ(floatToStr(singleSteps, '.'), "6.00000008940697");
    EXPECT_EQ(floatToStr(extendedSteps, '.'), "6");
    EXPECT_EQ(floatToStr(doubleSteps, '.'), "5.99999999999999");
    EXPECT_EQ(F(doubleSteps, 7, 2, '.'), "6.00");
}

TEST(FormatGeneral, ThreeSignificantDigits) {
    const std::vector<GeneralCase> cases = {
        {1.0L, 3, 0, "1"},           {0.8L, 3, 0, "0.8"},
        {0.95L, 3, 0, "0.95"},       {1.05L, 3, 0, "1.05"},
        {0.123456L, 3, 0, "0.123"},  {100.0L, 3, 0, "100"},
        {999.4L, 3, 0, "999"},       {999.5L, 3, 0, "1E3"},
        {1234.0L, 3, 0, "1.23E3"},   {1500.0L, 3, 0, "1.5E3"},
        {-1234.0L, 3, 0, "-1.23E3"}, {0.001L, 3, 0, "0.001"},
        {0.0001L, 3, 0, "0.0001"},   {0.00009996L, 3, 0, "0.0001"},
        {0.00001L, 3, 0, "1E-5"},    {0.0000123L, 3, 0, "1.23E-5"},
        {1234.0L, 3, 2, "1.23E03"},  {1234.0L, 3, 4, "1.23E0003"},
        {1234.0L, 3, 5, "1.23E3"},   {1.005L, 3, 0, "1.01"},
        {1.005, 3, 0, "1"},          {2.0 / 3.0, 3, 0, "0.667"},
        {0.0L, 3, 0, "0"},           {-0.0L, 3, 0, "0"},
        {1.17f, 3, 0, "1.17"},       {0.0004999f, 3, 0, "0.0005"},
        {-0.00004f, 3, 0, "-4E-5"},  {12.0f, 1, 0, "12"},
        {123.0f, 1, 0, "1.2E2"},
    };
    for (const char separator : {'.', ','}) {
        for (const auto& c : cases) {
            EXPECT_EQ(formatGeneral(c.value, c.precision, c.digits, separator),
                      withSeparator(c.expected, separator))
                << "value " << static_cast<double>(c.value) << " G" << c.precision;
        }
    }
    EXPECT_EQ(G3(1.17f, ','), "1,17");
    EXPECT_EQ(G3(0.95f, ','), "0,95");
}

TEST(FloatToStr, FifteenDigitsShowTheBinaryErrorOfASingle) {
    const std::vector<StrCase> cases = {
        {1.1L, "1.1"},
        {1.1, "1.1"},
        {0.9, "0.9"},
        {1.1f, "1.10000002384186"},
        {0.9f, "0.899999976158142"},
        {4.6f, "4.59999990463257"},
        {0.1f, "0.100000001490116"},
        {1E15L, "1E15"},
        {123456789012345.0L, "123456789012345"},
        {123456789012345678.0L, "1.23456789012346E17"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {1.5E-7L, "1.5E-7"},
        {-1E20L, "-1E20"},
        {-0.5L, "-0.5"},
        {0.0L, "0"},
    };
    for (const char separator : {'.', ','})
        for (const auto& c : cases)
            EXPECT_EQ(floatToStr(c.value, separator), withSeparator(c.expected, separator));
}

TEST(FormatNumbers, ExtremeMagnitudesStayDigitsOnly) {
    EXPECT_EQ(floatToStr(FLT_MAX, '.'), "3.40282346638529E38");
    EXPECT_EQ(floatToStr(FLT_TRUE_MIN, '.'), "1.40129846432482E-45");
    EXPECT_EQ(floatToStr(DBL_MAX, '.'), "1.79769313486232E308");
    EXPECT_EQ(floatToStr(LDBL_MAX, '.'), "1.18973149535723E4932");
    EXPECT_EQ(F(1e-30f, 7, 3, ','), "0,000");
    EXPECT_EQ(F(-1e30f, 7, 2, ','), "-1E30");
}

// Callers must never pass these; if one slips through, no "INF"/"NAN" reaches a report.
TEST(FormatNumbers, NonFiniteValuesNeverPrintAsInfOrNan) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    for (const long double value : {inf, -inf, nan}) {
        EXPECT_EQ(F(value, 7, 2, ','), "0");
        EXPECT_EQ(G3(value, ','), "0");
        EXPECT_EQ(floatToStr(value, ','), "0");
    }
}

namespace {

struct ParseCase {
    const char* text;
    long double expected;
};

} // namespace

TEST(ParseNumber, AcceptsTheClassicGrammar) {
    const std::vector<ParseCase> cases = {
        {"5", 5.0L},         {" 5", 5.0L},
        {"5 ", 5.0L},        {"  -5  ", -5.0L},
        {"+5", 5.0L},        {"-5", -5.0L},
        {"5.5", 5.5L},       {"1E3", 1000.0L},
        {"1e3", 1000.0L},    {"1E+3", 1000.0L},
        {"1E-3", 0.001L},    {"1E", 1.0L},
        {"1E+", 1.0L},       {"1.5E2", 150.0L},
        {"5.", 5.0L},        {".5", 0.5L},
        {"0.1", 0.1L},       {"-0", 0.0L},
        {"007", 7.0L},       {"1e0500", 1e500L},
        {"0.000e9", 0.0L},   {"12.5", 12.5L},
        {"1e-500", 1e-500L}, {"123456789012345678901234567890", 123456789012345678901234567890.0L},
    };
    for (const char separator : {'.', ','}) {
        for (const auto& c : cases) {
            const std::string text = withSeparator(c.text, separator);
            const auto value = parseNumber(text, separator);
            ASSERT_TRUE(value.has_value()) << "'" << text << "'";
            EXPECT_EQ(*value, c.expected) << "'" << text << "'";
        }
    }
    EXPECT_TRUE(std::signbit(*parseNumber("-0", ',')));
}

TEST(ParseNumber, RefusesTextsThatAreNotNumbers) {
    const std::vector<std::string> comma = {
        ",",
        "-,",
        "+,",
        ",E2",
        "-,e",
        "E3",
        "e",
        "+",
        "-",
        "",
        "   ",
        "1.5",
        "5.5",
        "1.000",
        "1,000.5",
        "1 000",
        "1,2,3",
        "--5",
        "+-5",
        "\t5",
        "5\t",
        "0x10",
        "$10",
        "inf",
        "-inf",
        "INF",
        "nan",
        "NaN",
        "12abc",
        "1e5000",
        "1e-5000",
        "1E++3",
        "1E3.",
        "5\n",
        "1e99999999",
        "\xC2\xA0"
        "5",
        "5,,",
    };
    for (const auto& text : comma)
        EXPECT_FALSE(parseNumber(text, ',').has_value()) << "'" << text << "'";
    for (const auto* text : {".", "-.", "5,5", "1,5", "1..2", ".E2"})
        EXPECT_FALSE(parseNumber(text, '.').has_value()) << "'" << text << "'";
}

TEST(ParseFloat, StoresSinglesAndRefusesWhatASingleCannotHold) {
    EXPECT_EQ(parseFloat("4,6", ','), 4.6f);
    EXPECT_EQ(parseFloat("0,1", ','), 0.1f);
    EXPECT_EQ(parseFloat(" -12,5 ", ','), -12.5f);
    EXPECT_EQ(parseFloat("3,4e38", ','), 3.4e38f);
    EXPECT_EQ(parseFloat("1e-50", ','), 0.0f);
    EXPECT_FALSE(parseFloat("3,5e38", ',').has_value());
    // The largest single prints as 3.40282347E38 (above it in decimal) and reads back as
    // itself; from the tie with 2^128 upwards the value rounds to infinity.
    EXPECT_EQ(parseFloat("3.40282347E38", '.'), FLT_MAX);
    EXPECT_EQ(parseFloat("-3.4028235677973365E38", '.'), -FLT_MAX);
    EXPECT_FALSE(parseFloat("3.4028235677973367E38", '.').has_value());
    EXPECT_FALSE(parseFloat("-1e39", ',').has_value());
    EXPECT_FALSE(parseFloat("1e500", ',').has_value());
    EXPECT_FALSE(parseFloat(",", ',').has_value());
    EXPECT_FALSE(parseFloat("1.5", ',').has_value());
    EXPECT_TRUE(parseNumber("1e500", ',').has_value());
}

TEST(ParseNumber, TypedTextPrintsBackTheSameWay) {
    // What a user typed and a report shows must agree: the parse lands on the nearest
    // single, and the fixed format of that single shows the typed digits again.
    for (const char* text : {"4,6", "0,1", "5,5", "2,25", "1,17", "16,729", "0,765"}) {
        const auto value = parseFloat(text, ',');
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(formatGeneral(*value, 7, 0, ','), text);
    }
}

TEST(ParseInt, DecimalAndHexWithinThirtyTwoBits) {
    struct IntCase {
        const char* text;
        int expected;
    };
    const std::vector<IntCase> accepted = {
        {" 5", 5},
        {"+5", 5},
        {"-5", -5},
        {"05", 5},
        {"00", 0},
        {"0", 0},
        {"0x1A", 26},
        {"0X1a", 26},
        {"$1A", 26},
        {"x1A", 26},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : accepted) {
        const auto value = parseInt(c.text);
        ASSERT_TRUE(value.has_value()) << "'" << c.text << "'";
        EXPECT_EQ(*value, c.expected) << "'" << c.text << "'";
    }
    for (const char* text :
         {"5 ", "", " ", "-", "+", "$", "0x", "5.0", "1e3", "1 2", "\t5", "2147483648",
          "-2147483649", "$100000000", "-$1A", "+0x1A", "99999999999999999999", "0x1G"})
        EXPECT_FALSE(parseInt(text).has_value()) << "'" << text << "'";
}

TEST(NotANumberMessage, NamesTheTextAndTheField) {
    EXPECT_EQ(notANumberMessage(",", "L, м"), "Значение «,» в поле «L, м» не является числом.");
    EXPECT_EQ(notANumberMessage("", "q, т/м.п."),
              "Значение «» в поле «q, т/м.п.» не является числом.");
}
