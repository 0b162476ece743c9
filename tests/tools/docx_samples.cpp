// Writes one Word report of each material for a sample scheme into a folder, for the
// word-processor test (tests/cli/docx_libreoffice.sh). The calculation text is a fixed
// sample; the scheme picture, the load table and the section pictures are the real ones.
#include <iostream>
#include <string>

#include "analysis/beam.h"
#include "cli/word_report.h"
#include "design/concrete/inputs.h"

using namespace virmon;

namespace {

scheme::SchemeDocument sampleScheme() {
    scheme::SchemeDocument doc;
    doc.spans = {"6", "4,5"};
    doc.left = scheme::Hinge;
    doc.right = scheme::Fixed;
    doc.loads = {
        {"0", "q", "1,5", "0", "6", ""},
        {"1", "F", "2", "2,25", "", ""},
        {"1", "F", "3", "7", "", ""}, // beyond the span: "не учтена"
    };
    return doc;
}

design::Report sampleReport(const std::string& material) {
    design::Report r;
    r.heading("Исходные данные.");
    r.body("");
    r.subheading(material);
    r.body("Расчетный момент MPosMax = 4,50 т*м.");
    r.verdict("Несущая способность по нижним моментам не обеспечена.", false);
    r.body("");
    r.heading("Заключение по расчету балки.");
    r.body("");
    r.body("Все необходимые проверки выполняются.");
    return r;
}

graphics::DisplayList channelSketch() {
    graphics::DisplayList p;
    p.width = p.height = 71;
    p.background = graphics::kButtonFace;
    p.add(graphics::Polyline{{{51, 58}, {20, 58}, {20, 13}, {51, 13}}, {graphics::kBlack, 3}});
    return p;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: docx_samples FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const char sep = ',';
    auto rebuilt = analysis::rebuildForces(sampleScheme(), sep);
    if (!std::holds_alternative<analysis::BeamModel>(rebuilt)) {
        std::cerr << "sample scheme refused\n";
        return 2;
    }
    cli::Context ctx{sampleScheme(), std::get<analysis::BeamModel>(rebuilt), sep, {}, std::cout,
                     std::cerr};

    auto section = design::concrete::defaultConcreteInputs(sep);
    section.tee = true;
    section.LEB = "400";
    int status = cli::writeConcreteWordReport(ctx, sampleReport("Бетон."), section,
                                              folder / "concrete.docx");
    section.tee = false;
    section.LEB = "300";
    status |= cli::writeConcreteWordReport(ctx, sampleReport("Бетон."), section,
                                           folder / "concrete_rectangle.docx");
    status |= cli::writeSteelWordReport(ctx, sampleReport("Сталь."), channelSketch(),
                                        folder / "steel.docx");
    status |= cli::writeTimberWordReport(ctx, sampleReport("Древесина."), folder / "timber.docx");
    return status;
}
