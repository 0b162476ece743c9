#pragma once
// The symbols of the scheme band: supports, dimension lines and load arrows, at the fixed
// heights of the band (beam axis at y = 56). Each tells the canvas's label board what
// labels must keep off; the dimension label is handed over as a label that stays or goes.
#include <string>
#include <vector>

#include "graphics/picture_canvas.h"

namespace virmon::graphics {

void drawLeftFixedEnd(PictureCanvas& canvas);
void drawRightFixedEnd(PictureCanvas& canvas, int width);
void drawFixedHinge(PictureCanvas& canvas, int x);
void drawSlidingHinge(PictureCanvas& canvas, int x);
// Between the pixel abscissae of two nodes, with the label centred above the line.
void drawDimensionLine(PictureCanvas& canvas, int x1, int x2, const std::string& label);
// The arrow and its label; returns the label's index in the list.
size_t drawForceArrow(PictureCanvas& canvas, int x, Color color, const std::string& label);
void drawSmallArrow(PictureCanvas& canvas, int x, Color color);
// A load starting at the real abscissa `x0` (pixels) and `length` pixels long; returns the
// label's index in the list.
size_t drawDistributedLoad(PictureCanvas& canvas, long double x0, long double length, Color color,
                           const std::string& label);

// The places a load label may take: its own first, then the other side of the arrow or of
// the load, then the other row above the axis.
std::vector<Point> forceLabelPlaces(int x, int labelWidth);
std::vector<Point> distributedLabelPlaces(long double x0, long double length, int labelWidth);

// The places a reaction label may take beside the support at pixel `x` (the fixed ends
// stand at the beam's ends of a canvas `width` wide), in order of preference: beside the
// symbol in the upper or lower row, then under the dimension line.
std::vector<Point> reactionLabelPlaces(int x, int labelWidth, int width, bool fixedEnd,
                                       bool lowerRowFirst);

} // namespace virmon::graphics
