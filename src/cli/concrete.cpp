#include <variant>

#include "cli/commands.h"
#include "cli/word_report.h"
#include "design/concrete/check.h"

namespace virmon::cli {

int checkConcrete(Context& ctx) {
    using namespace design::concrete;
    ConcreteInputs inputs = defaultConcreteInputs(ctx.sep);
    for (const auto& [name, value] : ctx.values) {
        if (!setConcreteInput(inputs, name, value)) {
            ctx.err << "На вкладке «Железобетон» нет поля ввода «" << name << "».\n";
            return 2;
        }
    }
    const ConcreteOutcome outcome = CalculateBeton(inputs, ctx.model, ctx.sep);
    if (const auto* refusal = std::get_if<design::Refusal>(&outcome)) {
        ctx.err << refusal->message << '\n';
        return 2;
    }
    const auto& result = std::get<ConcreteResult>(outcome);
    for (const auto& message : result.messages)
        ctx.err << message << '\n';
    printReport(result.report, result.summary, ctx.out);
    // The beam may pass while a stirrup line is red: the concrete alone carries the shear.
    return result.verdicts.beam ? 0 : 1;
}

int reportConcrete(Context& ctx, const std::filesystem::path& out) {
    using namespace design::concrete;
    ConcreteInputs inputs = defaultConcreteInputs(ctx.sep);
    for (const auto& [name, value] : ctx.values) {
        if (!setConcreteInput(inputs, name, value)) {
            ctx.err << "На вкладке «Железобетон» нет поля ввода «" << name << "».\n";
            return 2;
        }
    }
    const ConcreteOutcome outcome = CalculateBeton(inputs, ctx.model, ctx.sep);
    if (const auto* refusal = std::get_if<design::Refusal>(&outcome)) {
        ctx.err << refusal->message << '\n';
        return 2;
    }
    const auto& result = std::get<ConcreteResult>(outcome);
    for (const auto& message : result.messages)
        ctx.err << message << '\n';
    if (const int written = writeConcreteWordReport(ctx, result.report, inputs, out); written != 0)
        return written;
    return result.verdicts.beam ? 0 : 1;
}

} // namespace virmon::cli
