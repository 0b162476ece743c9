#pragma once
// The symbols of the scheme band: supports, dimension lines and load arrows, at the fixed
// heights of the band (beam axis at y = 56).
#include <string>

#include "graphics/picture_canvas.h"

namespace virmon::graphics {

void drawLeftFixedEnd(PictureCanvas& canvas);
void drawRightFixedEnd(PictureCanvas& canvas, int width);
void drawFixedHinge(PictureCanvas& canvas, int x);
void drawSlidingHinge(PictureCanvas& canvas, int x);
// Between the pixel abscissae of two nodes, with the label centred above the line.
void drawDimensionLine(PictureCanvas& canvas, int x1, int x2, const std::string& label);
void drawForceArrow(PictureCanvas& canvas, int x, Color color, const std::string& label);
void drawSmallArrow(PictureCanvas& canvas, int x, Color color);
// A load starting at the real abscissa `x0` (pixels) and `length` pixels long.
void drawDistributedLoad(PictureCanvas& canvas, long double x0, long double length, Color color,
                         const std::string& label);

} // namespace virmon::graphics
