#include "graphics/display_list.h"

namespace virmon::graphics {

int FixedTextMetrics::width(std::string_view utf8, const Font&) const {
    int chars = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++chars; // count code points, not bytes
    return chars * 6;
}

} // namespace virmon::graphics
