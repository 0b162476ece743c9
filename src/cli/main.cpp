// virmon-calc: the calculation core from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "analysis/beam.h"
#include "analysis/deflection.h"
#include "cli/commands.h"
#include "cli/forces.h"
#include "cli/report_handover.h"
#include "scheme/file.h"
#include "text/locale_separator.h"
#include "text/numbers.h"

namespace {

using namespace virmon;

constexpr const char* kUsage =
    "usage:\n"
    "  virmon-calc forces SCHEME.txt\n"
    "  virmon-calc deflection SCHEME.txt [A B]\n"
    "  virmon-calc check concrete|steel|timber SCHEME.txt [NAME=VALUE ...]\n"
    "  virmon-calc report concrete|steel|timber SCHEME.txt OUT.docx [NAME=VALUE ...]\n";

int usage() {
    std::cerr << kUsage;
    return 2;
}

bool loadScheme(const std::string& path, char sep, cli::Context& ctx) {
    auto loaded = scheme::loadSchemeFile(path, sep);
    if (auto* error = std::get_if<std::string>(&loaded)) {
        std::cerr << *error << '\n';
        return false;
    }
    ctx.doc = std::get<scheme::SchemeDocument>(std::move(loaded));
    auto rebuilt = analysis::rebuildForces(ctx.doc, sep);
    if (auto* bad = std::get_if<analysis::BadCell>(&rebuilt)) {
        std::cerr << bad->message << '\n';
        return false;
    }
    ctx.model = std::get<analysis::BeamModel>(std::move(rebuilt));
    return true;
}

bool readValues(const std::vector<std::string>& args, size_t from, cli::Context& ctx) {
    for (size_t i = from; i < args.size(); ++i) {
        const auto eq = args[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            std::cerr << "Ожидается NAME=VALUE: «" << args[i] << "».\n";
            return false;
        }
        ctx.values[args[i].substr(0, eq)] = args[i].substr(eq + 1);
    }
    return true;
}

int deflection(const std::vector<std::string>& args, cli::Context& ctx) {
    float a = 1, b = 1;
    if (args.size() == 3 || args.size() > 4) return usage();
    if (args.size() == 4) {
        auto pa = text::parseFloat(args[2], ctx.sep), pb = text::parseFloat(args[3], ctx.sep);
        if (!pa || !pb || !(*pa > 0) || !(*pb > 0)) {
            std::cerr << "Множители жесткости A и B должны быть положительными числами.\n";
            return 2;
        }
        a = *pa;
        b = *pb;
    }
    if (!ctx.model.computed()) {
        std::cerr << analysis::stateMessage(ctx.model) << '\n';
        return 2;
    }
    const auto result = analysis::FindMaxDeflection(ctx.model, a, b);
    for (const auto& w : result.warnings)
        std::cerr << w << '\n';
    cli::writeDeflectionJson(result, std::cout);
    return 0;
}

int material(const std::string& command, const std::vector<std::string>& args, cli::Context& ctx) {
    const std::string& which = args[1];
    const bool report = command == "report";
    if (report && args.size() < 4) return usage();
    if (!readValues(args, report ? 4 : 3, ctx)) return 2;
    if (report) {
        const std::filesystem::path out = args[3];
        if (which == "concrete") return cli::reportConcrete(ctx, out);
        if (which == "steel") return cli::reportSteel(ctx, out);
        if (which == "timber") return cli::reportTimber(ctx, out);
    } else {
        if (which == "concrete") return cli::checkConcrete(ctx);
        if (which == "steel") return cli::checkSteel(ctx);
        if (which == "timber") return cli::checkTimber(ctx);
    }
    return usage();
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "report")
        if (const auto handedOver = cli::handOverReport(argv)) return *handedOver;
    if (args.size() < 2) return usage();
    const std::string command = args[0];
    const bool isMaterial = command == "check" || command == "report";
    if (isMaterial && args.size() < 3) return usage();
    cli::Context ctx{{}, {}, text::systemDecimalSeparator(), {}, std::cout, std::cerr};
    if (!loadScheme(isMaterial ? args[2] : args[1], ctx.sep, ctx)) return 2;
    if (command == "forces") {
        if (args.size() != 2) return usage();
        cli::writeForcesJson(ctx.model, std::cout);
        return 0;
    }
    if (command == "deflection") return deflection(args, ctx);
    if (isMaterial) return material(command, args, ctx);
    return usage();
}
