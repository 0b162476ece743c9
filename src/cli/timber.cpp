#include "cli/commands.h"

#include <optional>
#include <variant>

#include "cli/word_report.h"
#include "design/timber/check.h"
#include "design/timber/inputs.h"

namespace virmon::cli {

namespace {

namespace timber = design::timber;

// Inputs not named on the command line keep their start-up values.
bool readTimberInputs(const Context& ctx, timber::TimberInputs& inputs) {
    for (const auto& [name, value] : ctx.values) {
        if (!timber::setTimberInput(inputs, name, value)) {
            ctx.err << "Неизвестное поле или недопустимое значение: " << name << "=" << value
                    << "\n";
            return false;
        }
    }
    return true;
}

} // namespace

namespace {

// Reads the inputs and runs the check; refusals and boxes go to the error stream.
std::optional<timber::TimberResult> runTimberCheck(Context& ctx) {
    auto inputs = timber::TimberInputs::startup(ctx.sep);
    if (!readTimberInputs(ctx, inputs)) return std::nullopt;
    auto outcome = timber::TimberCheck(inputs, ctx.model, ctx.sep);
    if (const auto* refusal = std::get_if<design::Refusal>(&outcome)) {
        ctx.err << refusal->message << "\n";
        return std::nullopt;
    }
    auto& result = std::get<timber::TimberResult>(outcome);
    for (const auto& message : result.messages)
        ctx.err << message << "\n";
    return std::move(result);
}

} // namespace

int checkTimber(Context& ctx) {
    const auto result = runTimberCheck(ctx);
    if (!result) return 2;
    printReport(result->report, result->summary, ctx.out);
    return exitCodeFor(result->summary);
}

int reportTimber(Context& ctx, const std::filesystem::path& out) {
    const auto result = runTimberCheck(ctx);
    if (!result) return 2;
    if (const int written = writeTimberWordReport(ctx, result->report, out); written != 0)
        return written;
    return exitCodeFor(result->summary);
}

} // namespace virmon::cli
