#include "design/steel/steel_report.h"

#include <cmath>
#include <string>

#include "text/numbers.h"

namespace virmon::design::steel {
namespace {

constexpr std::string_view kAllPass = "Все необходимые проверки выполняются.";
constexpr std::string_view kSomeFail = "Некоторые проверки не выполняются.";

// Fixed notation with seven significant digits, as every value of this report is printed.
struct Format {
    char sep;
    std::string operator()(float value, int digits) const {
        return text::formatFixed(value, 7, digits, sep);
    }
};

} // namespace

void writeSteelReport(SteelResult& result, const SteelInputs& inputs, std::string_view phrase,
                      char sep) {
    const SteelValues& v = result.values;
    const Format f{sep};
    Report& r = result.report;
    const std::string mmax = f(v.Mmax, 2), md = f(v.Md, 2);
    const std::string qmax = f(v.Qmax, 2), qd = f(v.Qd, 2);
    const std::string umax = f(v.Umax, 1), ulim = f(v.Ulim, 1);

    r.heading("Исходные данные.");
    r.body("");
    r.body("Тип профиля - " + std::string(phrase) + ".");
    r.body("Номер профиля - " + inputs.CBMarkaProkat + ".");
    r.body("Момент инерции, Ix = " + f(v.I, 1) + " см4.");
    r.body("Момент сопротивления, Wx = " + f(v.W, 2) + " см3.");
    if (std::fabs(static_cast<long double>(v.S)) > 0.0001L)
        r.body("Статический момент полусечения, Sx = " + f(v.S, 2) + " см3.");
    r.body("Сталь - " + inputs.CBSteel + ".");
    r.body("Расчетное сопротивление на изгиб, Ry = " + f(v.Ry, 0) + " МПа.");
    r.body("Расчетное сопротивление на срез, Rs = " + f(v.Rs, 1) + " МПа.");
    r.body("Модуль упругости, Е = " + f(v.E, 0) + " МПа.");
    r.body("");

    r.heading("Расчет на изгиб.");
    r.body("");
    r.body("Действующий максимальный момент, Mmax =  " + mmax + " т*м.");
    r.body("Предельно допустимый момент Md определим из формулы (28).");
    r.body("Md = Yc*Ry*W = " + inputs.EYc + "*" + f(v.Ry, 0) + "*" + f(v.W, 2) + " = " + md +
           " т*м.");
    r.body("Так как Mmax = " + mmax +
           (result.bendingPasses
                ? " < Md = " + md + ", несущая способность на изгиб обеспечена."
                : " > Md = " + md + ", несущая способность на изгиб не обеспечена."));
    r.body("");

    r.heading("Расчет по поперечной силе.");
    r.body("");
    r.body("Действующая максимальная поперечная сила Qmax =  " + qmax + " т.");
    r.body("Предельно допустимую поперечную силу Qd определим из формулы (29)");
    r.body("Qd = Yc*Rs*I*t/S = 0.001*" + inputs.EYc + "*" + f(v.Rs, 1) + "*" + f(v.I, 1) + "*" +
           f(v.Ts, 1) + "/" + f(v.S, 2) + " = " + qd + " т.");
    r.body("Так как Qmax = " + qmax +
           (result.shearPasses
                ? " < Qd = " + qd + ", несущая способность по поперечной силе обеспечена."
                : " > Qd = " + qd + ", несущая способность по поперечной силе не обеспечена."));

    r.heading("Расчет по прогибам.");
    r.body("");
    r.body("Максимальный прогиб найдем решая дифференциальное уравнение изогнутой оси "
           "dy^2/dx^2=E*I*M(x).");
    r.body("Максимальный прогиб Umax = " + umax + " мм (участок №" + std::to_string(v.span + 1) +
           " при х = " + f(v.x, 3) + " м).");
    r.body("Допустимый прогиб Ulim = " + inputs.CBProgibMet + " = " + ulim + " мм.");
    r.body("Так как Umax = " + umax +
           (result.deflectionPasses
                ? " < Ulim = " + ulim + ", расчет по прогибам удовлетворителен."
                : " > Ulim = " + ulim + ", расчет по прогибам не удовлетворителен."));
    r.body("");

    r.heading("Заключение по расчету балки.");
    r.body("");
    r.body(std::string(result.passes() ? kAllPass : kSomeFail));
}

void writeSteelSummary(SteelResult& result, char sep) {
    const SteelValues& v = result.values;
    const Format f{sep};
    Report& s = result.summary;
    s.verdict(std::string(result.passes() ? kAllPass : kSomeFail), result.passes());
    s.body("");
    const std::string mmax = f(v.Mmax, 2), md = f(v.Md, 2);
    s.verdict(result.bendingPasses
                  ? "Несущая способность на изгиб обеспечена, " + mmax + " т*м < " + md + " т*м."
                  : "Несущая способность на изгиб не обеспечена, " + mmax + " т*м > " + md +
                        " т*м.",
              result.bendingPasses);
    const std::string qmax = f(v.Qmax, 2), qd = f(v.Qd, 2);
    s.verdict(result.shearPasses ? "Несущая способность по поперечной силе обеспечена, " + qmax +
                                       " т < " + qd + " т."
                                 : "Несущая способность по поперечной силе не обеспечена, " + qmax +
                                       " т > " + qd + " т.",
              result.shearPasses);
    const std::string umax = f(v.Umax, 1), ulim = f(v.Ulim, 1);
    s.verdict(result.deflectionPasses
                  ? "Максимальный прогиб меньше допустимого, " + umax + " мм < " + ulim + " мм."
                  : "Максимальный прогиб больше допустимого, " + umax + " мм > " + ulim + " мм.",
              result.deflectionPasses);
}

} // namespace virmon::design::steel
