// Support reactions against closed forms, and the statics every set of reactions obeys.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "beam_fixture.h"

using namespace virmon;
using analysis::BeamModel;
using analysis::Reaction;
using virmon::testing::beam;

namespace {

// The loads the spans carry, as a total and as a moment about the beam's left end.
struct Carried {
    double total = 0, moment = 0, scale = 0; // scale: sum of |load| for the tolerances
};

Carried carriedLoads(const BeamModel& model) {
    Carried c;
    double start = 0;
    for (const auto& p : model.Prolets) {
        for (const auto& ll : p.LL) {
            const double w = double(ll.q) * ll.S;
            c.total += w;
            c.moment += w * (start + ll.X + ll.S / 2.0);
            c.scale += std::fabs(w);
        }
        for (const auto& df : p.DF) {
            c.total += df.F;
            c.moment += double(df.F) * (start + df.X);
            c.scale += std::fabs(df.F);
        }
        start += p.L;
    }
    return c;
}

// The reactions hold the carried loads: they sum to them, and their moments about the left
// end (the fixing moments included, anticlockwise positive) balance the loads' moments.
void expectBalanced(const BeamModel& model) {
    ASSERT_TRUE(model.computed());
    const Carried loads = carriedLoads(model);
    double length = 0;
    for (const auto& p : model.Prolets)
        length += p.L;
    double sum = 0, moment = 0;
    for (const Reaction& r : model.reactions) {
        sum += r.R;
        moment += double(r.R) * r.x;
        if (r.fixed) moment += r.node == 0 ? -double(r.M) : double(r.M);
    }
    EXPECT_NEAR(sum, loads.total, 1e-5 + 2e-5 * loads.scale);
    EXPECT_NEAR(moment, loads.moment, 1e-4 + 1e-4 * loads.scale * length);
}

struct Expected {
    int node;
    float x, R;
    bool fixed = false;
    float M = 0;
};

void expectReactions(const BeamModel& model, const std::vector<Expected>& expected) {
    ASSERT_EQ(model.reactions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Reaction& r = model.reactions[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(::testing::Message() << "reaction " << i);
        EXPECT_EQ(r.node, e.node);
        EXPECT_FLOAT_EQ(r.x, e.x);
        EXPECT_NEAR(r.R, e.R, 1e-5 * std::max(1.0f, std::fabs(e.R)));
        EXPECT_EQ(r.fixed, e.fixed);
        EXPECT_NEAR(r.M, e.M, 1e-5 * std::max(1.0f, std::fabs(e.M)));
    }
    expectBalanced(model);
}

} // namespace

TEST(Reactions, ClosedForms) {
    using scheme::Fixed;
    using scheme::Free;
    using scheme::Hinge;
    struct Case {
        const char* name;
        BeamModel model;
        std::vector<Expected> reactions;
    };
    const std::vector<Case> cases = {
        {"simple span, qL/2 each",
         beam().spans({"6"}).q(0, "1", "0", "6").build(),
         {{0, 0, 3}, {1, 6, 3}}},
        {"two equal spans: 3/8 qL, 10/8 qL, 3/8 qL",
         beam().spans({"6", "6"}).q(0, "1", "0", "6").q(1, "1", "0", "6").build(),
         {{0, 0, 2.25f}, {1, 6, 7.5f}, {2, 12, 2.25f}}},
        {"propped cantilever: 5/8 qL with -qL2/8, 3/8 qL",
         beam().spans({"6"}).ends(Fixed, Hinge).q(0, "1", "0", "6").build(),
         {{0, 0, 3.75f, true, -4.5f}, {1, 6, 2.25f}}},
        {"the same propped the other way round",
         beam().spans({"6"}).ends(Hinge, Fixed).q(0, "1", "0", "6").build(),
         {{0, 0, 2.25f}, {1, 6, 3.75f, true, -4.5f}}},
        {"both ends fixed: qL/2 and -qL2/12 each",
         beam().spans({"6"}).ends(Fixed, Fixed).q(0, "1", "0", "6").build(),
         {{0, 0, 3, true, -3}, {1, 6, 3, true, -3}}},
        {"cantilever with a force: R = F, M = -F a",
         beam().spans({"2"}).ends(Fixed, Free).F(0, "1", "1.5").build(),
         {{0, 0, 1, true, -1.5f}}},
        {"cantilever to the left, fixed at its right end",
         beam().spans({"2"}).ends(Free, Fixed).F(0, "1", "0.5").build(),
         {{1, 2, 1, true, -1.5f}}},
        {"overhang loaded alone lifts the far support",
         beam().spans({"4", "2"}).ends(Hinge, Free).q(1, "1", "0", "2").build(),
         {{0, 0, -0.5f}, {1, 4, 2.5f}}},
        {"overhang and span loaded", // 6 т at 3 m over supports at 0 and 4 m
         beam().spans({"4", "2"}).ends(Hinge, Free).q(0, "1", "0", "4").q(1, "1", "0", "2").build(),
         {{0, 0, 1.5f}, {1, 4, 4.5f}}},
        {"overhang on the left",
         beam().spans({"2", "4"}).ends(Free, Hinge).q(0, "1", "0", "2").build(),
         {{1, 2, 2.5f}, {2, 6, -0.5f}}},
        {"unloaded beam",
         beam().spans({"3", "5"}).ends(Fixed, Hinge).build(),
         {{0, 0, 0, true, 0}, {1, 3, 0}, {2, 8, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectReactions(c.model, c.reactions);
    }
}

TEST(Reactions, LoadsLeftOutCarryNothingToTheSupports) {
    // The force on the support and the load past the span's end are not taken: the
    // supports hold the one force inside the span only.
    const auto model =
        beam().spans({"4"}).F(0, "2", "1").F(0, "5", "0").q(0, "3", "3", "2").build();
    ASSERT_TRUE(model.anyLoadSkipped);
    expectReactions(model, {{0, 0, 1.5f}, {1, 4, 0.5f}});
}

TEST(Reactions, NoneWithoutComputedForces) {
    using scheme::Free;
    using scheme::Hinge;
    EXPECT_TRUE(beam().build().reactions.empty());                                  // no spans
    EXPECT_TRUE(beam().spans({"6"}).ends(Hinge, Free).build().reactions.empty());   // mechanism
    EXPECT_TRUE(beam().spans({"0"}).q(0, "1", "0", "0").build().reactions.empty()); // bad span
    // Each shear fits single precision, their jump at the middle support does not.
    const auto huge = beam().spans({"6", "6"}).F(0, "3.3E38", "5.9").F(1, "3.3E38", "0.1").build();
    EXPECT_EQ(huge.state, analysis::SchemeState::Overflow);
    EXPECT_TRUE(huge.reactions.empty());
}

// Random beams of one to seven spans with any end conditions and loads of either sign,
// some of them left out: the reactions always balance what the spans carry.
TEST(Reactions, BalanceTheCarriedLoadsOnRandomBeams) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> spanCount(1, 7), end(0, 2), loadCount(0, 6), kind(0, 2);
    std::uniform_real_distribution<double> length(0.3, 15), unit(0, 1), value(-5, 20);
    auto text = [](double v) { return std::to_string(v); };
    int checked = 0;
    for (int trial = 0; trial < 400; ++trial) {
        auto b = beam();
        std::vector<double> lengths;
        for (int k = spanCount(random); k > 0; --k) {
            lengths.push_back(length(random));
            b.doc.spans.push_back(text(lengths.back()));
        }
        b.ends(end(random), end(random));
        for (size_t k = 0; k < lengths.size(); ++k) {
            const double L = lengths[k];
            for (int i = loadCount(random); i > 0; --i) {
                const int span = static_cast<int>(k);
                switch (kind(random)) {
                case 0:
                    b.q(span, text(value(random)), "0", text(L));
                    break;
                case 1: { // a part load, now and then running past the span's end
                    const double x = unit(random) * L;
                    b.q(span, text(value(random)), text(x), text(unit(random) * L * 0.8));
                    break;
                }
                default:
                    b.F(span, text(value(random)), text(unit(random) * L * 1.05));
                }
            }
        }
        const BeamModel model = b.build();
        if (!model.computed()) continue;
        SCOPED_TRACE(::testing::Message() << "trial " << trial);
        expectBalanced(model);
        ++checked;
    }
    EXPECT_GT(checked, 200); // most random end conditions carry load
}
