#pragma once
// The pictures of the concrete section types on the tab "Железобетон": the rectangle
// (Image4) and the T-section with its flange at the top (Image6). Both are schematic: bars,
// a stirrup and the dimension names the edits ask for (h, b, c, c1; bf, hf).
#include "graphics/display_list.h"

namespace virmon::graphics {

inline constexpr int kSectionPictureWidth = 185;
inline constexpr int kSectionPictureHeight = 175;

DisplayList rectangleSectionPicture(); // Image4
DisplayList teeSectionPicture();       // Image6
// The picture of the chosen section type (the one the Word report pastes).
DisplayList concreteSectionPicture(bool tee);

} // namespace virmon::graphics
