// Largest deflection against closed-form beam results (unit rigidity: EI*y in т*м3).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/deflection.h"
#include "beam_fixture.h"

using namespace virmon;
using virmon::testing::beam;

namespace {

// With a = b = 1 the result is EI*y scaled by 1e9.
double eiy(const analysis::DeflectionResult& r) {
    return r.value / 1e9;
}

} // namespace

TEST(Deflection, ClosedFormCases) {
    struct Case {
        const char* what;
        analysis::BeamModel model;
        double expected;
        int span;
        double x;
    };
    // q = 1 over the whole 6 m span in three pieces, the same end condition at both ends.
    const auto threePieces = [](int end) {
        return beam()
            .spans({"6"})
            .ends(end, end)
            .q(0, "1", "0", "0.9")
            .q(0, "1", "0.9", "4.2")
            .q(0, "1", "5.1", "0.9")
            .build();
    };
    const Case cases[] = {
        {"uniform load, zero of the cubic slope", beam().spans({"6"}).q(0, "1", "0", "6").build(),
         5.0 * 1296 / 384, 0, 3},
        {"central force, end of both segments", beam().spans({"6"}).F(0, "1", "3").build(), 4.5, 0,
         3},
        {"two forces, zero of the linear slope",
         beam().spans({"6"}).F(0, "1", "2").F(0, "1", "4").build(), 23.0 / 3, 0, 3},
        {"cantilever fixed at the left, tip",
         beam().spans({"2"}).ends(1, 2).F(0, "1", "1.5").build(),
         1.5 * 1.5 * 1.5 / 3 + 1.5 * 1.5 / 2 * 0.5, 0, 2},
        {"cantilever fixed at the right, tip",
         beam().spans({"2"}).ends(2, 1).F(0, "1", "0.5").build(),
         1.5 * 1.5 * 1.5 / 3 + 1.5 * 1.5 / 2 * 0.5, 0, 0},
        // Part loads whose end X + S rounds up in single precision: the segment under the
        // load must keep the load's own slope polynomial, or the true maximum is missed.
        {"centred part load c = 3.8: c(8L^3 - 4Lc^2 + c^3)/384",
         beam().spans({"6"}).q(0, "1", "1.1", "3.8").build(),
         3.8 * (8 * 216 - 4 * 6 * 3.8 * 3.8 + 3.8 * 3.8 * 3.8) / 384, 0, 3},
        {"full load in three pieces: 5qL^4/384", threePieces(scheme::Hinge), 16.875, 0, 3},
        {"full load in two pieces, the second ending on the support",
         beam().spans({"4"}).q(0, "1", "0", "0.2").q(0, "1", "0.2", "3.8").build(), 10.0 / 3, 0, 2},
        {"full load in three pieces, both ends fixed: qL^4/384", threePieces(scheme::Fixed), 3.375,
         0, 3},
        {"full load in two pieces, 0.1 + 3.9 summing past the span's end",
         beam().spans({"4"}).q(0, "1", "0", "0.1").q(0, "1", "0.1", "3.9").build(), 10.0 / 3, 0, 2},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.model.computed()) << c.what;
        const auto r = analysis::FindMaxDeflection(c.model, 1, 1);
        EXPECT_NEAR(eiy(r), c.expected, 1e-4 * c.expected) << c.what;
        EXPECT_EQ(r.span, c.span) << c.what;
        EXPECT_NEAR(r.x, c.x, 1e-4) << c.what;
        EXPECT_TRUE(r.warnings.empty()) << c.what;
    }
}

TEST(Deflection, ResultScalesWithTheRigidityToMillimetres) {
    const auto model = beam().spans({"6"}).q(0, "1", "0", "6").build();
    // q = 10 кН/м, L = 6 м, EI = 2e5 МПа * 1e4 см4: 5qL^4/384EI = 8.4375 мм.
    const auto r = analysis::FindMaxDeflection(model, 10000, 200000);
    EXPECT_NEAR(r.value, 8.4375, 1e-4);
}

TEST(Deflection, OverhangsAtBothEndsOfferTheirFreeEnds) {
    // Loads on the overhangs only: the tips move most, the middle span bows upwards.
    const auto model = beam().spans({"2", "6", "2"}).ends(2, 2).F(0, "1", "0.001").build();
    ASSERT_TRUE(model.computed());
    const auto left = analysis::FindMaxDeflection(model, 1, 1);
    EXPECT_EQ(left.span, 0);
    EXPECT_FLOAT_EQ(left.x, 0);
    // Tip of a 2 m overhang with F = 1 at a = 1.999 from the support, the 6 m span free to
    // rotate at its far end: F*a^3/3 + F*a^2*(c - a)/2 + (F*a*L/3)*c with c = 2.
    const double a = 1.999, L = 6, c = 2;
    const double tip = a * a * a / 3 + a * a * (c - a) / 2 + a * L / 3 * c;
    EXPECT_NEAR(eiy(left), tip, 1e-4 * tip);

    const auto right = beam().spans({"2", "6", "2"}).ends(2, 2).F(2, "1", "1.999").build();
    const auto r = analysis::FindMaxDeflection(right, 1, 1);
    EXPECT_EQ(r.span, 2);
    EXPECT_FLOAT_EQ(r.x, 2);
    EXPECT_NEAR(eiy(r), tip, 1e-4 * tip);
}

TEST(Deflection, UnloadedBeamGivesZero) {
    const auto r = analysis::FindMaxDeflection(beam().spans({"3", "4"}).build(), 1, 1);
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(r.span, 0);
    EXPECT_EQ(r.x, 0);
}

// A segment free of bending (a straight unloaded span without end moments, placed here
// before a loaded simple span) must not end the search: the loaded span still counts.
TEST(Deflection, SegmentWithoutBendingDoesNotEndTheSearch) {
    analysis::BeamModel model = beam().spans({"6"}).q(0, "1", "0", "6").build();
    analysis::TProlet straight;
    straight.Kind = 6;
    straight.L = 4;
    model.Prolets.insert(model.Prolets.begin(), straight);
    const auto r = analysis::FindMaxDeflection(model, 1, 1);
    EXPECT_NEAR(eiy(r), 16.875, 1e-3);
    EXPECT_EQ(r.span, 1);
}

TEST(SolveCubic, RootsOfEachCase) {
    auto sorted = [](std::array<double, 3> r) {
        std::sort(r.begin(), r.end());
        return r;
    };
    // (x-1)(x-2)(x-3): three real roots.
    auto three = sorted(analysis::SolveCubic(-6, 11, -6, 1));
    EXPECT_NEAR(three[0], 1, 1e-5);
    EXPECT_NEAR(three[1], 2, 1e-5);
    EXPECT_NEAR(three[2], 3, 1e-5);
    // x^3 - 8: one real root, Q = 0.
    EXPECT_NEAR(analysis::SolveCubic(-8, 0, 0, 1)[0], 2, 1e-4);
    // x^3 + x - 2: one real root 1, Q < 0.
    EXPECT_NEAR(analysis::SolveCubic(-2, 1, 0, 1)[0], 1, 1e-3);
    // x^3 - 3x - 3 (T < 0, Q > 0): real root near 2.1038.
    EXPECT_NEAR(analysis::SolveCubic(-3, -3, 0, 1)[0], 2.10380, 1e-3);
    // (x-1)^2 (x+2): T = 0.
    auto doubled = sorted(analysis::SolveCubic(2, -3, 0, 1));
    EXPECT_NEAR(doubled[0], -2, 1e-5);
    EXPECT_NEAR(doubled[2], 1, 1e-5);
}
