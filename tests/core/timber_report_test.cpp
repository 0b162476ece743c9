// One complete timber report and summary, compared line by line with a text worked out by
// hand: birch, grade "1", glued layers of 30 мм, fire retardant, heated rooms up to 60 %,
// 150 x 250 on a simply supported 3 m span under 0,5 т/м.п., kf and Mmax(Lm) typed, L/250,
// with the comma as the decimal separator.
//
// Hand calculation (single precision where the check stores values):
//   fm = 16 (130 <= h <= 500, b > 130), fv = 1,6 (glued, grade 1); kmod 0,8, kxm 1,1, kxv 1,3,
//   kh 1, kd 1 (26 < 30 <= 33), ks 0,9: fmd = 12,672, fv0d = 1,4976, E = 6800.
//   W = 0,001*150*250^2/6 = 1562,5; I = 150*250^3*8,333333e-6 = 19531,249 -> single 19531,25,
//   printed F7.1 as 19531,3; S = 150*250^2*0,000125 = 1171,875 -> 1171,88.
//   Mmax = qL^2/8 = 0,5625; Md = 0,0001*12,672*1562,5 = 1,98.
//   Qmax = qL/2 = 0,75; Qd = 0,001*1,4976*19531,25*150/1171,875 = 3,744.
//   Lm = 3; kinst = 140*150*150*1,13/(1000*3*250) = 4,746; Mdinst = 0,0001*4,746*12,672*1562,5
//   = 9,397 < Mst = 9,5: the plane form is not stable.
//   Deflection 5qL^4/384 = 0,52734375 т*м3 -> 0,52734375e9/(19531,25*6800) = 3,9706 мм,
//   / 1,1 = 3,61 at mid-span; Ulim = 1000*3*0,004 = 12,0.
#include <gtest/gtest.h>

#include <variant>

#include "analysis/beam.h"
#include "design/timber/check.h"

using namespace virmon;
using design::LineStyle;

namespace {

struct Expected {
    LineStyle style;
    const char* text;
};

constexpr LineStyle H = LineStyle::Heading;
constexpr LineStyle B = LineStyle::Body;

const Expected kReport[] = {
    {H, "Исходные данные."},
    {B, ""},
    {B, "Размеры сечения bxh - 150x250 мм."},
    {B, "Категория древесины по виду - береза, бук."},
    {B, "Сорт древесины - 1."},
    {B, "Категория условий эксплуатации конструкции - внутри отапливаемых помещений при "
        "температуре до 35 градусов Цельсия и относительной влажности до 60% включительно."},
    {B, "Элемент подвергнут глубокой пропитке антипиренами под давлением."},
    {B, "Балка клееная, толщина слоя - 30 мм."},
    {B, "Момент сопротивления сечения, W = 1562,50 см3."},
    {B, "Момент инерции сечения, I = 19531,3 см4."},
    {B, "Статический момент, S = 1171,88 см3."},
    {B, "Модуль упругости, Е = 6800 МПа (с учетом коэффициента kmod согласно п.6.1.5.3 ТКП)."},
    {B, ""},
    {H, "Прочностные характеристики."},
    {B, ""},
    {B, "Прочностные характеристики выбирам из таблицы 6.4."},
    {B, "Расчетное сопротивление скалыванию, fv0d = 1,6 МПа."},
    {B, "Расчетное сопротивление на изгиб, fmd = 16,0 МПа."},
    {B, "Коэффициенты, корректирующие значения расчетных сопротивлений."},
    {B, "Коэффициент условий работы, kmod = 0,8."},
    {B, "Коэффициент типа древисины (для fv0d), kx = 1,3."},
    {B, "Коэффициент типа древисины (для fmd), kx = 1,1."},
    {B, "Коэффициент высоты сечения, kh = 1."},
    {B, "Коэффициент толщины слоев клееного сечения, kd = 1."},
    {B, "Коэффициент пропитки антипиренами, ks = 0,9."},
    {B, "Окончательные значения расчетных сопротивлений."},
    {B, "Скалывание, fv0d = fv0d*kmod*kx*kd*ks = 1,6*0,8*1,3*1*0,9 = 1,50 МПа."},
    {B, "Изгиб, fmd = fmd*kmod*kx*kh*kd*ks = 16,0*0,8*1,1*1*1*0,9 = 12,67 МПа."},
    {B, ""},
    {H, "Расчет на сдвиг."},
    {B, ""},
    {B, "Максимальная действующая поперечная сила Qmax = 0,75 т."},
    {B, "Предельно допустимую поперечную силу Qd определим из формулы (7.15)."},
    {B, "Qd = fv0d*I*b/S = 0.001*1,50*19531,3*150/1171,88 = 3,74 т."},
    {B, "Так как Qmax = 0,75 < Qd = 3,74, несущая способность на сдвиг обеспечена."},
    {B, ""},
    {H, "Расчет на изгиб."},
    {B, ""},
    {B, "Максимальный действующий момент Mmax = 0,56 т*м."},
    {B, "Предельно допустимый момент Md определим из формулы (7.14)."},
    {B, "Md = fmd*W = 0.0001*12,67*1562,50 = 1,98 т*м."},
    {B, "Так как Mmax = 0,56 < Md = 1,98, несущая способность на изгиб обеспечена."},
    {B, ""},
    {H, "Расчет устойчивости плоской формы деформирования."},
    {B, ""},
    {B, "Максимальный действующий на участке Lm момент Mmax(Lm) = 9,50 т*м."},
    {B, "Определим коэффициент устойчивости изгибаемого элемента kinst по формуле (7.19)."},
    {B, "kinst = 140*b*b*kf/(Lm*h) = 140*150*150*1,13/(1000*3,000*250) = 4,746."},
    {B, "Предельно допустимый момент из условия устойчивости плоской формы Mdinst определим из "
        "формулы (7.18)."},
    {B, "Mdinst = kinst*fmd*W = 0.0001*4,746*12,67*1562,50 = 9,40 т*м."},
    {B, "Так как Mmax(Lm) = 9,50 > Mdinst = 9,40, устойчивость плоской формы деформирования не "
        "обеспечена."},
    {B, ""},
    {H, "Расчет по прогибам."},
    {B, ""},
    {B, "Максимальный прогиб найдем решая дифференциальное уравнение изогнутой оси "
        "dy^2/dx^2=E*I*M(x)."},
    {B, "Максимальный прогиб Umax = 3,6 мм (участок №1 при х = 1,500 м)."},
    {B, "Допустимый прогиб Ulim = L/250 = 12,0 мм."},
    {B, "Так как Umax = 3,6 < Ulim = 12,0, расчет по прогибам удовлетворителен."},
    {B, ""},
    {H, "Заключение по расчету балки."},
    {B, ""},
    {B, "Некоторые проверки не выполняются."},
};

const Expected kSummary[] = {
    {LineStyle::Red, "Некоторые проверки не выполняются."},
    {B, ""},
    {LineStyle::Black,
     "Несущая способность на сдвиг (поперечную силу) обеспечена, 0,75 т < 3,74 т."},
    {LineStyle::Black, "Несущая способность на изгиб (момент) обеспечена, 0,56 т*м < 1,98 т*м."},
    {LineStyle::Red,
     "Устойчивость плоской формы деформирования не обеспечена, 9,50 т*м > 9,40 т*м."},
    {LineStyle::Black, "Максимальный прогиб меньше допустимого, 3,6 мм < 12,0 мм."},
};

template <std::size_t N>
void expectLines(const design::Report& actual, const Expected (&expected)[N]) {
    ASSERT_EQ(actual.lines().size(), N);
    for (std::size_t i = 0; i < N; ++i) {
        EXPECT_EQ(actual.lines()[i].text, expected[i].text) << "line " << i + 1;
        EXPECT_EQ(actual.lines()[i].style, expected[i].style) << "line " << i + 1;
    }
}

} // namespace

TEST(TimberReport, FullReportAndSummaryLineByLine) {
    scheme::SchemeDocument doc;
    doc.spans = {"3"};
    doc.loads.push_back({"0", "q", "0,5", "0", "3", ""});
    const auto model = std::get<analysis::BeamModel>(analysis::rebuildForces(doc, ','));

    auto in = design::timber::TimberInputs::startup(',');
    for (const auto& [name, value] : {std::pair{"cbB", "150"},
                                      {"cbH", "250"},
                                      {"CBDrevesina", "Береза, бук"},
                                      {"CBSortDer", "1"},
                                      {"RB1", "1"},
                                      {"RBKleenoe", "1"},
                                      {"LEHSloya", "30"},
                                      {"CBAntipiren", "1"},
                                      {"lekf", "1,13"},
                                      {"leMmax", "9,5"},
                                      {"CBProgibDer", "L/250"}})
        ASSERT_TRUE(design::timber::setTimberInput(in, name, value)) << name;

    const auto outcome = design::timber::TimberCheck(in, model, ',');
    ASSERT_TRUE(std::holds_alternative<design::timber::TimberResult>(outcome));
    const auto& result = std::get<design::timber::TimberResult>(outcome);
    expectLines(result.report, kReport);
    expectLines(result.summary, kSummary);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_FALSE(result.verdicts.all());
}
