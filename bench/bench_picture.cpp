// Building the scheme picture (scheme band and both diagram bands) for a large scheme.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "analysis/beam.h"
#include "graphics/scheme_picture.h"
#include "large_scheme.h"

namespace {

using namespace virmon;

using bench::largeModel;
using bench::largeScheme;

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

// The picture by the number of spans: with every label laid out it must stay linear, not
// slow down as the labels crowd one another.
void BM_SchemePictureBySpans(benchmark::State& state) {
    const auto doc = largeScheme(static_cast<int>(state.range(0)));
    const auto model = largeModel(doc);
    const graphics::FixedTextMetrics metrics;
    for (auto _ : state) {
        auto picture = graphics::schemePicture(doc, model, {3, 7}, metrics, ',');
        benchmark::DoNotOptimize(picture.items.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SchemePictureBySpans)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
