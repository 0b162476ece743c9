#include "graphics/scheme_symbols.h"

#include <algorithm>
#include <cmath>

namespace virmon::graphics {
namespace {

constexpr Brush kBlackFill{BrushStyle::Solid, kBlack};
constexpr Brush kFaceFill{BrushStyle::Solid, kButtonFace};

// The ground under a hinge: three lines a pixel apart.
void drawGround(PictureCanvas& canvas, int x) {
    for (int y = 79; y <= 81; ++y)
        canvas.line({x - 12, y}, {x + 12, y});
}

// The box a hinge's symbol covers, ground included.
Box hingeBox(int x) {
    return {x - 12, 58, x + 13, 82};
}

// Rows of labels: the two above the beam axis where load labels stand, the two below it
// between the supports and the dimension line, and the first row under the dimension line.
constexpr int kUpperLoadRow = 5, kLowerLoadRow = 21;
constexpr int kReactionUpperRow = 58, kReactionLowerRow = 71;
constexpr int kUnderDimensionRow = 104;

// Small arrows far off the canvas are skipped, so a load of absurd length cannot make the
// loop run for ever; on the canvas every arrow is kept.
constexpr long double kArrowsFrom = -1000.0L, kArrowsTo = 10000.0L;

} // namespace

void drawLeftFixedEnd(PictureCanvas& canvas) {
    canvas.obstacle({23, 45, 32, 69});
    canvas.setPen(kBlack, 1);
    canvas.rectangle(23, 45, 30, 68, kBlackFill);
    canvas.line({30, 45}, {30, 68});
    canvas.line({31, 45}, {31, 68});
}

void drawRightFixedEnd(PictureCanvas& canvas, int width) {
    canvas.obstacle({width - 31, 45, width - 20, 69});
    canvas.setPen(kBlack, 1);
    canvas.rectangle(width - 29, 45, width - 21, 68, kBlackFill);
    canvas.line({width - 30, 45}, {width - 30, 68});
    canvas.line({width - 31, 45}, {width - 31, 68});
}

void drawFixedHinge(PictureCanvas& canvas, int x) {
    canvas.obstacle(hingeBox(x));
    canvas.setPen(kBlack, 1);
    drawGround(canvas, x);
    canvas.polyline({{x - 7, 79}, {x, 59}, {x + 7, 79}});
    canvas.ellipse(x - 4, 58, x + 4, 67, kFaceFill);
}

void drawSlidingHinge(PictureCanvas& canvas, int x) {
    canvas.obstacle(hingeBox(x));
    canvas.setPen(kBlack, 1);
    drawGround(canvas, x);
    canvas.line({x, 59}, {x, 79});
    canvas.ellipse(x - 4, 70, x + 4, 79, kFaceFill);
    canvas.ellipse(x - 4, 58, x + 4, 67, kFaceFill);
}

void drawDimensionLine(PictureCanvas& canvas, int x1, int x2, const std::string& label) {
    canvas.obstacle({x1 - 5, 84, x2 + 6, 104});
    canvas.setPen(kBlack, 1);
    canvas.line({x1, 84}, {x1, 103});
    canvas.line({x2, 84}, {x2, 103});
    canvas.line({x1 - 5, 98}, {x2 + 5, 98});
    canvas.line({x1 - 4, 102}, {x1 + 4, 94});
    canvas.line({x2 - 4, 102}, {x2 + 4, 94});
    const int w = canvas.textWidth(label);
    const Point at{x1 + (x2 - x1) / 2 - w / 2, 84};
    // The label belongs to its line: it stays where it is or goes when another label is there.
    canvas.label(canvas.text(at.x, at.y, label, kBlack), {at},
                 {LabelRank::Dimension, {}, true, false});
}

size_t drawForceArrow(PictureCanvas& canvas, int x, Color color, const std::string& label) {
    canvas.obstacle({x - 1, 15, x + 2, 41}); // the shaft
    canvas.obstacle({x - 4, 40, x + 5, 56}); // the head
    canvas.setPen(color, 1);
    canvas.polyline({{x, 55}, {x - 4, 40}, {x + 4, 40}, {x, 55}});
    for (int dx = -1; dx <= 1; ++dx)
        canvas.line({x + dx, 40}, {x + dx, 15});
    return canvas.text(x + 4, 5, label, color);
}

void drawSmallArrow(PictureCanvas& canvas, int x, Color color) {
    canvas.setPen(color, 1);
    canvas.polyline({{x, 55}, {x - 3, 45}, {x + 3, 45}, {x, 55}});
    canvas.line({x, 45}, {x, 35});
}

size_t drawDistributedLoad(PictureCanvas& canvas, long double x0, long double length, Color color,
                           const std::string& label) {
    canvas.obstacle({toPixel(x0) - 3, 35, toPixel(x0 + length) + 4, 56}); // arrows and line
    // The arrow count divides by 15 through this constant: a load exactly 45 pixels long thus
    // gets four arrows, the last one on its end.
    const long double count = std::ceil(length * 0.06666666666666667L);
    const long double first = std::max(0.0L, std::ceil((kArrowsFrom - x0) / 15.0L));
    const long double last = std::min(count - 1.0L, std::floor((kArrowsTo - x0) / 15.0L));
    // Counted in integers: at astronomic starts adding one to a real index changes nothing.
    const long double span = std::min(last - first, kArrowsTo - kArrowsFrom);
    if (span >= 0)
        for (long j = 0; j <= static_cast<long>(span); ++j)
            drawSmallArrow(canvas, toPixel(x0 + 15.0L * (first + j)), color);
    drawSmallArrow(canvas, toPixel(x0 + length), color);
    canvas.setPen(color, 1);
    canvas.line({toPixel(x0), 35}, {toPixel(x0 + length + 1.0L), 35});
    return canvas.text(toPixel(x0 + 4.0L), 21, label, color);
}

std::vector<Point> forceLabelPlaces(int x, int labelWidth) {
    const int left = x - 3 - labelWidth;
    return {{x + 4, kUpperLoadRow},
            {left, kUpperLoadRow},
            {x + 4, kLowerLoadRow},
            {left, kLowerLoadRow}};
}

std::vector<Point> distributedLabelPlaces(long double x0, long double length, int labelWidth) {
    const int start = toPixel(x0 + 4.0L);
    const int end = toPixel(x0 + length - 4.0L) - labelWidth;
    const int middle = toPixel(x0 + length / 2) - labelWidth / 2;
    std::vector<Point> places;
    for (int y : {kLowerLoadRow, kUpperLoadRow})
        for (int x : {start, middle, end})
            places.push_back({x, y});
    return places;
}

std::vector<Point> reactionLabelPlaces(int x, int labelWidth, int width, bool fixedEnd,
                                       bool lowerRowFirst) {
    // Beside the symbol, clear of it: a hinge spans 12 pixels either side, a fixed end's
    // block lies outside the beam.
    const int gap = fixedEnd ? 4 : 15;
    const bool rightEnd = fixedEnd && x > width / 2;
    const int after = x + gap, before = x - gap - labelWidth;
    std::vector<int> sides;
    if (!rightEnd) sides.push_back(after);
    if (!fixedEnd || rightEnd) sides.push_back(before);
    std::vector<Point> places;
    const int rows[2] = {lowerRowFirst ? kReactionLowerRow : kReactionUpperRow,
                         lowerRowFirst ? kReactionUpperRow : kReactionLowerRow};
    for (int y : rows)
        for (int side : sides)
            places.push_back({side, y});
    // Under the dimension line, centred on the support or to one side of it.
    for (int y : {kUnderDimensionRow, kUnderDimensionRow + 13})
        for (int left : {x - labelWidth / 2, x + 2, x - 2 - labelWidth})
            places.push_back({left, y});
    return places;
}

} // namespace virmon::graphics
