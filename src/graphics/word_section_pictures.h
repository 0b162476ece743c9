#pragma once
// Sketches of the concrete cross-sections (rectangle and T-section with the flange at the
// top): outline, stirrup, bottom and top bars, and dimension lines labelled with the
// names of the inputs (b, h, c, c1; bf, hf for the T-section). The sketch does not
// depend on the typed sizes; the report prints their values under it.
#include "graphics/display_list.h"

namespace virmon::graphics {

inline constexpr int kSectionPictureWidth = 220;
inline constexpr int kSectionPictureHeight = 220;

DisplayList concreteSectionPicture(bool tSection, const TextMetrics& metrics);

} // namespace virmon::graphics
