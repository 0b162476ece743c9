#include "design/timber/report_text.h"

#include <string>

#include "text/numbers.h"

namespace virmon::design::timber {

namespace {

// Lower case for the Russian and Latin letters of the species names (UTF-8).
std::string toLowerCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c + ('a' - 'A'));
        } else if (c == 0xD0 && next >= 0x90 && next <= 0x9F) { // А .. П
            out += static_cast<char>(0xD0);
            out += static_cast<char>(next + 0x20);
            ++i;
        } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) { // Р .. Я
            out += static_cast<char>(0xD1);
            out += static_cast<char>(next - 0x20);
            ++i;
        } else if (c == 0xD0 && next == 0x81) { // Ё
            out += "\xD1\x91";
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

class Formatter {
  public:
    explicit Formatter(char separator) : sep_(separator) {}
    std::string f(float value, int digits) const { return text::F(value, 7, digits, sep_); }
    std::string g(float value) const { return text::G3(value, sep_); }

  private:
    char sep_;
};

void writeInitialData(Report& r, const TimberReportTexts& t, const Formatter& fmt) {
    const TimberInputs& in = t.inputs;
    const TimberValues& v = t.values;
    r.heading("Исходные данные.");
    r.body("");
    r.body("Размеры сечения bxh - " + in.cbB + "x" + in.cbH + " мм.");
    const auto species =
        static_cast<std::size_t>(in.CBDrevesina >= 0 && in.CBDrevesina < 11 ? in.CBDrevesina : 0);
    r.body("Категория древесины по виду - " + toLowerCase(kSpeciesItems[species]) + ".");
    r.body("Сорт древесины - " + in.CBSortDer + ".");
    r.body("Категория условий эксплуатации конструкции - " + v.strengths.servicePhrase);
    if (in.CBAntipiren) r.body("Элемент подвергнут глубокой пропитке антипиренами под давлением.");
    if (in.RBKleenoe) r.body("Балка клееная, толщина слоя - " + in.LEHSloya + " мм.");
    r.body("Момент сопротивления сечения, W = " + fmt.f(v.W, 2) + " см3.");
    r.body("Момент инерции сечения, I = " + fmt.f(v.I, 1) + " см4.");
    r.body("Статический момент, S = " + fmt.f(v.S, 2) + " см3.");
    r.body("Модуль упругости, Е = " + fmt.f(v.strengths.E, 0) +
           " МПа (с учетом коэффициента kmod согласно п.6.1.5.3 ТКП).");
    r.body("");
}

void writeStrengths(Report& r, const TimberValues& v, const Formatter& fmt) {
    const TimberStrengthValues& s = v.strengths;
    const std::string fv = fmt.f(s.fv, 1), fm = fmt.f(s.fm, 1);
    const std::string kmod = fmt.g(s.kmod), kxv = fmt.g(s.kxv), kxm = fmt.g(s.kxm);
    const std::string kh = fmt.g(s.kh), kd = fmt.g(s.kd), ks = fmt.g(s.ks);
    r.heading("Прочностные характеристики.");
    r.body("");
    r.body("Прочностные характеристики выбирам из таблицы 6.4.");
    r.body("Расчетное сопротивление скалыванию, fv0d = " + fv + " МПа.");
    r.body("Расчетное сопротивление на изгиб, fmd = " + fm + " МПа.");
    r.body("Коэффициенты, корректирующие значения расчетных сопротивлений.");
    r.body("Коэффициент условий работы, kmod = " + kmod + ".");
    r.body("Коэффициент типа древисины (для fv0d), kx = " + kxv + ".");
    r.body("Коэффициент типа древисины (для fmd), kx = " + kxm + ".");
    r.body("Коэффициент высоты сечения, kh = " + kh + ".");
    r.body("Коэффициент толщины слоев клееного сечения, kd = " + kd + ".");
    r.body("Коэффициент пропитки антипиренами, ks = " + ks + ".");
    r.body("Окончательные значения расчетных сопротивлений.");
    r.body("Скалывание, fv0d = fv0d*kmod*kx*kd*ks = " + fv + "*" + kmod + "*" + kxv + "*" + kd +
           "*" + ks + " = " + fmt.f(s.fv0d, 2) + " МПа.");
    r.body("Изгиб, fmd = fmd*kmod*kx*kh*kd*ks = " + fm + "*" + kmod + "*" + kxm + "*" + kh + "*" +
           kd + "*" + ks + " = " + fmt.f(s.fmd, 2) + " МПа.");
    r.body("");
}

// "Так как A = x < B = y, ... обеспечена." or with " > " and the negated conclusion.
std::string comparison(const std::string& acting, const std::string& limit, bool passes,
                       const std::string& passed, const std::string& failed) {
    return "Так как " + acting + (passes ? " < " : " > ") + limit + ", " +
           (passes ? passed : failed);
}

void writeShear(Report& r, const TimberReportTexts& t, const Formatter& fmt) {
    const TimberValues& v = t.values;
    const std::string Qmax = fmt.f(v.Qmax, 2), Qd = fmt.f(v.Qd, 2);
    r.heading("Расчет на сдвиг.");
    r.body("");
    r.body("Максимальная действующая поперечная сила Qmax = " + Qmax + " т.");
    r.body("Предельно допустимую поперечную силу Qd определим из формулы (7.15).");
    r.body("Qd = fv0d*I*b/S = 0.001*" + fmt.f(v.strengths.fv0d, 2) + "*" + fmt.f(v.I, 1) + "*" +
           t.inputs.cbB + "/" + fmt.f(v.S, 2) + " = " + Qd + " т.");
    r.body(comparison("Qmax = " + Qmax, "Qd = " + Qd, t.verdicts.shear,
                      "несущая способность на сдвиг обеспечена.",
                      "несущая способность на сдвиг не обеспечена."));
    r.body("");
}

void writeBending(Report& r, const TimberReportTexts& t, const Formatter& fmt) {
    const TimberValues& v = t.values;
    const std::string Mmax = fmt.f(v.Mmax, 2), Md = fmt.f(v.Md, 2);
    r.heading("Расчет на изгиб.");
    r.body("");
    r.body("Максимальный действующий момент Mmax = " + Mmax + " т*м.");
    r.body("Предельно допустимый момент Md определим из формулы (7.14).");
    r.body("Md = fmd*W = 0.0001*" + fmt.f(v.strengths.fmd, 2) + "*" + fmt.f(v.W, 2) + " = " + Md +
           " т*м.");
    r.body(comparison("Mmax = " + Mmax, "Md = " + Md, t.verdicts.bending,
                      "несущая способность на изгиб обеспечена.",
                      "несущая способность на изгиб не обеспечена."));
    r.body("");
}

void writeStability(Report& r, const TimberReportTexts& t, const Formatter& fmt) {
    const TimberValues& v = t.values;
    const std::string Mst = fmt.f(v.Mst, 2), kinst = fmt.f(v.kinst, 3);
    const std::string Mdinst = fmt.f(v.Mdinst, 2);
    const std::string& b = t.inputs.cbB;
    r.heading("Расчет устойчивости плоской формы деформирования.");
    r.body("");
    r.body("Максимальный действующий на участке Lm момент Mmax(Lm) = " + Mst + " т*м.");
    r.body("Определим коэффициент устойчивости изгибаемого элемента kinst по формуле (7.19).");
    r.body("kinst = 140*b*b*kf/(Lm*h) = 140*" + b + "*" + b + "*" + fmt.g(v.kf) + "/(1000*" +
           fmt.f(v.Lm, 3) + "*" + t.inputs.cbH + ") = " + kinst + ".");
    r.body("Предельно допустимый момент из условия устойчивости плоской формы Mdinst определим "
           "из формулы (7.18).");
    r.body("Mdinst = kinst*fmd*W = 0.0001*" + kinst + "*" + fmt.f(v.strengths.fmd, 2) + "*" +
           fmt.f(v.W, 2) + " = " + Mdinst + " т*м.");
    r.body(comparison("Mmax(Lm) = " + Mst, "Mdinst = " + Mdinst, t.verdicts.stability,
                      "устойчивость плоской формы деформирования обеспечена.",
                      "устойчивость плоской формы деформирования не обеспечена."));
    r.body("");
}

void writeDeflection(Report& r, const TimberReportTexts& t, const Formatter& fmt) {
    const TimberValues& v = t.values;
    const std::string Umax = fmt.f(v.Umax, 1), Ulim = fmt.f(v.Ulim, 1);
    r.heading("Расчет по прогибам.");
    r.body("");
    r.body("Максимальный прогиб найдем решая дифференциальное уравнение изогнутой оси "
           "dy^2/dx^2=E*I*M(x).");
    r.body("Максимальный прогиб Umax = " + Umax + " мм (участок №" +
           std::to_string(v.deflectionSpan + 1) + " при х = " + fmt.f(v.deflectionX, 3) + " м).");
    r.body("Допустимый прогиб Ulim = " + t.inputs.CBProgibDer + " = " + Ulim + " мм.");
    r.body(comparison("Umax = " + Umax, "Ulim = " + Ulim, t.verdicts.deflection,
                      "расчет по прогибам удовлетворителен.",
                      "расчет по прогибам не удовлетворителен."));
    r.body("");
}

const char* conclusion(bool passes) {
    return passes ? "Все необходимые проверки выполняются." : "Некоторые проверки не выполняются.";
}

} // namespace

Report writeTimberReport(const TimberReportTexts& texts) {
    const Formatter fmt(texts.separator);
    Report r;
    writeInitialData(r, texts, fmt);
    writeStrengths(r, texts.values, fmt);
    writeShear(r, texts, fmt);
    writeBending(r, texts, fmt);
    writeStability(r, texts, fmt);
    writeDeflection(r, texts, fmt);
    r.heading("Заключение по расчету балки.");
    r.body("");
    r.body(conclusion(texts.verdicts.all()));
    return r;
}

Report writeTimberSummary(const TimberReportTexts& texts) {
    const Formatter fmt(texts.separator);
    const TimberValues& v = texts.values;
    const TimberVerdicts& ok = texts.verdicts;
    const std::string Qmax = fmt.f(v.Qmax, 2), Qd = fmt.f(v.Qd, 2);
    const std::string Mmax = fmt.f(v.Mmax, 2), Md = fmt.f(v.Md, 2);
    const std::string Mst = fmt.f(v.Mst, 2), Mdinst = fmt.f(v.Mdinst, 2);
    const std::string Umax = fmt.f(v.Umax, 1), Ulim = fmt.f(v.Ulim, 1);
    Report s;
    s.verdict(conclusion(ok.all()), ok.all());
    s.body("");
    s.verdict(ok.shear ? "Несущая способность на сдвиг (поперечную силу) обеспечена, " + Qmax +
                             " т < " + Qd + " т."
                       : "Несущая способность на сдвиг (поперечную силу) не обеспечена, " + Qmax +
                             " т > " + Qd + " т.",
              ok.shear);
    s.verdict(ok.bending ? "Несущая способность на изгиб (момент) обеспечена, " + Mmax + " т*м < " +
                               Md + " т*м."
                         : "Несущая способность на изгиб (момент) не обеспечена, " + Mmax +
                               " т*м > " + Md + " т*м.",
              ok.bending);
    s.verdict(ok.stability ? "Устойчивость плоской формы деформирования обеспечена, " + Mst +
                                 " т*м < " + Mdinst + " т*м."
                           : "Устойчивость плоской формы деформирования не обеспечена, " + Mst +
                                 " т*м > " + Mdinst + " т*м.",
              ok.stability);
    s.verdict(ok.deflection
                  ? "Максимальный прогиб меньше допустимого, " + Umax + " мм < " + Ulim + " мм."
                  : "Максимальный прогиб больше допустимого, " + Umax + " мм > " + Ulim + " мм.",
              ok.deflection);
    return s;
}

} // namespace virmon::design::timber
