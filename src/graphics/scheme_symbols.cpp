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

// Small arrows far off the canvas are skipped, so a load of absurd length cannot make the
// loop run for ever; on the canvas every arrow is kept.
constexpr long double kArrowsFrom = -1000.0L, kArrowsTo = 10000.0L;

} // namespace

void drawLeftFixedEnd(PictureCanvas& canvas) {
    canvas.setPen(kBlack, 1);
    canvas.rectangle(23, 45, 30, 68, kBlackFill);
    canvas.line({30, 45}, {30, 68});
    canvas.line({31, 45}, {31, 68});
}

void drawRightFixedEnd(PictureCanvas& canvas, int width) {
    canvas.setPen(kBlack, 1);
    canvas.rectangle(width - 29, 45, width - 21, 68, kBlackFill);
    canvas.line({width - 30, 45}, {width - 30, 68});
    canvas.line({width - 31, 45}, {width - 31, 68});
}

void drawFixedHinge(PictureCanvas& canvas, int x) {
    canvas.setPen(kBlack, 1);
    drawGround(canvas, x);
    canvas.polyline({{x - 7, 79}, {x, 59}, {x + 7, 79}});
    canvas.ellipse(x - 4, 58, x + 4, 67, kFaceFill);
}

void drawSlidingHinge(PictureCanvas& canvas, int x) {
    canvas.setPen(kBlack, 1);
    drawGround(canvas, x);
    canvas.line({x, 59}, {x, 79});
    canvas.ellipse(x - 4, 70, x + 4, 79, kFaceFill);
    canvas.ellipse(x - 4, 58, x + 4, 67, kFaceFill);
}

void drawDimensionLine(PictureCanvas& canvas, int x1, int x2, const std::string& label) {
    canvas.setPen(kBlack, 1);
    canvas.line({x1, 84}, {x1, 103});
    canvas.line({x2, 84}, {x2, 103});
    canvas.line({x1 - 5, 98}, {x2 + 5, 98});
    canvas.line({x1 - 4, 102}, {x1 + 4, 94});
    canvas.line({x2 - 4, 102}, {x2 + 4, 94});
    const int w = canvas.textWidth(label);
    canvas.text(x1 + (x2 - x1) / 2 - w / 2, 84, label, kBlack);
}

void drawForceArrow(PictureCanvas& canvas, int x, Color color, const std::string& label) {
    canvas.setPen(color, 1);
    canvas.polyline({{x, 55}, {x - 4, 40}, {x + 4, 40}, {x, 55}});
    for (int dx = -1; dx <= 1; ++dx)
        canvas.line({x + dx, 40}, {x + dx, 15});
    canvas.text(x + 4, 5, label, color);
}

void drawSmallArrow(PictureCanvas& canvas, int x, Color color) {
    canvas.setPen(color, 1);
    canvas.polyline({{x, 55}, {x - 3, 45}, {x + 3, 45}, {x, 55}});
    canvas.line({x, 45}, {x, 35});
}

void drawDistributedLoad(PictureCanvas& canvas, long double x0, long double length, Color color,
                         const std::string& label) {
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
    canvas.text(toPixel(x0 + 4.0L), 21, label, color);
}

} // namespace virmon::graphics
