// A full redraw of the scheme tab's picture: the display list built for a large scheme and
// painted on an image with the desktop font's metrics, as the window does after every edit.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <string>

#include "analysis/beam.h"
#include "graphics/scheme_picture.h"
#include "large_scheme.h"
#include "render/painter.h"

namespace {

using namespace virmon;

// Text metrics and painting need a GUI application; offscreen unless told otherwise. It is
// never destroyed: tearing it down among the other statics at exit crashes.
void ensureApplication() {
    static QGuiApplication* app = nullptr;
    if (app) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gui_bench_picture_paint";
    static char* argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
}

using bench::largeModel;
using bench::largeScheme;

void BM_PictureBuiltAndPainted(benchmark::State& state) {
    ensureApplication();
    const auto doc = largeScheme();
    const auto model = largeModel(doc);
    const render::QtTextMetrics metrics;
    for (auto _ : state) {
        const auto picture = graphics::schemePicture(doc, model, {3, 7}, metrics, ',');
        QImage image = render::toImage(picture);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PictureBuiltAndPainted)->Unit(benchmark::kMillisecond);

// What the window does after every edit: forces solved, picture built and painted.
void BM_FullEditCycle(benchmark::State& state) {
    ensureApplication();
    const auto doc = largeScheme();
    const render::QtTextMetrics metrics;
    for (auto _ : state) {
        const auto model = largeModel(doc);
        const auto picture = graphics::schemePicture(doc, model, {3, 7}, metrics, ',');
        QImage image = render::toImage(picture);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FullEditCycle)->Unit(benchmark::kMillisecond);

void BM_MonochromeForReport(benchmark::State& state) {
    ensureApplication();
    const auto doc = largeScheme();
    const render::QtTextMetrics metrics;
    const QImage image =
        render::toImage(graphics::schemePicture(doc, largeModel(doc), {}, metrics, ','));
    for (auto _ : state) {
        const std::string png = render::toPng(render::toMonochrome(image));
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_MonochromeForReport)->Unit(benchmark::kMillisecond);

} // namespace
