#pragma once
// A picture drawn larger for a larger window. The drawing rules place everything at the
// picture's base size; the copy multiplies every coordinate, pen width and font size, so
// the painter draws lines and text at the new size rather than magnifying pixels: lines
// stay thin and text sharp.
#include "graphics/display_list.h"

namespace virmon::graphics {

// The picture multiplied by `factor`; the picture itself for a factor of 1 or less.
DisplayList scaledPicture(const DisplayList& picture, double factor);

// The largest factor at which a picture of `width` x `height` fits a box of the given size,
// never below 1.
double fitFactor(int width, int height, int boxWidth, int boxHeight);

} // namespace virmon::graphics
