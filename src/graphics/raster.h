#pragma once
// Which pixels the classic raster canvas lights for each primitive, as blocks of whole
// pixels. The painter fills these blocks, so every paint device shows exactly the same
// pixels, whatever its own line and ellipse rasterisers would do.
//
// Rules: a 1-pixel line lights its pixels from the start up to but not including the end
// point; a wider pen is centred on those pixels (offsets -(w-1)/2 .. w/2 across and along,
// which also rounds the ends). A rectangle or ellipse (x1, y1, x2, y2) lies within
// x1 .. x2-1 and y1 .. y2-1; its outline is drawn with the pen centred on its edge pixels.
#include <vector>

#include "graphics/display_list.h"

namespace virmon::graphics {

struct PixelBlock {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelBlock&, const PixelBlock&) = default;
};

// The outline and the inside of a rectangle or ellipse, kept apart because the pen and
// the brush paint them.
struct ShapePixels {
    std::vector<PixelBlock> outline;
    std::vector<PixelBlock> inside;
};

std::vector<PixelBlock> linePixels(Point a, Point b, int penWidth);
// Segment after segment; only the very last point is left out.
std::vector<PixelBlock> polylinePixels(const std::vector<Point>& points, int penWidth);
ShapePixels rectPixels(int x1, int y1, int x2, int y2, int penWidth);
ShapePixels ellipsePixels(int x1, int y1, int x2, int y2, int penWidth);

} // namespace virmon::graphics
