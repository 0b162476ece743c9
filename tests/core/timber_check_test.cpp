// The timber section check: validation, the worked examples, verdicts and ties.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <variant>

#include "analysis/beam.h"
#include "design/timber/check.h"

using namespace virmon;
using namespace virmon::design::timber;

namespace {

// A simply supported beam with a distributed load over each listed span.
analysis::BeamModel loadedBeam(std::vector<std::string> spans, std::vector<std::string> loads,
                               char sep = '.') {
    scheme::SchemeDocument doc;
    doc.spans = std::move(spans);
    for (std::size_t i = 0; i < loads.size(); ++i)
        if (!loads[i].empty())
            doc.loads.push_back({std::to_string(i), "q", loads[i], "0", doc.spans[i], ""});
    auto rebuilt = analysis::rebuildForces(doc, sep);
    return std::get<analysis::BeamModel>(rebuilt);
}

// Both return copies: the outcome is usually a temporary.
TimberResult result(const TimberOutcome& outcome) {
    if (const auto* refusal = std::get_if<design::Refusal>(&outcome))
        ADD_FAILURE() << "refused: " << refusal->message;
    return std::get<TimberResult>(outcome);
}

design::Refusal refusal(const TimberOutcome& outcome) {
    EXPECT_TRUE(std::holds_alternative<design::Refusal>(outcome));
    return std::get<design::Refusal>(outcome);
}

std::string line(const TimberResult& r, std::size_t number) {
    return r.report.lines().at(number - 1).text;
}

bool anyNonFiniteText(const design::Report& report) {
    for (const auto& l : report.lines())
        for (const char* bad : {"INF", "NAN", "inf", "nan"})
            if (l.text.find(bad) != std::string::npos) return true;
    return false;
}

} // namespace

TEST(TimberCheck, WorkedExampleOfASixMetreSpan) {
    auto in = TimberInputs::startup('.');
    in.cbB = "100";
    in.cbH = "200";
    const auto& r = result(TimberCheck(in, loadedBeam({"6"}, {"1"}), '.'));
    const auto& v = r.values;
    EXPECT_FLOAT_EQ(v.strengths.fm, 13);
    EXPECT_NEAR(v.strengths.fmd, 10.4f, 1e-6);
    EXPECT_NEAR(v.strengths.fv0d, 1.28f, 1e-6);
    EXPECT_FLOAT_EQ(v.strengths.E, 6800);
    EXPECT_EQ(line(r, 7), "Момент сопротивления сечения, W = 666.67 см3.");
    EXPECT_EQ(line(r, 8), "Момент инерции сечения, I = 6666.7 см4.");
    EXPECT_EQ(line(r, 9), "Статический момент, S = 500.00 см3.");
    EXPECT_EQ(
        line(r, 10),
        "Модуль упругости, Е = 6800 МПа (с учетом коэффициента kmod согласно п.6.1.5.3 ТКП).");
    EXPECT_EQ(line(r, 26), "Изгиб, fmd = fmd*kmod*kx*kh*kd*ks = 13.0*0.8*1*1*1*1 = 10.40 МПа.");
    EXPECT_EQ(line(r, 32), "Qd = fv0d*I*b/S = 0.001*1.28*6666.7*100/500.00 = 1.71 т.");
    EXPECT_EQ(line(r, 39), "Md = fmd*W = 0.0001*10.40*666.67 = 0.69 т*м.");
    EXPECT_EQ(line(r, 46), "kinst = 140*b*b*kf/(Lm*h) = 140*100*100*1/(1000*6.000*200) = 1.167.");
    // Everything fails on this slender section under 1 т/м.п.
    EXPECT_FALSE(r.verdicts.shear);
    EXPECT_FALSE(r.verdicts.bending);
    EXPECT_FALSE(r.verdicts.stability);
    EXPECT_FALSE(r.verdicts.deflection);
    EXPECT_EQ(r.report.lines().back().text, "Некоторые проверки не выполняются.");
    EXPECT_EQ(line(r, 33), "Так как Qmax = 3.00 > Qd = 1.71, несущая способность на сдвиг не "
                           "обеспечена.");
    // Deflection: 5qL^4/384 = 16.875 т*м3 over EI, divided by Yn = 1.1.
    const double expectedUmax = 16.875e9 / (v.I * double(v.strengths.E)) / 1.1;
    EXPECT_NEAR(v.Umax, expectedUmax, 1e-3 * expectedUmax);
    EXPECT_FLOAT_EQ(v.Ulim, 50);
    EXPECT_EQ(line(r, 55), "Допустимый прогиб Ulim = L/120 = 50.0 мм.");
}

TEST(TimberCheck, ValidationOrderStopsAtTheFirstProblem) {
    // Every input is wrong to start with; each step mends the fault just reported.
    auto in = TimberInputs::startup(',');
    in.EYnDer = "";
    in.cbB = "";
    in.cbH = "";
    in.RBKleenoe = true;
    in.LEHSloya = "";
    in.lekmod = "0";
    in.lekf = "-";
    in.leLm = "0";
    in.leMmax = ".";
    analysis::BeamModel noSpans;
    const auto unloaded = loadedBeam({"6"}, {""}, ',');
    const auto loaded = loadedBeam({"6"}, {"1"}, ',');

    auto expectRefusal = [&](const analysis::BeamModel& model, const std::string& message,
                             const std::string& focus) {
        const auto& r = refusal(TimberCheck(in, model, ','));
        EXPECT_EQ(r.message, message);
        EXPECT_EQ(r.focus, focus);
    };
    expectRefusal(noSpans, "Задайте расчетную схему.", "");
    expectRefusal(unloaded, "Задайте нагрузку.", "");
    expectRefusal(loaded,
                  "Задайте величину коэффициента перехода от нормативных нагрузок к расчетным Yn.",
                  "EYnDer");
    in.EYnDer = "0";
    expectRefusal(loaded, "Укажите ширину сечения.", "cbB");
    in.cbB = ",";
    expectRefusal(loaded, "Укажите высоту сечения.", "cbH");
    in.cbH = "abc";
    // The height is read before the width.
    expectRefusal(loaded, "Значение «abc» в поле «Высота, мм» не является числом.", "cbH");
    in.cbH = "0";
    expectRefusal(loaded, "Значение «,» в поле «Ширина, мм» не является числом.", "cbB");
    in.cbB = "0";
    // Zero sizes divide nothing until the formulas: the glued layer is asked for first.
    expectRefusal(loaded, "Укажите толщину клееного слоя.", "LEHSloya");
    in.LEHSloya = "2x";
    expectRefusal(loaded, "Значение «2x» в поле «Толщина слоя, мм» не является числом.",
                  "LEHSloya");
    in.LEHSloya = "30";
    expectRefusal(loaded, "Значение «-» в поле «kf, из формулы (7.19)» не является числом.",
                  "lekf");
    in.lekf = "0"; // kf = 0 divides nothing: stability then simply fails
    expectRefusal(loaded, "Значение «.» в поле «Mmax, т*м, из формулы (7.19)» не является числом.",
                  "leMmax");
    in.leMmax = "";
    // Every text is a number now; the divisors follow in the order the formulas use them.
    expectRefusal(loaded, "Высота сечения должна быть больше нуля.", "cbH");
    in.cbH = "200";
    expectRefusal(loaded, "Расстояние Lm должно быть больше нуля.", "leLm");
    in.leLm = "3";
    expectRefusal(loaded, "Ширина сечения должна быть больше нуля.", "cbB");
    in.cbB = "100";
    expectRefusal(loaded, "Коэффициент kmod должен быть больше нуля.", "lekmod");
    in.lekmod = "0,85";
    expectRefusal(loaded, "Коэффициент перехода Yn должен быть больше нуля.", "EYnDer");
    in.EYnDer = "1,1";
    const auto& r = result(TimberCheck(in, loaded, ','));
    EXPECT_FLOAT_EQ(r.values.kinst, 0);
    EXPECT_FALSE(r.verdicts.stability);
}

TEST(TimberCheck, SchemeWithoutForcesIsRefusedWithItsReason) {
    scheme::SchemeDocument doc;
    doc.spans = {"6"};
    doc.left = scheme::Hinge;
    doc.right = scheme::Free; // a single span on a hinge and a free end carries nothing
    doc.loads.push_back({"0", "q", "1", "0", "6", ""});
    const auto model = std::get<analysis::BeamModel>(analysis::rebuildForces(doc, '.'));
    ASSERT_FALSE(model.computed());
    const auto& r = refusal(TimberCheck(TimberInputs::startup('.'), model, '.'));
    EXPECT_EQ(r.message, "Схема геометрически изменяема: при таких условиях закрепления концов "
                         "балка не может нести нагрузку.");
}

TEST(TimberCheck, LayerAndHeightMessagesInOrderAndTheCheckGoesOn) {
    auto in = TimberInputs::startup('.');
    in.cbB = "120";
    in.cbH = "600";
    in.RBKleenoe = true;
    in.LEHSloya = "45";
    const auto& r = result(TimberCheck(in, loadedBeam({"6"}, {"1"}), '.'));
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[0].rfind("Для клееных сечений с толщиной слоя более 42 мм", 0), 0u);
    EXPECT_EQ(r.messages[1].rfind("Расчетное сопротивление на изгиб для сечений высотой", 0), 0u);
    // One optional line (the glued layer) precedes the rest.
    EXPECT_EQ(line(r, 7), "Балка клееная, толщина слоя - 45 мм.");
    EXPECT_EQ(line(r, 22), "Коэффициент высоты сечения, kh = 0.96.");
    EXPECT_EQ(line(r, 23), "Коэффициент толщины слоев клееного сечения, kd = 0.95.");
}

TEST(TimberCheck, StabilityLengthIsTheLongestSpanUnlessTyped) {
    // The moment is largest in the loaded 3 m span, yet Lm is the longest span, 6 m.
    const auto model = loadedBeam({"3", "6"}, {"2", ""});
    auto in = TimberInputs::startup('.');
    in.cbB = "100";
    in.cbH = "200";
    const auto& byDefault = result(TimberCheck(in, model, '.'));
    EXPECT_FLOAT_EQ(byDefault.values.Lm, 6);
    in.leLm = "3";
    const auto& typed = result(TimberCheck(in, model, '.'));
    EXPECT_FLOAT_EQ(typed.values.Lm, 3);
    EXPECT_NEAR(typed.values.kinst, 2 * byDefault.values.kinst, 1e-6);
    EXPECT_EQ(line(typed, 46),
              "kinst = 140*b*b*kf/(Lm*h) = 140*100*100*1/(1000*3.000*200) = 2.333.");

    // kf and the moment over Lm replace their safe defaults.
    in.lekf = "0.5";
    in.leMmax = "0.25";
    const auto& overridden = result(TimberCheck(in, model, '.'));
    EXPECT_NEAR(overridden.values.kinst, typed.values.kinst / 2, 1e-6);
    EXPECT_FLOAT_EQ(overridden.values.Mst, 0.25f);
    EXPECT_EQ(line(overridden, 44), "Максимальный действующий на участке Lm момент Mmax(Lm) = "
                                    "0.25 т*м.");
    // Bending still takes the largest moment of the beam.
    EXPECT_FLOAT_EQ(overridden.values.Mmax, model.maxima.MAbsMax);
    EXPECT_EQ(line(overridden, 37), line(byDefault, 37));
}

TEST(TimberCheck, TiesPass) {
    auto in = TimberInputs::startup('.');
    in.cbB = "150";
    in.cbH = "250";
    auto model = loadedBeam({"3"}, {"0.5"});
    const auto first = result(TimberCheck(in, model, '.'));

    // Acting forces exactly equal to the capacities.
    model.maxima.QAbsMax = first.values.Qd;
    model.maxima.MAbsMax = first.values.Md;
    in.leMmax = ""; // the stability moment follows MAbsMax
    const auto& tied = result(TimberCheck(in, model, '.'));
    ASSERT_EQ(tied.values.Qmax, tied.values.Qd);
    ASSERT_EQ(tied.values.Mmax, tied.values.Md);
    EXPECT_TRUE(tied.verdicts.shear);
    EXPECT_TRUE(tied.verdicts.bending);
    EXPECT_EQ(line(tied, 33), "Так как Qmax = 3.20 < Qd = 3.20, несущая способность на сдвиг "
                              "обеспечена.");
    EXPECT_EQ(line(tied, 40), "Так как Mmax = 1.88 < Md = 1.88, несущая способность на изгиб "
                              "обеспечена.");
    EXPECT_EQ(tied.summary.lines()[2].style, design::LineStyle::Black);
    EXPECT_EQ(tied.summary.lines()[3].style, design::LineStyle::Black);

    // The moment over Lm typed exactly equal to the stability capacity.
    char mst[32];
    std::snprintf(mst, sizeof mst, "%.9g", static_cast<double>(first.values.Mdinst));
    in.leMmax = mst;
    const auto& stable = result(TimberCheck(in, model, '.'));
    ASSERT_EQ(stable.values.Mst, stable.values.Mdinst);
    EXPECT_TRUE(stable.verdicts.stability);
    EXPECT_EQ(line(stable, 49).find("Так как Mmax(Lm) = "), 0u);
    EXPECT_NE(line(stable, 49).find(" < Mdinst = "), std::string::npos);
    EXPECT_EQ(stable.summary.lines()[4].style, design::LineStyle::Black);
    in.leMmax = "";

    // The deflection exactly at its limit: Yn chosen so that Umax lands on Ulim.
    const long double raw = static_cast<long double>(first.values.Umax) * 1.1L;
    char yn[64];
    std::snprintf(yn, sizeof yn, "%.19Lg", raw / first.values.Ulim);
    in.EYnDer = yn;
    const auto& atLimit = result(TimberCheck(in, model, '.'));
    ASSERT_EQ(atLimit.values.Umax, atLimit.values.Ulim);
    EXPECT_TRUE(atLimit.verdicts.deflection);
    EXPECT_EQ(atLimit.summary.lines()[5].style, design::LineStyle::Black);
}

TEST(TimberCheck, TypedTextsAreEchoedAsTypedAndTheSpeciesInLowerCase) {
    auto in = TimberInputs::startup('.');
    in.cbB = "100.0";
    in.cbH = "200.00";
    in.CBDrevesina = 2; // "Кедр сибирский, кроме Красноярского края"
    const auto r = result(TimberCheck(in, loadedBeam({"6"}, {"1"}), '.'));
    EXPECT_EQ(line(r, 3), "Размеры сечения bxh - 100.0x200.00 мм.");
    EXPECT_EQ(line(r, 4),
              "Категория древесины по виду - кедр сибирский, кроме красноярского края.");
    EXPECT_EQ(line(r, 32), "Qd = fv0d*I*b/S = 0.001*1.15*6666.7*100.0/500.00 = 1.54 т.");
    EXPECT_EQ(line(r, 46),
              "kinst = 140*b*b*kf/(Lm*h) = 140*100.0*100.0*1/(1000*6.000*200.00) = 1.167.");
}

TEST(TimberCheck, NumberBeyondSinglePrecisionIsRefusedAsTooLarge) {
    auto in = TimberInputs::startup('.');
    in.cbB = "1" + std::string(40, '0');
    const auto r = refusal(TimberCheck(in, loadedBeam({"6"}, {"1"}), '.'));
    EXPECT_EQ(r.message,
              "Значение в поле «Ширина, мм» слишком велико или слишком мало для расчета.");
    EXPECT_EQ(r.focus, "cbB");
}

TEST(TimberCheck, ExtremeInputsNeverReachTheReportAsInfinity) {
    struct Case {
        const char* name;
        const char* value;
    } const cases[] = {
        {"cbH", "100000000000000000000000000000"},
        {"cbB", "100000000000000000000000000000"},
        {"cbH", "0.0000000001"},
        {"cbB", "0.0000000000001"},
        {"lekmod", "1000000000000000000000000000000000000"},
        {"lekmod", "0.00000000000000000000000000000000000000001"},
        {"leLm", "0.00000000000000000000000000000000000000001"},
        {"lekf", "100000000000000000000000000000000000000"},
        {"EYnDer", "0.00000000000000000000000000000000000000001"},
        {"leMmax", "100000000000000000000000000000000000000"},
    };
    const auto model = loadedBeam({"6"}, {"1"});
    for (const auto& c : cases) {
        auto in = TimberInputs::startup('.');
        ASSERT_TRUE(setTimberInput(in, c.name, c.value));
        const auto outcome = TimberCheck(in, model, '.');
        if (const auto* r = std::get_if<design::Refusal>(&outcome)) {
            EXPECT_FALSE(r->message.empty());
            EXPECT_FALSE(r->focus.empty()) << c.name << "=" << c.value;
            continue;
        }
        const auto& r = std::get<TimberResult>(outcome);
        EXPECT_FALSE(anyNonFiniteText(r.report)) << c.name << "=" << c.value;
        EXPECT_FALSE(anyNonFiniteText(r.summary)) << c.name << "=" << c.value;
    }
}
