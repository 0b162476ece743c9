// Shear: the section without stirrups (7.75а, 7.75б), the stirrup intensity (7.88), the most
// dangerous inclined section near the supports (7.79)-(7.87), and the strut (7.89), (7.90).
#include <cmath>

#include "design/concrete/materials.h"
#include "design/concrete/state.h"

namespace virmon::design::concrete::detail {

namespace {

using LD = long double;

// The governing inclined section and the values of its evaluation.
struct InclinedSection {
    int span = 0; // number from 1; 0 when no section qualified
    float x = 0, Q = 0, Vrd = 0;
    float Linc = 0, Linccr0 = 0, Linccr = 0, Vcd = 0, Vcdmin = 0, Vsw = 0;
};

void checkWithoutStirrups(CheckState& st, float b, const std::string& bText) {
    Report& r = st.report;
    const float Vsd = st.model.maxima.QAbsMax;
    const std::string d = st.F(st.d, 1);
    r.heading("Расчет на действие поперечных сил без учета поперечной арматуры.");
    r.body("");
    r.body("Максимальное значение поперечной силы, Vsd = " + st.F(Vsd, 2) + " т.");
    r.body("Прежде чем определить несущую способность сечения Vrdct, вычислим ряд необходимых "
           "величин.");
    r.body("Коэффициент k, используемый в формуле (7.75а):");
    float k = f32(1.0L + std::sqrt(200.0L / st.d));
    r.body("k = 1 + корень(200/d) = 1 + корень(200/" + d + ") = " + st.F(k, 3) + ".");
    std::string kText = st.F(k, 3);
    if (k > 2) {
        r.body("Так как k = " + st.F(k, 3) + " > 2, принимаем k = 2.");
        k = 2;
        kText = "2";
    }
    r.body("Коэффициент p1, используемый в формуле (7.75а):");
    float p1 = f32(st.As1 / (static_cast<LD>(b) * st.d));
    r.body("p1 = As1/(b*d) =  " + st.F(st.As1, 1) + "/(" + bText + "*" + d + ") = " + st.F(p1, 3) +
           ".");
    std::string p1Text = st.F(p1, 3);
    if (p1 > 0.02f) {
        r.body("Так как \u04401 = " + st.F(p1, 3) + " > 0.02, принимаем p1 = 0.02.");
        p1 = 0.02f;
        p1Text = "0.02";
    }
    r.body("Значение поперечной силы Vrdct, которое может быть воспринята сечением, определим по "
           "формуле (7.75а) без учета преднапряжения (Gcp=0).");
    float Vrdct = f32(0.12L * k * std::cbrt(100.0L * p1 * st.fck) * b * st.d * 1e-4L);
    r.body("Vrdct = 0.12*k*(100*p1*fck)^(1/3)*b*d = 0.0001*0.12*" + kText + "*(100*" + p1Text +
           "*" + st.F(st.fck, 2) + ")^(1/3)*" + bText + "*" + d + " = " + st.F(Vrdct, 2) + " т.");
    r.body("Минимальное значение поперечной силы Vrdctmin, которое может быть воспринята "
           "сечением, определим по формуле (7.75б) без учета преднапряжения (Gcp=0).");
    const float VrdctMin = f32(0.4L * st.fctd * b * st.d * 1e-4L);
    r.body("Vrdctmin = 0.4*fctd*b*d = 0.0001*0.4*" + st.F(st.fctd, 3) + "*" + bText + "*" + d +
           " = " + st.F(VrdctMin, 2) + " т.");
    st.VrdctText = st.F(Vrdct, 2);
    if (VrdctMin > Vrdct) {
        r.body("Так как Vrdct = " + st.F(Vrdct, 2) + " < Vrdctmin = " + st.F(VrdctMin, 2) +
               ", то принимаем Vrdct = Vrdctmin = " + st.F(VrdctMin, 2) + " т.");
        Vrdct = VrdctMin;
        st.VrdctText = st.F(VrdctMin, 2);
    }
    st.results.Vrdct = Vrdct;
    if (Vsd > Vrdct)
        r.body("Так как Vsd = " + st.F(Vsd, 2) + " > Vrdct = " + st.VrdctText +
               ", несущая способность сечения без поперечной арматуры не обеспечена.");
    else
        r.body("Так как Vsd = " + st.F(Vsd, 2) + " < Vrdct = " + st.VrdctText +
               ", несущая способность сечения без поперечной арматуры обеспечена.");
    r.body("");
}

void checkStirrupIntensity(CheckState& st, float b, const std::string& bText) {
    Report& r = st.report;
    r.heading("Расчет на действие поперечных сил с учетом поперечной арматуры.");
    r.body("");
    r.subheading("Проверка интенсивности поперечного армирования по условию (7.88).");
    r.body("Усилие в хомутах на единицу длины элемента vsw, определяется по формуле (7.86)");
    const float vsw = f32(static_cast<LD>(st.fydsw) * st.Asw / st.s);
    r.body("vsw = fywd*Asw/S = " + st.F(st.fydsw, 0) + "*" + st.F(st.Asw, 1) + "/" +
           st.in.EStepPop + " = " + st.F(vsw, 1) + " Н/мм.");
    r.body("Минимально допустимое значение интенсивности поперечного армирования vsw_min "
           "определим из формулы (7.88).");
    const float vswMin = f32(0.6L * (1 + 0 + 0) * st.fctd * b / 2);
    r.body("vsw_min = nc3*(1 + nf + nN)*fctd*b/2 = 0.6*(1 + 0 + 0)*" + st.F(st.fctd, 3) + "*" +
           bText + "/2 = " + st.F(vswMin, 1) + " Н/мм.");
    if (vsw >= vswMin)
        r.body("Так как vsw = " + st.F(vsw, 1) + " > vsw_min = " + st.F(vswMin, 1) +
               ", условие (7.88) выполнено.");
    else
        r.body("Так как vsw = " + st.F(vsw, 1) + " < vsw_min = " + st.F(vswMin, 1) +
               ", условие (7.88) не выполнено.");
    r.body("");
    st.results.vsw = vsw;
    st.results.vsw_min = vswMin;
}

// Capacity of one inclined section of projection Linc (мм) with the stirrups.
InclinedSection evaluateSection(const CheckState& st, float b, float Linc) {
    InclinedSection s;
    const LD fbd = static_cast<LD>(st.fctd) * b * st.d;
    s.Linc = Linc;
    s.Vcd = f32(2 * (1 + 0 + 0) * fbd * st.d / Linc * 1e-4L);
    s.Vcdmin = f32(0.6L * (1 + 0 + 0) * fbd * 1e-4L);
    s.Linccr0 = f32(std::sqrt(2 * fbd * st.d / st.results.vsw));
    s.Linccr = s.Linccr0;
    if (s.Linccr > Linc) s.Linccr = Linc;
    const float twoD = f32(2.0L * st.d);
    if (s.Linccr > twoD) s.Linccr = twoD;
    if (Linc > st.d && s.Linccr < st.d) s.Linccr = st.d;
    s.Vsw = f32(static_cast<LD>(st.results.vsw) * s.Linccr * 1e-4L);
    s.Vrd = f32(static_cast<LD>(s.Vcdmin > s.Vcd ? s.Vcdmin : s.Vcd) + s.Vsw);
    return s;
}

// Scans the grid points near the supports of every span for the section with the largest
// ratio of acting shear to capacity; the first of equal ratios stays.
InclinedSection findGoverningSection(const CheckState& st, float b) {
    InclinedSection best;
    float bestRatio = 0;
    const LD reach = 3.33L * st.d;
    auto offer = [&](int span, float x, float Q, float Linc) {
        if (!(Linc > 0)) return; // a section of no length carries nothing to compare
        InclinedSection s = evaluateSection(st, b, Linc);
        const float ratio = f32(static_cast<LD>(Q) / s.Vrd);
        if (ratio > bestRatio) {
            bestRatio = ratio;
            s.span = span + 1;
            s.x = x;
            s.Q = Q;
            best = s;
        }
    };
    const auto& spans = st.model.Prolets;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const analysis::TProlet& p = spans[i];
        const std::size_t n = p.X.size();
        if (n < 4 || p.QL.size() < n || p.QR.size() < n) continue;
        for (std::size_t j = 1; j + 3 <= n; ++j) {
            const float ql = p.QL[j], qr = p.QR[j];
            float Q = std::fabs(ql) > std::fabs(qr) ? ql : qr;
            const LD fromStart = 1000.0L * p.X[j];
            if (ql >= 0 && fromStart <= reach) offer(int(i), p.X[j], Q, f32(fromStart));
            const LD fromEnd = 1000.0L * (static_cast<LD>(p.L) - p.X[j]);
            if (Q < 0 && fromEnd < reach) {
                Q = std::fabs(Q);
                offer(int(i), p.X[j], Q, f32(fromEnd));
            }
        }
    }
    return best;
}

void writeInclinedSection(CheckState& st, const InclinedSection& g, const std::string& bText) {
    Report& r = st.report;
    const std::string fctd = st.F(st.fctd, 3), d = st.F(st.d, 1), Linc = st.F(g.Linc, 0);
    r.subheading("Проверка несущей способности на действие поперечных сил по условию (7.79).");
    r.body("Проверять прочность на действие поперечной силы по формуле (7.80) будем в сечениях "
           "балки с шагом 10 см.");
    r.body("Согласно расчета опасным является сечение на участке №" + std::to_string(g.span) +
           " при х = " + st.F(g.x, 1) + " м.");
    r.body("Действующая поперечная сила в этом сечении, Vsd = " + st.F(g.Q, 2) + " т.");
    r.body("Длина проекции опасного сечения Linc = " + Linc + " мм.");
    r.body("Поперечное усилие Vcd, воспринимаемое бетоном, определим по формуле (7.81).");
    r.body("Vcd = nc2*(1 + nf + nN)*fctd*b*d*d/Linc = 0.0001*2*(1 + 0 + 0)*" + fctd + "*" + bText +
           "*" + d + "*" + d + "/" + Linc + " = " + st.F(g.Vcd, 2) + " т.");
    r.body("Минимальное усилие Vcdmin, воспринимаемое бетоном определяется по формуле:");
    r.body("Vcdmin = nc3*(1 + nf + nN)*fctd*b*d = 0.0001*0.6*(1 + 0 + 0)*" + fctd + "*" + bText +
           "*" + d + " = " + st.F(g.Vcdmin, 2) + " т.");
    std::string Vcd = st.F(g.Vcd, 2);
    if (g.Vcdmin > g.Vcd) {
        r.body("Так как Vcdmin = " + st.F(g.Vcdmin, 2) + " > Vcd = " + st.F(g.Vcd, 2) +
               ", принимаем Vcd = Vcdmin = " + st.F(g.Vcdmin, 2) + " т.");
        Vcd = st.F(g.Vcdmin, 2);
    }
    r.body("Длина проекции наиболее опасного сечения Linccr на ось элемента, определяется по "
           "формуле (7.85).");
    r.body("Linccr = корень(nc2*(1 + nf + nN)*fctd*b*d*d/vsw) = корень(2*(1 + 0 + 0)*" + fctd +
           "*" + bText + "*" + d + "*" + d + "/" + st.F(st.results.vsw, 1) +
           ") = " + st.F(g.Linccr0, 0) + " мм.");
    float current = g.Linccr0;
    if (g.Linccr0 > g.Linc) {
        r.body("Так как Linccr = " + st.F(g.Linccr0, 0) + " > Linc = " + Linc +
               ", принимаем Linccr = Linc = " + Linc + " мм.");
        current = g.Linc;
    }
    const float twoD = f32(2.0L * st.d);
    if (current > twoD) {
        r.body("Так как Linccr = " + st.F(current, 0) + " > 2*d = " + st.F(twoD, 1) +
               ", принимаем Linccr = 2*d = " + st.F(twoD, 1) + " мм.");
        current = twoD;
    }
    if (g.Linc > st.d && current < st.d)
        r.body("Так как Linc = " + Linc + " > d = " + d + " и Linccr = " + st.F(current, 0) +
               " < d = " + d + ", принимаем Linccr = d = " + d + " мм.");
    r.body("Поперечное усилие Vsw, воспринимаемое поперечной арматурой, определяется по формуле "
           "(7.87).");
    r.body("Vsw = vsw*Linccr = 0.0001*" + st.F(st.results.vsw, 1) + "*" + st.F(g.Linccr, 0) +
           " = " + st.F(g.Vsw, 2) + " т.");
    r.body("Полное усилие Vrd, которое может быть воспринято сечением, вычислим по формуле "
           "(7.80).");
    r.body("Vrd = Vcd + Vsw + Vsinc = " + Vcd + " + " + st.F(g.Vsw, 2) +
           " + 0 = " + st.F(g.Vrd, 2) + " т.");
    if (g.Q > g.Vrd)
        r.body("Так как Vsd = " + st.F(g.Q, 2) + " > Vrd = " + st.F(g.Vrd, 2) +
               ", условие (7.79) не выполнено.");
    else
        r.body("Так как Vsd = " + st.F(g.Q, 2) + " < Vrd = " + st.F(g.Vrd, 2) +
               ", условие (7.79) выполнено.");
    r.body("");
    st.results.VsdGov = g.Q;
    st.results.VrdGov = g.Vrd;
}

void checkStrut(CheckState& st, float b, const std::string& bText) {
    Report& r = st.report;
    const float Vsd = st.model.maxima.QAbsMax;
    r.subheading("Проверка на прочность по наклонной полосе между трещинами по условию (7.89).");
    r.body("Коэффициент nw1, учитывающий влияние продольных хомутов, определим по формуле (7.90).");
    float nw1 =
        f32(1.0L + 5.0L * (static_cast<LD>(kEs) / st.Ec) * st.Asw / (static_cast<LD>(b) * st.s));
    r.body("nw1 = 1 + 5*Es/Ec*[Asw/(b*s)] = 1 + 5*" + st.F(kEs, 0) + "/" + st.F(st.Ec, 0) + "*[" +
           st.F(st.Asw, 1) + "/(" + bText + "*" + st.in.EStepPop + ")] = " + st.F(nw1, 3) + ".");
    std::string nw1Text = st.F(nw1, 3);
    if (nw1 > 1.3f) {
        r.body("Так как nw1 = " + st.F(nw1, 3) + " > 1.3, то принимаем nw1 = 1.3.");
        nw1 = 1.3f;
        nw1Text = "1.3";
    }
    r.body("Коэффициент nc1, используемый в формуле (7.89):");
    const float nc1 = f32(1.0L - 0.01L * st.fcd);
    r.body("nc1 = 1 - 0.01*fcd = 1 - 0.01*" + st.F(st.fcd, 3) + " = " + st.F(nc1, 3) + ".");
    r.body("Несущую способность по наклонной полосе между трещинами Vrdmax определим по формуле "
           "(7.89).");
    const float Vrdmax = f32(0.3L * nw1 * nc1 * st.fcd * b * st.d * 1e-4L);
    r.body("Vrdmax = 0.3*nw1*nc1*fcd*b*d = 0.0001*0.3*" + nw1Text + "*" + st.F(nc1, 3) + "*" +
           st.F(st.fcd, 3) + "*" + bText + "*" + st.F(st.d, 1) + " = " + st.F(Vrdmax, 2) + " т.");
    if (Vsd > Vrdmax)
        r.body("Vsd = " + st.F(Vsd, 2) + " > Vrdmax = " + st.F(Vrdmax, 2) +
               ", условие (7.89) не выполнено.");
    else
        r.body("Vsd = " + st.F(Vsd, 2) + " < Vrdmax = " + st.F(Vrdmax, 2) +
               ", условие (7.89) выполнено.");
    r.body("");
    st.results.Vrdmax = Vrdmax;
}

} // namespace

void checkShear(CheckState& st) {
    // A T-section resists shear with its rib.
    const float b = st.ribWidth();
    const std::string& bText = st.ribText();
    checkWithoutStirrups(st, b, bText);
    checkStirrupIntensity(st, b, bText);
    writeInclinedSection(st, findGoverningSection(st, b), bText);
    checkStrut(st, b, bText);

    const ConcreteResults& v = st.results;
    const bool adequate =
        v.vsw >= v.vsw_min && st.model.maxima.QAbsMax <= v.Vrdmax && v.VsdGov <= v.VrdGov;
    st.report.subheading("Заключение расчета на поперечную силу.");
    st.report.body(adequate ? "Несущая способность сечения на действие поперечных сил с учетом "
                              "поперечной арматуры обеспечена, так как все условия выполняются."
                            : "Несущая способность сечения на действие поперечных сил с учетом "
                              "поперечной арматуры не обеспечена, так как некоторые условия не "
                              "выполняются.");
}

} // namespace virmon::design::concrete::detail
