// The rebuild and the deflection search at the sizes users reach for: two hundred spans,
// a thousand loads, kilometre spans. Every edit in the window runs the rebuild, so these
// times are how long the window freezes after an edit of such a beam.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/beam.h"
#include "analysis/deflection.h"

using namespace virmon;

namespace {

// `spans` equal spans of `length` m, fixed at the left, `loadsPerSpan` loads on each:
// alternately a partial uniform load and a force, spread along the span.
scheme::SchemeDocument beam(int spans, double length, int loadsPerSpan) {
    scheme::SchemeDocument doc;
    doc.left = scheme::Fixed;
    for (int k = 0; k < spans; ++k) {
        const std::string key = std::to_string(k);
        doc.spans.push_back(std::to_string(length));
        for (int j = 0; j < loadsPerSpan; ++j) {
            const double x = length * (j + 0.5) / (loadsPerSpan + 1);
            if (j % 2 == 0)
                doc.loads.push_back({key, "q", "1.5", std::to_string(x),
                                     std::to_string(length / (loadsPerSpan + 1)), ""});
            else
                doc.loads.push_back({key, "F", "3", std::to_string(x), "", ""});
        }
    }
    return doc;
}

struct Size {
    int spans;
    double length;
    int loadsPerSpan;
};

// Indexed by the benchmark argument.
constexpr Size kSizes[] = {
    {200, 6, 5},     // 200 spans, 1000 loads
    {200, 1000, 1},  // 200 km-long spans: two million grid points
    {1, 10, 1000},   // 1000 loads on one span
    {1, 1000, 1000}, // 1000 loads on a kilometre: every grid point visits every load
    {1, 10000, 1},   // the longest span
};

void label(benchmark::State& state, const Size& s) {
    state.SetLabel(std::to_string(s.spans) + " spans x " + std::to_string(int(s.length)) + " m, " +
                   std::to_string(s.spans * s.loadsPerSpan) + " loads");
}

void RebuildAtLimits(benchmark::State& state) {
    const Size s = kSizes[state.range(0)];
    const auto doc = beam(s.spans, s.length, s.loadsPerSpan);
    for (auto _ : state) {
        auto model = analysis::rebuildForces(doc, '.');
        benchmark::DoNotOptimize(model);
    }
    label(state, s);
}
BENCHMARK(RebuildAtLimits)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void DeflectionAtLimits(benchmark::State& state) {
    const Size s = kSizes[state.range(0)];
    const auto model = std::get<analysis::BeamModel>(
        analysis::rebuildForces(beam(s.spans, s.length, s.loadsPerSpan), '.'));
    for (auto _ : state) {
        auto result = analysis::FindMaxDeflection(model, 1, 1);
        benchmark::DoNotOptimize(result);
    }
    label(state, s);
}
BENCHMARK(DeflectionAtLimits)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
