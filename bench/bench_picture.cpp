// Building the scheme picture (scheme band and both diagram bands) for a large scheme.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "analysis/beam.h"
#include "graphics/scheme_picture.h"

namespace {

using namespace virmon;

constexpr int kSpans = 50;
constexpr int kLoadsPerSpan = 4; // 200 loads in all

scheme::SchemeDocument largeScheme() {
    scheme::SchemeDocument doc;
    for (int k = 0; k < kSpans; ++k) {
        doc.spans.push_back("6");
        const std::string key = std::to_string(k);
        doc.loads.push_back({key, "q", "1", "0", "6", ""});
        doc.loads.push_back({key, "q", "0,5", "1,5", "2", ""});
        doc.loads.push_back({key, "F", "2", "2", "", ""});
        doc.loads.push_back({key, "F", "1,5", "4,5", "", ""});
    }
    return doc;
}

// The model as the window has it after the edit: derived and solved.
analysis::BeamModel largeModel(const scheme::SchemeDocument& doc) {
    return std::get<analysis::BeamModel>(analysis::rebuildForces(doc, ','));
}

void BM_SchemePicture(benchmark::State& state) {
    const auto doc = largeScheme();
    const auto model = largeModel(doc);
    const graphics::FixedTextMetrics metrics;
    for (auto _ : state) {
        auto picture = graphics::schemePicture(doc, model, {3, 7}, metrics, ',');
        benchmark::DoNotOptimize(picture.items.data());
    }
}
BENCHMARK(BM_SchemePicture)->Unit(benchmark::kMillisecond);

// The same with the forces solved first, as after an edit (painting not included).
void BM_RebuildAndSchemePicture(benchmark::State& state) {
    const auto doc = largeScheme();
    const graphics::FixedTextMetrics metrics;
    for (auto _ : state) {
        const auto model = largeModel(doc);
        auto picture = graphics::schemePicture(doc, model, {3, 7}, metrics, ',');
        benchmark::DoNotOptimize(picture.items.data());
    }
}
BENCHMARK(BM_RebuildAndSchemePicture)->Unit(benchmark::kMillisecond);

} // namespace
