#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/beam.h"
#include "design/steel/resistance.h"
#include "design/steel/steel_check.h"

namespace {

using namespace virmon;
using namespace virmon::design;
using namespace virmon::design::steel;

const std::filesystem::path kFixture =
    std::filesystem::path(VIRMON_SOURCE_DIR) / "tests/data/steel_catalogue.xml";
const std::string kRolledI = "Двутавры с уклоном полок по ГОСТ 8239-89";
const std::string kNormalB = "Двутавры нормальные (Б) по ГОСТ 26020-83";
const std::string kUnequalAngles = "Уголки неравнополчные по ГОСТ 8510-86";

analysis::BeamModel loadedBeam(float mmax = 4.5f, float qmax = 3.0f, float span = 6.0f) {
    analysis::BeamModel model;
    analysis::TProlet p;
    p.Kind = 1;
    p.L = span;
    model.Prolets = {p};
    model.state = analysis::SchemeState::Computed;
    model.maxima.MAbsMax = mmax;
    model.maxima.QAbsMax = qmax;
    return model;
}

// A deflection solver with a fixed answer that remembers the rigidity it was given.
struct FixedDeflection {
    double value = 10;
    int span = 0;
    float x = 3;
    float* a = nullptr;
    float* b = nullptr;
    analysis::DeflectionResult operator()(const analysis::BeamModel&, float ga, float gb) const {
        if (a) *a = ga;
        if (b) *b = gb;
        return {value, span, x, {}};
    }
};

SteelInputs inputsFor(const std::string& type, const std::string& marka, char sep = ',') {
    SteelInputs inputs = defaultSteelInputs(sep);
    EXPECT_FALSE(setSteelInput(inputs, "CBTypeProkat", type, sep));
    EXPECT_FALSE(setSteelInput(inputs, "CBMarkaProkat", marka, sep));
    return inputs;
}

SteelOutcome run(const SteelInputs& inputs, const analysis::BeamModel& model = loadedBeam(),
                 FixedDeflection solver = {}, char sep = ',') {
    return SteelCheck(inputs, model, kFixture, sep, solver);
}

// A copy: the outcome is often a temporary.
SteelResult resultOf(const SteelOutcome& outcome) {
    if (auto* refusal = std::get_if<Refusal>(&outcome)) ADD_FAILURE() << refusal->message;
    if (std::holds_alternative<NeedsStaticMoment>(outcome)) ADD_FAILURE() << "asks for Sy";
    const auto* result = std::get_if<SteelResult>(&outcome);
    return result ? *result : SteelResult{};
}

std::vector<std::string> texts(const Report& report) {
    std::vector<std::string> lines;
    for (const auto& line : report.lines())
        lines.push_back(line.text);
    return lines;
}

TEST(SteelResistance, BandsKeepTheirBoundsAsTheTableWritesThem) {
    struct Case {
        const char* grade;
        float t;
        std::optional<float> ry;
    } cases[] = {
        {"С235", 1.5f, std::nullopt},
        {"С235", 2, 230},
        {"С235", 19.9f, 230},
        {"С235", 20, 220},
        {"С235", 40, 210},
        {"С235", 100, 210},
        {"С235", 101, 190},
        {"С245", 20, 240},
        {"С245", 20.5f, std::nullopt},
        {"С255", 4, 240},
        {"С255", 40, 230},
        {"С255", 40.5f, std::nullopt},
        {"С345", 160, 260},
        {"С345", 161, std::nullopt},
        {"С345К", 3.9f, std::nullopt},
        {"С345К", 10, 335},
        {"С440", 30, 400},
        {"С590", 9.9f, std::nullopt},
        {"С590К", 16, 515},
        {"С390К", 30, 380},
    };
    for (const auto& c : cases) {
        const int grade = steelGradeIndex(c.grade);
        ASSERT_GE(grade, 0) << c.grade;
        EXPECT_EQ(designResistance(grade, c.t), c.ry) << c.grade << " t=" << c.t;
    }
    // The grades carry Cyrillic letters; the Latin look-alike is not a grade.
    EXPECT_EQ(steelGradeIndex("C235"), -1);
    EXPECT_EQ(steelGrades().size(), 13u);
}

TEST(SteelCheck, RyFromTheRolledThicknessEndToEnd) {
    struct Case {
        const char* marka;
        const char* grade;
        float t, ry;
        bool fallback;
    } cases[] = {
        {"t20", "С235", 20, 220, false},   {"t100", "С235", 100, 210, false},
        {"t101", "С235", 101, 190, false}, {"t1.5", "С235", 1.5f, 200, true},
        {"t20", "С245", 20, 240, false},   {"t20.5", "С245", 20.5f, 200, true},
    };
    for (const auto& c : cases) {
        SteelInputs inputs = inputsFor(kNormalB, c.marka);
        inputs.CBSteel = c.grade;
        const SteelResult& r = resultOf(run(inputs));
        EXPECT_EQ(r.values.t, c.t) << c.marka;
        EXPECT_EQ(r.values.Ry, c.ry) << c.marka << " " << c.grade;
        EXPECT_EQ(r.messages.size(), c.fallback ? 1u : 0u) << c.marka;
        if (c.fallback) {
            EXPECT_EQ(r.messages[0], kFallbackRyMessage);
        }
    }
}

TEST(SteelCheck, ThickerFlangeSetsRyButTheWebEntersTheShearFormula) {
    SteelInputs inputs = inputsFor(kNormalB, "Ts5Tf8");
    float a = 0, b = 0;
    const SteelResult& r = resultOf(run(inputs, loadedBeam(), {10, 0, 3, &a, &b}));
    EXPECT_EQ(r.values.Ts, 5.0f);
    EXPECT_EQ(r.values.Tf, 8.0f);
    EXPECT_EQ(r.values.t, 8.0f);
    EXPECT_EQ(r.values.Ry, 230.0f);
    EXPECT_EQ(r.values.Rs, 133.4f);
    // Qd = 0.001*0.9*133.4*1000*5/50 = 12.006
    EXPECT_FLOAT_EQ(r.values.Qd, 12.006f);
    EXPECT_EQ(texts(r.report)[23],
              "Qd = Yc*Rs*I*t/S = 0.001*0,9*133,4*1000,0*5,0/50,00 = 12,01 т.");
    EXPECT_EQ(a, 1000.0f); // the deflection uses Ix in cm4 and E in MPa
    EXPECT_EQ(b, 206000.0f);
}

TEST(SteelCheck, FullReportOfARolledIBeam) {
    SteelInputs inputs = inputsFor(kRolledI, "20", '.');
    inputs.CBProgibMet = "L/250";
    const SteelResult& r =
        resultOf(run(inputs, loadedBeam(4.5f, 3.0f), {25.3, 0, 3, nullptr, nullptr}, '.'));
    const std::vector<std::string> expected = {
        "Исходные данные.",
        "",
        "Тип профиля - двутавр с уклоном полок по ГОСТ 8239-89.",
        "Номер профиля - 20.",
        "Момент инерции, Ix = 1840.0 см4.",
        "Момент сопротивления, Wx = 184.00 см3.",
        "Статический момент полусечения, Sx = 104.00 см3.",
        "Сталь - С235.",
        "Расчетное сопротивление на изгиб, Ry = 230 МПа.",
        "Расчетное сопротивление на срез, Rs = 133.4 МПа.",
        "Модуль упругости, Е = 206000 МПа.",
        "",
        "Расчет на изгиб.",
        "",
        "Действующий максимальный момент, Mmax =  4.50 т*м.",
        "Предельно допустимый момент Md определим из формулы (28).",
        "Md = Yc*Ry*W = 0.9*230*184.00 = 3.81 т*м.",
        "Так как Mmax = 4.50 > Md = 3.81, несущая способность на изгиб не обеспечена.",
        "",
        "Расчет по поперечной силе.",
        "",
        "Действующая максимальная поперечная сила Qmax =  3.00 т.",
        "Предельно допустимую поперечную силу Qd определим из формулы (29)",
        "Qd = Yc*Rs*I*t/S = 0.001*0.9*133.4*1840.0*5.2/104.00 = 11.05 т.",
        "Так как Qmax = 3.00 < Qd = 11.05, несущая способность по поперечной силе обеспечена.",
        "Расчет по прогибам.",
        "",
        "Максимальный прогиб найдем решая дифференциальное уравнение изогнутой оси "
        "dy^2/dx^2=E*I*M(x).",
        "Максимальный прогиб Umax = 23.0 мм (участок №1 при х = 3.000 м).",
        "Допустимый прогиб Ulim = L/250 = 24.0 мм.",
        "Так как Umax = 23.0 < Ulim = 24.0, расчет по прогибам удовлетворителен.",
        "",
        "Заключение по расчету балки.",
        "",
        "Некоторые проверки не выполняются.",
    };
    EXPECT_EQ(texts(r.report), expected);
    for (size_t heading : {0u, 12u, 19u, 25u, 32u})
        EXPECT_EQ(r.report.lines()[heading].style, LineStyle::Heading) << heading;
    EXPECT_EQ(texts(r.summary),
              (std::vector<std::string>{
                  "Некоторые проверки не выполняются.", "",
                  "Несущая способность на изгиб не обеспечена, 4.50 т*м > 3.81 т*м.",
                  "Несущая способность по поперечной силе обеспечена, 3.00 т < 11.05 т.",
                  "Максимальный прогиб меньше допустимого, 23.0 мм < 24.0 мм."}));
    const auto& s = r.summary.lines();
    EXPECT_EQ(s[0].style, LineStyle::Red);
    EXPECT_EQ(s[2].style, LineStyle::Red);
    EXPECT_EQ(s[3].style, LineStyle::Black);
    EXPECT_EQ(s[4].style, LineStyle::Black);
    EXPECT_FALSE(r.passes());
}

TEST(SteelCheck, CapacityEqualToTheActionPasses) {
    SteelInputs inputs = inputsFor(kRolledI, "20");
    const SteelResult& first = resultOf(run(inputs));
    // Md, Qd and Ulim met exactly by the actions.
    const SteelResult& tie =
        resultOf(run(inputs, loadedBeam(first.values.Md, first.values.Qd),
                     {static_cast<double>(first.values.Ulim) * 1.1f, 0, 3, nullptr, nullptr}));
    EXPECT_EQ(tie.values.Mmax, tie.values.Md);
    EXPECT_TRUE(tie.bendingPasses);
    EXPECT_TRUE(tie.shearPasses);
    EXPECT_NE(texts(tie.report)[17].find(" < Md = "), std::string::npos);
    EXPECT_NE(texts(tie.report)[24].find(" < Qd = "), std::string::npos);
}

TEST(SteelCheck, DeflectionLimitIsTakenFromTheSpanOfTheMaximum) {
    analysis::BeamModel model = loadedBeam();
    model.Prolets.push_back(model.Prolets[0]);
    model.Prolets[0].L = 3;
    SteelInputs inputs = inputsFor(kRolledI, "20");
    inputs.CBProgibMet = "L/250";
    const SteelResult& r = resultOf(run(inputs, model, {30, 1, 2.5f, nullptr, nullptr}));
    EXPECT_EQ(r.values.Ulim, 24.0f);
    EXPECT_EQ(texts(r.report)[29], "Допустимый прогиб Ulim = L/250 = 24,0 мм.");
    EXPECT_EQ(texts(r.report)[28],
              "Максимальный прогиб Umax = 27,3 мм (участок №2 при х = 2,500 м).");
    EXPECT_FALSE(r.deflectionPasses);
    EXPECT_EQ(r.summary.lines()[4].text,
              "Максимальный прогиб больше допустимого, 27,3 мм > 24,0 мм.");
}

TEST(SteelCheck, TurnedProfileWithoutSyAsksForTheStaticMoment) {
    for (char sep : {',', '.'}) {
        SteelInputs inputs = inputsFor(kUnequalAngles, "63x40x5", sep);
        inputs.ProfileTurn = 2;
        ASSERT_TRUE(std::holds_alternative<NeedsStaticMoment>(run(inputs, loadedBeam(), {}, sep)));
        // Typed as 12,5: the dialog's key filter writes the locale's separator.
        ASSERT_FALSE(setSteelInput(inputs, "SyUser", "12,5", sep));
        const SteelResult& r = resultOf(run(inputs, loadedBeam(), {}, sep));
        EXPECT_EQ(r.values.S, 12.5f);
        EXPECT_EQ(r.values.I, 6.26f); // Iy
        EXPECT_EQ(texts(r.report)[6],
                  std::string("Статический момент полусечения, Sx = 12") + sep + "50 см3.");
    }
    // Turned with a catalogue Sy, and a family that cannot turn, need no dialog.
    SteelInputs withSy = inputsFor(kRolledI, "20");
    withSy.ProfileTurn = 2;
    EXPECT_EQ(resultOf(run(withSy)).values.S, 14.7f);
    SteelInputs tube = inputsFor("Трубы электросварные по ГОСТ 10704-91", "57x3");
    tube.ProfileTurn = 2;
    EXPECT_EQ(resultOf(run(tube)).values.I, 19.9f);
}

TEST(SteelCheck, StaticMomentDialogAcceptsOnlyNumbers) {
    EXPECT_EQ(filterStaticMomentText("1a2,5.-", ','), "12,5,");
    EXPECT_EQ(std::get<std::string>(acceptStaticMoment("", ',')), "Укажите значение.");
    EXPECT_TRUE(std::holds_alternative<std::string>(acceptStaticMoment("1,2,", ',')));
    SteelInputs inputs = defaultSteelInputs(',');
    EXPECT_EQ(setSteelInput(inputs, "SyUser", "abc", ','), "Укажите значение.");
    EXPECT_FALSE(inputs.SyUser);
}

TEST(SteelCheck, SmallStaticMomentsOmitLineSevenOrZeroTheShearCapacity) {
    struct Case {
        const char* marka;
        bool lineSeven;
        bool zeroQd;
    } cases[] = {
        {"S0.0001", false, true},
        {"S0.0005", true, true},
        // 0.0010 is stored a hair above 0.001, so it is not "at most 0.001".
        {"S0.0010", true, false},
        {"S0.002", true, false},
    };
    for (const auto& c : cases) {
        const SteelResult& r = resultOf(run(inputsFor(kNormalB, c.marka)));
        const auto lines = texts(r.report);
        const bool hasLineSeven = lines[6].starts_with("Статический момент полусечения");
        EXPECT_EQ(hasLineSeven, c.lineSeven) << c.marka;
        EXPECT_EQ(lines.size(), hasLineSeven ? 35u : 34u);
        EXPECT_EQ(r.values.Qd == 0, c.zeroQd) << c.marka;
        if (c.zeroQd) {
            EXPECT_FALSE(r.shearPasses);
        }
    }
}

TEST(SteelCheck, RefusalsComeInTheOrderOfTheTab) {
    analysis::BeamModel noSpans;
    const analysis::BeamModel unloaded = loadedBeam(0.0009f);
    analysis::BeamModel unstable = loadedBeam();
    unstable.state = analysis::SchemeState::Unstable;
    analysis::BeamModel unstableLoaded = unstable;
    unstableLoaded.anyLoadRow = true;
    const std::string kYn =
        "Задайте величину коэффициента перехода от нормативных нагрузок к расчетным Yn.";
    struct Case {
        const analysis::BeamModel* model;
        const char* yc;
        const char* yn;
        const char* marka;
        std::string message;
        const char* focus;
    } cases[] = {
        {&noSpans, "", "", "bad", "Задайте расчетную схему.", ""},
        {&unloaded, "", "", "bad", "Задайте нагрузку.", ""},
        {&unstable, "", "", "bad", "Задайте нагрузку.", ""},
        {&unstableLoaded, "", "", "bad", analysis::stateMessage(unstableLoaded), ""},
        {nullptr, "", "", "bad", "Задайте величину коэффициента Yc.", "EYc"},
        {nullptr, ",", "", "bad", kYn, "EYnMet"},
        {nullptr, ",", ",", "badIx", "поля «Ix» не является числом", "CBMarkaProkat"},
        {nullptr, ",", ",", "zeroI", "не больше нуля", "CBMarkaProkat"},
        {nullptr, ",", ",", "20", "«,»", "EYc"},
        {nullptr, "0,9", ",", "20", "«,»", "EYnMet"},
        {nullptr, "0,9", "0", "20", kYn, "EYnMet"},
        {nullptr, "0,9", "-1", "20", kYn, "EYnMet"},
    };
    const analysis::BeamModel loaded = loadedBeam();
    for (const auto& c : cases) {
        const bool normalB =
            std::string_view(c.marka).starts_with("bad") || std::string_view(c.marka) == "zeroI";
        SteelInputs inputs = inputsFor(normalB ? kNormalB : kRolledI, c.marka);
        inputs.EYc = c.yc;
        inputs.EYnMet = c.yn;
        const auto outcome = run(inputs, c.model ? *c.model : loaded);
        ASSERT_TRUE(std::holds_alternative<Refusal>(outcome)) << c.message;
        const Refusal& r = std::get<Refusal>(outcome);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_EQ(r.focus, c.focus) << c.message;
    }
}

TEST(SteelCheck, CatalogueProblemsAreRefusals) {
    SteelInputs inputs = inputsFor(kRolledI, "20");
    const auto missing =
        SteelCheck(inputs, loadedBeam(), "/nonexistent/Sortament.xml", ',', FixedDeflection{});
    ASSERT_TRUE(std::holds_alternative<Refusal>(missing));
    EXPECT_NE(std::get<Refusal>(missing).message.find("/nonexistent/Sortament.xml"),
              std::string::npos);
    // A type with no records leaves no designation to check.
    SteelInputs empty = inputsFor("Тавры колонные по ТУ 14-2-685-86", "");
    const auto none = run(empty);
    ASSERT_TRUE(std::holds_alternative<Refusal>(none));
    EXPECT_EQ(std::get<Refusal>(none).focus, "CBTypeProkat");
    // ... and with no catalogue at all, the reason is the catalogue.
    const auto noFile =
        SteelCheck(empty, loadedBeam(), "/nonexistent/Sortament.xml", ',', FixedDeflection{});
    EXPECT_NE(std::get<Refusal>(noFile).message.find("Не найден каталог"), std::string::npos);
}

TEST(SteelCheck, InputsSetByObjectName) {
    SteelInputs inputs = defaultSteelInputs(',');
    EXPECT_EQ(inputs.EYc, "0,9");
    EXPECT_EQ(inputs.EYnMet, "1,1");
    EXPECT_EQ(inputs.CBSteel, "С235");
    EXPECT_EQ(inputs.CBProgibMet, "L/120");
    inputs.ProfileTurn = 2;
    inputs.CBMarkaProkat = "20";
    EXPECT_FALSE(setSteelInput(inputs, "CBTypeProkat", kUnequalAngles, ','));
    EXPECT_EQ(inputs.ProfileTurn, 1); // a new type starts normal, without a designation
    EXPECT_TRUE(inputs.CBMarkaProkat.empty());
    EXPECT_FALSE(setSteelInput(inputs, "ProfileTurn", "2", ','));
    EXPECT_EQ(inputs.ProfileTurn, 2);
    EXPECT_TRUE(setSteelInput(inputs, "ProfileTurn", "3", ','));
    EXPECT_TRUE(setSteelInput(inputs, "CBSteel", "C235", ',')); // Latin C
    EXPECT_TRUE(setSteelInput(inputs, "CBProgibMet", "L/100", ','));
    EXPECT_TRUE(setSteelInput(inputs, "CBTypeProkat", "Уголки", ','));
    EXPECT_TRUE(setSteelInput(inputs, "LEH", "500", ','));
}

TEST(SteelCheck, RealDeflectionOfASimpleBeam) {
    // 6 m hinged span, 1 т/м.п.: 5qL^4/(384EI) = 44.5 mm for Ix = 1840 cm4.
    scheme::SchemeDocument doc;
    doc.spans = {"6"};
    doc.loads = {{"0", "q", "1", "0", "6", ""}};
    auto rebuilt = analysis::rebuildForces(doc, ',');
    ASSERT_TRUE(std::holds_alternative<analysis::BeamModel>(rebuilt));
    const auto& model = std::get<analysis::BeamModel>(rebuilt);
    const auto outcome = SteelCheck(inputsFor(kRolledI, "20"), model, kFixture, ',');
    const SteelResult& r = resultOf(outcome);
    EXPECT_NEAR(r.values.Umax * 1.1, 44.5, 0.3);
    EXPECT_NEAR(r.values.x, 3.0, 0.05);
    EXPECT_FLOAT_EQ(r.values.Mmax, 4.5f);
    EXPECT_FLOAT_EQ(r.values.Qmax, 3.0f);
}

} // namespace
