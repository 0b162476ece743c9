// Moment capacity of the section for the bottom (sagging) and top (hogging) moments by the
// rectangular stress block: formulas (7.5), (7.9), (7.10), and (7.12), (7.13) for a T-section
// whose compression zone reaches into the rib.
#include "design/concrete/materials.h"
#include "design/concrete/state.h"

namespace virmon::design::concrete::detail {

namespace {

using LD = long double;

const char* const kOverReinforced =
    "Не выполняется условие п.7.1.2.8 СНБ 5.03.01-02. Поскольку принят класс бетона выше "
    "С25/30, расчет данного сечения необходимо производить в соответствии с п.п.5.5.3.2, "
    "5.5.3.3 СНБ 5.03.01-02.";

// One rectangular-type moment check: T tension bars, C compression bars.
struct MomentCase {
    bool bottom = true;
    float Msd = 0;
    float fydT = 0, AsT = 0, fydC = 0, AsC = 0;
    float D = 0, Cp = 0, W = 0;
    std::string Ctext, Wtext;
    const char* xeffPiece = "";
    const char* formulaPiece = "";
    bool teeTopWording = false;
};

void writeHead(CheckState& st, bool bottom, float Msd) {
    Report& r = st.report;
    r.heading(bottom ? "Расчет по прочности на действие нижнего максимального момента."
                     : "Расчет по прочности на действие верхнего максимального момента.");
    r.body("");
    r.body(std::string(bottom ? "Действующий максимальный момент внизу, Msd = "
                              : "Действующий максимальный момент вверху, Msd = ") +
           st.F(Msd, 2) + " т*м.");
}

// Lines on the compression zone characteristic and the limiting relative depth (7.5).
float writeLimitingDepth(CheckState& st, float fydT) {
    Report& r = st.report;
    const float w = f32(0.85L - 0.008L * st.fcd);
    const float xi = f32(w / (1.0L + (fydT / 500.0L) * (1.0L - w / 1.1L)));
    r.body("Вычислим ряд необходимых величин, для определения несущей способности сечения Mrd.");
    r.body("Характеристика сжатой зоны бетона w, определяемая по формуле:");
    r.body("w = kc - 0.008*fcd = 0.85 - 0.008*" + st.F(st.fcd, 3) + " = " + st.F(w, 3) + ".");
    r.body("Значение граничной относительной высоты сжатой зоны ''кси'' определим по формуле "
           "(7.5).");
    r.body("''кси'' = w/[1 + Gslim/Gscu*(1 - w/1.1)] = " + st.F(w, 3) + "/[1 + " + st.F(fydT, 0) +
           "/500*(1 - " + st.F(w, 3) + "/1.1)] = " + st.F(xi, 3) + ".");
    return xi;
}

// Over-reinforcement (п.7.1.2.8): the compression zone may not exceed ξ·D. Up to C25/30
// the zone is limited; above, the simplified method does not apply and the run stops.
std::optional<Refusal> limitCompressionZone(CheckState& st, float& xeff, float xi, float D,
                                            bool bottom) {
    const float limit = f32(static_cast<LD>(xi) * D);
    if (!(limit < xeff)) return std::nullopt;
    if (st.classIndex >= kFirstClassWithoutLimit) return Refusal{kOverReinforced, ""};
    st.report.body(
        "Так как xeff = " + st.F(xeff, 3) + (bottom ? " > ''кси''*d = " : " > ''кси''*d1 = ") +
        st.F(xi, 3) + "*" + st.F(D, 1) + " = " + st.F(limit, 3) +
        (bottom ? ", то принимаем xeff = ''кси''*d = " : ", то принимаем xeff = ''кси''*d1 = ") +
        st.F(limit, 3) + " мм.");
    xeff = limit;
    return std::nullopt;
}

void writeVerdict(CheckState& st, bool bottom, float Msd, float Mrd) {
    const char* where = bottom ? "нижнего" : "верхнего";
    if (Mrd > Msd)
        st.report.body("Так как Msd = " + st.F(Msd, 2) + " < Mrd = " + st.F(Mrd, 2) +
                       ", несущая способность сечения на действие " + where +
                       " максимального момента обеспечена.");
    else
        st.report.body("Так как Msd = " + st.F(Msd, 2) + " > Mrd = " + st.F(Mrd, 2) +
                       ", несущая способность сечения на действие " + where +
                       " максимального момента не обеспечена.");
    st.report.body("");
}

std::optional<Refusal> rectangularCheck(CheckState& st, const MomentCase& mc, float& Mrd) {
    Report& r = st.report;
    const float xi = writeLimitingDepth(st, mc.fydT);
    r.body("Высоту условной сжатой зоны бетона xeff будем определять из формулы (7.10)");
    float xeff = f32((static_cast<LD>(mc.fydT) * mc.AsT - static_cast<LD>(mc.fydC) * mc.AsC) /
                     (static_cast<LD>(st.a) * st.fcd * mc.W));
    r.body(mc.xeffPiece + st.F(mc.fydT, 0) + "*" + st.F(mc.AsT, 1) + ") - (" + st.F(mc.fydC, 0) +
           "*" + st.F(mc.AsC, 1) + ")]/[" + st.F(st.a, 2) + "*" + st.F(st.fcd, 3) + "*" + mc.Wtext +
           "] = " + st.F(xeff, 3) + " мм.");
    if (auto stop = limitCompressionZone(st, xeff, xi, mc.D, mc.bottom)) return stop;

    const std::string D = st.F(mc.D, 1);
    if (xeff >= 0) {
        Mrd = f32((static_cast<LD>(st.a) * st.fcd * mc.W * xeff * (mc.D - 0.5L * xeff) +
                   static_cast<LD>(mc.fydC) * mc.AsC * (static_cast<LD>(mc.D) - mc.Cp)) *
                  1e-7L);
        r.body("Момент Mrd, который может быть воспринят сечением будем определять по формуле "
               "(7.9).");
        r.body(mc.formulaPiece + st.F(st.a, 2) + "*" + st.F(st.fcd, 3) + "*" + mc.Wtext + "*" +
               st.F(xeff, 3) + "*(" + D + "-0.5*" + st.F(xeff, 3) + ") + " + st.F(mc.fydC, 0) +
               "*" + st.F(mc.AsC, 1) + "*(" + D + "-" + mc.Ctext + ") = " + st.F(Mrd, 2) + " т*м.");
    } else {
        // Without a compression zone the bars alone resist, about the compression bars' axis.
        Mrd = f32(static_cast<LD>(mc.fydT) * mc.AsT * (static_cast<LD>(mc.D) - mc.Cp) * 1e-7L);
        r.body(mc.teeTopWording
                   ? "Так как xeff < 0, то момент, который может быть воспринят сечением, будем "
                     "определять относительно оси сжатой арматуры по формуле:"
                   : "Так как xeff < 0, то момент Mrd, который может быть воспринят сечением, "
                     "будем определять относительно оси сжатой арматуры по формуле:");
        r.body(std::string(mc.bottom ? "Mrd = fyd1*As1*(d-c1) = 0.0000001*"
                                     : "Mrd = fyd2*As2*(d1-c) = 0.0000001*") +
               st.F(mc.fydT, 0) + "*" + st.F(mc.AsT, 1) + "*(" + D + "-" + mc.Ctext +
               ") = " + st.F(Mrd, 2) + " т*м.");
    }
    writeVerdict(st, mc.bottom, mc.Msd, Mrd);
    return std::nullopt;
}

MomentCase bottomCase(const CheckState& st, bool flange) {
    MomentCase mc;
    mc.bottom = true;
    mc.Msd = st.model.maxima.MPosMax;
    mc.fydT = st.fyd1;
    mc.AsT = st.As1;
    mc.fydC = st.fyd2;
    mc.AsC = st.As2;
    mc.D = st.d;
    mc.Cp = st.c1;
    mc.Ctext = st.in.LEC1;
    mc.W = st.b;
    mc.Wtext = st.in.LEB;
    mc.xeffPiece = flange ? "xeff = [(fyd1*As1) - (fyd2*As2)]/[a*fcd*bf] = [("
                          : "xeff = [(fyd1*As1) - (fyd2*As2)]/[a*fcd*b] = [(";
    mc.formulaPiece = flange
                          ? "\u041Crd = a*fcd*bf*xeff*(d-0.5*xeff) + fyd2*As2*(d-c1) = 0.0000001*"
                          : "\u041Crd = a*fcd*b*xeff*(d-0.5*xeff) + fyd2*As2*(d-c1) = 0.0000001*";
    return mc;
}

MomentCase topCase(const CheckState& st) {
    MomentCase mc;
    mc.bottom = false;
    mc.Msd = st.model.maxima.MNegMax;
    mc.fydT = st.fyd2;
    mc.AsT = st.As2;
    mc.fydC = st.fyd1;
    mc.AsC = st.As1;
    mc.D = st.d1;
    mc.Cp = st.c;
    mc.Ctext = st.in.LEC;
    // Under a hogging moment the flange of a T-section is in tension: the rib works.
    mc.W = st.ribWidth();
    mc.Wtext = st.ribText();
    mc.xeffPiece = "xeff = [(fyd2*As2) - (fyd1*As1)]/[a*fcd*b] = [(";
    mc.formulaPiece = "\u041Crd = a*fcd*b*xeff*(d1-0.5*xeff) + fyd1*As1*(d1-c) = 0.0000001*";
    mc.teeTopWording = st.in.tee;
    return mc;
}

// T-section whose compression zone reaches below the flange: formulas (7.13) and (7.12).
std::optional<Refusal> ribCheck(CheckState& st, float& Mrd) {
    Report& r = st.report;
    const ConcreteInputs& in = st.in;
    r.body("Так как значение левой больше меньше значения правой части, то граница сжатой зоны "
           "проходит в ребре.");
    const float xi = writeLimitingDepth(st, st.fyd1);
    r.body("Высоту условной сжатой зоны бетона xeff будем определять из формулы (7.13)");
    const LD afcd = static_cast<LD>(st.a) * st.fcd;
    const LD overhang = static_cast<LD>(st.b) - st.rib;
    float xeff = f32((static_cast<LD>(st.fyd1) * st.As1 - static_cast<LD>(st.fyd2) * st.As2 -
                      afcd * overhang * st.hf) /
                     (afcd * st.rib));
    const std::string a = st.F(st.a, 2), fcd = st.F(st.fcd, 3);
    r.body("xeff = [(fyd1*As1) - (fyd2*As2) - a*fcd*(bf-b)*hf]/[a*fcd*bf] = [(" + st.F(st.fyd1, 0) +
           "*" + st.F(st.As1, 1) + ") - (" + st.F(st.fyd2, 0) + "*" + st.F(st.As2, 1) + ") - " + a +
           "*" + fcd + "*(" + in.LEB + "-" + in.LEB2 + ")*" + in.LEH2 + "]/[" + a + "*" + fcd +
           "*" + in.LEB2 + "] = " + st.F(xeff, 3) + " мм.");
    if (auto stop = limitCompressionZone(st, xeff, xi, st.d, true)) return stop;

    Mrd = f32((afcd * st.rib * xeff * (st.d - 0.5L * xeff) +
               afcd * overhang * st.hf * (st.d - 0.5L * st.hf) +
               static_cast<LD>(st.fyd2) * st.As2 * (static_cast<LD>(st.d) - st.c1)) *
              1e-7L);
    const std::string d = st.F(st.d, 1), x = st.F(xeff, 3);
    r.body("Момент Mrd, который может быть воспринят сечением будем определять по формуле (7.12).");
    r.body("\u041Crd = a*fcd*b*xeff*(d-0.5*xeff) + a*fcd*(bf-b)*hf*(d-hf/2) + fyd2*As2*(d-c1) = "
           "0.0000001*" +
           a + "*" + fcd + "*" + in.LEB2 + "*" + x + "*(" + d + "-0.5*" + x + ") + " + a + "*" +
           fcd + "*(" + in.LEB + "-" + in.LEB2 + ")*" + in.LEH2 + "*(" + d + "-" + in.LEH2 + "/2)" +
           " + " + st.F(st.fyd2, 0) + "*" + st.F(st.As2, 1) + "*(" + d + "-" + in.LEC1 +
           ") = " + st.F(Mrd, 2) + " т*м.");
    writeVerdict(st, true, st.model.maxima.MPosMax, Mrd);
    return std::nullopt;
}

std::optional<Refusal> teeBottomCheck(CheckState& st, float& Mrd) {
    Report& r = st.report;
    const ConcreteInputs& in = st.in;
    writeHead(st, true, st.model.maxima.MPosMax);
    r.body("Для выяснения того, где проходит граница сжатой зоны (в ребре или в полке), в формулу "
           "(7.10) вместо xeff подставим значение высоты полки hf и вычислим значения в ее левой "
           "и правой частях.");
    r.body("fyd1*As1 = a*fcd*bf*hf + fyd2*As2");
    const float left = f32(static_cast<LD>(st.fyd1) * st.As1);
    const float right =
        f32(static_cast<LD>(st.a) * st.fcd * st.b * st.hf + static_cast<LD>(st.fyd2) * st.As2);
    r.body("Левая часть: " + st.F(st.fyd1, 0) + "*" + st.F(st.As1, 1) + " = " + st.F(left, 0, 20) +
           " Н*мм.");
    r.body("Правая часть: " + st.F(st.a, 2) + "*" + st.F(st.fcd, 3) + "*" + in.LEB + "*" + in.LEH2 +
           " + " + st.F(st.fyd2, 0) + "*" + st.F(st.As2, 1) + " = " + st.F(right, 0, 20) +
           " Н*мм.");
    if (left > right) return ribCheck(st, Mrd);
    r.body("Так как значение левой части меньше значения правой части, то граница сжатой зоны "
           "проходит в полке, а значит расчет будем вести как для прямоугольного сечения с "
           "шириной bf и высотой h.");
    return rectangularCheck(st, bottomCase(st, true), Mrd);
}

} // namespace

std::optional<Refusal> checkBending(CheckState& st) {
    float& bottom = st.results.MrdBottom;
    if (st.in.tee) {
        if (auto stop = teeBottomCheck(st, bottom)) return stop;
    } else {
        writeHead(st, true, st.model.maxima.MPosMax);
        if (auto stop = rectangularCheck(st, bottomCase(st, false), bottom)) return stop;
    }
    const MomentCase top = topCase(st);
    writeHead(st, false, top.Msd);
    return rectangularCheck(st, top, st.results.MrdTop);
}

} // namespace virmon::design::concrete::detail
