#include <cstdlib>
#include <optional>
#include <system_error>

#include "cli/commands.h"
#include "cli/steel_inputs.h"
#include "cli/word_report.h"
#include "design/steel/catalogue.h"
#include "graphics/profile_sketch.h"

namespace virmon::cli {

namespace steel = design::steel;

std::filesystem::path steelCataloguePath() {
    if (const char* override = std::getenv("VIRMON_CATALOGUE"); override && *override)
        return override;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path dir = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    return steel::catalogueOfProgramIn(dir);
}

std::variant<steel::SteelInputs, std::string>
steelInputsFromContext(const Context& ctx, const std::filesystem::path& catalogue) {
    steel::SteelInputs inputs = steel::defaultSteelInputs(ctx.sep);
    if (auto type = ctx.values.find("CBTypeProkat"); type != ctx.values.end())
        if (auto error = steel::setSteelInput(inputs, type->first, type->second, ctx.sep))
            return *error;
    for (const auto& [name, value] : ctx.values) {
        if (name == "CBTypeProkat") continue;
        if (auto error = steel::setSteelInput(inputs, name, value, ctx.sep)) return *error;
    }
    if (inputs.CBMarkaProkat.empty()) {
        // The tab selects the first designation of the type; with none, the check says why.
        auto grades = steel::FillProfileGrades(catalogue, inputs.CBTypeProkat);
        if (auto* list = std::get_if<std::vector<std::string>>(&grades); list && !list->empty())
            inputs.CBMarkaProkat = list->front();
    }
    return inputs;
}

namespace {

// Runs the steel check as the tab does (the static-moment dialog answered by SyUser, or
// closed unanswered); prints refusals and boxes to ctx.err. std::nullopt when refused.
std::optional<steel::SteelResult> runSteelCheck(Context& ctx, steel::SteelInputs& inputs) {
    const std::filesystem::path catalogue = steelCataloguePath();
    auto prepared = steelInputsFromContext(ctx, catalogue);
    if (auto* error = std::get_if<std::string>(&prepared)) {
        ctx.err << *error << '\n';
        return std::nullopt;
    }
    inputs = std::get<steel::SteelInputs>(prepared);
    auto outcome = steel::SteelCheck(inputs, ctx.model, catalogue, ctx.sep);
    if (auto* ask = std::get_if<steel::NeedsStaticMoment>(&outcome)) {
        // Without SyUser the dialog is closed unanswered: the static moment stays 0.
        ctx.err << ask->caption << ": " << ask->prompt << " SyUser не задан, принято 0.\n";
        inputs.SyUser = 0.0f;
        outcome = steel::SteelCheck(inputs, ctx.model, catalogue, ctx.sep);
    }
    if (auto* refusal = std::get_if<design::Refusal>(&outcome)) {
        ctx.err << refusal->message << '\n';
        return std::nullopt;
    }
    auto& result = std::get<steel::SteelResult>(outcome);
    for (const std::string& message : result.messages)
        ctx.err << message << '\n';
    return std::move(result);
}

} // namespace

int checkSteel(Context& ctx) {
    steel::SteelInputs inputs;
    const auto result = runSteelCheck(ctx, inputs);
    if (!result) return 2;
    printReport(result->report, result->summary, ctx.out);
    return exitCodeFor(result->summary);
}

int reportSteel(Context& ctx, const std::filesystem::path& out) {
    steel::SteelInputs inputs;
    const auto result = runSteelCheck(ctx, inputs);
    if (!result) return 2;
    // The sketch beside the profile lists, in the orientation the check used.
    const int family = steel::ProfileFamily(steel::profileTypeIndex(inputs.CBTypeProkat));
    const auto sketch = graphics::DrawProfile(family, inputs.ProfileTurn == 2);
    if (const int written = writeSteelWordReport(ctx, result->report, sketch, out); written != 0)
        return written;
    return exitCodeFor(result->summary);
}

} // namespace virmon::cli
