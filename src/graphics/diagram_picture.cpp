// The moment and shear diagram bands of the scheme picture.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "graphics/picture_canvas.h"
#include "graphics/scheme_picture.h"
#include "text/numbers.h"

namespace virmon::graphics {
namespace {

constexpr int kMomentAxis = 215;
constexpr int kShearAxis = 410;
constexpr int kShearCaption = 310;
constexpr long double kLabelledAbove = 0.001L; // smaller values are noise of the solution
constexpr long double kExtremumAbove = 0.0001L;

// Labels are left off for values that are noise of the solution, and for values that are
// not numbers at all, which must never reach the screen or a report.
bool labelled(long double v) {
    return std::isfinite(v) && std::fabs(v) > kLabelledAbove;
}

// Where a value label may stand when its own place is taken: mirrored to the other side of
// the point it belongs to, then one row further from the axis on either side. Further off
// it would no longer show which point it belongs to. `away` is +1 when the label stands
// below the diagram's outline, -1 above it.
std::vector<Point> valuePlaces(Point own, int width, int height, int anchorX, int away) {
    std::vector<Point> places;
    for (int row : {0, 1}) {
        const Point p{own.x, own.y + away * row * height};
        places.push_back(p);
        places.push_back({2 * anchorX - p.x - width, p.y});
    }
    return places;
}

// Shared by both bands: the scale along the beam, the value-to-pixel mapping, and the
// labels with the beam-wide extremes they may show.
struct Band {
    PictureCanvas& canvas;
    long double scaleX = 0; // E, pixels per metre
    float spanStart = 0;    // g, metres, summed in single precision like the scale
    char sep = ',';
    Box area;                      // where its labels may move to
    std::vector<float> extremes{}; // beam-wide extremes not yet labelled

    long double px(long double x) const { return 30.0L + scaleX * (spanStart + x); }
    long double nodeX() const { return px(0); }

    // The first label of a beam-wide extreme keeps its place; a repeat is an ordinary one.
    LabelRank rankOf(float v, LabelRank otherwise) {
        const auto it = std::find(extremes.begin(), extremes.end(), v);
        if (it == extremes.end()) return otherwise;
        extremes.erase(it);
        return LabelRank::Extreme;
    }

    std::optional<size_t> place(float v, Point own, long double anchorX, bool below,
                                LabelRank rank) {
        const std::string s = text::formatFixed(v, 7, 3, sep);
        const size_t item = canvas.text(own.x, own.y, s, kBlack);
        return canvas.label(item,
                            valuePlaces(own, canvas.textWidth(s), canvas.textHeight(),
                                        toPixel(anchorX), below ? 1 : -1),
                            {rankOf(v, rank), area});
    }
    std::optional<size_t> label(float v, long double x, long double yValue, bool belowWhenNegative,
                                LabelRank rank = LabelRank::Diagram) {
        if (!labelled(v)) return std::nullopt;
        const bool below = (v < 0) == belowWhenNegative;
        const long double y = below ? yValue + 2.0L : yValue - 13.0L;
        return place(v, {toPixel(x), toPixel(y)}, x - 2.0L, below, rank);
    }
    // Right-aligned so that the text ends `gap` pixels before the node.
    void labelBefore(float v, int gap, long double yValue, bool belowWhenNegative) {
        if (!labelled(v)) return;
        const std::string s = text::formatFixed(v, 7, 3, sep);
        const bool below = (v < 0) == belowWhenNegative;
        const long double y = below ? yValue + 2.0L : yValue - 13.0L;
        place(v, {toPixel(nodeX() - gap - canvas.textWidth(s)), toPixel(y)}, nodeX(), below,
              LabelRank::Diagram);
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

// A moment of a span at its abscissa.
struct SpanPoint {
    float x = 0, m = 0;
    bool atZeroShear = false; // the extremum point of the zero shear, labelled by the rules
};

// The largest moment inside a span: a peak above both end moments or a trough below both,
// the larger of the two when there are both; the zero-shear point wins a tie with a grid
// point. Nothing when the moment runs monotonically to an end, where the end label shows it.
std::optional<SpanPoint> spanMaximum(const analysis::TProlet& span, size_t n) {
    if (n < 2) return std::nullopt;
    std::optional<SpanPoint> high, low;
    auto consider = [&](SpanPoint p) {
        if (!high || p.m > high->m) high = p;
        if (!low || p.m < low->m) low = p;
    };
    if (std::fabs(span.MQ0) > kExtremumAbove && span.XQ0 > span.X[0] && span.XQ0 < span.X[n - 1])
        consider({span.XQ0, span.MQ0, true});
    for (size_t i = 1; i + 1 < n; ++i)
        consider({span.X[i], span.M[i], false});
    const float first = span.M[0], last = span.M[n - 1];
    if (high && !(high->m > first && high->m > last)) high.reset();
    if (low && !(low->m < first && low->m < last)) low.reset();
    if (high && low) return std::fabs(high->m) >= std::fabs(low->m) ? high : low;
    return high ? high : low;
}

// The abscissa of the largest moment of a span, next to its value: further from the axis,
// else on either side of the value, else towards the axis.
void labelSpanAbscissa(Band& band, std::optional<size_t> valueLabel, float v, float x) {
    if (!valueLabel) return;
    PictureCanvas& canvas = band.canvas;
    const std::string s = "(x = " + text::formatFixed(x, 7, 2, band.sep) + " м)";
    const std::string value = text::formatFixed(v, 7, 3, band.sep);
    const int h = canvas.textHeight(), w = canvas.textWidth(s);
    const int away = v > 0 ? h : -h; // positive moments hang below the axis
    const size_t item = canvas.text(0, 0, s, kBlack);
    canvas.detail(valueLabel, item,
                  {{0, away}, {canvas.textWidth(value) + 4, 0}, {-w - 4, 0}, {0, -away}});
}

void drawMomentSpan(Band& band, const analysis::TProlet& span, long double sM, bool lastSpan) {
    PictureCanvas& canvas = band.canvas;
    auto yM = [sM](long double v) { return kMomentAxis + v * sM; };
    auto at = [&](long double x, long double v) {
        return Point{toPixel(band.px(x)), toPixel(yM(v))};
    };
    const size_t n = gridSize(span);
    const auto maximum = spanMaximum(span, n);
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
            const bool largest = maximum && maximum->atZeroShear;
            const auto label = band.label(span.MQ0, band.px(span.XQ0) + 2.0L, yM(span.MQ0), false,
                                          largest ? LabelRank::SpanMaximum : LabelRank::Diagram);
            if (largest) labelSpanAbscissa(band, label, span.MQ0, span.XQ0);
            drawNodeDot(canvas, peak.x);
            path = {peak};
        }
        const Point next = at(span.X[i + 1], span.M[i + 1]);
        path.push_back(next);
        if (i + 2 == n) path.push_back({next.x, kMomentAxis});
        canvas.polyline(std::move(path));
    }
    // A largest moment under a force, away from the zero shear, is labelled only here.
    if (maximum && !maximum->atZeroShear && canvas.arrangesLabels()) {
        const auto label = band.label(maximum->m, band.px(maximum->x) + 2.0L, yM(maximum->m), false,
                                      LabelRank::SpanMaximum);
        labelSpanAbscissa(band, label, maximum->m, maximum->x);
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
    canvas.label(canvas.text(30, 115, "Эпюра М, т*м.", kBlue), {{30, 115}}, {LabelRank::Fixed, {}});
    canvas.setPen(kBlue, 3);
    canvas.line({30, kMomentAxis}, {width - 30, kMomentAxis});
    const float largest = model.maxima.MAbsMax;
    if (!(largest > 0) || !std::isfinite(largest)) return;
    const long double sM = 70.0L / largest;
    canvas.setPen(kBlue, 1);
    band.spanStart = 0;
    band.extremes = {model.maxima.MPosMax, -model.maxima.MNegMax};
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
    canvas.label(canvas.text(30, kShearCaption, "Эпюра Q, т.", kRed), {{30, kShearCaption}},
                 {LabelRank::Fixed, {}});
    canvas.setPen(kRed, 3);
    canvas.line({30, kShearAxis}, {width - 30, kShearAxis});
    const float largest = model.maxima.QAbsMax;
    if (!(largest > 0) || !std::isfinite(largest)) return;
    const long double sQ = 70.0L / largest;
    canvas.setPen(kRed, 1);
    band.spanStart = 0;
    band.extremes = {largest, -largest};
    for (const auto& span : model.Prolets)
        drawShearSpan(band, span, sQ);
}

} // namespace

void DrawDiagrams(DisplayList& picture, const analysis::BeamModel& model,
                  const TextMetrics& metrics, char decimalSeparator, LabelBoard* labels) {
    PictureCanvas canvas(picture, metrics, labels);
    const int width = picture.width > 0 ? picture.width : kSchemePictureWidth;
    const int height = picture.height > 0 ? picture.height : kSchemePictureHeight;
    canvas.clear(0, 105, width, height);
    if (!model.computed() || model.Prolets.empty()) return;
    float sum = 0;
    for (const auto& span : model.Prolets)
        sum += span.L;
    if (!(sum > 0) || !std::isfinite(sum)) return;
    const float scaleX = static_cast<float>((width - 60) / static_cast<long double>(sum));
    // Moment labels may move down to where the highest shear label could stand.
    Band moments{canvas, scaleX, 0, decimalSeparator, {0, 105, width, kShearAxis - 70 - 13}};
    drawMomentBand(moments, model, width);
    Band shears{canvas, scaleX, 0, decimalSeparator, {0, kShearCaption, width, height}};
    drawShearBand(shears, model, width);
}

} // namespace virmon::graphics
