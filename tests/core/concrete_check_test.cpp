// Behaviour of the concrete check: validation order, refusals of impossible sections,
// bending cases, creep branches, the summary and its colours.
#include <gtest/gtest.h>

#include "concrete_support.h"
#include "text/numbers.h"

namespace {

using namespace concrete_test;
using design::LineStyle;

// ---- the default section on a simply supported 6 m span, q = 1 ----

TEST(ConcreteDefaults, GiveTheNumbersOfTheWorkedExample) {
    const auto r = passed(CalculateBeton(defaults(), uniformBeam("6", "1"), '.'));
    for (const char* line : {
             "Площадь нижней арматуры, As1 = 235.5 мм2.",
             "Площадь верхней арматуры, As2 = 150.9 мм2.",
             "Армирование - 2ф6S240. Шаг арматуры 200 мм.",
             "w = kc - 0.008*fcd = 0.85 - 0.008*10.667 = 0.765.",
             "''кси'' = w/[1 + Gslim/Gscu*(1 - w/1.1)] = 0.765/[1 + 367/500*(1 - 0.765/1.1)] = "
             "0.625.",
             "Mrd = fyd2*As2*(d1-c) = 0.0000001*218*150.9*(460.0-40) = 1.38 т*м.",
             "k = 1 + корень(200/d) = 1 + корень(200/460.0) = 1.659.",
             "Так как Vrdct = 3.84 < Vrdctmin = 4.78, то принимаем Vrdct = Vrdctmin = 4.78 т.",
             "vsw = fywd*Asw/S = 174*56.6/200 = 49.2 Н/мм.",
             "Так как vsw = 49.2 < vsw_min = 78.0, условие (7.88) не выполнено.",
             "nw1 = 1 + 5*Es/Ec*[Asw/(b*s)] = 1 + 5*200000/31000*[56.6/(300*200)] = 1.030.",
             "nc1 = 1 - 0.01*fcd = 1 - 0.01*10.667 = 0.893.",
             "Vsd = 3.00 < Vrdmax = 40.65, условие (7.89) выполнено.",
             "Так как Linccr = 1200 > 2*d = 920.0, принимаем Linccr = 2*d = 920.0 мм.",
             "B(to) = 1/(0.1 + to^0.2) = 1/(0.1 + 28^0.2) = 0.488.",
         })
        EXPECT_TRUE(hasLine(r.report, line)) << line;
    // The bottom compression zone, not limited.
    EXPECT_TRUE(hasLine(r.report, "xeff = [(fyd1*As1) - (fyd2*As2)]/[a*fcd*b] = [(367*235.5) - "
                                  "(218*150.9)]/[1.00*10.667*300] = 16.729 мм."));
    EXPECT_NE(lineStarting(r.report, "Мrd = ").find("= 3.80 т*м."), std::string::npos);
    // The mid-span moment over Yn exceeds the cracking moment: the cracked branch.
    EXPECT_TRUE(hasLine(r.report, "Значение изгибающего момента в сечении с максимальным прогибом, "
                                  "Msd = 4.09 т*м."));
    EXPECT_TRUE(hasLine(r.report, "B1 - коэффициент, для арматуры периодического профиля "
                                  "принимаемый равным B1 = 1."));
    EXPECT_NEAR(r.values.Vrdmax, 40.65f, 0.005f);
}

// ---- validation ----

struct RefusalCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> inputs;
    const char* message;
    const char* focus;
};

class ConcreteValidation : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ConcreteValidation, RefusesWithTheFirstProblemAndItsInput) {
    const RefusalCase& c = GetParam();
    const auto refusal = refused(CalculateBeton(with(c.inputs), uniformBeam("6", "1"), '.'));
    if (*c.message) { // texts that are not numbers are checked below
        EXPECT_EQ(refusal.message, c.message) << c.what;
    }
    EXPECT_EQ(refusal.focus, c.focus) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    InOrder, ConcreteValidation,
    ::testing::Values(
        RefusalCase{"height first", {{"LEH", ""}, {"LEB", ""}}, "Укажите высоту сечения.", "LEH"},
        RefusalCase{"width", {{"LEB", ""}, {"LEC", ""}}, "Укажите ширину сечения.", "LEB"},
        RefusalCase{"c",
                    {{"LEC", ""}, {"LEC1", ""}},
                    "Укажите расстояние до центра тяжести нижней арматуры.",
                    "LEC"},
        RefusalCase{"c1",
                    {{"LEC1", ""}, {"EYnBeton", ""}},
                    "Укажите расстояние до центра тяжести верхней арматуры.",
                    "LEC1"},
        RefusalCase{"spacing before the flange",
                    {{"SBTavr", "1"}, {"EStepPop", ""}, {"LEH2", ""}, {"LEB2", ""}},
                    "Укажите шаг поперечной арматуры.",
                    "EStepPop"},
        RefusalCase{"flange before rib",
                    {{"SBTavr", "1"}, {"LEH2", ""}, {"LEB2", ""}},
                    "Укажите высоту полки.",
                    "LEH2"},
        RefusalCase{"rib", {{"SBTavr", "1"}, {"LEB2", ""}}, "Укажите ширину ребра.", "LEB2"},
        RefusalCase{"Yn last",
                    {{"EYnBeton", ""}},
                    "Укажите коэффициент Yn перехода от нормативных нагрузок к расчетным.",
                    "EYnBeton"},
        // Texts that are not numbers, after every emptiness test.
        RefusalCase{"lone separator",
                    {{"LEB", ","}, {"EYnBeton", ""}},
                    "Укажите коэффициент Yn перехода от нормативных нагрузок к расчетным.",
                    "EYnBeton"},
        RefusalCase{"lone separator", {{"LEB", "."}}, "", "LEB"},
        RefusalCase{"blanks are not empty", {{"LEH", "  "}}, "", "LEH"},
        RefusalCase{"T-section width caption", {{"SBTavr", "1"}, {"LEB", "3x0"}}, "", "LEB"},
        // Values that would divide by zero or take a root of a negative number.
        RefusalCase{
            "zero height", {{"LEH", "0"}}, "Высота сечения h должна быть больше нуля.", "LEH"},
        RefusalCase{
            "zero width", {{"LEB", "0"}}, "Ширина сечения b должна быть больше нуля.", "LEB"},
        RefusalCase{"c equal to h",
                    {{"LEC", "500"}},
                    "Расстояние c до центра тяжести нижней арматуры должно быть не меньше нуля и "
                    "меньше высоты сечения h.",
                    "LEC"},
        RefusalCase{"c1 above h",
                    {{"LEC1", "600"}},
                    "Расстояние c1 до центра тяжести верхней арматуры должно быть не меньше нуля "
                    "и меньше высоты сечения h.",
                    "LEC1"},
        RefusalCase{"zero spacing",
                    {{"EStepPop", "0"}},
                    "Шаг поперечной арматуры должен быть больше нуля.",
                    "EStepPop"},
        RefusalCase{"flange as deep as the section",
                    {{"SBTavr", "1"}, {"LEH2", "500"}},
                    "Высота полки hf должна быть больше нуля и меньше высоты сечения h.",
                    "LEH2"},
        RefusalCase{"zero rib",
                    {{"SBTavr", "1"}, {"LEB2", "0"}},
                    "Ширина ребра b должна быть больше нуля.",
                    "LEB2"},
        RefusalCase{"flange narrower than the rib",
                    {{"SBTavr", "1"}, {"LEB", "150"}, {"LEB2", "200"}},
                    "Ширина полки bf должна быть не меньше ширины ребра b.",
                    "LEB2"},
        RefusalCase{
            "zero Yn", {{"EYnBeton", "0"}}, "Коэффициент Yn должен быть больше нуля.", "EYnBeton"},
        RefusalCase{"class with a Latin first letter where the list has a Cyrillic one",
                    {{"CBClassBeton", "C16/20"}},
                    "Значение «C16/20» отсутствует в списке «Класс бетона».",
                    "CBClassBeton"},
        RefusalCase{"diameter not in the list",
                    {{"CBDiametrN", "11"}},
                    "Значение «11» отсутствует в списке «Диаметр нижней арматуры».",
                    "CBDiametrN"}));

TEST(ConcreteValidation, NotANumberMessagesNameTheInputByItsCaption) {
    const auto model = uniformBeam("6", "1");
    EXPECT_EQ(refused(CalculateBeton(with({{"LEB", "."}}), model, ',')).message,
              text::notANumberMessage(".", "b, мм"));
    EXPECT_EQ(refused(CalculateBeton(with({{"SBTavr", "1"}, {"LEB", "3x0"}}), model, '.')).message,
              text::notANumberMessage("3x0", "bf, мм"));
    EXPECT_EQ(refused(CalculateBeton(with({{"EYnBeton", "1,1"}}), model, '.')).message,
              text::notANumberMessage("1,1", "Коэф. перехода Yn"));
}

TEST(ConcreteValidation, SchemeAndLoadComeBeforeTheEdits) {
    ConcreteInputs empty = defaults();
    empty.LEH = empty.LEB = "";
    EXPECT_EQ(refused(CalculateBeton(empty, analysis::BeamModel{}, '.')).message,
              "Задайте расчетную схему.");
    EXPECT_EQ(refused(CalculateBeton(empty, uniformBeam("6", "0"), '.')).message,
              "Задайте нагрузку.");
    // A loaded scheme whose forces could not be computed is refused with the reason; one
    // without loads still asks for a load.
    auto unstable = uniformBeam("6", "1", scheme::Free, scheme::Free);
    EXPECT_EQ(refused(CalculateBeton(defaults(), unstable, '.')).message,
              analysis::stateMessage(unstable));
    EXPECT_NE(analysis::stateMessage(unstable), "");
    scheme::SchemeDocument bare;
    bare.spans = {"6"};
    bare.left = bare.right = scheme::Free;
    const auto unloadedMechanism =
        std::get<analysis::BeamModel>(analysis::rebuildForces(bare, '.'));
    EXPECT_EQ(refused(CalculateBeton(defaults(), unloadedMechanism, '.')).message,
              "Задайте нагрузку.");
}

TEST(ConcreteValidation, FlangeInputsOfARectangleAreNotTested) {
    passed(CalculateBeton(with({{"LEH2", ""}, {"LEB2", ""}}), uniformBeam("6", "1"), '.'));
}

TEST(ConcreteValidation, AFlangeAsWideAsTheRibChecksLikeTheRectangle) {
    const auto model = uniformBeam("6", "1");
    const auto tee = passed(CalculateBeton(
        with({{"SBTavr", "1"}, {"LEB", "200"}, {"LEB2", "200"}, {"LEH2", "100"}}), model, '.'));
    const auto rectangle = passed(CalculateBeton(with({{"LEB", "200"}}), model, '.'));
    EXPECT_FLOAT_EQ(tee.values.MrdBottom, rectangle.values.MrdBottom);
    EXPECT_FLOAT_EQ(tee.values.MrdTop, rectangle.values.MrdTop);
    EXPECT_FLOAT_EQ(tee.values.VrdGov, rectangle.values.VrdGov);
    EXPECT_NEAR(tee.values.Umax, rectangle.values.Umax, 1e-4f * rectangle.values.Umax);
}

TEST(ConcreteValidation, ZeroLongitudinalBarsAreAccepted) {
    const auto r = passed(CalculateBeton(with({{"CBKolV", "0"}}), uniformBeam("6", "0.5"), '.'));
    EXPECT_TRUE(hasLine(r.report, "Площадь верхней арматуры, As2 = 0.0 мм2."));
    EXPECT_TRUE(
        hasLine(r.report, "Mrd = fyd2*As2*(d1-c) = 0.0000001*218*0.0*(460.0-40) = 0.00 т*м."));
}

TEST(ConcreteValidation, ACrackedSectionWithoutBarsIsRefusedInsteadOfDividingByZero) {
    const auto refusal = refused(
        CalculateBeton(with({{"CBKolN", "0"}, {"CBKolV", "0"}}), uniformBeam("6", "1"), '.'));
    EXPECT_EQ(refusal.focus, "CBKolN");
    EXPECT_NE(refusal.message.find("прогиб определить нельзя"), std::string::npos);
}

TEST(ConcreteValidation, NumbersBeyondSinglePrecisionNeverReachTheReport) {
    const auto refusal = refused(
        CalculateBeton(with({{"LEH", "1E30"}, {"LEB", "1E30"}}), uniformBeam("6", "1"), '.'));
    EXPECT_EQ(refusal.focus, "LEH");
}

// ---- bending ----

TEST(ConcreteBending, OverReinforcedSectionStopsAboveC25AndIsLimitedBelow) {
    const auto model = uniformBeam("6", "3", scheme::Hinge, scheme::Fixed);
    const std::vector<std::pair<std::string, std::string>> heavy{
        {"CBKolN", "8"}, {"CBDiametrN", "25"}, {"CBClassN", "S500"}};
    auto strong = heavy;
    strong.push_back({"CBClassBeton", "C30/37"});
    const auto refusal = refused(CalculateBeton(with(strong), model, '.'));
    EXPECT_EQ(refusal.message,
              "Не выполняется условие п.7.1.2.8 СНБ 5.03.01-02. Поскольку принят класс бетона "
              "выше С25/30, расчет данного сечения необходимо производить в соответствии с "
              "п.п.5.5.3.2, 5.5.3.3 СНБ 5.03.01-02.");
    EXPECT_EQ(refusal.focus, "");

    auto weaker = heavy;
    weaker.push_back({"CBClassBeton", "C25/30"});
    const auto r = passed(CalculateBeton(with(weaker), model, '.'));
    const std::string limit = lineStarting(r.report, "Так как xeff = ");
    EXPECT_NE(limit.find(" > ''кси''*d = "), std::string::npos) << limit;
    EXPECT_NE(limit.find(", то принимаем xeff = ''кси''*d = "), std::string::npos) << limit;
}

TEST(ConcreteBending, TSectionWithTheCompressionZoneInTheFlange) {
    const auto r = passed(CalculateBeton(with({{"SBTavr", "1"}}), uniformBeam("6", "1"), '.'));
    for (const char* line : {
             "fyd1*As1 = a*fcd*bf*hf + fyd2*As2",
             "Левая часть: 367*235.5 = 86429 Н*мм.",
             "Правая часть: 1.00*10.667*300*100 + 218*150.9 = 352896 Н*мм.",
             "Так как значение левой части меньше значения правой части, то граница сжатой зоны "
             "проходит в полке, а значит расчет будем вести как для прямоугольного сечения с "
             "шириной bf и высотой h.",
             "xeff = [(fyd1*As1) - (fyd2*As2)]/[a*fcd*bf] = [(367*235.5) - (218*150.9)]/"
             "[1.00*10.667*300] = 16.729 мм.",
             // The top check works with the rib and words its negative-zone line its own way.
             "xeff = [(fyd2*As2) - (fyd1*As1)]/[a*fcd*b] = [(218*150.9) - (367*235.5)]/"
             "[1.00*10.667*200] = -25.093 мм.",
             "Так как xeff < 0, то момент, который может быть воспринят сечением, будем "
             "определять относительно оси сжатой арматуры по формуле:",
             // Shear uses the rib width.
             "p1 = As1/(b*d) =  235.5/(200*460.0) = 0.003.",
             // Deflection: the T-section's own centroid for Wc, the rectangle bf x h for I(1).
             "Статический момент Sc = (bf-b)*hf*hf/2 + b*h*h/2 = (300-200)*100*100/2 + "
             "200*500*500/2 = 25500000 мм3.",
             "Площадь сечения Ac = (bf-b)*hf + b*h = (300-200)*100 + 200*500 = 110000 мм2.",
         })
        EXPECT_TRUE(hasLine(r.report, line)) << line;
    EXPECT_NE(lineStarting(r.report, "Мrd = a*fcd*bf*xeff*(d-0.5*xeff)").find(" = 3.80 т*м."),
              std::string::npos);
    EXPECT_NE(lineStarting(r.report, "x1 = [0.5*bf*h^2").find("[0.5*300*500^2"), std::string::npos);
}

TEST(ConcreteBending, TSectionWithTheCompressionZoneInTheRib) {
    const auto r = passed(CalculateBeton(with({{"SBTavr", "1"},
                                               {"LEH2", "50"},
                                               {"CBKolN", "4"},
                                               {"CBDiametrN", "25"},
                                               {"CBClassN", "S500"},
                                               {"CBClassBeton", "C20/25"}}),
                                         uniformBeam("6", "3", scheme::Hinge, scheme::Fixed), '.'));
    for (const char* line : {
             "Левая часть: 417*1963.6 = 818821 Н*мм.",
             "Правая часть: 1.00*13.333*300*50 + 218*150.9 = 232896 Н*мм.",
             "Так как значение левой больше меньше значения правой части, то граница сжатой "
             "зоны проходит в ребре.",
             "Высоту условной сжатой зоны бетона xeff будем определять из формулы (7.13)",
             "xeff = [(fyd1*As1) - (fyd2*As2) - a*fcd*(bf-b)*hf]/[a*fcd*bf] = [(417*1963.6) - "
             "(218*150.9) - 1.00*13.333*(300-200)*50]/[1.00*13.333*200] = 269.722 мм.",
             "Так как xeff = 269.722 > ''кси''*d = 0.585*460.0 = 269.150, то принимаем xeff = "
             "''кси''*d = 269.150 мм.",
             "Момент Mrd, который может быть воспринят сечением будем определять по формуле "
             "(7.12).",
             "Мrd = a*fcd*b*xeff*(d-0.5*xeff) + a*fcd*(bf-b)*hf*(d-hf/2) + fyd2*As2*(d-c1) = "
             "0.0000001*1.00*13.333*200*269.150*(460.0-0.5*269.150) + "
             "1.00*13.333*(300-200)*50*(460.0-50/2) + 218*150.9*(460.0-40) = 27.64 т*м.",
         })
        EXPECT_TRUE(hasLine(r.report, line)) << line;
}

// ---- deflection: creep branches ----

TEST(ConcreteCreep, BelowAndAbove35MPaUseTheirOwnFormulas) {
    const auto model = uniformBeam("6", "1");
    const auto c25 = passed(CalculateBeton(with({{"CBClassBeton", "C25/30"}}), model, '.'));
    EXPECT_TRUE(hasLine(c25.report, "Так как fcm = 33.0 < 35, коэффициент Bн, учитывающий влияние "
                                    "относительной влажности и приведенного размера сечения на "
                                    "развитие ползучести, будем определять по формуле (Б.8а)."));
    EXPECT_TRUE(hasLine(c25.report, "Вн = 1.5*[1 + (0.012*RH)^18]*ho + 250 = 1.5*[1 + "
                                    "(0.012*50)^18]*93.750 + 250 = 390.639."));
    EXPECT_TRUE(hasLine(c25.report, "ФRH = 1 + (1-RH/100)/(0.1*куб.корень(ho)) = 1 + "
                                    "(1-50/100)/(0.1*куб.корень(93.750)) = 2.101."));
    EXPECT_TRUE(hasLine(c25.report, "B(fcm) = 16/корень(fcm) = 16/корень(33.0) = 2.785."));

    const auto c30 = passed(CalculateBeton(with({{"CBClassBeton", "C30/37"}}), model, '.'));
    EXPECT_TRUE(hasLine(c30.report, "Так как fcm = 38.0 > 35, коэффициент Bн, учитывающий влияние "
                                    "относительной влажности и приведенного размера сечения на "
                                    "развитие ползучести, будем определять по формуле (Б.8б)."));
    EXPECT_TRUE(hasLine(c30.report, "a3 = (35/fcm)^0.5 = (35/38.0)^0.5 = 0.960."));
    EXPECT_TRUE(hasLine(c30.report, "Вн = 1.5*[1 + (0.012*RH)^18]*ho + 250*a3 = 1.5*[1 + "
                                    "(0.012*50)^18]*93.750 + 250*0.960 = 380.568."));
    EXPECT_TRUE(hasLine(c30.report, "ФRH = [1 + (1-RH/100)/(0.1*куб.корень(ho))*a1]*a2 = [1 + "
                                    "(1-50/100)/(0.1*куб.корень(93.750))*0.944]*0.984 = 2.006."));
}

TEST(ConcreteCreep, TheHumidityCoefficientIsCappedForMassiveSections) {
    const auto model = uniformBeam("6", "0.2");
    const auto strong = passed(CalculateBeton(
        with({{"LEH", "3000"}, {"LEB", "3000"}, {"CBClassBeton", "C40/50"}}), model, '.'));
    EXPECT_TRUE(hasLine(strong.report, "Так как Вн = 1338.592 > 1500*a3 = 1500*0.854 = 1280.869, "
                                       "принимаем Вн = 1500*a3 = 1280.869."));
    EXPECT_NE(lineStarting(strong.report, "Вс = ").find("/(1280.869 + 100 - 28)"),
              std::string::npos);
    const auto weak = passed(CalculateBeton(with({{"LEH", "4000"}, {"LEB", "4000"}}), model, '.'));
    EXPECT_NE(lineStarting(weak.report, "Так как Вн = ").find(" > 1500, принимаем Вн = 1500."),
              std::string::npos);
    EXPECT_NE(lineStarting(weak.report, "Вс = ").find("/(1500 + 100 - 28)"), std::string::npos);
}

TEST(ConcreteDeflection, PlainBottomBarsHalveB1) {
    const auto r = passed(CalculateBeton(with({{"CBClassN", "S240"}}), uniformBeam("6", "1"), '.'));
    EXPECT_TRUE(hasLine(r.report, "B1 - коэффициент, для гладкой арматуры принимаемый равным B1 = "
                                  "0.5."));
    EXPECT_NE(lineStarting(r.report, "Bm = ").find("/[1 - 0.5*0.5*("), std::string::npos);
}

// ---- the deflection solver as the check uses it ----

struct FakeSolver {
    double value;
    std::vector<std::pair<float, float>>* calls;
    analysis::DeflectionResult operator()(const analysis::BeamModel&, float a, float b) const {
        calls->push_back({a, b});
        analysis::DeflectionResult r;
        r.value = value / (static_cast<double>(a) * b);
        r.span = 0;
        r.x = 3;
        r.warnings = {"предупреждение " + std::to_string(calls->size())};
        return r;
    }
};

TEST(ConcreteDeflection, AsksTwiceAndShowsEveryWarningInOrder) {
    std::vector<std::pair<float, float>> calls;
    const auto r = passed(CalculateBeton(with({{"EYnBeton", "1"}}), uniformBeam("6", "0.2"), '.',
                                         FakeSolver{50.0, &calls}));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (std::pair<float, float>{1, 1}));
    EXPECT_NE(calls[1].first, 1.0f); // uncracked: I(1) and Eceff
    EXPECT_EQ(r.messages, (std::vector<std::string>{"предупреждение 1", "предупреждение 2"}));
}

// ---- shear: the governing inclined section ----

TEST(ConcreteShear, WithoutAnyScannedSectionTheRecordedValuesStayZero) {
    // A 0.2 m span has the grid 0, 0.1, 0.2: no point between the second and the last two.
    const auto r = passed(CalculateBeton(defaults(), uniformBeam("0.2", "50"), '.'));
    EXPECT_TRUE(hasLine(r.report, "Согласно расчета опасным является сечение на участке №0 при х = "
                                  "0.0 м."));
    EXPECT_TRUE(hasLine(r.report, "Так как Vsd = 0.00 < Vrd = 0.00, условие (7.79) выполнено."));
    EXPECT_TRUE(r.verdicts.inclinedWithStirrups);
    EXPECT_TRUE(hasLine(r.summary, "Несущая способность наклонного сечения с учетом арматуры "
                                   "обеспечена, 0.00 т < 0.00 т."));
}

// ---- the optional limiting lines and the texts that replace a limited value ----

struct LimitCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> inputs;
    std::vector<const char*> lines;
};

class ConcreteLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ConcreteLimits, WriteTheirLineAndCarryTheLimitedValueOn) {
    const LimitCase& c = GetParam();
    const auto r = passed(CalculateBeton(with(c.inputs), uniformBeam("6", "1"), '.'));
    for (const char* line : c.lines)
        EXPECT_TRUE(hasLine(r.report, line)) << c.what << ": " << line;
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ConcreteLimits,
    ::testing::Values(
        // d = 160 < 200 gives k > 2; 4ф14 on 150 x 160 gives p1 above 0.02 (Cyrillic р in the
        // limiting line); Vrdct = 1.83 stays above Vrdctmin = 0.83, so no raise.
        LimitCase{"k and p1",
                  {{"LEH", "180"},
                   {"LEB", "150"},
                   {"LEC", "20"},
                   {"LEC1", "20"},
                   {"CBKolN", "4"},
                   {"CBDiametrN", "14"}},
                  {"k = 1 + корень(200/d) = 1 + корень(200/160.0) = 2.118.",
                   "Так как k = 2.118 > 2, принимаем k = 2.",
                   "p1 = As1/(b*d) =  615.6/(150*160.0) = 0.026.",
                   "Так как \u04401 = 0.026 > 0.02, принимаем p1 = 0.02.",
                   "Vrdct = 0.12*k*(100*p1*fck)^(1/3)*b*d = 0.0001*0.12*2*(100*0.02*16.00)^(1/3)*"
                   "150*160.0 = 1.83 т.",
                   "Так как Vsd = 3.00 > Vrdct = 1.83, несущая способность сечения без поперечной "
                   "арматуры не обеспечена."}},
        // Stirrups 4ф10 at 100: vsw = 546.4, Linccr_0 = 449 is below d in the governing
        // section (Linc = 800 > d), and nw1 = 1.338 is cut to 1.3.
        LimitCase{"Linccr raised to d, nw1 cut",
                  {{"CBKolPop", "4"}, {"CBDiametrPop", "10"}, {"EStepPop", "100"}},
                  {"Длина проекции опасного сечения Linc = 800 мм.",
                   "Так как Linc = 800 > d = 460.0 и Linccr = 449 < d = 460.0, принимаем Linccr "
                   "= d = 460.0 мм.",
                   "Vsw = vsw*Linccr = 0.0001*546.4*460 = 25.13 т.",
                   "Vrd = Vcd + Vsw + Vsinc = 13.75 + 25.13 + 0 = 38.89 т.",
                   "Так как nw1 = 1.338 > 1.3, то принимаем nw1 = 1.3.",
                   "Vrdmax = 0.3*nw1*nc1*fcd*b*d = 0.0001*0.3*1.3*0.893*10.667*300*460.0 = "
                   "51.28 т."}},
        // Heavy top bars of C16/20: the top compression zone is limited to ''кси''*d1.
        LimitCase{"top compression zone",
                  {{"CBKolV", "8"}, {"CBDiametrV", "25"}, {"CBClassV", "S500"}},
                  {"xeff = [(fyd2*As2) - (fyd1*As1)]/[a*fcd*b] = [(417*3927.2) - (367*235.5)]/"
                   "[1.00*10.667*300] = 484.754 мм.",
                   "Так как xeff = 484.754 > ''кси''*d1 = 0.610*460.0 = 280.445, то принимаем "
                   "xeff = ''кси''*d1 = 280.445 мм.",
                   "\u041Crd = a*fcd*b*xeff*(d1-0.5*xeff) + fyd1*As1*(d1-c) = "
                   "0.0000001*1.00*10.667*300*280.445*(460.0-0.5*280.445) + "
                   "367*235.5*(460.0-40) = 32.33 т*м."}}));

// ---- conclusion and summary ----

TEST(ConcreteSummary, TiesPassInTheSummaryWhileTheReportLineSaysNotProvided) {
    auto model = uniformBeam("6", "1");
    const auto first = passed(CalculateBeton(defaults(), model, '.'));
    model.maxima.MPosMax = first.values.MrdBottom;
    std::vector<std::pair<float, float>> calls;
    // The deflection equals its limit exactly: 50 мм on a 6 m span at L/120.
    const auto tie = passed(CalculateBeton(with({{"EYnBeton", "1"}}), model, '.',
                                           [&](const analysis::BeamModel& m, float a, float b) {
                                               auto r = FakeSolver{0, &calls}(m, a, b);
                                               r.value = 50.0;
                                               r.warnings.clear();
                                               return r;
                                           }));
    EXPECT_TRUE(hasLine(tie.report, "Так как Msd = 3.80 > Mrd = 3.80, несущая способность сечения "
                                    "на действие нижнего максимального момента не обеспечена."));
    EXPECT_TRUE(hasLine(tie.report, "Так как Umax = 50.0 < Ulim = 50.0, условие по прогибам "
                                    "выполняется."));
    const auto& lines = tie.summary.lines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[3].text,
              "Несущая способность по нижним моментам обеспечена, 3.80 т*м < 3.80 т*м.");
    EXPECT_EQ(lines[3].style, LineStyle::Black);
    EXPECT_EQ(lines[11].text, "Максимальный прогиб меньше допустимого, 50.0 мм < 50.0 мм.");
    EXPECT_EQ(lines[11].style, LineStyle::Black);
    EXPECT_TRUE(tie.verdicts.bottomMoment && tie.verdicts.deflection);
}

TEST(ConcreteSummary, ConcreteAloneCarryingTheShearLetsTheBeamPassWithRedStirrupLines) {
    const auto r = passed(CalculateBeton(defaults(), uniformBeam("6", "0.2"), '.'));
    EXPECT_TRUE(r.verdicts.beam);
    EXPECT_FALSE(r.verdicts.stirrupIntensity);
    const auto& lines = r.summary.lines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].text, "Все необходимые проверки выполняются.");
    EXPECT_EQ(lines[0].style, LineStyle::Subheading);
    EXPECT_EQ(lines[6].text, "Условие 7.88 не выполнено, 78.0 Н/мм > 49.2 Н/мм.");
    EXPECT_EQ(lines[6].style, LineStyle::Red);
    EXPECT_TRUE(hasLine(r.report, "Все необходимые проверки выполняются."));
    for (size_t i : {2u, 5u, 10u})
        EXPECT_EQ(lines[i].style, LineStyle::Subheading);
}

TEST(ConcreteSummary, AFailingShearWithoutStirrupsFailsTheBeam) {
    // Stirrups too weak and the concrete alone too: the shear is not covered either way.
    const auto r = passed(CalculateBeton(with({{"LEH", "300"}, {"LEB", "150"}}),
                                         uniformBeam("6", "3", scheme::Fixed, scheme::Fixed), '.'));
    EXPECT_FALSE(r.verdicts.withoutStirrups);
    EXPECT_FALSE(r.verdicts.beam);
    EXPECT_EQ(r.summary.lines()[0].style, LineStyle::Red);
    EXPECT_EQ(r.summary.lines()[9].style, LineStyle::Red);
}

} // namespace
