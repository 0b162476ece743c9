#include "graphics/concrete_section.h"

namespace virmon::graphics {

namespace {

const Pen kThin{kBlack, 1};
const Pen kOutline{kBlack, 2};
const Brush kBarFill{BrushStyle::Solid, kBlack};

// A dimension line from a to b (horizontal or vertical) with slanted ticks at both ends and
// its name beside it.
void dimension(DisplayList& p, Point a, Point b, const char* name, Point label) {
    const bool horizontal = a.y == b.y;
    p.add(Line{a, horizontal ? Point{b.x + 1, b.y} : Point{b.x, b.y + 1}, kThin});
    for (Point end : {a, b})
        p.add(Line{{end.x - 3, end.y + 3}, {end.x + 4, end.y - 4}, kThin});
    Text text;
    text.x = label.x;
    text.y = label.y;
    text.text = name;
    p.add(text);
}

// An extension line from the drawing to its dimension line.
void extension(DisplayList& p, Point a, Point b) {
    p.add(Line{a, b.y == a.y ? Point{b.x + 1, b.y} : Point{b.x, b.y + 1}, kThin});
}

void bar(DisplayList& p, int cx, int cy, int r) {
    p.add(Ellipse{cx - r, cy - r, cx + r + 1, cy + r + 1, kThin, kBarFill});
}

DisplayList blank() {
    DisplayList p;
    p.width = kSectionPictureWidth;
    p.height = kSectionPictureHeight;
    p.background = kWhite;
    return p;
}

} // namespace

DisplayList rectangleSectionPicture() {
    DisplayList p = blank();
    const int left = 60, right = 130, top = 25, bottom = 145;
    const int topBars = 39, bottomBars = 131;
    p.add(Rect{left, top, right + 1, bottom + 1, kOutline, {}});
    p.add(Rect{left + 6, top + 6, right - 5, bottom - 5, kThin, {}}); // stirrup
    for (int x : {72, 95, 118}) {
        bar(p, x, bottomBars, 4);
        bar(p, x, topBars, 3);
    }
    extension(p, {left - 3, top}, {34, top});
    extension(p, {left - 3, bottom}, {34, bottom});
    dimension(p, {40, top}, {40, bottom}, "h", {28, 78});
    extension(p, {left, bottom + 3}, {left, 164});
    extension(p, {right, bottom + 3}, {right, 164});
    dimension(p, {left, 158}, {right, 158}, "b", {93, 160});
    extension(p, {right + 3, top}, {148, top});
    extension(p, {122, topBars}, {148, topBars});
    extension(p, {122, bottomBars}, {148, bottomBars});
    extension(p, {right + 3, bottom}, {148, bottom});
    dimension(p, {143, top}, {143, topBars}, "c1", {150, 25});
    dimension(p, {143, bottomBars}, {143, bottom}, "c", {150, 131});
    return p;
}

DisplayList teeSectionPicture() {
    DisplayList p = blank();
    const int flangeLeft = 30, flangeRight = 150, ribLeft = 70, ribRight = 110;
    const int top = 25, flangeBottom = 50, bottom = 145;
    const int topBars = 39, bottomBars = 131;
    p.add(Polygon{{{flangeLeft, top},
                   {flangeRight, top},
                   {flangeRight, flangeBottom},
                   {ribRight, flangeBottom},
                   {ribRight, bottom},
                   {ribLeft, bottom},
                   {ribLeft, flangeBottom},
                   {flangeLeft, flangeBottom}},
                  kOutline,
                  {}});
    p.add(Rect{ribLeft + 6, top + 6, ribRight - 5, bottom - 5, kThin, {}}); // stirrup
    for (int x : {79, 90, 101}) {
        bar(p, x, bottomBars, 4);
        bar(p, x, topBars, 3);
    }
    extension(p, {flangeLeft, top - 3}, {flangeLeft, 9});
    extension(p, {flangeRight, top - 3}, {flangeRight, 9});
    dimension(p, {flangeLeft, 14}, {flangeRight, 14}, "bf", {84, 0});
    extension(p, {flangeLeft - 3, top}, {14, top});
    extension(p, {flangeLeft - 3, flangeBottom}, {14, flangeBottom});
    dimension(p, {20, top}, {20, flangeBottom}, "hf", {2, 31});
    extension(p, {flangeRight + 3, top}, {168, top});
    extension(p, {ribRight + 3, bottom}, {168, bottom});
    dimension(p, {162, top}, {162, bottom}, "h", {168, 78});
    extension(p, {ribLeft, bottom + 3}, {ribLeft, 164});
    extension(p, {ribRight, bottom + 3}, {ribRight, 164});
    dimension(p, {ribLeft, 158}, {ribRight, 158}, "b", {88, 160});
    extension(p, {ribLeft - 3, topBars}, {55, topBars});
    dimension(p, {60, top}, {60, topBars}, "c1", {41, 27});
    extension(p, {102, bottomBars}, {130, bottomBars});
    extension(p, {ribRight + 3, bottom}, {130, bottom});
    dimension(p, {125, bottomBars}, {125, bottom}, "c", {131, 131});
    return p;
}

DisplayList concreteSectionPicture(bool tee) {
    return tee ? teeSectionPicture() : rectangleSectionPicture();
}

} // namespace virmon::graphics
