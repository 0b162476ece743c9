#pragma once
// The lines of the timber calculation report and of the short summary.
#include "design/report.h"
#include "design/timber/check.h"

namespace virmon::design::timber {

struct TimberReportTexts {
    const TimberInputs& inputs; // texts echoed as typed
    const TimberValues& values;
    const TimberVerdicts& verdicts;
    char separator;
};

Report writeTimberReport(const TimberReportTexts& texts);
Report writeTimberSummary(const TimberReportTexts& texts);

} // namespace virmon::design::timber
