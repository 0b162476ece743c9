// The conclusion of the report and the coloured summary of the tab. Every comparison of the
// summary is "not less than": a tie passes.
#include "design/concrete/state.h"

namespace virmon::design::concrete::detail {

namespace {

ConcreteVerdicts judge(const CheckState& st) {
    const ConcreteResults& v = st.results;
    const analysis::Maxima& m = st.model.maxima;
    ConcreteVerdicts k;
    k.bottomMoment = v.MrdBottom >= m.MPosMax;
    k.topMoment = v.MrdTop >= m.MNegMax;
    k.stirrupIntensity = v.vsw >= v.vsw_min;
    k.strut = v.Vrdmax >= m.QAbsMax;
    k.inclinedWithStirrups = v.VrdGov >= v.VsdGov;
    k.withoutStirrups = v.Vrdct >= m.QAbsMax;
    k.deflection = v.Ulim >= v.Umax;
    // Stirrups matter only when the concrete alone does not carry the largest shear.
    const bool shear =
        (k.inclinedWithStirrups && k.stirrupIntensity && k.strut) || k.withoutStirrups;
    k.beam = k.bottomMoment && k.topMoment && k.deflection && shear;
    return k;
}

// "<passed text>, A unit < B unit." or "<failed text>, A unit > B unit."
std::string comparison(const std::string& passed, const std::string& failed, bool passes,
                       const std::string& a, const std::string& b, const char* unit) {
    return (passes ? passed : failed) + ", " + a + unit + (passes ? " < " : " > ") + b + unit + ".";
}

} // namespace

void writeConclusion(CheckState& st, ConcreteResult& result) {
    const ConcreteVerdicts k = judge(st);
    const char* verdict = k.beam ? "Все необходимые проверки выполняются."
                                 : "Некоторые критические проверки не выполняются.";
    Report& r = st.report;
    r.body("");
    r.heading("Заключение по расчету балки.");
    r.body("");
    r.body(verdict);

    const ConcreteResults& v = st.results;
    const analysis::Maxima& m = st.model.maxima;
    Report& s = result.summary;
    // The verdict is a bold line; a failing beam shows it in red.
    if (k.beam)
        s.subheading(verdict);
    else
        s.verdict(verdict, false);
    s.body("");
    s.subheading("Моменты.");
    s.verdict(comparison("Несущая способность по нижним моментам обеспечена",
                         "Несущая способность по нижним моментам не обеспечена", k.bottomMoment,
                         st.F(m.MPosMax, 2), st.F(v.MrdBottom, 2), " т*м"),
              k.bottomMoment);
    s.verdict(comparison("Несущая способность по верхним моментам обеспечена",
                         "Несущая способность по верхним моментам не обеспечена", k.topMoment,
                         st.F(m.MNegMax, 2), st.F(v.MrdTop, 2), " т*м"),
              k.topMoment);
    s.subheading("Поперечная сила.");
    s.verdict(comparison("Условие 7.88 выполнено", "Условие 7.88 не выполнено", k.stirrupIntensity,
                         st.F(v.vsw_min, 1), st.F(v.vsw, 1), " Н/мм"),
              k.stirrupIntensity);
    s.verdict(comparison("Несущая способность по наклонной полосе обеспечена",
                         "Несущая способность по наклонной полосе не обеспечена", k.strut,
                         st.F(m.QAbsMax, 2), st.F(v.Vrdmax, 2), " т"),
              k.strut);
    s.verdict(comparison("Несущая способность наклонного сечения с учетом арматуры обеспечена",
                         "Несущая способность наклонного сечения с учетом арматуры не обеспечена",
                         k.inclinedWithStirrups, st.F(v.VsdGov, 2), st.F(v.VrdGov, 2), " т"),
              k.inclinedWithStirrups);
    s.verdict(comparison("Несущая способность наклонного сечения без учета арматуры обеспечена",
                         "Несущая способность наклонного сечения без учета арматуры не обеспечена",
                         k.withoutStirrups, st.F(m.QAbsMax, 2), st.VrdctText, " т"),
              k.withoutStirrups);
    s.subheading("Прогибы.");
    s.verdict(comparison("Максимальный прогиб меньше допустимого",
                         "Максимальный прогиб больше допустимого", k.deflection, st.F(v.Umax, 1),
                         st.F(v.Ulim, 1), " мм"),
              k.deflection);
    result.verdicts = k;
    result.values = v;
}

} // namespace virmon::design::concrete::detail
