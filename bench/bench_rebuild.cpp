// Rebuild after an edit (model, forces, maxima) and the deflection search, by beam size.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/beam.h"
#include "analysis/deflection.h"

using namespace virmon;

namespace {

// Spans of 4..7.5 m, five loads each: two partial q, one full q, two forces.
scheme::SchemeDocument beamWith(int spans) {
    scheme::SchemeDocument doc;
    for (int k = 0; k < spans; ++k) {
        const double L = 4 + (k % 8) * 0.5;
        const std::string key = std::to_string(k);
        doc.spans.push_back(std::to_string(L));
        doc.loads.push_back({key, "q", "1.5", "0", std::to_string(L), ""});
        doc.loads.push_back({key, "q", "0.7", "0.5", "1.2", ""});
        doc.loads.push_back({key, "q", "2", "2", "1.5", ""});
        doc.loads.push_back({key, "F", "3", "1.1", "", ""});
        doc.loads.push_back({key, "F", "1", std::to_string(L - 0.3), "", ""});
    }
    doc.left = scheme::Fixed;
    return doc;
}

void Rebuild(benchmark::State& state) {
    const auto doc = beamWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto model = analysis::rebuildForces(doc, '.');
        benchmark::DoNotOptimize(model);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Rebuild)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

void Deflection(benchmark::State& state) {
    const auto doc = beamWith(static_cast<int>(state.range(0)));
    const auto model = std::get<analysis::BeamModel>(analysis::rebuildForces(doc, '.'));
    for (auto _ : state) {
        auto r = analysis::FindMaxDeflection(model, 1, 1);
        benchmark::DoNotOptimize(r);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Deflection)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

} // namespace
