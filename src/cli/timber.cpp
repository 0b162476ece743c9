#include "cli/commands.h"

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

int checkTimber(Context& ctx) {
    auto inputs = timber::TimberInputs::startup(ctx.sep);
    if (!readTimberInputs(ctx, inputs)) return 2;
    const auto outcome = timber::TimberCheck(inputs, ctx.model, ctx.sep);
    if (const auto* refusal = std::get_if<design::Refusal>(&outcome)) {
        ctx.err << refusal->message << "\n";
        return 2;
    }
    const auto& result = std::get<timber::TimberResult>(outcome);
    for (const auto& message : result.messages)
        ctx.err << message << "\n";
    printReport(result.report, result.summary, ctx.out);
    return exitCodeFor(result.summary);
}

int reportTimber(Context& ctx, const std::filesystem::path& out) {
    auto inputs = timber::TimberInputs::startup(ctx.sep);
    if (!readTimberInputs(ctx, inputs)) return 2;
    const auto outcome = timber::TimberCheck(inputs, ctx.model, ctx.sep);
    if (const auto* refusal = std::get_if<design::Refusal>(&outcome)) {
        ctx.err << refusal->message << "\n";
        return 2;
    }
    const auto& result = std::get<timber::TimberResult>(outcome);
    for (const auto& message : result.messages)
        ctx.err << message << "\n";
    if (const int written = writeTimberWordReport(ctx, result.report, out); written != 0)
        return written;
    return exitCodeFor(result.summary);
}

} // namespace virmon::cli
