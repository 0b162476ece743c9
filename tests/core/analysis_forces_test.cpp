// Internal forces of continuous beams against hand and textbook results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "beam_fixture.h"

using namespace virmon;
using analysis::SchemeState;
using virmon::testing::beam;

namespace {

float largestMoment(const analysis::TProlet& p) {
    float m = p.MQ0;
    for (float v : p.M)
        m = std::max(m, v);
    return m;
}

} // namespace

TEST(Forces, SimplySupportedSpanUnderUniformLoad) {
    const auto model = beam().spans({"6"}).q(0, "1", "0", "6").build();
    ASSERT_TRUE(model.computed());
    const auto& p = model.Prolets[0];
    EXPECT_EQ(p.Kind, 6);
    EXPECT_FLOAT_EQ(p.MLeft, 0);
    EXPECT_FLOAT_EQ(p.MRight, 0);
    EXPECT_FLOAT_EQ(p.QL.front(), 3);
    EXPECT_FLOAT_EQ(p.QL.back(), -3);
    EXPECT_NEAR(p.XQ0, 3, 1e-5);
    EXPECT_NEAR(p.MQ0, 4.5, 1e-5);
    EXPECT_NEAR(model.maxima.MPosMax, 4.5, 1e-5);
    EXPECT_FLOAT_EQ(model.maxima.MNegMax, 0);
    EXPECT_FLOAT_EQ(model.maxima.QAbsMax, 3);
    EXPECT_EQ(model.notes.at(0), "Участок 1");
    EXPECT_FALSE(model.anyLoadSkipped);
}

TEST(Forces, TwoEqualSpansUnderUniformLoad) {
    const auto model = beam().spans({"6", "6"}).q(0, "1", "0", "6").q(1, "1", "0", "6").build();
    ASSERT_TRUE(model.computed());
    EXPECT_NEAR(model.Prolets[0].MRight, -4.5, 1e-5);
    EXPECT_NEAR(model.Prolets[1].MLeft, -4.5, 1e-5);
    EXPECT_NEAR(model.maxima.MNegMax, 4.5, 1e-5);
    EXPECT_NEAR(model.maxima.MAbsMax, 4.5, 1e-5);
    EXPECT_NEAR(model.maxima.QAbsMax, 3.75, 1e-5);
    // Each span's largest sagging moment lies 2.25 m from its outer support.
    EXPECT_NEAR(model.Prolets[0].XQ0, 2.25, 1e-4);
    EXPECT_NEAR(model.Prolets[0].MQ0, 2.53125, 1e-4);
    EXPECT_NEAR(model.Prolets[1].XQ0, 3.75, 1e-4);
    EXPECT_NEAR(model.Prolets[1].MQ0, 2.53125, 1e-4);
}

TEST(Forces, FixedFixedSpanUnderUniformLoad) {
    const auto model = beam().spans({"6"}).ends(1, 1).q(0, "1", "0", "6").build();
    const auto& p = model.Prolets[0];
    EXPECT_EQ(p.Kind, 1);
    EXPECT_NEAR(p.MLeft, -3, 1e-5);
    EXPECT_NEAR(p.MRight, -3, 1e-5);
    EXPECT_NEAR(p.MQ0, 1.5, 1e-5);
}

TEST(Forces, CantileverWithAForce) {
    const auto model = beam().spans({"2"}).ends(1, 2).F(0, "1", "1.5").build();
    const auto& p = model.Prolets[0];
    EXPECT_EQ(p.Kind, 4);
    EXPECT_NEAR(p.MLeft, -1.5, 1e-6);
    EXPECT_FLOAT_EQ(p.MRight, 0);
    for (size_t i = 0; i < p.X.size(); ++i) {
        if (p.X[i] < 1.4999f) {
            EXPECT_NEAR(p.QL[i], 1, 1e-5) << "x = " << p.X[i];
        } else if (p.X[i] > 1.5001f) {
            EXPECT_NEAR(p.QL[i], 0, 1e-5) << "x = " << p.X[i];
        }
    }
    // A force exactly at the free end carries nothing into the span.
    const auto tip = beam().spans({"2"}).ends(1, 2).F(0, "1", "2").build();
    EXPECT_EQ(tip.notes.at(0), "не учтена");
    EXPECT_TRUE(tip.anyLoadSkipped);
}

TEST(Forces, ZeroShearUnderASingleForceIsAtTheForce) {
    const auto model = beam().spans({"6"}).F(0, "2", "2").build();
    const auto& p = model.Prolets[0];
    EXPECT_FLOAT_EQ(p.XQ0, 2);
    EXPECT_NEAR(p.MQ0, 2 * 2 * 4 / 6.0, 1e-5);
}

// Support moments of equal spans under a uniform load, in units of qL^2.
struct ContinuousCase {
    int spans;
    std::vector<double> supportMoments;
};

class ContinuousBeams : public ::testing::TestWithParam<ContinuousCase> {};

TEST_P(ContinuousBeams, TextbookSupportMoments) {
    const auto& c = GetParam();
    auto b = beam();
    std::vector<std::string> lengths(static_cast<size_t>(c.spans), "5");
    b.spans(lengths);
    for (int k = 0; k < c.spans; ++k)
        b.q(k, "2", "0", "5");
    const auto model = b.build();
    const double qL2 = 2.0 * 25.0;
    for (size_t i = 0; i < c.supportMoments.size(); ++i) {
        EXPECT_NEAR(model.Prolets[i].MRight / qL2, c.supportMoments[i], 5e-5)
            << "support " << i + 1;
        EXPECT_NEAR(model.Prolets[i + 1].MLeft, model.Prolets[i].MRight, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(EqualSpans, ContinuousBeams,
                         ::testing::Values(ContinuousCase{3, {-0.1, -0.1}},
                                           ContinuousCase{4, {-3.0 / 28, -2.0 / 28, -3.0 / 28}}));

TEST(Forces, ThreeSpansWithOverhangsAtBothEnds) {
    const auto model = beam()
                           .spans({"2", "6", "2"})
                           .ends(2, 2)
                           .q(0, "1", "0", "2")
                           .q(1, "1", "0", "6")
                           .q(2, "1", "0", "2")
                           .build();
    ASSERT_TRUE(model.computed());
    EXPECT_EQ(model.Prolets[0].Kind, 5);
    EXPECT_EQ(model.Prolets[1].Kind, 1);
    EXPECT_EQ(model.Prolets[2].Kind, 4);
    EXPECT_NEAR(model.Prolets[0].MRight, -2, 1e-5);
    EXPECT_NEAR(model.Prolets[1].MLeft, -2, 1e-5);
    EXPECT_NEAR(model.Prolets[1].MRight, -2, 1e-5);
    EXPECT_NEAR(largestMoment(model.Prolets[1]), 4.5 - 2, 1e-4);
}

TEST(Grid, StepsDriftAndMergeNearTheEnd) {
    const auto span605 = beam().spans({"6.05"}).build().Prolets[0];
    EXPECT_FLOAT_EQ(span605.X.back(), 6.05f);
    EXPECT_NEAR(span605.X[span605.X.size() - 2], 6.0, 1e-5);

    // Sixty single-precision steps of 0.1 land just below 6 and replace L itself.
    const auto span6 = beam().spans({"6"}).build().Prolets[0];
    EXPECT_FLOAT_EQ(span6.X.back(), 5.999996662139893f);
    EXPECT_EQ(span6.X.size(), 61u);

    const auto span12 = beam().spans({"12"}).build().Prolets[0];
    EXPECT_FLOAT_EQ(span12.X.back(), 12.0f);
    EXPECT_LT(span12.X[span12.X.size() - 2], 12.0f);
    for (const auto* p : {&span6, &span12, &span605}) {
        EXPECT_EQ(p->M.size(), p->X.size());
        EXPECT_EQ(p->QL.size(), p->X.size());
        EXPECT_EQ(p->QR.size(), p->X.size() + 1);
        EXPECT_TRUE(std::is_sorted(p->X.begin(), p->X.end()));
    }
}

TEST(Grid, LoadPointsAreGridPoints) {
    const auto p = beam().spans({"6"}).q(0, "1", "1.23", "2").F(0, "1", "4.567").build().Prolets[0];
    for (float x : {1.23f, 3.23f, 4.567f})
        EXPECT_NE(std::find(p.X.begin(), p.X.end(), x), p.X.end()) << x;
}

// X + S of this load lies within 0.1 mm of the span's end, so the load is taken, but in
// single precision it rounds to the next float above 1500 m, 0.12 mm past the support.
TEST(Grid, ALoadEndingOnTheSupportAddsNoPointPastIt) {
    const auto model = beam().spans({"1500"}).q(0, "1", "0.00008", "1500").build();
    ASSERT_EQ(model.notes.at(0), "Участок 1");
    const auto& p = model.Prolets[0];
    EXPECT_LE(p.X.back(), p.L);
    EXPECT_NEAR(model.maxima.MPosMax, 1500.0 * 1500 / 8, 1e-6 * 1500 * 1500 / 8);
}

struct JudgeCase {
    const char* what;
    analysis::BeamModel model;
    const char* note;
};

TEST(Loads, WhichLoadsAreTakenIntoAccount) {
    const JudgeCase cases[] = {
        {"force at 0", beam().spans({"6"}).F(0, "1", "0").build(), "не учтена"},
        {"force at 0.0001", beam().spans({"6"}).F(0, "1", "0.0001").build(), "не учтена"},
        {"force at 0.001", beam().spans({"6"}).F(0, "1", "0.001").build(), "Участок 1"},
        {"force at L", beam().spans({"6"}).F(0, "1", "6").build(), "не учтена"},
        {"q ending at L", beam().spans({"6"}).q(0, "1", "2", "4").build(), "Участок 1"},
        {"q beyond L", beam().spans({"6"}).q(0, "1", "2", "4.001").build(), "не учтена"},
        // Signs cannot be typed but can be pasted or loaded.
        {"q starting before the span", beam().spans({"6"}).q(0, "1", "-1", "3").build(),
         "не учтена"},
        {"q of negative length", beam().spans({"6"}).q(0, "1", "3", "-2").build(), "не учтена"},
        {"q with a huge negative length",
         beam().spans({"6"}).q(0, "1", "3", "-21474836490").build(), "не учтена"},
        {"third span of two", beam().spans({"6", "6"}).F(2, "1", "3").build(), "не учтена"},
        {"negative span key", beam().spans({"6", "6"}).F(-1, "1", "3").build(), "не учтена"},
        {"second span", beam().spans({"6", "6"}).F(1, "1", "3").build(), "Участок 2"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.model.notes.size(), 1u) << c.what;
        EXPECT_EQ(c.model.notes[0], c.note) << c.what;
        EXPECT_EQ(c.model.anyLoadSkipped, std::string(c.note) == "не учтена") << c.what;
    }
}

TEST(Loads, RowsOfOtherTypesAreLeftAlone) {
    auto b = beam().spans({"6"});
    b.doc.loads.push_back({"0", "x", "junk", "junk", "", "старое"});
    const auto model = b.build();
    ASSERT_EQ(model.notes.size(), 1u);
    EXPECT_FALSE(model.notes[0].has_value());
}

TEST(Loads, CommaSeparatorIsRead) {
    const auto model = beam().spans({"6,0"}).q(0, "1,5", "0", "6").build(',');
    EXPECT_NEAR(model.maxima.MPosMax, 1.5 * 36 / 8, 1e-5);
}

TEST(Schemes, ExcludedSchemesAreNotComputedAndHaveNoMaxima) {
    struct Case {
        std::vector<std::string> spans;
        int left, right;
        SchemeState state;
    };
    const Case cases[] = {
        {{}, 0, 0, SchemeState::NoSpans},          {{"6"}, 0, 2, SchemeState::Unstable},
        {{"6"}, 2, 0, SchemeState::Unstable},      {{"6"}, 2, 2, SchemeState::Unstable},
        {{"6", "6"}, 2, 2, SchemeState::Unstable}, {{"6", "0"}, 0, 0, SchemeState::BadSpan},
        {{"-1"}, 1, 1, SchemeState::BadSpan},      {{"6", "10001"}, 1, 1, SchemeState::BadSpan},
    };
    for (const auto& c : cases) {
        auto b = beam().spans(c.spans).ends(c.left, c.right);
        if (!c.spans.empty()) b.q(0, "1", "0", "1");
        const auto model = b.build();
        EXPECT_EQ(model.state, c.state);
        EXPECT_FALSE(model.computed());
        EXPECT_FALSE(model.loadsJudged);
        EXPECT_EQ(model.maxima.MAbsMax, 0);
        EXPECT_EQ(model.maxima.QAbsMax, 0);
        EXPECT_FALSE(analysis::stateMessage(model).empty());
        EXPECT_EQ(model.Prolets.size(), c.spans.size());
    }
}

// The design checks refuse a scheme without forces with this message: the reason when the
// scheme has loads, otherwise the request for a load.
TEST(Schemes, NoForcesMessageNamesTheReasonWhenThereAreLoads) {
    const std::string mechanism = "Схема геометрически изменяема: при таких условиях "
                                  "закрепления концов балка не может нести нагрузку.";
    const std::string tooLong = "Длина участка 2 должна быть больше нуля и не больше 10000 м.";
    const std::string overflow =
        "Слишком большие значения: усилия не помещаются в разрядную сетку расчета.";
    const struct {
        const char* what;
        virmon::testing::SchemeBuilder scheme;
        std::string message;
    } cases[] = {
        {"mechanism", beam().spans({"6"}).ends(0, 2).q(0, "1", "0", "6"), mechanism},
        {"span over 10000 m", beam().spans({"6", "10001"}).F(0, "1", "3"), tooLong},
        {"overflow", beam().spans({"1000", "1000"}).q(0, "3e38", "0", "1000"), overflow},
        {"unloaded mechanism", beam().spans({"6"}).ends(0, 2), "Задайте нагрузку."},
        {"unloaded long span", beam().spans({"6", "10001"}), "Задайте нагрузку."},
        {"calculated, unloaded", beam().spans({"6"}), "Задайте нагрузку."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(analysis::noForcesMessage(c.scheme.build()), c.message) << c.what;
    auto otherType = beam().spans({"6"}).ends(0, 2);
    otherType.doc.loads.push_back({"0", "x", "1", "0", "6", ""});
    EXPECT_EQ(analysis::noForcesMessage(otherType.build()), "Задайте нагрузку.");
}

TEST(Schemes, CantileversThatAreCalculated) {
    EXPECT_TRUE(beam().spans({"3"}).ends(1, 2).build().computed());
    EXPECT_TRUE(beam().spans({"3"}).ends(2, 1).build().computed());
    const auto kinds = beam().spans({"1", "2", "3"}).ends(2, 2).build();
    EXPECT_EQ(kinds.Prolets[0].Kind, 5);
    EXPECT_EQ(kinds.Prolets[1].Kind, 1);
    EXPECT_EQ(kinds.Prolets[2].Kind, 4);
    // An end index other than fixed or free acts as a hinge.
    EXPECT_EQ(beam().spans({"3"}).ends(7, -1).build().Prolets[0].Kind, 6);
}

TEST(Schemes, ATextThatIsNotANumberIsReported) {
    auto doc = beam().spans({"6", ","}).doc;
    auto result = analysis::rebuildForces(doc, ',');
    ASSERT_TRUE(std::holds_alternative<analysis::BadCell>(result));
    EXPECT_EQ(std::get<analysis::BadCell>(result).span, 1);
    EXPECT_EQ(std::get<analysis::BadCell>(result).message,
              "Значение «,» в поле «L, м» не является числом.");
}

TEST(Schemes, HugeLoadsNeverYieldInfinity) {
    const auto model = beam().spans({"1000", "1000"}).q(0, "3e38", "0", "1000").build();
    EXPECT_EQ(model.state, SchemeState::Overflow);
    EXPECT_EQ(model.maxima.MAbsMax, 0);
}

TEST(Schemes, ASpanTooShortForSinglePrecisionNeverYieldsInfinity) {
    // 1e-42 m is a positive single-precision number; its stiffness 3/L is not.
    const auto model =
        beam().spans({"2", "7", "1e-42"}).q(0, "4", "0", "2").q(1, "3", "0", "7").build();
    EXPECT_EQ(model.state, SchemeState::Overflow);
    for (const auto& p : model.Prolets) {
        EXPECT_TRUE(std::isfinite(p.KLeft));
        EXPECT_TRUE(std::isfinite(p.KRight));
    }
}

TEST(Schemes, UnloadedBeamHasZeroForces) {
    const auto model = beam().spans({"4", "5"}).build();
    ASSERT_TRUE(model.computed());
    EXPECT_EQ(model.maxima.MAbsMax, 0);
    EXPECT_EQ(model.maxima.QAbsMax, 0);
    for (const auto& p : model.Prolets) {
        EXPECT_EQ(p.XQ0, 0);
        EXPECT_EQ(p.MQ0, 0);
        EXPECT_TRUE(std::all_of(p.M.begin(), p.M.end(), [](float v) { return v == 0; }));
    }
}

TEST(Maxima, RunningValuesAccumulateOverSpans) {
    const auto model = beam().spans({"6", "6"}).q(0, "1", "0", "6").build();
    EXPECT_GT(model.Prolets[0].MPosRun, 0);
    EXPECT_NEAR(model.Prolets[0].MNegRun, std::fabs(model.Prolets[0].MRight), 1e-6);
    EXPECT_FLOAT_EQ(model.Prolets[1].MPosRun, model.maxima.MPosMax);
    EXPECT_FLOAT_EQ(model.Prolets[1].MNegRun, model.maxima.MNegMax);
}

// The node equations of a long beam must stay within single precision: a hundred and
// more equal spans under a uniform load behave like the inner spans of any long beam.
TEST(Forces, LongBeamsKeepTheirInnerSupportMoments) {
    for (int spans : {80, 200}) {
        auto b = beam();
        std::vector<std::string> lengths(static_cast<size_t>(spans), "5");
        b.spans(lengths);
        for (int k = 0; k < spans; ++k)
            b.q(k, "2", "0", "5");
        const auto model = b.build();
        ASSERT_TRUE(model.computed()) << spans << " spans: " << analysis::stateMessage(model);
        // Far from the ends the support moment tends to -qL^2/12.
        EXPECT_NEAR(model.Prolets[static_cast<size_t>(spans / 2)].MLeft, -50.0 / 12, 1e-3);
    }
}
