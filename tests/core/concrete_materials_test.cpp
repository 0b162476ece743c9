// Material data of the concrete check: stirrup strengths, high-strength classes, the inputs
// set by object name.
#include <gtest/gtest.h>

#include "concrete_support.h"
#include "design/concrete/materials.h"

namespace {

using namespace concrete_test;
using namespace virmon::design::concrete;

struct StirrupCase {
    const char* cls;
    const char* stirrup;
    const char* bottom;
    bool welded;
    float expected;
};

class StirrupStrength : public ::testing::TestWithParam<StirrupCase> {};

TEST_P(StirrupStrength, FollowsTheTableOfWeldedAndTiedStirrups) {
    const StirrupCase c = GetParam();
    const int cls = *indexIn(kBarClasses, c.cls);
    const int dw = *indexIn(kBarDiameters, c.stirrup);
    EXPECT_EQ(stirrupStrength(cls, c.welded, dw, std::stof(c.bottom), std::stof(c.stirrup)),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StirrupStrength,
    ::testing::Values(StirrupCase{"S240", "6", "10", true, 174},  // 10/3 is not above 6
                      StirrupCase{"S240", "3", "10", true, 157},  // thin welded stirrup
                      StirrupCase{"S240", "3", "10", false, 174}, // tied: no weld
                      StirrupCase{"S400", "3", "12", true, 263},
                      StirrupCase{"S400", "6", "18", true, 290}, // 18/3 = 6: strict comparison
                      StirrupCase{"S400", "6", "25", true, 263},
                      StirrupCase{"S500", "4", "10", true, 313}, // thin welded wire
                      StirrupCase{"S500", "5", "3", true, 313},
                      StirrupCase{"S500", "4", "10", false, 348},
                      StirrupCase{"S500", "6", "10", true, 348}));

TEST(StirrupStrength, ReachesTheReportThroughTheTab) {
    const auto model = uniformBeam("6", "1");
    const auto welded = passed(CalculateBeton(with({{"CBDiametrPop", "3"}}), model, '.'));
    EXPECT_TRUE(
        hasLine(welded.report, "Расчетное сопротивление поперечной арматуры, fydsw = 157 МПа."));
    const auto tied =
        passed(CalculateBeton(with({{"CBDiametrPop", "3"}, {"RBVyazka", "1"}}), model, '.'));
    EXPECT_TRUE(
        hasLine(tied.report, "Расчетное сопротивление поперечной арматуры, fydsw = 174 МПа."));
    EXPECT_TRUE(hasLine(tied.report,
                        "Поперечная арматура соединяется с продольной - вязальной проволокой."));
}

TEST(ConcreteClasses, HighStrengthClassesUseTheirOwnPartialFactor) {
    const auto model = uniformBeam("6", "1");
    struct Case {
        const char* cls;
        const char* fcd;
        const char* fctd;
        const char* a;
    };
    for (const Case& c :
         {Case{"С16/20", "10.667", "0.867", "1.00"}, Case{"C50/60", "33.333", "1.933", "1.00"},
          Case{"C55/67", "36.300", "1.980", "0.95"}, Case{"C90/105", "55.200", "2.147", "0.95"}}) {
        const auto r = passed(CalculateBeton(with({{"CBClassBeton", c.cls}}), model, '.'));
        EXPECT_TRUE(hasLine(r.report, std::string("Класс ") + c.cls + ".")) << c.cls;
        EXPECT_TRUE(hasLine(r.report, std::string("Расчетное сопротивление бетона сжатию, fcd = ") +
                                          c.fcd + " МПа."))
            << c.cls;
        EXPECT_TRUE(
            hasLine(r.report, std::string("Расчетное сопротивление бетона растяжению, fctd = ") +
                                  c.fctd + " МПа."))
            << c.cls;
        EXPECT_TRUE(hasLine(r.report, std::string("Коэффициент a (п.6.1.5.4 СНБ) - ") + c.a + "."))
            << c.cls;
    }
}

TEST(ConcreteInputsByName, SetsTextsAndButtonsAndRejectsUnknownNames) {
    ConcreteInputs in = defaults();
    EXPECT_EQ(in.EYnBeton, "1.1");
    EXPECT_EQ(defaultConcreteInputs(',').EYnBeton, "1,1");
    EXPECT_TRUE(setConcreteInput(in, "SBTavr", "1"));
    EXPECT_TRUE(in.tee);
    EXPECT_TRUE(setConcreteInput(in, "SBRect", "1"));
    EXPECT_FALSE(in.tee);
    EXPECT_TRUE(setConcreteInput(in, "RBVyazka", "1"));
    EXPECT_FALSE(in.welded);
    EXPECT_TRUE(setConcreteInput(in, "CBClassBeton", "C20/25"));
    EXPECT_EQ(in.CBClassBeton, "C20/25");
    EXPECT_FALSE(setConcreteInput(in, "cbB", "100"));
    EXPECT_FALSE(setConcreteInput(in, "leh", "100")); // object names are case-sensitive
}

} // namespace
