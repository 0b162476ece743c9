// Validation of the tab's texts and the material data of the check.
#include <cmath>

#include "analysis/beam.h"
#include "design/concrete/materials.h"
#include "design/concrete/state.h"
#include "text/numbers.h"

namespace virmon::design::concrete::detail {

std::string CheckState::F(long double value, int digits, int precision) {
    if (!std::isfinite(value)) {
        nonFinite = true;
        return "0";
    }
    return text::formatFixed(value, precision, digits, sep);
}

namespace {

struct EditRule {
    const std::string ConcreteInputs::*text;
    const char* name;
    const char* emptyMessage;
    bool teeOnly;
};

// In the order the tab tests them.
const EditRule kEdits[] = {
    {&ConcreteInputs::LEH, "LEH", "Укажите высоту сечения.", false},
    {&ConcreteInputs::LEB, "LEB", "Укажите ширину сечения.", false},
    {&ConcreteInputs::LEC, "LEC", "Укажите расстояние до центра тяжести нижней арматуры.", false},
    {&ConcreteInputs::LEC1, "LEC1", "Укажите расстояние до центра тяжести верхней арматуры.",
     false},
    {&ConcreteInputs::EStepPop, "EStepPop", "Укажите шаг поперечной арматуры.", false},
    {&ConcreteInputs::LEH2, "LEH2", "Укажите высоту полки.", true},
    {&ConcreteInputs::LEB2, "LEB2", "Укажите ширину ребра.", true},
    {&ConcreteInputs::EYnBeton, "EYnBeton",
     "Укажите коэффициент Yn перехода от нормативных нагрузок к расчетным.", false},
};

std::string captionOf(const ConcreteInputs& in, std::string_view name) {
    if (name == "LEH") return "h, мм";
    if (name == "LEB") return in.tee ? "bf, мм" : "b, мм";
    if (name == "LEC") return "c, мм";
    if (name == "LEC1") return "c1, мм";
    if (name == "EStepPop") return "Шаг";
    if (name == "LEH2") return "hf, мм";
    if (name == "LEB2") return "b, мм";
    return "Коэф. перехода Yn";
}

std::optional<Refusal> refuseEmptyOrNotNumber(const ConcreteInputs& in, char sep, float* values) {
    int k = 0;
    for (const EditRule& rule : kEdits) {
        if (rule.teeOnly && !in.tee) continue;
        if ((in.*rule.text).empty()) return Refusal{rule.emptyMessage, rule.name};
    }
    for (const EditRule& rule : kEdits) {
        values[k] = 0;
        if (!rule.teeOnly || in.tee) {
            const auto v = text::parseFloat(in.*rule.text, sep);
            if (!v || !std::isfinite(*v))
                return Refusal{text::notANumberMessage(in.*rule.text, captionOf(in, rule.name)),
                               rule.name};
            values[k] = *v;
        }
        ++k;
    }
    return std::nullopt;
}

struct ListRule {
    const std::string ConcreteInputs::*text;
    const char* name;
    const char* caption;
};

template <std::size_t N>
std::optional<Refusal> refuseUnlisted(const ConcreteInputs& in, const ListRule& rule,
                                      const std::array<const char*, N>& items, int& index) {
    const auto found = indexIn(items, in.*rule.text);
    if (!found)
        return Refusal{"Значение «" + in.*rule.text + "» отсутствует в списке «" + rule.caption +
                           "».",
                       rule.name};
    index = *found;
    return std::nullopt;
}

// Indices of the list choices; pick-only lists in the window, free texts on the command line.
struct ListChoices {
    int classN, diamN, kolN, classV, diamV, kolV, classPop, diamPop, kolPop, beton, progib;
};

std::optional<Refusal> readLists(const ConcreteInputs& in, ListChoices& li) {
    using I = ConcreteInputs;
    std::optional<Refusal> r;
    if ((r = refuseUnlisted(in, {&I::CBClassN, "CBClassN", "Класс нижней арматуры"}, kBarClasses,
                            li.classN)) ||
        (r = refuseUnlisted(in, {&I::CBDiametrN, "CBDiametrN", "Диаметр нижней арматуры"},
                            kBarDiameters, li.diamN)) ||
        (r = refuseUnlisted(in, {&I::CBKolN, "CBKolN", "Количество стержней нижней арматуры"},
                            kLongitudinalBarCounts, li.kolN)) ||
        (r = refuseUnlisted(in, {&I::CBClassV, "CBClassV", "Класс верхней арматуры"}, kBarClasses,
                            li.classV)) ||
        (r = refuseUnlisted(in, {&I::CBDiametrV, "CBDiametrV", "Диаметр верхней арматуры"},
                            kBarDiameters, li.diamV)) ||
        (r = refuseUnlisted(in, {&I::CBKolV, "CBKolV", "Количество стержней верхней арматуры"},
                            kLongitudinalBarCounts, li.kolV)) ||
        (r = refuseUnlisted(in, {&I::CBClassPop, "CBClassPop", "Класс поперечной арматуры"},
                            kBarClasses, li.classPop)) ||
        (r = refuseUnlisted(in, {&I::CBDiametrPop, "CBDiametrPop", "Диаметр поперечной арматуры"},
                            kBarDiameters, li.diamPop)) ||
        (r = refuseUnlisted(in, {&I::CBKolPop, "CBKolPop", "Количество поперечных стержней"},
                            kStirrupLegCounts, li.kolPop)) ||
        (r = refuseUnlisted(in, {&I::CBProgibBeton, "CBProgibBeton", "Допустимый прогиб"},
                            kDeflectionLimits, li.progib)))
        return r;
    const auto beton = concreteClassIndex(in.CBClassBeton);
    if (!beton)
        return Refusal{"Значение «" + in.CBClassBeton + "» отсутствует в списке «Класс бетона».",
                       "CBClassBeton"};
    li.beton = *beton;
    return std::nullopt;
}

// Values that would make a formula divide by zero or take the root of a negative number.
std::optional<Refusal> refuseImpossibleSection(const CheckState& st) {
    if (!(st.h > 0)) return Refusal{"Высота сечения h должна быть больше нуля.", "LEH"};
    if (!(st.b > 0))
        return Refusal{st.in.tee ? "Ширина полки bf должна быть больше нуля."
                                 : "Ширина сечения b должна быть больше нуля.",
                       "LEB"};
    if (!(st.c >= 0 && st.c < st.h))
        return Refusal{"Расстояние c до центра тяжести нижней арматуры должно быть не меньше "
                       "нуля и меньше высоты сечения h.",
                       "LEC"};
    if (!(st.c1 >= 0 && st.c1 < st.h))
        return Refusal{"Расстояние c1 до центра тяжести верхней арматуры должно быть не меньше "
                       "нуля и меньше высоты сечения h.",
                       "LEC1"};
    if (!(st.s > 0)) return Refusal{"Шаг поперечной арматуры должен быть больше нуля.", "EStepPop"};
    if (st.in.tee) {
        if (!(st.hf > 0 && st.hf < st.h))
            return Refusal{"Высота полки hf должна быть больше нуля и меньше высоты сечения h.",
                           "LEH2"};
        if (!(st.rib > 0)) return Refusal{"Ширина ребра b должна быть больше нуля.", "LEB2"};
        // A flange as wide as the rib is a plain rectangle and computes as one.
        if (!(st.b >= st.rib))
            return Refusal{"Ширина полки bf должна быть не меньше ширины ребра b.", "LEB2"};
    }
    if (!(st.Yn > 0)) return Refusal{"Коэффициент Yn должен быть больше нуля.", "EYnBeton"};
    return std::nullopt;
}

float count(const char* text) {
    return static_cast<float>(std::stoi(text));
}

void readMaterials(CheckState& st, const ListChoices& li) {
    const ConcreteInputs& in = st.in;
    st.classIndex = li.beton;
    st.classN = li.classN;
    st.deflectionIndex = li.progib;
    st.fyd1 = kBarStrength.at(static_cast<std::size_t>(li.classN));
    st.fyd2 = kBarStrength.at(static_cast<std::size_t>(li.classV));
    const float dN = count(kBarDiameters.at(static_cast<std::size_t>(li.diamN)));
    const float dw = count(kBarDiameters.at(static_cast<std::size_t>(li.diamPop)));
    st.fydsw = stirrupStrength(li.classPop, in.welded, li.diamPop, dN, dw);

    auto area = [](int diameter, int number) {
        return f32(static_cast<long double>(kBarAreas.at(static_cast<std::size_t>(diameter))) *
                   number);
    };
    st.As1 = area(li.diamN, li.kolN);
    st.As2 = area(li.diamV, li.kolV);
    st.Asw = area(li.diamPop, li.kolPop + 1); // the leg list starts at 1

    const ConcreteClass& cc = kConcreteClasses.at(static_cast<std::size_t>(li.beton));
    st.fck = cc.fck;
    st.fctk = cc.fctk;
    st.fcm = cc.fcm;
    st.fctm = cc.fctm;
    st.Ec = cc.Ec;
    const ConcreteDesignValues dv = concreteDesignValues(li.beton);
    st.a = dv.a;
    st.fcd = dv.fcd;
    st.fctd = dv.fctd;

    st.d = f32(static_cast<long double>(st.h) - st.c);
    st.d1 = f32(static_cast<long double>(st.h) - st.c1);
}

} // namespace

std::optional<Refusal> prepare(CheckState& st) {
    const analysis::BeamModel& model = st.model;
    if (model.Prolets.empty() || model.state == analysis::SchemeState::NoSpans)
        return Refusal{"Задайте расчетную схему.", ""};
    if (!model.computed() || !(model.maxima.MAbsMax >= 0.001f))
        return Refusal{analysis::noForcesMessage(model), ""};

    float v[std::size(kEdits)];
    if (auto r = refuseEmptyOrNotNumber(st.in, st.sep, v)) return r;
    st.h = v[0];
    st.b = v[1];
    st.c = v[2];
    st.c1 = v[3];
    st.s = v[4];
    st.hf = v[5];
    st.rib = v[6];
    st.Yn = v[7];

    ListChoices li{};
    if (auto r = readLists(st.in, li)) return r;
    if (auto r = refuseImpossibleSection(st)) return r;
    readMaterials(st, li);
    return std::nullopt;
}

} // namespace virmon::design::concrete::detail
