#include "cli/commands.h"

namespace virmon::cli {

int checkConcrete(Context& ctx) {
    ctx.err << "Проверка пока недоступна.\n";
    return 2;
}

int reportConcrete(Context& ctx, const std::filesystem::path&) {
    ctx.err << "Отчет пока недоступен.\n";
    return 2;
}

} // namespace virmon::cli
