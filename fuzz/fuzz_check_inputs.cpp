// The inputs of the three design checks as virmon-calc takes them (NAME=VALUE, the texts a
// user types or chooses), over a scheme from the same input.
//
// Input: a byte choosing the check, a separator byte, then lines. Lines before a line "%%"
// are a scheme file; without that line the one-span example scheme is used. The other lines
// are NAME=VALUE inputs.
//
// Properties: the check ends with 0, 1 or 2; a refusal (2) says why; neither the report nor a
// message shows "inf" or "nan" unless the user typed such letters themselves.
#include <map>
#include <sstream>
#include <string>
#include <variant>

#include "analysis/beam.h"
#include "cli/commands.h"
#include "fuzz_checks.h"
#include "scheme/file.h"

using namespace virmon;
using fuzz::require;

namespace {

// 6 m under 1 т/м.п., hinged at both ends.
constexpr std::string_view kDefaultScheme =
    "1\r\n0\r\nq\r\n1\r\n0\r\n6\r\n\r\n1\r\n6\r\n0\r\n0\r\n";

struct Split {
    std::string_view scheme = kDefaultScheme;
    std::string_view inputs;
};

Split splitInput(std::string_view text) {
    Split split;
    split.inputs = text;
    const size_t marker = text.find("%%\n");
    if (marker != std::string_view::npos && (marker == 0 || text[marker - 1] == '\n')) {
        split.scheme = text.substr(0, marker);
        split.inputs = text.substr(marker + 3);
    }
    return split;
}

std::map<std::string, std::string> readValues(std::string_view lines) {
    std::map<std::string, std::string> values;
    while (!lines.empty()) {
        const size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0) continue;
        values[std::string(line.substr(0, eq))] = std::string(line.substr(eq + 1));
    }
    return values;
}

int runCheck(int which, cli::Context& ctx) {
    switch (which) {
    case 0:
        return cli::checkConcrete(ctx);
    case 1:
        return cli::checkSteel(ctx);
    default:
        return cli::checkTimber(ctx);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput in(data, size);
    const int which = in.inRange(0, 2);
    const char sep = in.separator();
    const Split split = splitInput(in.rest());

    auto loaded = scheme::parseScheme(split.scheme, sep);
    if (!std::holds_alternative<scheme::SchemeDocument>(loaded)) return 0;
    auto rebuilt = analysis::rebuildForces(std::get<scheme::SchemeDocument>(loaded), sep);
    if (!std::holds_alternative<analysis::BeamModel>(rebuilt)) return 0;

    std::ostringstream out, err;
    cli::Context ctx{std::get<scheme::SchemeDocument>(std::move(loaded)),
                     std::get<analysis::BeamModel>(std::move(rebuilt)),
                     sep,
                     readValues(split.inputs),
                     out,
                     err};
    const int status = runCheck(which, ctx);
    require(status >= 0 && status <= 2, "a check ended with an unknown status");
    if (status == 2) require(!err.str().empty(), "a refused check says nothing");
    if (!fuzz::looksNonFinite(in.rest())) {
        fuzz::requirePrintable(out.str(), "check report");
        fuzz::requirePrintable(err.str(), "check message");
    }
    return 0;
}
