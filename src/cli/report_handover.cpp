// virmon-calc's side of `report`: no pictures here, the command goes on in
// virmon-calc-report.
#include "cli/report_handover.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

#include "cli/word_report.h"

namespace virmon::cli {

namespace {

constexpr const char* kNoPictures = "Отчет недоступен: программа собрана без графики.\n";

// The folder of this executable, wherever it was started from.
std::filesystem::path ownFolder(const char* argv0) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = argv0;
    return self.parent_path();
}

int unavailable(Context& ctx) {
    ctx.err << kNoPictures;
    return 2;
}

} // namespace

std::optional<int> handOverReport(char** argv) {
    std::string painter = (ownFolder(argv[0]) / kReportExecutable).string();
    argv[0] = painter.data();
    execv(painter.c_str(), argv);
    // Only a failed start comes back here.
    if (errno == ENOENT)
        std::cerr << kNoPictures;
    else
        std::cerr << "Отчет недоступен: не удалось запустить " << painter << ".\n";
    return 2;
}

// Reached only by a program built without the report process (the fuzz targets).
int writeConcreteWordReport(Context& ctx, const design::Report&,
                            const design::concrete::ConcreteInputs&, const std::filesystem::path&) {
    return unavailable(ctx);
}
int writeSteelWordReport(Context& ctx, const design::Report&, const graphics::DisplayList&,
                         const std::filesystem::path&) {
    return unavailable(ctx);
}
int writeTimberWordReport(Context& ctx, const design::Report&, const std::filesystem::path&) {
    return unavailable(ctx);
}

} // namespace virmon::cli
