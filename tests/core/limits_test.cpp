// The sizes users reach for: spans of a kilometre and of a millimetre, two hundred spans,
// a thousand loads, loads of a million tonnes. Each either gives the textbook values or is
// refused with a message; nothing comes out as inf or NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "analysis/beam.h"
#include "analysis/deflection.h"
#include "beam_fixture.h"
#include "text/numbers.h"

namespace virmon {
namespace {

using analysis::BeamModel;
using analysis::SchemeState;
using testing::beam;

// What inf or NaN would look like once printed.
bool showsNonFinite(const std::string& text) {
    return text.find_first_of("iInN") != std::string::npos;
}

double relative(double value, double expected) {
    return std::fabs(value - expected) / std::fabs(expected);
}

// Simply supported span under a full uniform load: M = qL²/8, Q = qL/2, f = 5qL⁴/384.
struct UniformSpan {
    const char* L;
    const char* q;
};

void PrintTo(const UniformSpan& c, std::ostream* os) {
    *os << "L=" << c.L << " q=" << c.q;
}

class SimplySupportedLimits : public ::testing::TestWithParam<UniformSpan> {};

TEST_P(SimplySupportedLimits, ForcesAndDeflectionAreTheTextbookOnes) {
    const UniformSpan c = GetParam();
    const BeamModel model = beam().spans({c.L}).q(0, c.q, "0", c.L).build();
    ASSERT_TRUE(model.computed()) << analysis::stateMessage(model);
    const double L = std::stod(c.L), q = std::stod(c.q);
    EXPECT_LT(relative(model.maxima.MPosMax, q * L * L / 8), 1e-5);
    EXPECT_LT(relative(model.maxima.QAbsMax, q * L / 2), 1e-5);
    EXPECT_EQ(model.maxima.MNegMax, 0);

    const auto deflection = analysis::FindMaxDeflection(model, 1, 1);
    ASSERT_TRUE(std::isfinite(deflection.value));
    EXPECT_LT(relative(deflection.value, 5 * q * std::pow(L, 4) / 384 * 1e9), 1e-5);
    EXPECT_NEAR(deflection.x, L / 2, L * 1e-5);
    // What a report prints of it stays a number.
    EXPECT_FALSE(showsNonFinite(text::formatFixed(deflection.value, 7, 3, ',')));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SimplySupportedLimits,
                         ::testing::Values(UniformSpan{"1000", "1"}, UniformSpan{"0.001", "1"},
                                           UniformSpan{"10000", "1"}, UniformSpan{"6", "1e6"},
                                           UniformSpan{"1000", "1e6"},
                                           UniformSpan{"0.001", "1e6"}));

TEST(Limits, TheGridOfAKilometreSpanStaysFine) {
    const BeamModel model = beam().spans({"1000"}).q(0, "1", "0", "1000").build();
    const auto& X = model.Prolets[0].X;
    ASSERT_GE(X.size(), 9990u);
    EXPECT_EQ(X.front(), 0);
    EXPECT_EQ(X.back(), 1000);
    for (size_t i = 1; i < X.size(); ++i)
        ASSERT_LT(X[i] - X[i - 1], 0.11f) << "gap at " << X[i - 1];
}

// A millimetre span keeps its ends and the load points; a force closer than 0.1 mm to
// the left support is carried by the support and left out.
TEST(Limits, AMillimetreSpanUnderForces) {
    const BeamModel model =
        beam().spans({"0.001"}).F(0, "1", "0.0005").F(0, "1", "0.00005").build();
    ASSERT_TRUE(model.computed());
    EXPECT_EQ(model.notes[0], "Участок 1");
    EXPECT_EQ(model.notes[1], "не учтена");
    EXPECT_LT(relative(model.maxima.MPosMax, 1 * 0.001 / 4), 1e-4);
    EXPECT_LT(relative(model.maxima.QAbsMax, 0.5), 1e-5);
}

// Two hundred kilometre spans: far from the ends every support takes -qL²/12; next to the
// hinged end the support takes -(3 - √3)qL²/12, the largest moment of the beam.
TEST(Limits, TwoHundredKilometreSpans) {
    auto b = beam();
    b.spans(std::vector<std::string>(200, "1000")).ends(scheme::Fixed, scheme::Hinge);
    for (int k = 0; k < 200; ++k)
        b.q(k, "1", "0", "1000");
    const BeamModel model = b.build();
    ASSERT_TRUE(model.computed()) << analysis::stateMessage(model);
    for (size_t k : {50u, 100u, 150u})
        EXPECT_LT(relative(model.Prolets[k].MLeft, -1e6 / 12), 1e-4) << "support " << k;
    EXPECT_LT(relative(model.maxima.MNegMax, 1e6 * (3 - std::sqrt(3.0)) / 12), 1e-4);
    EXPECT_LT(relative(model.Prolets[199].MLeft, -1e6 * (3 - std::sqrt(3.0)) / 12), 1e-4);
    EXPECT_TRUE(std::isfinite(analysis::FindMaxDeflection(model, 1, 1).value));
}

// A thousand forces of 1 kg spread evenly act as a uniform load of 0.1 т/м.п.
TEST(Limits, AThousandForcesOnOneSpan) {
    auto b = beam().spans({"10"});
    for (int i = 0; i < 1000; ++i)
        b.F(0, "0.001", std::to_string((i + 0.5) * 0.01));
    const BeamModel model = b.build();
    ASSERT_TRUE(model.computed());
    ASSERT_EQ(model.notes.size(), 1000u);
    for (const auto& note : model.notes)
        ASSERT_EQ(note, "Участок 1");
    EXPECT_LT(relative(model.maxima.MPosMax, 0.1 * 100 / 8), 1e-4);
    EXPECT_LT(relative(model.maxima.QAbsMax, 0.5), 1e-4);
    EXPECT_NEAR(model.Prolets[0].XQ0, 5, 0.01);
    // Deflection of the equivalent uniform load, 5qL⁴/384.
    EXPECT_LT(relative(analysis::FindMaxDeflection(model, 1, 1).value, 5 * 0.1e4 / 384 * 1e9),
              1e-3);
}

// A thousand load rows over two hundred spans: every row judged, in its own span.
TEST(Limits, AThousandLoadsOverTwoHundredSpans) {
    auto b = beam();
    b.spans(std::vector<std::string>(200, "6"));
    for (int k = 0; k < 200; ++k)
        for (int j = 0; j < 5; ++j)
            b.q(k, "2", std::to_string(j), "1");
    const BeamModel model = b.build();
    ASSERT_TRUE(model.computed());
    ASSERT_EQ(model.notes.size(), 1000u);
    EXPECT_EQ(model.notes[999], "Участок 200");
    for (const auto& span : model.Prolets)
        ASSERT_EQ(span.LL.size(), 5u);
}

// What lies beyond the limits is refused with a message, never computed as inf or NaN.
TEST(Limits, BeyondTheLimitsIsRefusedWithAMessage) {
    struct Case {
        const char* what;
        scheme::SchemeDocument doc;
        SchemeState state;
    };
    const Case cases[] = {
        {"span above 10000 m", beam().spans({"6", "10000.5"}).q(0, "1", "0", "6").doc,
         SchemeState::BadSpan},
        {"span of zero", beam().spans({"0"}).doc, SchemeState::BadSpan},
        {"negative span", beam().spans({"-0.001"}).doc, SchemeState::BadSpan},
        {"moments beyond single precision", beam().spans({"10000"}).q(0, "1e33", "0", "10000").doc,
         SchemeState::Overflow},
        {"a force beyond single precision on 200 spans",
         beam().spans(std::vector<std::string>(200, "1000")).F(100, "3e38", "500").doc,
         SchemeState::Overflow},
    };
    for (const Case& c : cases) {
        const auto result = analysis::rebuildForces(c.doc, '.');
        ASSERT_TRUE(std::holds_alternative<BeamModel>(result)) << c.what;
        const BeamModel& model = std::get<BeamModel>(result);
        EXPECT_EQ(model.state, c.state) << c.what;
        EXPECT_EQ(model.maxima.MAbsMax, 0) << c.what;
        const std::string message = analysis::stateMessage(model);
        EXPECT_FALSE(message.empty()) << c.what;
        EXPECT_FALSE(showsNonFinite(message)) << message;
    }
}

// A value that does not fit single precision at all is a text that is not a number.
TEST(Limits, ALoadBeyondSinglePrecisionIsNotANumber) {
    const auto doc = beam().spans({"6"}).q(0, "1e39", "0", "6").doc;
    const auto result = analysis::rebuildForces(doc, '.');
    ASSERT_TRUE(std::holds_alternative<analysis::BadCell>(result));
    EXPECT_EQ(std::get<analysis::BadCell>(result).loadRow, 0);
    EXPECT_EQ(std::get<analysis::BadCell>(result).message,
              "Значение «1e39» в поле «Знач.» не является числом.");
}

} // namespace
} // namespace virmon
