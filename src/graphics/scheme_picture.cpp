#include "graphics/scheme_picture.h"

#include <cmath>
#include <optional>
#include <string>

#include "graphics/picture_canvas.h"
#include "graphics/scheme_symbols.h"
#include "scheme/load_fit.h"
#include "text/numbers.h"

namespace virmon::graphics {
namespace {

int canvasWidth(const DisplayList& picture) {
    return picture.width > 0 ? picture.width : kSchemePictureWidth;
}
int canvasHeight(const DisplayList& picture) {
    return picture.height > 0 ? picture.height : kSchemePictureHeight;
}

// Where the spans lie on the canvas: the scale and the running sums of the span lengths,
// accumulated in single precision as the scale itself is kept.
struct SpanLayout {
    float scaleX = 0;
    std::vector<float> lengths;
    std::vector<float> starts; // one per node: the abscissa of node i in metres

    long double pixel(size_t span, long double x) const {
        return 30.0L + static_cast<long double>(scaleX) * (starts[span] + x);
    }
    int node(size_t i) const {
        return toPixel(30.0L + static_cast<long double>(scaleX) * starts[i]);
    }
    size_t spanCount() const { return lengths.size(); }
};

// The layout, or nothing when the lengths do not add up to a positive finite total (a
// scale from such a total would be infinite or negative).
std::optional<SpanLayout> layoutSpans(const std::vector<float>& lengths, int width) {
    SpanLayout layout;
    layout.lengths = lengths;
    float sum = 0;
    layout.starts.push_back(0);
    for (float length : lengths) {
        sum += length;
        layout.starts.push_back(sum);
    }
    if (!(sum > 0) || !std::isfinite(sum)) return std::nullopt;
    layout.scaleX = static_cast<float>((width - 60) / static_cast<long double>(sum));
    if (!std::isfinite(layout.scaleX)) return std::nullopt;
    return layout;
}

// A load row as numbers; nothing for a row of another type or with a text that is not a
// number (such rows are not drawn).
struct LoadFigures {
    bool force = false;
    float value = 0, x = 0, s = 0;
};

std::optional<LoadFigures> readLoad(const scheme::LoadRow& row, char sep) {
    const bool force = row.type == "F";
    if (!force && row.type != "q") return std::nullopt;
    const auto value = text::parseFloat(row.value, sep);
    const auto x = text::parseFloat(row.x, sep);
    if (!value || !x) return std::nullopt;
    LoadFigures load{force, *value, *x, 0};
    if (!force) {
        const auto s = text::parseFloat(row.s, sep);
        if (!s) return std::nullopt;
        load.s = *s;
    }
    return load;
}

// As the calculation takes a distributed load.
bool fitsSpan(const LoadFigures& load, float length) {
    return scheme::distributedLoadFits(load.x, load.s, length);
}

// Load labels stay above the beam axis.
constexpr Box kLoadLabelArea{0, 0, kSchemePictureWidth, 35};

// Draws a load and hands its label to the board; returns the label's number there. The
// selected load, drawn again in red, stands where its black label stands.
std::optional<size_t> drawLoad(PictureCanvas& canvas, const SpanLayout& layout, size_t span,
                               const LoadFigures& load, Color color, char sep, LabelRank rank,
                               std::optional<size_t> blackLabel = std::nullopt) {
    const std::string label = text::formatFixed(load.value, 7, 2, sep);
    const int width = canvas.textWidth(label);
    const long double x0 = layout.pixel(span, load.x);
    size_t item = 0;
    std::vector<Point> places;
    if (load.force) {
        item = drawForceArrow(canvas, toPixel(x0), color, label);
        places = forceLabelPlaces(toPixel(x0), width);
    } else {
        const long double length = static_cast<long double>(layout.scaleX) * load.s;
        item = drawDistributedLoad(canvas, x0, length, color, label);
        places = distributedLabelPlaces(x0, length, width);
    }
    if (blackLabel) {
        canvas.twin(blackLabel, item);
        return blackLabel;
    }
    return canvas.label(item, std::move(places), {rank, kLoadLabelArea});
}

void drawSupports(PictureCanvas& canvas, const scheme::SchemeDocument& doc,
                  const SpanLayout& layout, int width) {
    const size_t n = layout.spanCount();
    if (doc.left == scheme::Fixed)
        drawLeftFixedEnd(canvas);
    else if (doc.left != scheme::Free)
        drawFixedHinge(canvas, layout.node(0));
    // The first inner node holds the beam when its left end is free.
    for (size_t i = 1; i < n; ++i) {
        if (i == 1 && doc.left == scheme::Free)
            drawFixedHinge(canvas, layout.node(i));
        else
            drawSlidingHinge(canvas, layout.node(i));
    }
    if (doc.right == scheme::Fixed)
        drawRightFixedEnd(canvas, width);
    else if (doc.right != scheme::Free)
        drawSlidingHinge(canvas, layout.node(n));
}

// Returns the label of the selected row when it is drawn in black.
std::optional<size_t> drawSchemeLoads(PictureCanvas& canvas, const scheme::SchemeDocument& doc,
                                      const SpanLayout& layout, int selectedRow, char sep) {
    std::optional<size_t> selected;
    for (size_t k = 0; k < layout.spanCount(); ++k) {
        const std::string caption = std::to_string(k);
        const float length = layout.lengths[k];
        for (size_t r = 0; r < doc.loads.size(); ++r) {
            const auto& row = doc.loads[r];
            if (row.span != caption) continue;
            const auto load = readLoad(row, sep);
            if (!load) continue;
            const bool drawn =
                load->force ? scheme::forceInsideSpan(load->x, length) : fitsSpan(*load, length);
            if (!drawn) continue;
            const bool isSelected = static_cast<int>(r) == selectedRow;
            const auto label = drawLoad(canvas, layout, k, *load, kBlack, sep,
                                        isSelected ? LabelRank::Selected : LabelRank::Load);
            if (isSelected) selected = label;
        }
    }
    return selected;
}

// The selected row again in red; a force is tested only against the span's right end, so a
// selected force at X = 0 shows although it is neither drawn in black nor calculated.
void drawSelectedLoad(PictureCanvas& canvas, const scheme::SchemeDocument& doc,
                      const SpanLayout& layout, int loadRow, char sep,
                      std::optional<size_t> blackLabel) {
    if (loadRow < 0 || static_cast<size_t>(loadRow) >= doc.loads.size()) return;
    const auto& row = doc.loads[static_cast<size_t>(loadRow)];
    const auto span = text::parseInt(row.span);
    if (!span || *span < 0 || static_cast<size_t>(*span) >= layout.spanCount()) return;
    const size_t k = static_cast<size_t>(*span);
    const auto load = readLoad(row, sep);
    if (!load) return;
    const float length = layout.lengths[k];
    const bool drawn = load->force ? load->x < length : fitsSpan(*load, length);
    if (drawn) drawLoad(canvas, layout, k, *load, kRed, sep, LabelRank::Selected, blackLabel);
}

} // namespace

void DrawScheme(DisplayList& picture, const scheme::SchemeDocument& doc,
                const std::vector<float>& spanLengths, const PictureSelection& selection,
                const TextMetrics& metrics, char decimalSeparator, float& scaleX,
                LabelBoard* labels) {
    PictureCanvas canvas(picture, metrics, labels);
    const int width = canvasWidth(picture);
    scaleX = 0;
    if (doc.spans.empty() || spanLengths.empty()) {
        canvas.clear(0, 0, width, canvasHeight(picture));
        return;
    }
    canvas.clear(0, 0, width, 105);
    canvas.setPen(kBlack, 3);
    canvas.line({30, 56}, {width - 30, 56});
    canvas.obstacle({30, 55, width - 30, 58});
    const auto layout = layoutSpans(spanLengths, width);
    if (!layout) return;
    scaleX = layout->scaleX;

    drawSupports(canvas, doc, *layout, width);
    for (size_t k = 0; k < layout->spanCount(); ++k)
        drawDimensionLine(canvas, layout->node(k), layout->node(k + 1),
                          text::formatFixed(layout->lengths[k], 7, 2, decimalSeparator));
    const auto selectedLabel =
        drawSchemeLoads(canvas, doc, *layout, selection.loadRow, decimalSeparator);

    const int span = selection.span;
    if (layout->spanCount() > 1 && span >= 0 && static_cast<size_t>(span) < layout->spanCount()) {
        canvas.setPen(kRed, 3);
        canvas.line({layout->node(static_cast<size_t>(span)), 56},
                    {layout->node(static_cast<size_t>(span) + 1), 56});
    }
    drawSelectedLoad(canvas, doc, *layout, selection.loadRow, decimalSeparator, selectedLabel);
}

void DrawReactions(DisplayList& picture, const analysis::BeamModel& model,
                   const TextMetrics& metrics, char decimalSeparator, LabelBoard& labels) {
    PictureCanvas canvas(picture, metrics, &labels);
    const int width = canvasWidth(picture);
    std::vector<float> lengths;
    for (const auto& p : model.Prolets)
        lengths.push_back(p.L);
    const auto layout = layoutSpans(lengths, width);
    if (!layout || !model.computed()) return;
    // Beside the supports down to the first rows under the dimension line.
    const LabelSpec spec{LabelRank::Reaction, {0, 57, width, 131}, false, true};
    for (const analysis::Reaction& r : model.reactions) {
        if (r.node < 0 || static_cast<size_t>(r.node) >= layout->starts.size()) continue;
        const int x = layout->node(static_cast<size_t>(r.node));
        auto show = [&](const std::string& label, bool lowerRowFirst) {
            auto places =
                reactionLabelPlaces(x, canvas.textWidth(label), width, r.fixed, lowerRowFirst);
            const size_t item = canvas.text(places.front().x, places.front().y, label, kBlack);
            canvas.label(item, std::move(places), spec);
        };
        show("R = " + text::formatFixed(r.R, 7, 3, decimalSeparator) + " т", false);
        if (r.fixed) show("M = " + text::formatFixed(r.M, 7, 3, decimalSeparator) + " т*м", true);
    }
}

DisplayList schemePicture(const scheme::SchemeDocument& doc, const analysis::BeamModel& model,
                          const PictureSelection& selection, const TextMetrics& metrics,
                          char decimalSeparator, float* scaleX) {
    DisplayList picture;
    picture.width = kSchemePictureWidth;
    picture.height = kSchemePictureHeight;
    picture.background = kButtonFace;
    std::vector<float> lengths;
    lengths.reserve(model.Prolets.size());
    for (const auto& p : model.Prolets)
        lengths.push_back(p.L);
    float scale = 0;
    const MemoTextMetrics widths(metrics);
    // Only a calculated scheme has its labels laid out; any other is drawn as it always was.
    std::optional<LabelBoard> labels;
    if (model.computed() && !doc.spans.empty()) labels.emplace(picture.width, picture.height);
    LabelBoard* board = labels ? &*labels : nullptr;
    DrawScheme(picture, doc, lengths, selection, widths, decimalSeparator, scale, board);
    if (!doc.spans.empty()) DrawDiagrams(picture, model, widths, decimalSeparator, board);
    if (board) {
        DrawReactions(picture, model, widths, decimalSeparator, *board);
        board->arrange(picture);
    }
    if (scaleX) *scaleX = scale;
    return picture;
}

} // namespace virmon::graphics
