// The moment and shear diagram bands of the scheme picture.
#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/picture_canvas.h"
#include "graphics/scheme_picture.h"
#include "text/numbers.h"

namespace virmon::graphics {
namespace {

constexpr int kMomentAxis = 215;
constexpr int kShearAxis = 410;
constexpr long double kLabelledAbove = 0.001L; // smaller values are noise of the solution
constexpr long double kExtremumAbove = 0.0001L;

// Labels are left off for values that are noise of the solution, and for values that are
// not numbers at all, which must never reach the screen or a report.
bool labelled(long double v) {
    return std::isfinite(v) && std::fabs(v) > kLabelledAbove;
}

// Shared by both bands: the scale along the beam and the value-to-pixel mapping.
struct Band {
    PictureCanvas& canvas;
    long double scaleX = 0; // E, pixels per metre
    float spanStart = 0;    // g, metres, summed in single precision like the scale
    char sep = ',';

    long double px(long double x) const { return 30.0L + scaleX * (spanStart + x); }
    long double nodeX() const { return px(0); }

    void label(long double v, long double x, long double yValue, bool belowWhenNegative) {
        if (!labelled(v)) return;
        const bool below = (v < 0) == belowWhenNegative;
        const long double y = below ? yValue + 2.0L : yValue - 13.0L;
        canvas.text(toPixel(x), toPixel(y), text::formatFixed(v, 7, 3, sep), kBlack);
    }
    // Right-aligned so that the text ends `gap` pixels before the node.
    void labelBefore(long double v, int gap, long double yValue, bool belowWhenNegative) {
        if (!labelled(v)) return;
        const std::string s = text::formatFixed(v, 7, 3, sep);
        const bool below = (v < 0) == belowWhenNegative;
        const long double y = below ? yValue + 2.0L : yValue - 13.0L;
        canvas.text(toPixel(nodeX() - gap - canvas.textWidth(s)), toPixel(y), s, kBlack);
    }
};

void drawNodeDot(PictureCanvas& canvas, int x) {
    canvas.setPen(kRed, 3);
    canvas.ellipse(x - 1, kMomentAxis - 1, x + 1, kMomentAxis + 1, Brush{});
    canvas.setPen(kBlue, 1);
}

// Grid points that every force list of the span has.
size_t gridSize(const analysis::TProlet& span) {
    return std::min({span.X.size(), span.M.size(), span.QL.size(), span.QR.size()});
}

void drawMomentSpan(Band& band, const analysis::TProlet& span, long double sM, bool lastSpan) {
    PictureCanvas& canvas = band.canvas;
    auto yM = [sM](long double v) { return kMomentAxis + v * sM; };
    auto at = [&](long double x, long double v) {
        return Point{toPixel(band.px(x)), toPixel(yM(v))};
    };
    const size_t n = gridSize(span);
    // Moments hang below the axis when positive, so a negative value is labelled above it.
    if (n > 0) band.label(span.M[0], band.nodeX() + 2.0L, yM(span.M[0]), false);
    const bool hasExtremum = std::fabs(span.MQ0) > kExtremumAbove;
    for (size_t i = 0; i + 1 < n; ++i) {
        const Point here = at(span.X[i], span.M[i]);
        std::vector<Point> path{{here.x, kMomentAxis}, here};
        if (hasExtremum && span.X[i] <= span.XQ0 && span.XQ0 < span.X[i + 1]) {
            const Point peak = at(span.XQ0, span.MQ0);
            path.push_back(peak);
            path.push_back({peak.x, kMomentAxis});
            canvas.polyline(std::move(path));
            band.label(span.MQ0, band.px(span.XQ0) + 2.0L, yM(span.MQ0), false);
            drawNodeDot(canvas, peak.x);
            path = {peak};
        }
        const Point next = at(span.X[i + 1], span.M[i + 1]);
        path.push_back(next);
        if (i + 2 == n) path.push_back({next.x, kMomentAxis});
        canvas.polyline(std::move(path));
    }
    drawNodeDot(canvas, toPixel(band.nodeX()));
    band.spanStart += span.L;
    if (lastSpan) {
        if (n > 0) band.labelBefore(span.M[n - 1], 4, yM(span.M[n - 1]), false);
        drawNodeDot(canvas, toPixel(band.nodeX()));
    }
}

void drawMomentBand(Band& band, const analysis::BeamModel& model, int width) {
    PictureCanvas& canvas = band.canvas;
    canvas.text(30, 115, "Эпюра М, т*м.", kBlue);
    canvas.setPen(kBlue, 3);
    canvas.line({30, kMomentAxis}, {width - 30, kMomentAxis});
    const float largest = model.maxima.MAbsMax;
    if (!(largest > 0) || !std::isfinite(largest)) return;
    const long double sM = 70.0L / largest;
    canvas.setPen(kBlue, 1);
    band.spanStart = 0;
    for (size_t k = 0; k < model.Prolets.size(); ++k)
        drawMomentSpan(band, model.Prolets[k], sM, k + 1 == model.Prolets.size());
}

void drawShearSpan(Band& band, const analysis::TProlet& span, long double sQ) {
    PictureCanvas& canvas = band.canvas;
    auto yQ = [sQ](long double v) { return kShearAxis - v * sQ; };
    const size_t n = gridSize(span);
    // Positive shear stands above the axis, so a negative value is labelled below it.
    if (n > 0) band.label(span.QL[0], band.nodeX() + 2.0L, yQ(span.QL[0]), true);
    for (size_t i = 0; i + 1 < n; ++i) {
        const int x0 = toPixel(band.px(span.X[i])), x1 = toPixel(band.px(span.X[i + 1]));
        canvas.polyline({{x0, kShearAxis},
                         {x0, toPixel(yQ(span.QR[i]))},
                         {x1, toPixel(yQ(span.QL[i + 1]))},
                         {x1, kShearAxis}});
    }
    band.spanStart += span.L;
    if (!span.QR.empty()) band.labelBefore(span.QR.back(), 1, yQ(span.QR.back()), true);
}

void drawShearBand(Band& band, const analysis::BeamModel& model, int width) {
    PictureCanvas& canvas = band.canvas;
    canvas.text(30, 310, "Эпюра Q, т.", kRed);
    canvas.setPen(kRed, 3);
    canvas.line({30, kShearAxis}, {width - 30, kShearAxis});
    const float largest = model.maxima.QAbsMax;
    if (!(largest > 0) || !std::isfinite(largest)) return;
    const long double sQ = 70.0L / largest;
    canvas.setPen(kRed, 1);
    band.spanStart = 0;
    for (const auto& span : model.Prolets)
        drawShearSpan(band, span, sQ);
}

} // namespace

void DrawDiagrams(DisplayList& picture, const analysis::BeamModel& model,
                  const TextMetrics& metrics, char decimalSeparator) {
    PictureCanvas canvas(picture, metrics);
    const int width = picture.width > 0 ? picture.width : kSchemePictureWidth;
    const int height = picture.height > 0 ? picture.height : kSchemePictureHeight;
    canvas.clear(0, 105, width, height);
    if (!model.computed() || model.Prolets.empty()) return;
    float sum = 0;
    for (const auto& span : model.Prolets)
        sum += span.L;
    if (!(sum > 0) || !std::isfinite(sum)) return;
    const float scaleX = static_cast<float>((width - 60) / static_cast<long double>(sum));
    Band band{canvas, scaleX, 0, decimalSeparator};
    drawMomentBand(band, model, width);
    drawShearBand(band, model, width);
}

} // namespace virmon::graphics
