#pragma once
// The texts of a finished steel check: the step-by-step report and the tab's summary.
#include <string_view>

#include "design/steel/steel_check.h"

namespace virmon::design::steel {

// Writes result.report from result.values and verdicts; `phrase` names the profile type.
void writeSteelReport(SteelResult& result, const SteelInputs& inputs, std::string_view phrase,
                      char decimalSeparator);
// Writes result.summary.
void writeSteelSummary(SteelResult& result, char decimalSeparator);

} // namespace virmon::design::steel
