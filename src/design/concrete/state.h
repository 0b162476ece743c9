#pragma once
// The working state of one run of the concrete check, shared by its steps. Values are
// single precision between steps; each formula is evaluated in long double.
#include <optional>
#include <string>
#include <vector>

#include "analysis/model.h"
#include "design/concrete/check.h"
#include "design/concrete/inputs.h"
#include "design/report.h"

namespace virmon::design::concrete::detail {

struct CheckState {
    CheckState(const ConcreteInputs& inputs, const analysis::BeamModel& beam, char separator)
        : in(inputs), model(beam), sep(separator) {}

    const ConcreteInputs& in;
    const analysis::BeamModel& model;
    char sep;

    // Concrete.
    int classIndex = 0;
    float fck = 0, fctk = 0, fcm = 0, fctm = 0, Ec = 0, a = 0, fcd = 0, fctd = 0;
    // Bars.
    int classN = 0; // bar class index of the bottom bars
    float fyd1 = 0, fyd2 = 0, fydsw = 0, As1 = 0, As2 = 0, Asw = 0;
    // Section, мм. `b` is the number in LEB (bf of a T-section), `rib` the rib width.
    float h = 0, b = 0, c = 0, c1 = 0, hf = 0, rib = 0, s = 0, d = 0, d1 = 0;
    float Yn = 0;
    int deflectionIndex = 0;

    ConcreteResults results;
    std::string VrdctText; // Vrdct as printed (the text of Vrdctmin when raised)
    Report report;
    std::vector<std::string> messages;
    bool nonFinite = false;

    // Fixed format Fprecision.digits of a value; remembers a value that is not finite so
    // the run can be refused instead of printing it.
    std::string F(long double value, int digits, int precision = 7);
    // Width of the compression or shear zone for the texts: the text of LEB or LEB2.
    const std::string& flangeText() const { return in.LEB; }
    const std::string& ribText() const { return in.tee ? in.LEB2 : in.LEB; }
    float ribWidth() const { return in.tee ? rib : b; }
};

// Validation, reading and material data; nullopt when the run may go on.
std::optional<Refusal> prepare(CheckState& st);
// The block "Исходные данные.".
void writeInputData(CheckState& st);
// Bottom and top moments; a refusal for an over-reinforced section above C25/30.
std::optional<Refusal> checkBending(CheckState& st);
void checkShear(CheckState& st);
std::optional<Refusal> checkDeflection(CheckState& st, const DeflectionSolver& solver);
// The conclusion lines of the report and the summary.
void writeConclusion(CheckState& st, ConcreteResult& result);

inline float f32(long double v) {
    return static_cast<float>(v);
}

} // namespace virmon::design::concrete::detail
