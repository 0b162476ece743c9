#pragma once
// `virmon-calc report`: the Word documents of the three checks, with the pictures painted
// offscreen. The material commands run their check and hand its report over here.
// virmon-calc-report paints them (word_report.cpp, Qt); virmon-calc, which passes `report`
// on to it before any check runs, links stand-ins that refuse (report_handover.cpp).
#include <filesystem>

#include "cli/commands.h"
#include "graphics/display_list.h"
#include "report/word_reports.h"

namespace virmon::cli {

// Each writes the document to `out` and returns 0, or prints why not to ctx.err and
// returns 2. For concrete, `section` gives the section type and the dimension texts; the
// picture of that section type is painted here.
int writeConcreteWordReport(Context& ctx, const design::Report& report,
                            const design::concrete::ConcreteInputs& section,
                            const std::filesystem::path& out);
// `profile` is the profile sketch as the steel tab draws it (71 x 71).
int writeSteelWordReport(Context& ctx, const design::Report& report,
                         const graphics::DisplayList& profile, const std::filesystem::path& out);
int writeTimberWordReport(Context& ctx, const design::Report& report,
                          const std::filesystem::path& out);

} // namespace virmon::cli
