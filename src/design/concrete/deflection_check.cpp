// Deflection: cracking moment at the place of the largest deflection, creep coefficient by
// Annex Б, effective modulus (8.28), stiffness of the uncracked or cracked (8.26) section, and
// the deflection for characteristic loads against the limit L/n.
#include <cmath>

#include "design/concrete/materials.h"
#include "design/concrete/state.h"

namespace virmon::design::concrete::detail {

namespace {

using LD = long double;

struct Cracking {
    float Msd = 0, Wc = 0, Mcrc = 0;
    bool cracked = false;
};

struct Creep {
    float Eceff = 0;
};

// Section modulus of the uncracked concrete section; a T-section with its own centroid.
float sectionModulus(CheckState& st) {
    Report& r = st.report;
    const ConcreteInputs& in = st.in;
    if (!in.tee) {
        const float Wc = f32(static_cast<LD>(st.b) * st.h * st.h / 6 * 0.001L);
        r.body("Момент сопротивления сечения Wc = b*h*h/6 = 0.001*" + in.LEB + "*" + in.LEH + "*" +
               in.LEH + "/6 = " + st.F(Wc, 2) + " см3.");
        return Wc;
    }
    const LD over = static_cast<LD>(st.b) - st.rib, hf = st.hf, h = st.h, b = st.rib;
    const float Sc = f32(over * hf * hf / 2 + b * h * h / 2);
    const float Ac = f32(over * hf + b * h);
    const float yTop = f32(static_cast<LD>(Sc) / Ac);
    const float yBottom = f32(h - yTop);
    const float ymax = yTop >= yBottom ? yTop : yBottom;
    const float Ic =
        f32(over * hf * hf * hf / 3 + b * h * h * h / 3 - static_cast<LD>(Ac) * yTop * yTop);
    const float Wc = f32(static_cast<LD>(Ic) * 0.001L / ymax);
    const std::string bf = in.LEB, rb = in.LEB2, hfT = in.LEH2, hT = in.LEH;
    const std::string ScT = st.F(Sc, 0, 12), AcT = st.F(Ac, 0), yv = st.F(yTop, 1),
                      IcT = st.F(Ic, 0, 12), ym = st.F(ymax, 1);
    r.body("Статический момент Sc = (bf-b)*hf*hf/2 + b*h*h/2 = (" + bf + "-" + rb + ")*" + hfT +
           "*" + hfT + "/2 + " + rb + "*" + hT + "*" + hT + "/2 = " + ScT + " мм3.");
    r.body("Площадь сечения Ac = (bf-b)*hf + b*h = (" + bf + "-" + rb + ")*" + hfT + " + " + rb +
           "*" + hT + " = " + AcT + " мм2.");
    r.body("Расстояние от верхней грани до центра тяжести yв = Sc/Ac = " + ScT + "/" + AcT + " = " +
           yv + " мм.");
    r.body("Расстояние от нижней грани до центра тяжести yн = h - yв = " + hT + " - " + yv + " = " +
           st.F(yBottom, 1) + " мм.");
    r.body("Максимальное расстояние ymax = " + ym + " мм.");
    r.body("Момент инерции Ic = (bf-b)*hf*hf*hf/3 + b*h*h*h/3 - Ac*yв*yв = (" + bf + "-" + rb +
           ")*" + hfT + "*" + hfT + "*" + hfT + "/3 + " + rb + "*" + hT + "*" + hT + "*" + hT +
           "/3 - " + AcT + "*" + yv + "*" + yv + " = " + IcT + " мм4.");
    r.body("Момент сопротивления Wc = Ic/ymax = 0.001*" + IcT + "/" + ym + " = " + st.F(Wc, 2) +
           " см3.");
    return Wc;
}

Cracking checkCracking(CheckState& st, const analysis::DeflectionResult& place) {
    Report& r = st.report;
    Cracking c;
    const auto& spans = st.model.Prolets;
    const std::size_t i = static_cast<std::size_t>(place.span);
    const float MQ0 = i < spans.size() ? spans[i].MQ0 : 0.0f;
    c.Msd = f32(std::fabs(static_cast<LD>(MQ0)) / st.Yn);
    r.body("Проверим, образуются ли в этом сечении трещины, сравнив момент трещинообразования "
           "Mcrc и расчетный момент Msd. Предварительно вычислим ряд необходимых параметров.");
    c.Wc = sectionModulus(st);
    c.Mcrc = f32(static_cast<LD>(st.fctm) * c.Wc * 1e-4L);
    c.cracked = !(c.Mcrc >= c.Msd);
    r.body("Момент трещинообразования Mcrc вычислим по формуле:");
    r.body("Mcrc = fctm*Wc = 0.0001*" + st.F(st.fctm, 1) + "*" + st.F(c.Wc, 2) + " = " +
           st.F(c.Mcrc, 2) + " т*м.");
    r.body("Значение изгибающего момента в сечении с максимальным прогибом, Msd = " +
           st.F(c.Msd, 2) + " т*м.");
    if (!c.cracked)
        r.body("Так как Mcrc = " + st.F(c.Mcrc, 2) + " > Msd = " + st.F(c.Msd, 2) +
               ", то максимальный прогиб будем определять как для элемента без трещин, подставив "
               "в дифференциальное уравнение изогнутой оси балки вместо E - Eceff, эффективный "
               "модуль упругости бетона, определяемый по формуле (8.28), а вместо I - I(1) "
               "приведенный момент инерции сечения без трещины.");
    else
        r.body("Так как Mcrc = " + st.F(c.Mcrc, 2) + " < Msd = " + st.F(c.Msd, 2) +
               ", то максимальный прогиб будем определять с учетом трещин, подставив в "
               "дифференциальное уравнение изогнутой оси балки вместо EI - Bm, изгибную "
               "жесткость, определяемую по формуле (8.26).");
    r.body("");
    return c;
}

// Notional size ho = Ac/u of the section (Б.6).
float notionalSize(CheckState& st) {
    Report& r = st.report;
    const ConcreteInputs& in = st.in;
    float Ac = 0, u = 0;
    if (!in.tee) {
        Ac = f32(static_cast<LD>(st.b) * st.h);
        u = f32(2 * (static_cast<LD>(st.b) + st.h));
        r.body("Площадь сечения элемента \u0410\u0441 = b*h = " + in.LEB + "*" + in.LEH + " = " +
               st.F(Ac, 0) + " мм2.");
        r.body("Периметр сечения u = 2*(b+h) = 2*(" + in.LEB + "+" + in.LEH + ") = " + st.F(u, 0) +
               " мм.");
    } else {
        const LD bf = st.b, b = st.rib, h = st.h, hf = st.hf;
        Ac = f32(bf * hf + b * (h - hf));
        u = f32(b + 2 * (h - hf) + (bf - b) + 2 * hf + bf);
        r.body("Площадь сечения элемента \u0410\u0441 = bf*hf + b*(h-hf) = " + in.LEB + "*" +
               in.LEH2 + " + " + in.LEB2 + "*(" + in.LEH + "-" + in.LEH2 + ") = " + st.F(Ac, 0) +
               " мм2.");
        r.body("Периметр сечения u = b + 2*(h-hf) + (bf-b) + 2*hf + bf = " + in.LEB2 + " + 2*(" +
               in.LEH + "-" + in.LEH2 + ") + (" + in.LEB + "-" + in.LEB2 + ") + 2*" + in.LEH2 +
               " + " + in.LEB + " = " + st.F(u, 0) + " мм.");
    }
    const float ho = f32(static_cast<LD>(Ac) / u);
    r.body("Приведенный размер элемента ho по формуле (Б.6).");
    r.body("ho = Ac/u = " + st.F(Ac, 0) + "/" + st.F(u, 0) + " = " + st.F(ho, 3) + " мм.");
    return ho;
}

// Creep coefficient Ф by Annex Б for RH = 50 %, t = 100 days, to = 28 days, and the
// effective modulus (8.28).
Creep creepAndEffectiveModulus(CheckState& st) {
    Report& r = st.report;
    const std::string fcm = st.F(st.fcm, 1);
    const bool strong = st.fcm > 35;
    r.subheading("Определение коэффициента ползучести.");
    r.body("Коэффициент ползучести Ф будем определять по Приложению Б.");
    r.body("При расчете будем полагать относительную влажность RH = 50%, возраст бетона к "
           "рассматриваемому моменту времени в проектной ситуации t = 100 суток, а возраст "
           "бетона к моменту нагружения to = 28 суток.");
    r.body("Коэффициенты \u04301,\u04302,\u04303 учитывающие влияние прочности бетона по формулам "
           "(Б.8в).");
    const LD ratio = 35.0L / st.fcm;
    const float a1 = f32(std::pow(ratio, 0.7L)), a2 = f32(std::pow(ratio, 0.2L)),
                a3 = f32(std::pow(ratio, 0.5L));
    r.body("a1 = (35/fcm)^0.7 = (35/" + fcm + ")^0.7 = " + st.F(a1, 3) + ".");
    r.body("a2 = (35/fcm)^0.2 = (35/" + fcm + ")^0.2 = " + st.F(a2, 3) + ".");
    r.body("a3 = (35/fcm)^0.5 = (35/" + fcm + ")^0.5 = " + st.F(a3, 3) + ".");
    const float ho = notionalSize(st);
    const std::string hoT = st.F(ho, 3);

    const LD humidity = 1.5L * (1 + std::pow(0.012L * 50, 18.0L)) * ho;
    float Bn = 0;
    std::string BnText;
    if (strong) {
        Bn = f32(humidity + 250 * static_cast<LD>(a3));
        r.body("Так как fcm = " + fcm +
               " > 35, коэффициент B\u043d, учитывающий влияние "
               "относительной влажности и приведенного размера сечения на развитие ползучести, "
               "будем определять по формуле (Б.8б).");
        r.body("\u0412\u043d = 1.5*[1 + (0.012*RH)^18]*ho + 250*a3 = 1.5*[1 + (0.012*50)^18]*" +
               hoT + " + 250*" + st.F(a3, 3) + " = " + st.F(Bn, 3) + ".");
        BnText = st.F(Bn, 3);
        const float cap = f32(1500 * static_cast<LD>(a3));
        if (Bn > cap) {
            r.body("Так как \u0412\u043d = " + st.F(Bn, 3) + " > 1500*a3 = 1500*" + st.F(a3, 3) +
                   " = " + st.F(cap, 3) + ", принимаем \u0412\u043d = 1500*a3 = " + st.F(cap, 3) +
                   ".");
            Bn = cap;
            BnText = st.F(cap, 3);
        }
    } else {
        Bn = f32(humidity + 250);
        r.body("Так как fcm = " + fcm +
               " < 35, коэффициент B\u043d, учитывающий влияние "
               "относительной влажности и приведенного размера сечения на развитие ползучести, "
               "будем определять по формуле (Б.8а).");
        r.body("\u0412\u043d = 1.5*[1 + (0.012*RH)^18]*ho + 250 = 1.5*[1 + (0.012*50)^18]*" + hoT +
               " + 250 = " + st.F(Bn, 3) + ".");
        BnText = st.F(Bn, 3);
        if (Bn > 1500) {
            r.body("Так как \u0412\u043d = " + st.F(Bn, 3) +
                   " > 1500, принимаем \u0412\u043d = "
                   "1500.");
            Bn = 1500;
            BnText = "1500";
        }
    }
    const float Bc = f32(std::pow(72.0L / (static_cast<LD>(Bn) + 72), 0.3L));
    r.body("Коэффициент \u0412\u0441, описывающий развитие ползучести во времени определим по "
           "формуле (Б.7).");
    r.body("\u0412\u0441 = [(t - to)/(\u0412\u043d + t - to)]^0.3 = [(100 - 28)/(" + BnText +
           " + 100 - 28)]^0.3 = " + st.F(Bc, 3) + ".");
    const float Bto = f32(1.0L / (0.1L + std::pow(28.0L, 0.2L)));
    r.body("Коэффициент \u0412(to), учитывающий влияние возраста бетона to к моменту нагружения "
           "определим по формуле (Б.5).");
    r.body("B(to) = 1/(0.1 + to^0.2) = 1/(0.1 + 28^0.2) = " + st.F(Bto, 3) + ".");
    const float Bfcm = f32(16.0L / std::sqrt(static_cast<LD>(st.fcm)));
    r.body("Коэффициент \u0412(fcm), учитывающий влияние прочности бетона на условный "
           "коэффициент ползучести, определим по формуле (Б.4).");
    r.body("B(fcm) = 16/корень(fcm) = 16/корень(" + fcm + ") = " + st.F(Bfcm, 3) + ".");
    const LD humidityTerm = (1 - 50.0L / 100) / (0.1L * std::cbrt(static_cast<LD>(ho)));
    float FRH = 0;
    if (strong) {
        FRH = f32((1 + humidityTerm * a1) * a2);
        r.body("Так как fcm = " + fcm +
               " > 35, коэффициент ФRH, учитывающий влияние "
               "относительной влажности окружающей среды, определим по формуле (Б.3б).");
        r.body("ФRH = [1 + (1-RH/100)/(0.1*куб.корень(ho))*a1]*a2 = [1 + "
               "(1-50/100)/(0.1*куб.корень(" +
               hoT + "))*" + st.F(a1, 3) + "]*" + st.F(a2, 3) + " = " + st.F(FRH, 3) + ".");
    } else {
        FRH = f32(1 + humidityTerm);
        r.body("Так как fcm = " + fcm +
               " < 35, коэффициент ФRH, учитывающий влияние "
               "относительной влажности окружающей среды, определим по формуле (Б.3а).");
        r.body("ФRH = 1 + (1-RH/100)/(0.1*куб.корень(ho)) = 1 + (1-50/100)/(0.1*куб.корень(" + hoT +
               ")) = " + st.F(FRH, 3) + ".");
    }
    const float F0 = f32(static_cast<LD>(FRH) * Bfcm * Bto);
    r.body("Условный коэффициент ползучести Фо определим по формуле (Б.2).");
    r.body("Фо = ФRH*B(fcm)*B(to) = " + st.F(FRH, 3) + "*" + st.F(Bfcm, 3) + "*" + st.F(Bto, 3) +
           " = " + st.F(F0, 3) + ".");
    const float phi = f32(static_cast<LD>(F0) * Bc);
    r.body("Коэффициент ползучести Ф определяем по формуле (Б.1).");
    r.body("Ф = Фо*Вс = " + st.F(F0, 3) + "*" + st.F(Bc, 3) + " = " + st.F(phi, 3) + ".");

    Creep cr;
    cr.Eceff = f32(static_cast<LD>(st.Ec) / (1 + static_cast<LD>(phi)));
    r.body("");
    r.subheading("Определение эффективного модуля упругости бетона.");
    r.body("Эффективный модуль упругости бетона Eceff, при действии длительной нагрузки "
           "определим по формуле (8.28).");
    r.body("Eceff = Ec/(1+Ф) = " + st.F(st.Ec, 0) + "/(1+" + st.F(phi, 3) +
           ") = " + st.F(cr.Eceff, 0) + " МПа.");
    return cr;
}

struct Inertia {
    float e = 0, I1 = 0;
};

// Moment of inertia of the uncracked section transformed to concrete; a T-section is taken
// as the rectangle bf x h, whose inertia differs little.
Inertia uncrackedInertia(CheckState& st, float Eceff) {
    Report& r = st.report;
    const ConcreteInputs& in = st.in;
    Inertia in1;
    in1.e = f32(static_cast<LD>(kEs) / Eceff);
    r.body("");
    r.subheading("Определение момента инерции сечения без трещины.");
    r.body("Коэффициент приведения e = Es/Eceff = " + st.F(kEs, 0) + "/" + st.F(Eceff, 0) + " = " +
           st.F(in1.e, 2) + ".");
    const LD W = st.b, h = st.h, e = in1.e, As1 = st.As1, As2 = st.As2, d = st.d, c1 = st.c1;
    const float x1 = f32((0.5L * W * h * h + e * (As1 * d + As2 * c1)) / (W * h + e * (As1 + As2)));
    const LD x = x1;
    in1.I1 = f32((W * h * h * h / 12 + W * h * (x - h / 2) * (x - h / 2) +
                  e * As1 * (d - x) * (d - x) + e * As2 * (x - c1) * (x - c1)) *
                 1e-4L);
    if (!in.tee) {
        r.body("Момент инерции сечения без трещины I(1) определяется по формуле:");
        r.body("I(1) = b*(h^3)/12 + b*h*(x1 - h/2)^2 + e*As1*(d - x1)^2 + e*As2*(x1 - c1)^2");
    } else {
        r.body("Так как момент инерции сечения без трещины I(1) для тавра немногим отличается от "
               "момента инерции для прямоугольника размерами bfxh, для простоты будем определять "
               "его именно как для прямоугольника bfxh.");
        r.body("I(1) = bf*(h^3)/12 + bf*h*(x1 - h/2)^2 + e*As1*(d - x1)^2 + e*As2*(x1 - c1)^2");
    }
    r.body("Размер x1 определяется из следующей формулы:");
    const std::string Wt = in.LEB, hT = in.LEH, eT = st.F(in1.e, 2), As1T = st.F(st.As1, 1),
                      As2T = st.F(st.As2, 1), dT = st.F(st.d, 1), c1T = in.LEC1, x1T = st.F(x1, 1);
    r.body(std::string(in.tee ? "x1 = [0.5*bf*h^2 + e*(As1*d + As2*c1)]/[bf*h + e*(As1 + As2)] "
                                "= [0.5*"
                              : "x1 = [0.5*b*h^2 + e*(As1*d + As2*c1)]/[b*h + e*(As1 + As2)] = "
                                "[0.5*") +
           Wt + "*" + hT + "^2 + " + eT + "*(" + As1T + "*" + dT + " + " + As2T + "*" + c1T +
           ")]/[" + Wt + "*" + hT + " + " + eT + "*" + "(" + As1T + " + " + As2T + ")] = " + x1T +
           " мм.");
    r.body("I(1) = " + Wt + "*(" + hT + "^3)/12 + " + Wt + "*" + hT + "*(" + x1T + " - " + hT +
           "/2)^2 + " + eT + "*" + As1T + "*(" + dT + " - " + x1T + ")^2 + " + eT + "*" + As2T +
           "*(" + x1T + " - " + c1T + ")^2 = " + st.F(in1.I1, 1) + " см4.");
    return in1;
}

// Moment of inertia of the cracked section (concrete in tension left out).
float crackedInertia(CheckState& st, float e) {
    Report& r = st.report;
    const ConcreteInputs& in = st.in;
    const LD W = st.b, E = e, As1 = st.As1, As2 = st.As2, d = st.d, c1 = st.c1;
    const LD A = W / 2, B = E * (As1 + As2), C = -E * (As2 * c1 + As1 * d);
    const float x2 = f32((std::sqrt(B * B - 4 * A * C) - B) / (2 * A));
    const LD x = x2;
    const float I2 = f32(
        (W * x * x * x / 3 + E * As1 * (d - x) * (d - x) + E * As2 * (x - c1) * (x - c1)) * 1e-4L);
    r.body("");
    r.subheading("Определение момента инерции сечения с трещиной.");
    if (!in.tee) {
        r.body("Момент инерции сечения с трещиной I(2) определяется по формуле:");
        r.body("I(2) = b*(x2^3)/3 + e*As1*(d - x2)^2 + e*As2*(x2 - c1)^2");
    } else {
        r.body("Так как момент инерции сечения без трещины I(2) для тавра немногим отличается от "
               "момента инерции для прямоугольника размерами bfxh, для простоты будем определять "
               "его именно как для прямоугольника bfxh.");
        r.body("I(2) = bf*(x2^3)/3 + e*As1*(d - x2)^2 + e*As2*(x2 - c1)^2");
    }
    r.body("Размер x2 может быть найден из условия равенства статических моментов сжатой и "
           "растянутой зон сечения относительно нейтральной оси:");
    r.body(in.tee ? "bf*(x2^2)/2 + e*As2(x2 - c1) - e*As1(d - x2) = 0"
                  : "b*(x2^2)/2 + e*As2(x2 - c1) - e*As1(d - x2) = 0");
    const std::string eT = st.F(e, 2), As1T = st.F(st.As1, 1), As2T = st.F(st.As2, 1),
                      dT = st.F(st.d, 1), x2T = st.F(x2, 1);
    r.body(in.LEB + "*(x2^2)/2 + " + eT + "*" + As2T + "(x2 - " + in.LEC1 + ") - " + eT + "*" +
           As1T + "(" + dT + " - x2) = 0");
    r.body("Решая квадратное уравнение находим x2 = " + x2T + " мм.");
    r.body("I(2) = " + in.LEB + "*(" + x2T + "^3)/3 + " + eT + "*" + As1T + "*(" + dT + " - " +
           x2T + ")^2 + " + eT + "*" + As2T + "*(" + x2T + " - " + in.LEC1 +
           ")^2 = " + st.F(I2, 1) + " см4.");
    return I2;
}

// Stiffness of the cracked section (8.26) with σsr/σs replaced by Mcrc/Msd.
float crackedStiffness(CheckState& st, const Cracking& c, float Eceff, float I1, float I2) {
    Report& r = st.report;
    const bool plain = st.classN == 0; // S240 bars are smooth
    const LD B1 = plain ? 0.5L : 1.0L;
    const LD ratio = static_cast<LD>(c.Mcrc) / c.Msd;
    const float Bm = f32(static_cast<LD>(Eceff) * I2 /
                         (1 - B1 * 0.5L * ratio * ratio * (1 - static_cast<LD>(I2) / I1)));
    r.body("");
    r.subheading("Определение ряда необходимых параметров.");
    r.body(plain ? "B1 - коэффициент, для гладкой арматуры принимаемый равным B1 = 0.5."
                 : "B1 - коэффициент, для арматуры периодического профиля принимаемый равным "
                   "B1 = 1.");
    r.body("B2 - коэффициент, при действии длительных нагрузок принимаемый равным B2 = 0.5.");
    r.body("");
    r.subheading("Вычисление изгибной жесткости и определение максимального прогиба.");
    r.body("Изгибную жесткость Bm будем определять по формуле (8.26) заменив (Gsr/Gs) на "
           "(Mcrc/Msd).");
    const std::string I2T = st.F(I2, 1);
    r.body("Bm = Eceff*I(2)/[1 - B1*B2*(Gsr/Gs)^2*(1-I(2)/I(1))]= " + st.F(Eceff, 0) + "*" + I2T +
           "/[1 - " + (plain ? "0.5" : "1") + "*0.5*(" + st.F(c.Mcrc, 2) + "/" + st.F(c.Msd, 2) +
           ")^2*(1-" + I2T + "/" + st.F(I1, 1) + ")] = " + st.F(Bm, 0, 20) + " Н/мм2*см4.");
    return Bm;
}

const char* const kNoBarsInCrackedSection =
    "В сечении с трещиной нет продольной арматуры, способной воспринять растяжение: жесткость "
    "сечения равна нулю и прогиб определить нельзя. Увеличьте нижнюю арматуру.";

void appendWarnings(CheckState& st, const analysis::DeflectionResult& r) {
    st.messages.insert(st.messages.end(), r.warnings.begin(), r.warnings.end());
}

} // namespace

std::optional<Refusal> checkDeflection(CheckState& st, const DeflectionSolver& solver) {
    Report& r = st.report;
    const analysis::DeflectionResult place = solver(st.model, 1.0f, 1.0f);
    appendWarnings(st, place);
    r.heading("Расчет по прогибам.");
    r.body("");
    r.subheading("Расчетные предпосылки.");
    r.body("Максимальный прогиб Umax будем определять из дифференциального уравнения изогнутой "
           "оси балки d^2y/dx^2 = M(x)/(E*I).");
    r.body("Решая это уравнение без привязки к изгибной жестксоти EI, определяем, что "
           "максимальный прогиб Umax будет на участке №" +
           std::to_string(place.span + 1) + " при х = " + st.F(place.x, 3) + " м.");
    const Cracking c = checkCracking(st, place);
    const Creep creep = creepAndEffectiveModulus(st);
    const Inertia i1 = uncrackedInertia(st, creep.Eceff);

    analysis::DeflectionResult value;
    if (!c.cracked) {
        value = solver(st.model, i1.I1, creep.Eceff);
        appendWarnings(st, value);
        st.results.Umax = f32(value.value / st.Yn);
        r.body("");
        r.subheading("Определение максимального прогиба.");
        r.body("Подставляя значения Eceff и I(1) в дифференциально уравнение изогнутой оси находим "
               "численное значение максимального прогиба Umax = " +
               st.F(st.results.Umax, 1) + " мм.");
    } else {
        const float I2 = crackedInertia(st, i1.e);
        if (!(I2 > 0)) return Refusal{kNoBarsInCrackedSection, "CBKolN"};
        const float Bm = crackedStiffness(st, c, creep.Eceff, i1.I1, I2);
        if (!(Bm > 0) || !std::isfinite(Bm)) return Refusal{kNoBarsInCrackedSection, "CBKolN"};
        value = solver(st.model, 1.0f, Bm);
        appendWarnings(st, value);
        st.results.Umax = f32(value.value / st.Yn);
        r.body("Подставляя значение изгибной жесткости в дифференциально уравнение изогнутой оси "
               "находим численное значение максимального прогиба Umax = " +
               st.F(st.results.Umax, 1) + " мм.");
    }

    const auto& spans = st.model.Prolets;
    const std::size_t i = static_cast<std::size_t>(value.span);
    const float L = i < spans.size() ? spans[i].L : 0.0f;
    const int n = kDeflectionDivisors.at(static_cast<std::size_t>(st.deflectionIndex));
    st.results.Ulim = f32(static_cast<LD>(L) * 1000 / n);
    const std::string Umax = st.F(st.results.Umax, 1), Ulim = st.F(st.results.Ulim, 1);
    r.body("Допустимый прогиб Ulim = " + st.in.CBProgibBeton + " = " + Ulim + " мм.");
    if (st.results.Umax > st.results.Ulim)
        r.body("Так как Umax = " + Umax + " > Ulim = " + Ulim +
               ", условие по прогибам не выполняется.");
    else
        r.body("Так как Umax = " + Umax + " < Ulim = " + Ulim +
               ", условие по прогибам выполняется.");
    r.body("");
    return std::nullopt;
}

} // namespace virmon::design::concrete::detail
