#pragma once
// The line sketch of a steel profile family beside the profile lists: it shows which way
// the section bends, not its dimensions.
#include "graphics/display_list.h"

namespace virmon::graphics {

inline constexpr int kProfileSketchSize = 71;

// The sketch of a family (1..10, see design/steel/catalogue.h) in its normal or turned
// orientation on the button-face background, drawn with a black pen 3 px wide. Families that
// cannot turn (1, 9, 10) and unknown ones give their normal sketch (an empty one if unknown).
DisplayList DrawProfile(int family, bool turned);

} // namespace virmon::graphics
