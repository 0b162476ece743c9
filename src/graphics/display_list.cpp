#include "graphics/display_list.h"

namespace virmon::graphics {

int FixedTextMetrics::width(std::string_view utf8, const Font&) const {
    int chars = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars; // code points, not bytes
    return chars * 6;
}

} // namespace virmon::graphics
