#pragma once
// The reinforced concrete check of the tab "Железобетон": validation, material data,
// bending, shear, deflection with creep, and the conclusion with its coloured summary.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "analysis/deflection.h"
#include "analysis/model.h"
#include "design/concrete/inputs.h"
#include "design/report.h"

namespace virmon::design::concrete {

// Pass/fail of every check as the summary shows it (ties pass).
struct ConcreteVerdicts {
    bool bottomMoment = false;
    bool topMoment = false;
    bool stirrupIntensity = false;     // condition (7.88)
    bool strut = false;                // condition (7.89)
    bool inclinedWithStirrups = false; // condition (7.79)
    bool withoutStirrups = false;      // (7.75)
    bool deflection = false;
    bool beam = false; // the whole beam
};

// The values the conclusion compares.
struct ConcreteResults {
    float MrdBottom = 0, MrdTop = 0;
    float Vrdct = 0, vsw = 0, vsw_min = 0, VsdGov = 0, VrdGov = 0, Vrdmax = 0;
    float Umax = 0, Ulim = 0;
};

struct ConcreteResult {
    Report report;                     // the full step-by-step report
    Report summary;                    // the coloured summary of the tab
    std::vector<std::string> messages; // to show in boxes, in order, while the check runs
    ConcreteVerdicts verdicts;
    ConcreteResults values;
};

using ConcreteOutcome = std::variant<Refusal, ConcreteResult>;

// The largest deflection for a rigidity a*b; the check asks twice.
using DeflectionSolver =
    std::function<analysis::DeflectionResult(const analysis::BeamModel&, float, float)>;

ConcreteOutcome CalculateBeton(const ConcreteInputs& inputs, const analysis::BeamModel& model,
                               char decimalSeparator);
// The same with another deflection solver (tests).
ConcreteOutcome CalculateBeton(const ConcreteInputs& inputs, const analysis::BeamModel& model,
                               char decimalSeparator, const DeflectionSolver& solver);

} // namespace virmon::design::concrete
