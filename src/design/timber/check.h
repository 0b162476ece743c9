#pragma once
// The timber section check: shear (7.15), bending (7.14), stability of the plane form of
// bending (7.18, 7.19) and deflection against L/n, by ТКП 45-5.05-146-2009.
#include <string>
#include <variant>
#include <vector>

#include "analysis/model.h"
#include "design/report.h"
#include "design/timber/inputs.h"
#include "design/timber/strengths.h"

namespace virmon::design::timber {

struct TimberVerdicts {
    bool shear = false;
    bool bending = false;
    bool stability = false;
    bool deflection = false;

    bool all() const { return shear && bending && stability && deflection; }
};

// Every quantity of one run, as printed in the report (single precision).
struct TimberValues {
    float b = 0, h = 0, delta = 0;
    TimberStrengthValues strengths;
    float W = 0, I = 0, S = 0; // см3, см4, см3
    float Mmax = 0, Md = 0;    // т*м
    float Lm = 0, kf = 1, Mst = 0, kinst = 0, Mdinst = 0;
    float Qmax = 0, Qd = 0;   // т
    float Umax = 0, Ulim = 0; // мм
    int deflectionSpan = 0;   // from 0
    float deflectionX = 0;    // м from the left end of that span
};

struct TimberResult {
    Report report;  // the full calculation for the hidden pane and the Word report
    Report summary; // the coloured lines for the tab's pane
    // Information boxes to show, in order; none of them stops the check.
    std::vector<std::string> messages;
    TimberVerdicts verdicts;
    TimberValues values;
};

using TimberOutcome = std::variant<Refusal, TimberResult>;

// Runs the check on the beam of the last rebuild. A refusal carries the message for a box and
// the object name of the input to focus; nothing is computed after a refusal.
TimberOutcome TimberCheck(const TimberInputs& inputs, const analysis::BeamModel& model,
                          char decimalSeparator);

} // namespace virmon::design::timber
