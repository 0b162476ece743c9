#include "design/timber/check.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/deflection.h"
#include "design/timber/report_text.h"
#include "design/timber/validate.h"

namespace virmon::design::timber {

namespace {

// 1/n of the deflection limits "L/120" .. "L/600".
constexpr std::array<long double, 9> kDeflectionRatio = {
    1.0L / 120, 1.0L / 150, 0.005L, 0.004L, 1.0L / 300, 1.0L / 350, 0.0025L, 0.002L, 1.0L / 600,
};

float toFloat(long double value) {
    return static_cast<float>(value);
}

bool usable(float value) {
    return std::isfinite(value);
}
bool usablePositive(float value) {
    return std::isfinite(value) && value > 0;
}

Refusal sectionOutOfRange() {
    return Refusal{"Размеры сечения слишком велики или слишком малы для расчета.", "cbB"};
}

float longestSpan(const analysis::BeamModel& model) {
    float longest = 0;
    for (const auto& span : model.Prolets)
        if (span.L > longest) longest = span.L;
    return longest;
}

TimberStrengthInputs strengthInputs(const TimberInputs& in, const ParsedTimberInputs& p) {
    TimberStrengthInputs s;
    s.b = p.b;
    s.h = p.h;
    s.delta = p.delta;
    s.glued = in.RBKleenoe;
    s.species = in.CBDrevesina;
    s.grade = p.grade;
    s.serviceButton = in.serviceButton;
    s.kmodTyped = p.kmod;
    s.fireRetardant = in.CBAntipiren;
    return s;
}

// The section, strength, stability and shear quantities; a refusal when the typed values are
// so extreme that single precision cannot hold a result.
std::optional<Refusal> computeCapacities(const TimberInputs& in, const ParsedTimberInputs& p,
                                         const analysis::BeamModel& model, TimberValues& v) {
    const long double b = v.b, h = v.h;
    v.W = toFloat(0.001L * b * h * h / 6);
    v.I = toFloat(b * h * h * h * 8.333333e-6L);
    v.S = toFloat(b * h * h * 0.000125L);
    if (!usablePositive(v.W) || !usablePositive(v.I) || !usablePositive(v.S))
        return sectionOutOfRange();

    const TimberStrengthValues& s = v.strengths;
    if (!usable(s.fmd) || !usable(s.fv0d) || !usablePositive(s.E))
        return outOfRangeRefusal("lekmod", kCaptionKmod);

    v.Mmax = model.maxima.MAbsMax;
    v.Md = toFloat(0.0001L * s.fmd * v.W);
    v.Lm = p.Lm ? *p.Lm : longestSpan(model);
    v.kf = p.kf ? *p.kf : 1.0f;
    v.Mst = p.Mst ? *p.Mst : model.maxima.MAbsMax;
    v.kinst = toFloat(140.0L * b * b * v.kf / (1000.0L * v.Lm * h));
    v.Mdinst = toFloat(0.0001L * v.kinst * s.fmd * v.W);
    if (!usable(v.kinst) || !usable(v.Mdinst)) {
        if (!in.leLm.empty()) return outOfRangeRefusal("leLm", kCaptionLm);
        if (!in.lekf.empty()) return outOfRangeRefusal("lekf", kCaptionKf);
        return sectionOutOfRange();
    }

    v.Qmax = model.maxima.QAbsMax;
    v.Qd = toFloat(0.001L * s.fv0d * v.I * b / v.S);
    if (!usable(v.Md) || !usable(v.Qd)) return sectionOutOfRange();
    return std::nullopt;
}

std::optional<Refusal> computeDeflection(const ParsedTimberInputs& p,
                                         const analysis::BeamModel& model, TimberValues& v,
                                         std::vector<std::string>& messages) {
    const auto found = analysis::FindMaxDeflection(model, v.I, v.strengths.E);
    messages.insert(messages.end(), found.warnings.begin(), found.warnings.end());
    v.deflectionSpan = found.span;
    v.deflectionX = found.x;
    const std::size_t span =
        std::min(static_cast<std::size_t>(found.span), model.Prolets.size() - 1);
    v.Ulim = toFloat(1000.0L * model.Prolets[span].L *
                     kDeflectionRatio[static_cast<std::size_t>(p.deflectionLimit)]);
    // A stiffness near zero gives a deflection beyond single precision.
    if (!usable(toFloat(found.value)))
        return p.kmod ? outOfRangeRefusal("lekmod", kCaptionKmod) : sectionOutOfRange();
    v.Umax = toFloat(static_cast<long double>(found.value) / p.Yn);
    if (!usable(v.Umax)) return outOfRangeRefusal("EYnDer", kCaptionYn);
    return std::nullopt;
}

} // namespace

TimberOutcome TimberCheck(const TimberInputs& inputs, const analysis::BeamModel& model,
                          char decimalSeparator) {
    auto validated = validateTimberInputs(inputs, model, decimalSeparator);
    if (auto* refusal = std::get_if<Refusal>(&validated)) return *refusal;
    const auto& parsed = std::get<ParsedTimberInputs>(validated);

    TimberResult result;
    TimberValues& v = result.values;
    v.b = parsed.b;
    v.h = parsed.h;
    v.delta = parsed.delta;
    v.strengths = TimberStrengths(strengthInputs(inputs, parsed));
    if (auto refusal = computeCapacities(inputs, parsed, model, v)) return *refusal;

    std::vector<std::string> deflectionWarnings;
    if (auto refusal = computeDeflection(parsed, model, v, deflectionWarnings)) return *refusal;

    // The coefficient notes come first, as the strengths are derived before the deflection.
    result.messages = v.strengths.messages;
    result.messages.insert(result.messages.end(), deflectionWarnings.begin(),
                           deflectionWarnings.end());

    result.verdicts.shear = v.Qd >= v.Qmax;
    result.verdicts.bending = v.Md >= v.Mmax;
    result.verdicts.stability = v.Mdinst >= v.Mst;
    result.verdicts.deflection = v.Umax <= v.Ulim;

    const TimberReportTexts texts{inputs, v, result.verdicts, decimalSeparator};
    result.report = writeTimberReport(texts);
    result.summary = writeTimberSummary(texts);
    return result;
}

} // namespace virmon::design::timber
