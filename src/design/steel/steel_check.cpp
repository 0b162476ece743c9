#include "design/steel/steel_check.h"

#include <array>
#include <cmath>
#include <type_traits>

#include "analysis/beam.h"
#include "design/steel/catalogue.h"
#include "design/steel/resistance.h"
#include "design/steel/steel_report.h"
#include "text/numbers.h"

namespace virmon::design::steel {
namespace {

constexpr std::string_view kYnMissing =
    "Задайте величину коэффициента перехода от нормативных нагрузок к расчетным Yn.";

constexpr std::array<std::string_view, 9> kDeflectionLimits{
    "L/120", "L/150", "L/200", "L/250", "L/300", "L/350", "L/400", "L/500", "L/600"};
// 1/n as the code's table gives it.
constexpr std::array<long double, 9> kDeflectionFactors{
    1.0L / 120, 1.0L / 150, 0.005L, 0.004L, 1.0L / 300, 1.0L / 350, 0.0025L, 0.002L, 1.0L / 600};

int deflectionLimitIndex(std::string_view text) {
    for (size_t i = 0; i < kDeflectionLimits.size(); ++i)
        if (kDeflectionLimits[i] == text) return static_cast<int>(i);
    return -1;
}

// The section properties the check reads from the catalogue, in the chosen orientation.
struct Section {
    float Ts = 0, Tf = 0, I = 0, W = 0, S = 0;
};

using SectionOutcome = std::variant<Section, Refusal, NeedsStaticMoment>;

SectionOutcome readSection(const SteelInputs& inputs, int family,
                           const std::filesystem::path& catalogue, char sep) {
    auto found = ReadProfileRecord(catalogue, inputs.CBTypeProkat, inputs.CBMarkaProkat);
    if (auto* refusal = std::get_if<Refusal>(&found)) return *refusal;
    const ProfileRecord& record = std::get<ProfileRecord>(found);
    const bool turned = inputs.ProfileTurn == 2 && familyTurns(family);

    Section section;
    std::optional<Refusal> failure;
    auto number = [&](auto& into, std::string_view name, const std::string& text) {
        if (failure) return;
        auto value = profileNumber(catalogue, record, name, text, sep);
        if (auto* refusal = std::get_if<Refusal>(&value))
            failure = *refusal;
        else
            into =
                static_cast<std::remove_reference_t<decltype(into)>>(std::get<long double>(value));
    };
    // The thicknesses turn into mm before they are stored.
    long double ts = 0, tf = 0;
    number(ts, "Ts", record.Ts);
    number(tf, "Tf", record.Tf);
    number(section.W, turned ? "Wy" : "Wx", turned ? record.Wy : record.Wx);
    number(section.I, turned ? "Iy" : "Ix", turned ? record.Iy : record.Ix);
    if (turned && record.Sy == "0.0000") {
        if (failure) return *failure; // the thicknesses and W, I are read before the dialog
        if (!inputs.SyUser) return NeedsStaticMoment{};
        section.S = *inputs.SyUser;
    } else {
        number(section.S, turned ? "Sy" : "Sx", turned ? record.Sy : record.Sx);
    }
    if (failure) return *failure;
    // The deflection divides by the rigidity E*I.
    if (!(section.I > 0))
        return Refusal{"В каталоге профилей «" + catalogue.string() + "» у профиля «" +
                           record.Marka + "» («" + record.Type + "») момент инерции " +
                           (turned ? "Iy" : "Ix") + " не больше нуля.",
                       "CBMarkaProkat"};
    section.Ts = static_cast<float>(10.0L * ts);
    section.Tf = static_cast<float>(10.0L * tf);
    return section;
}

// The scheme, its load and the two factors, in the order the tab asks for them.
std::optional<Refusal> checkTabFilled(const SteelInputs& inputs, const analysis::BeamModel& model) {
    if (model.Prolets.empty() || model.state == analysis::SchemeState::NoSpans)
        return Refusal{"Задайте расчетную схему.", ""};
    // A scheme that is not calculated has no forces: nothing to check against.
    if (!model.computed() || !(model.maxima.MAbsMax >= 0.001f))
        return Refusal{analysis::noForcesMessage(model), ""};
    if (inputs.EYc.empty()) return Refusal{"Задайте величину коэффициента Yc.", "EYc"};
    if (inputs.EYnMet.empty()) return Refusal{std::string(kYnMissing), "EYnMet"};
    return std::nullopt;
}

// The list items chosen on the tab, as indices.
struct Choices {
    int type = 0, grade = 0, limit = 0;
};

std::variant<Choices, Refusal> resolveChoices(const SteelInputs& inputs,
                                              const std::filesystem::path& catalogue) {
    Choices choices;
    choices.type = profileTypeIndex(inputs.CBTypeProkat);
    if (choices.type < 0) return Refusal{"Выберите тип профиля из списка.", "CBTypeProkat"};
    if (inputs.CBMarkaProkat.empty()) {
        // An empty list of designations: either the catalogue cannot be read at all, or it
        // holds nothing of this type.
        auto grades = FillProfileGrades(catalogue, inputs.CBTypeProkat);
        if (auto* refusal = std::get_if<Refusal>(&grades)) return *refusal;
        return Refusal{"В каталоге профилей нет ни одного профиля типа «" + inputs.CBTypeProkat +
                           "». Выберите другой тип профиля.",
                       "CBTypeProkat"};
    }
    choices.grade = steelGradeIndex(inputs.CBSteel);
    if (choices.grade < 0) return Refusal{"Выберите сталь из списка.", "CBSteel"};
    choices.limit = deflectionLimitIndex(inputs.CBProgibMet);
    if (choices.limit < 0) return Refusal{"Выберите предельный прогиб из списка.", "CBProgibMet"};
    return choices;
}

std::optional<Refusal> readFactors(const SteelInputs& inputs, char sep, SteelValues& v) {
    const auto yc = text::parseFloat(inputs.EYc, sep);
    if (!yc) return Refusal{text::notANumberMessage(inputs.EYc, "Yc"), "EYc"};
    const auto yn = text::parseFloat(inputs.EYnMet, sep);
    if (!yn) return Refusal{text::notANumberMessage(inputs.EYnMet, "Yn"), "EYnMet"};
    // Yn divides the deflection; zero (or a negative factor, which would turn any deflection
    // into a pass) is no factor at all.
    if (!(*yn > 0)) return Refusal{std::string(kYnMissing), "EYnMet"};
    v.Yc = *yc;
    v.Yn = *yn;
    return std::nullopt;
}

// Ry from the rolled thickness (the thicker of web and flange), then formulas (28) and (29);
// the shear formula takes the web.
void computeCapacities(int grade, SteelResult& result) {
    SteelValues& v = result.values;
    v.t = v.Ts > v.Tf ? v.Ts : v.Tf;
    if (const auto ry = designResistance(grade, v.t)) {
        v.Ry = *ry;
    } else {
        result.messages.emplace_back(kFallbackRyMessage);
        v.Ry = kFallbackRy;
    }
    v.Rs = static_cast<float>(0.58L * v.Ry);
    v.Md = static_cast<float>(0.0001L * v.Yc * v.Ry * v.W);
    // S is held in single precision but weighed against the exact 0.001: a catalogue 0.0010
    // is stored a hair above it and still carries shear.
    const long double s = v.S;
    v.Qd = std::fabs(s) > 0.001L ? static_cast<float>(0.001L * v.Yc * v.Rs * v.I * v.Ts / s) : 0.0f;
}

// The largest deflection under characteristic loads and its limit in the span holding it.
void computeDeflection(const analysis::BeamModel& model, const DeflectionSolver& solver, int limit,
                       SteelResult& result) {
    SteelValues& v = result.values;
    const analysis::DeflectionResult deflection = solver(model, v.I, v.E);
    for (const std::string& warning : deflection.warnings)
        result.messages.push_back(warning);
    const int spans = static_cast<int>(model.Prolets.size());
    v.span = deflection.span >= 0 && deflection.span < spans ? deflection.span : 0;
    v.x = deflection.x;
    v.Umax = static_cast<float>(static_cast<long double>(deflection.value) / v.Yn);
    v.Ulim = static_cast<float>(1000.0L * model.Prolets[static_cast<std::size_t>(v.span)].L *
                                kDeflectionFactors[static_cast<std::size_t>(limit)]);
    v.Mmax = model.maxima.MAbsMax;
    v.Qmax = model.maxima.QAbsMax;
}

bool allFinite(const SteelValues& v) {
    for (float value :
         {v.Ts, v.Tf, v.I, v.W, v.S, v.Yc, v.Yn, v.Ry, v.Rs, v.Md, v.Qd, v.Umax, v.Ulim, v.x})
        if (!std::isfinite(value)) return false;
    return true;
}

} // namespace

SteelInputs defaultSteelInputs(char decimalSeparator) {
    SteelInputs inputs;
    inputs.CBTypeProkat = std::string(profileTypes()[0].text);
    inputs.CBSteel = std::string(steelGrades()[0]);
    inputs.CBProgibMet = std::string(kDeflectionLimits[0]);
    inputs.EYc = text::floatToStr(0.9L, decimalSeparator);
    inputs.EYnMet = text::floatToStr(1.1L, decimalSeparator);
    return inputs;
}

std::string filterStaticMomentText(std::string_view typed, char decimalSeparator) {
    std::string kept;
    for (char c : typed) {
        if (c >= '0' && c <= '9')
            kept += c;
        else if (c == ',' || c == '.')
            kept += decimalSeparator;
    }
    return kept;
}

std::variant<float, std::string> acceptStaticMoment(std::string_view text, char decimalSeparator) {
    if (text.empty()) return std::string("Укажите значение.");
    const auto value = text::parseFloat(text, decimalSeparator);
    if (!value) return text::notANumberMessage(text, "Статический момент S, см3");
    return *value;
}

std::optional<std::string> setSteelInput(SteelInputs& inputs, std::string_view name,
                                         std::string_view value, char decimalSeparator) {
    const std::string text(value);
    auto notInList = [&](std::string_view list) {
        return "«" + text + "» нет в списке " + std::string(list) + ".";
    };
    if (name == "CBTypeProkat") {
        if (profileTypeIndex(text) < 0) return notInList("типов профиля (CBTypeProkat)");
        inputs.CBTypeProkat = text;
        inputs.CBMarkaProkat.clear();
        inputs.ProfileTurn = 1;
    } else if (name == "CBMarkaProkat") {
        inputs.CBMarkaProkat = text;
    } else if (name == "CBSteel") {
        if (steelGradeIndex(text) < 0) return notInList("марок стали (CBSteel)");
        inputs.CBSteel = text;
    } else if (name == "CBProgibMet") {
        if (deflectionLimitIndex(text) < 0) return notInList("предельных прогибов (CBProgibMet)");
        inputs.CBProgibMet = text;
    } else if (name == "EYc") {
        inputs.EYc = text;
    } else if (name == "EYnMet") {
        inputs.EYnMet = text;
    } else if (name == "ProfileTurn") {
        if (text != "1" && text != "2") return "ProfileTurn принимает значения 1 или 2.";
        inputs.ProfileTurn = text == "2" ? 2 : 1;
    } else if (name == "SyUser") {
        auto accepted =
            acceptStaticMoment(filterStaticMomentText(text, decimalSeparator), decimalSeparator);
        if (auto* message = std::get_if<std::string>(&accepted)) return *message;
        inputs.SyUser = std::get<float>(accepted);
    } else {
        return "На вкладке «Металл» нет поля «" + std::string(name) + "».";
    }
    return std::nullopt;
}

SteelOutcome SteelCheck(const SteelInputs& inputs, const analysis::BeamModel& model,
                        const std::filesystem::path& catalogue, char decimalSeparator) {
    return SteelCheck(inputs, model, catalogue, decimalSeparator, analysis::FindMaxDeflection);
}

SteelOutcome SteelCheck(const SteelInputs& inputs, const analysis::BeamModel& model,
                        const std::filesystem::path& catalogue, char sep,
                        const DeflectionSolver& solver) {
    if (auto refusal = checkTabFilled(inputs, model)) return *refusal;
    auto chosen = resolveChoices(inputs, catalogue);
    if (auto* refusal = std::get_if<Refusal>(&chosen)) return *refusal;
    const Choices& choices = std::get<Choices>(chosen);

    auto read = readSection(inputs, ProfileFamily(choices.type), catalogue, sep);
    if (auto* refusal = std::get_if<Refusal>(&read)) return *refusal;
    if (auto* ask = std::get_if<NeedsStaticMoment>(&read)) return *ask;

    SteelResult result;
    SteelValues& v = result.values;
    if (auto refusal = readFactors(inputs, sep, v)) return *refusal;
    const Section& section = std::get<Section>(read);
    v.Ts = section.Ts;
    v.Tf = section.Tf;
    v.I = section.I;
    v.W = section.W;
    v.S = section.S;
    computeCapacities(choices.grade, result);
    computeDeflection(model, solver, choices.limit, result);
    if (!allFinite(v))
        return Refusal{"Расчет невозможен: значения профиля «" + inputs.CBMarkaProkat +
                           "» или коэффициентов выходят за пределы допустимых чисел.",
                       "CBMarkaProkat"};

    result.bendingPasses = v.Md >= v.Mmax;
    result.shearPasses = v.Qd >= v.Qmax;
    result.deflectionPasses = v.Umax <= v.Ulim;
    writeSteelReport(result, inputs, profileTypes()[static_cast<std::size_t>(choices.type)].phrase,
                     sep);
    writeSteelSummary(result, sep);
    return result;
}

} // namespace virmon::design::steel
