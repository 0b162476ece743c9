#include "graphics/profile_sketch.h"

#include <initializer_list>

namespace virmon::graphics {
namespace {

constexpr Pen kSketchPen{kBlack, 3};

using Chain = std::initializer_list<Point>;

void draw(DisplayList& picture, std::initializer_list<Chain> chains) {
    for (const Chain& chain : chains)
        picture.add(Polyline{std::vector<Point>(chain), kSketchPen});
}

// Each turned sketch is its normal sketch turned by a quarter.
void drawNormal(DisplayList& p, int family) {
    switch (family) {
    case 1:
        draw(p, {{{13, 58}, {13, 13}, {58, 13}}});
        break;
    case 2:
        draw(p, {{{20, 58}, {20, 13}, {51, 13}}});
        break;
    case 3:
        draw(p, {{{51, 58}, {20, 58}, {20, 13}, {51, 13}}});
        break;
    case 4:
        draw(p, {{{20, 13}, {51, 13}}, {{20, 58}, {51, 58}}, {{36, 13}, {36, 58}}});
        break;
    case 5:
        draw(p, {{{13, 13}, {58, 13}}, {{36, 13}, {36, 58}}});
        break;
    case 6:
        draw(p, {{{51, 48}, {51, 58}, {20, 58}, {20, 13}, {51, 13}, {51, 23}}});
        break;
    case 7:
        draw(p, {{{13, 58}, {36, 58}, {36, 13}, {58, 13}}});
        break;
    case 8:
        draw(p, {{{20, 13}, {20, 58}, {51, 58}, {51, 13}, {20, 13}}});
        break;
    case 9:
        draw(p, {{{13, 13}, {13, 58}, {58, 58}, {58, 13}, {13, 13}}});
        break;
    case 10:
        p.add(Ellipse{13, 13, 58, 58, kSketchPen, Brush{BrushStyle::Solid, kButtonFace}});
        break;
    default:
        break;
    }
}

void drawTurned(DisplayList& p, int family) {
    switch (family) {
    case 2:
        draw(p, {{{13, 51}, {13, 20}, {58, 20}}});
        break;
    case 3:
        draw(p, {{{13, 51}, {13, 20}, {58, 20}, {58, 51}}});
        break;
    case 4:
        draw(p, {{{13, 20}, {13, 51}}, {{58, 20}, {58, 51}}, {{13, 36}, {58, 36}}});
        break;
    case 5:
        draw(p, {{{13, 13}, {13, 58}}, {{13, 36}, {58, 36}}});
        break;
    case 6:
        draw(p, {{{23, 51}, {13, 51}, {13, 20}, {58, 20}, {58, 51}, {48, 51}}});
        break;
    case 7:
        draw(p, {{{13, 13}, {13, 36}, {58, 36}, {58, 58}}});
        break;
    case 8:
        draw(p, {{{13, 20}, {13, 51}, {58, 51}, {58, 20}, {13, 20}}});
        break;
    default:
        drawNormal(p, family);
        break;
    }
}

} // namespace

DisplayList DrawProfile(int family, bool turned) {
    DisplayList picture;
    picture.width = kProfileSketchSize;
    picture.height = kProfileSketchSize;
    picture.background = kButtonFace; // erases the previous sketch
    if (turned)
        drawTurned(picture, family);
    else
        drawNormal(picture, family);
    return picture;
}

} // namespace virmon::graphics
