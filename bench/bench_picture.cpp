// Building the scheme picture (scheme band and both diagram bands) for a large scheme.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "graphics/scheme_picture.h"

namespace {

using namespace virmon;

constexpr int kSpans = 50;
constexpr int kLoadsPerSpan = 4; // 200 loads in all
constexpr float kSpanLength = 6;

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

// Forces of the size a solved model has: a grid every 0.1 m with a parabolic moment.
analysis::BeamModel largeModel() {
    analysis::BeamModel model;
    model.state = analysis::SchemeState::Computed;
    for (int k = 0; k < kSpans; ++k) {
        analysis::TProlet span;
        span.L = kSpanLength;
        for (int i = 0; i <= 60; ++i) {
            const float x = i * 0.1f;
            span.X.push_back(x);
            span.M.push_back(x * (kSpanLength - x) / 2 - 3);
            span.QL.push_back(kSpanLength / 2 - x);
            span.QR.push_back(kSpanLength / 2 - x);
        }
        span.QR.push_back(-kSpanLength / 2);
        span.XQ0 = 3;
        span.MQ0 = 1.5f;
        model.Prolets.push_back(std::move(span));
    }
    model.maxima = {3, 3, 1.5f, 3};
    return model;
}

void BM_SchemePicture(benchmark::State& state) {
    const auto doc = largeScheme();
    const auto model = largeModel();
    const graphics::FixedTextMetrics metrics;
    for (auto _ : state) {
        auto picture = graphics::schemePicture(doc, model, {3, 7}, metrics, ',');
        benchmark::DoNotOptimize(picture.items.data());
    }
}
BENCHMARK(BM_SchemePicture)->Unit(benchmark::kMillisecond);

} // namespace
