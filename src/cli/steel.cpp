#include "cli/commands.h"

namespace virmon::cli {

int checkSteel(Context& ctx) {
    ctx.err << "Проверка пока недоступна.\n";
    return 2;
}

int reportSteel(Context& ctx, const std::filesystem::path&) {
    ctx.err << "Отчет пока недоступен.\n";
    return 2;
}

} // namespace virmon::cli
