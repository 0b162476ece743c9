#include "graphics/display_list.h"

namespace virmon::graphics {

int MemoTextMetrics::width(std::string_view utf8, const Font& font) const {
    if (!font_) font_ = font;
    if (!(font == *font_)) return metrics_.width(utf8, font);
    std::string key(utf8);
    if (const auto it = widths_.find(key); it != widths_.end()) return it->second;
    const int w = metrics_.width(utf8, font);
    widths_.emplace(std::move(key), w);
    return w;
}

int FixedTextMetrics::width(std::string_view utf8, const Font&) const {
    int chars = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars; // code points, not bytes
    return chars * 6;
}

} // namespace virmon::graphics
