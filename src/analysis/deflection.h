#pragma once
// The largest deflection of the beam for a given flexural rigidity a*b.
#include <array>
#include <string>
#include <vector>

#include "analysis/model.h"

namespace virmon::analysis {

struct DeflectionResult {
    double value = 0;                  // d * 1e9 / (a * b): мм for a in см4 and b in МПа
    int span = 0;                      // index from 0 of the span holding the maximum
    float x = 0;                       // abscissa in м from the left end of that span
    std::vector<std::string> warnings; // messages to show, in order
};

// Requires model.computed(). a and b must be positive.
DeflectionResult FindMaxDeflection(const BeamModel& model, float a, float b);

// Real roots of k3 x^3 + k2 x^2 + k1 x + k0 = 0 (k3 != 0); unused slots are 0.
std::array<double, 3> SolveCubic(double k0, double k1, double k2, double k3);

} // namespace virmon::analysis
