#include "graphics/picture_canvas.h"

#include <algorithm>
#include <cmath>

namespace virmon::graphics {

int toPixel(long double value) {
    constexpr long double kFarOff = 1.0e6L;
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -kFarOff, kFarOff));
}

void PictureCanvas::clear(int x1, int y1, int x2, int y2) {
    const Color background = list_.background;
    list_.add(Rect{x1, y1, x2, y2, Pen{background, 1}, Brush{BrushStyle::Solid, background}});
}

void PictureCanvas::text(int x, int y, const std::string& utf8, Color color) {
    Text item;
    item.x = x;
    item.y = y;
    item.text = utf8;
    item.color = color;
    item.font = font_;
    item.opaque = true;
    item.background = kButtonFace;
    list_.add(std::move(item));
}

} // namespace virmon::graphics
