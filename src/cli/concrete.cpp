#include <optional>
#include <variant>

#include "cli/commands.h"
#include "cli/word_report.h"
#include "design/concrete/check.h"

namespace virmon::cli {

namespace {

// Reads the inputs and runs the check; refusals and boxes go to the error stream.
std::optional<design::concrete::ConcreteResult>
runConcreteCheck(Context& ctx, design::concrete::ConcreteInputs& inputs) {
    using namespace design::concrete;
    inputs = defaultConcreteInputs(ctx.sep);
    for (const auto& [name, value] : ctx.values) {
        if (!setConcreteInput(inputs, name, value)) {
            ctx.err << "На вкладке «Железобетон» нет поля ввода «" << name << "».\n";
            return std::nullopt;
        }
    }
    ConcreteOutcome outcome = CalculateBeton(inputs, ctx.model, ctx.sep);
    if (const auto* refusal = std::get_if<design::Refusal>(&outcome)) {
        ctx.err << refusal->message << '\n';
        return std::nullopt;
    }
    auto& result = std::get<ConcreteResult>(outcome);
    for (const auto& message : result.messages)
        ctx.err << message << '\n';
    return std::move(result);
}

// The beam may pass while a stirrup line is red: the concrete alone carries the shear.
int exitCodeForBeam(const design::concrete::ConcreteResult& result) {
    return result.verdicts.beam ? 0 : 1;
}

} // namespace

int checkConcrete(Context& ctx) {
    design::concrete::ConcreteInputs inputs;
    const auto result = runConcreteCheck(ctx, inputs);
    if (!result) return 2;
    printReport(result->report, result->summary, ctx.out);
    return exitCodeForBeam(*result);
}

int reportConcrete(Context& ctx, const std::filesystem::path& out) {
    design::concrete::ConcreteInputs inputs;
    const auto result = runConcreteCheck(ctx, inputs);
    if (!result) return 2;
    if (const int written = writeConcreteWordReport(ctx, result->report, inputs, out); written != 0)
        return written;
    return exitCodeForBeam(*result);
}

} // namespace virmon::cli
