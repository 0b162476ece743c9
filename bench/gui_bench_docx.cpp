// Writing a concrete Word report for a 10-span scheme with 40 loads, pictures included
// (painted, reduced to one bit per pixel and PNG-encoded), up to the finished package.
#include <benchmark/benchmark.h>

#include "analysis/beam.h"
#include "graphics/concrete_section.h"
#include "graphics/scheme_picture.h"
#include "render/painter.h"
#include "render/word_bitmap.h"
#include "report/word_document.h"
#include "report/word_reports.h"

using namespace virmon;

namespace {

scheme::SchemeDocument tenSpans() {
    scheme::SchemeDocument doc;
    for (int i = 0; i < 10; ++i)
        doc.spans.push_back(i % 2 ? "4,5" : "6");
    for (int i = 0; i < 40; ++i) {
        const std::string span = std::to_string(i % 10);
        if (i % 2)
            doc.loads.push_back({span, "F", "2,5", "1,5", "", ""});
        else
            doc.loads.push_back({span, "q", "1,2", "0", "4", ""});
    }
    return doc;
}

design::Report concreteLikeReport() {
    design::Report r;
    for (int block = 0; block < 8; ++block) {
        r.heading("Расчет по нормальному сечению.");
        r.body("");
        r.subheading("Нижняя арматура.");
        for (int i = 0; i < 14; ++i)
            r.body("Расчетный момент Msd = 12,35 т*м, Mrd = 14,07 т*м, кси = 0,215 < кси,lim.");
        r.verdict("Несущая способность обеспечена.", block % 2 == 0);
    }
    return r;
}

void BM_ConcreteWordReport(benchmark::State& state) {
    render::ensureGuiApplication();
    const char sep = ',';
    const scheme::SchemeDocument doc = tenSpans();
    auto rebuilt = analysis::rebuildForces(doc, sep);
    const analysis::BeamModel model = std::get<analysis::BeamModel>(rebuilt);
    const design::Report calculation = concreteLikeReport();
    const auto section = design::concrete::defaultConcreteInputs(sep);
    const render::QtTextMetrics metrics;
    for (auto _ : state) {
        const QImage scheme =
            render::toImage(graphics::schemePicture(doc, model, {}, metrics, sep));
        const report::WordReportInputs inputs{
            report::loadRowsWithNotes(doc, model),
            render::wordBitmap(scheme, report::schemePictureCut(scheme.width(), scheme.height())),
            calculation, report::reactionRows(model, sep)};
        const report::Picture picture =
            render::wordBitmap(graphics::concreteSectionPicture(section.tee));
        auto written = report::ConcreteWordReport(inputs, section, picture, sep);
        auto bytes = std::get<report::DocxWriter>(written).package();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ConcreteWordReport)->Unit(benchmark::kMillisecond);

} // namespace
