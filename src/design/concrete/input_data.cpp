// The block "Исходные данные." of the report.
#include "design/concrete/materials.h"
#include "design/concrete/state.h"

namespace virmon::design::concrete::detail {

void writeInputData(CheckState& st) {
    const ConcreteInputs& in = st.in;
    Report& r = st.report;
    r.heading("Исходные данные.");
    r.body("");
    r.subheading("Бетон.");
    r.body("Класс " + in.CBClassBeton + ".");
    r.body("Нормативное сопротивление бетона сжатию, fck = " + st.F(st.fck, 2) + " МПа.");
    r.body("Нормативное сопротивление бетона растяжению, fctk = " + st.F(st.fctk, 2) + " МПа.");
    r.body("Расчетное сопротивление бетона сжатию, fcd = " + st.F(st.fcd, 3) + " МПа.");
    r.body("Расчетное сопротивление бетона растяжению, fctd = " + st.F(st.fctd, 3) + " МПа.");
    r.body("Прочность бетона на осевое растяжение, fctm = " + st.F(st.fctm, 1) + " МПа.");
    // The code's own label of the mean compressive strength reads fctm as well.
    r.body("Прочность бетона на осевое сжатие, fctm = " + st.F(st.fcm, 1) + " МПа.");
    r.body("Коэффициент a (п.6.1.5.4 СНБ) - " + st.F(st.a, 2) + ".");
    r.body("Модуль упругости бетона, Ec = " + st.F(st.Ec, 0) +
           " МПа (для марок по удобоукладываемости П1,П2).");

    r.subheading("Нижняя арматура.");
    r.body("Армирование - " + in.CBKolN + "ф" + in.CBDiametrN + in.CBClassN + ".");
    r.body("Расчетное сопротивление растяжению нижней арматуры, fyd1 = " + st.F(st.fyd1, 0) +
           " МПа.");
    r.body("Площадь нижней арматуры, As1 = " + st.F(st.As1, 1) + " мм2.");

    r.subheading("Верхняя арматура.");
    r.body("Армирование - " + in.CBKolV + "ф" + in.CBDiametrV + in.CBClassV + ".");
    r.body("Расчетное сопротивление растяжению верхней арматуры, fyd2 = " + st.F(st.fyd2, 0) +
           " МПа.");
    r.body("Площадь верхней арматуры, As2 = " + st.F(st.As2, 1) + " мм2.");

    r.subheading("Поперечная арматура.");
    r.body(in.welded ? "Поперечная арматура соединяется с продольной - на сварке."
                     : "Поперечная арматура соединяется с продольной - вязальной проволокой.");
    r.body("Армирование - " + in.CBKolPop + "ф" + in.CBDiametrPop + in.CBClassPop +
           ". Шаг арматуры " + in.EStepPop + " мм.");
    r.body("Расчетное сопротивление поперечной арматуры, fydsw = " + st.F(st.fydsw, 0) + " МПа.");
    r.body("Модуль упругости стали, Es = " + st.F(kEs, 0) + " МПа.");
    r.body("");
}

} // namespace virmon::design::concrete::detail
