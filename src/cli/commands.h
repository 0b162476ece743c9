#pragma once
// The commands of virmon-calc. Each material's check and report live in their own file.
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "analysis/model.h"
#include "design/report.h"
#include "scheme/document.h"

namespace virmon::cli {

struct Context {
    scheme::SchemeDocument doc;
    analysis::BeamModel model;                 // the rebuild of doc (may be uncomputed)
    char sep = '.';                            // the locale's decimal separator
    std::map<std::string, std::string> values; // NAME=VALUE inputs, UTF-8
    std::ostream& out;
    std::ostream& err;
};

// Exit codes: 0 the check ran and the beam passes, 1 it ran and something fails,
// 2 refused (the message went to err).
int checkConcrete(Context& ctx);
int checkSteel(Context& ctx);
int checkTimber(Context& ctx);
int reportConcrete(Context& ctx, const std::filesystem::path& out);
int reportSteel(Context& ctx, const std::filesystem::path& out);
int reportTimber(Context& ctx, const std::filesystem::path& out);

// Prints a report, the line "----", then the summary. Marks: "# " heading, "## " subheading,
// "! " a red line; body and black lines are printed as they are.
void printReport(const design::Report& report, const design::Report& summary, std::ostream& out);
// 0 when no summary line is red, 1 otherwise.
int exitCodeFor(const design::Report& summary);

} // namespace virmon::cli
