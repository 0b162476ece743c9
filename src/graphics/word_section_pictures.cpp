#include "graphics/word_section_pictures.h"

#include <string>

namespace virmon::graphics {

namespace {

constexpr Pen kThin{kBlack, 1};
constexpr Pen kOutline{kBlack, 2};
constexpr int kTick = 4;

void line(DisplayList& p, int x1, int y1, int x2, int y2, Pen pen = kThin) {
    p.add(Line{{x1, y1}, {x2, y2}, pen});
}

void label(DisplayList& p, const TextMetrics& m, const std::string& text, int cx, int cy) {
    Font font;
    const int w = m.width(text, font);
    const int h = m.height(font);
    p.add(Text{cx - w / 2, cy - h / 2, text, kBlack, font, false, kWhite});
}

// A horizontal dimension between x1 and x2 at height y, with extension lines reaching to
// the edge at `edgeY`, and its label above (or below when `labelBelow`).
void horizontalDimension(DisplayList& p, const TextMetrics& m, int x1, int x2, int y, int edgeY,
                         const std::string& text, bool labelBelow = false) {
    const int outward = y < edgeY ? -4 : 4;
    line(p, x1, edgeY, x1, y + outward);
    line(p, x2, edgeY, x2, y + outward);
    line(p, x1 - 5, y, x2 + 6, y);
    line(p, x1 - kTick, y + kTick, x1 + kTick + 1, y - kTick - 1);
    line(p, x2 - kTick, y + kTick, x2 + kTick + 1, y - kTick - 1);
    label(p, m, text, (x1 + x2) / 2, labelBelow ? y + 9 : y - 9);
}

// A vertical dimension between y1 and y2 at abscissa x, extension lines from the section's
// edges at `edgeX1` (top) and `edgeX2` (bottom), label beside it away from the section.
void verticalDimension(DisplayList& p, const TextMetrics& m, int y1, int y2, int x, int edgeX1,
                       int edgeX2, const std::string& text) {
    const int edgeX = edgeX1;
    const int outward = x < edgeX ? -4 : 4;
    line(p, edgeX1, y1, x + outward, y1);
    line(p, edgeX2, y2, x + outward, y2);
    line(p, x, y1 - 5, x, y2 + 6);
    line(p, x - kTick, y1 + kTick, x + kTick + 1, y1 - kTick - 1);
    line(p, x - kTick, y2 + kTick, x + kTick + 1, y2 - kTick - 1);
    const int w = m.width(text, Font{});
    label(p, m, text, x < edgeX ? x - 6 - w / 2 : x + 7 + w / 2, (y1 + y2) / 2);
}

void bar(DisplayList& p, int cx, int cy, int r) {
    p.add(Ellipse{cx - r, cy - r, cx + r + 1, cy + r + 1, kThin, Brush{BrushStyle::Solid, kBlack}});
}

DisplayList blank() {
    DisplayList p;
    p.width = kSectionPictureWidth;
    p.height = kSectionPictureHeight;
    p.background = kButtonFace;
    return p;
}

DisplayList rectangle(const TextMetrics& m) {
    DisplayList p = blank();
    const int left = 60, right = 160, top = 40, bottom = 190;
    const int bottomBars = 175, topBars = 55;
    p.add(Rect{left, top, right + 1, bottom + 1, kOutline, Brush{}});
    p.add(Rect{left + 7, top + 7, right - 6, bottom - 6, kThin, Brush{}}); // stirrup
    for (int x : {left + 15, (left + right) / 2, right - 15})
        bar(p, x, bottomBars, 5);
    for (int x : {left + 15, (left + right) / 2, right - 15})
        bar(p, x, topBars, 4);
    horizontalDimension(p, m, left, right, 22, top, "b");
    verticalDimension(p, m, top, bottom, 185, right, right, "h");
    verticalDimension(p, m, bottomBars, bottom, 38, left, left, "c");
    verticalDimension(p, m, top, topBars, 38, left, left, "c1");
    return p;
}

DisplayList tSection(const TextMetrics& m) {
    DisplayList p = blank();
    const int flangeLeft = 35, flangeRight = 165, top = 40, flangeBottom = 80;
    const int ribLeft = 75, ribRight = 125, bottom = 180;
    const int bottomBars = 166, topBars = 54;
    p.add(Polygon{{{flangeLeft, top},
                   {flangeRight, top},
                   {flangeRight, flangeBottom},
                   {ribRight, flangeBottom},
                   {ribRight, bottom},
                   {ribLeft, bottom},
                   {ribLeft, flangeBottom},
                   {flangeLeft, flangeBottom}},
                  kOutline,
                  Brush{}});
    p.add(Rect{ribLeft + 6, top + 6, ribRight - 5, bottom - 5, kThin, Brush{}}); // stirrup
    for (int x : {ribLeft + 13, (ribLeft + ribRight) / 2, ribRight - 13})
        bar(p, x, bottomBars, 4);
    for (int x : {flangeLeft + 14, (ribLeft + ribRight) / 2, flangeRight - 14})
        bar(p, x, topBars, 4);
    horizontalDimension(p, m, flangeLeft, flangeRight, 22, top, "bf");
    horizontalDimension(p, m, ribLeft, ribRight, 198, bottom, "b", true);
    verticalDimension(p, m, top, flangeBottom, 18, flangeLeft, flangeLeft, "hf");
    verticalDimension(p, m, top, bottom, 205, flangeRight, ribRight, "h");
    verticalDimension(p, m, bottomBars, bottom, 57, ribLeft, ribLeft, "c");
    verticalDimension(p, m, top, topBars, 178, flangeRight, flangeRight, "c1");
    return p;
}

} // namespace

DisplayList concreteSectionPicture(bool isTSection, const TextMetrics& metrics) {
    return isTSection ? tSection(metrics) : rectangle(metrics);
}

} // namespace virmon::graphics
