#pragma once
// `report` paints its pictures with Qt, and the other commands must start without loading
// it. So virmon-calc hands a report, arguments and all, over to virmon-calc-report: the
// same commands with the pictures linked in, lying beside it.
#include <optional>

namespace virmon::cli {

inline constexpr const char* kReportExecutable = "virmon-calc-report";

// Runs the `report` command in `argv` in the process that paints. Returns nothing when this
// is that process. Otherwise it returns only when the hand-over failed: exit status 2, the
// reason printed.
std::optional<int> handOverReport(char** argv);

} // namespace virmon::cli
