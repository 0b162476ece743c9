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

size_t PictureCanvas::text(int x, int y, const std::string& utf8, Color color) {
    Text item;
    item.x = x;
    item.y = y;
    item.text = utf8;
    item.color = color;
    item.font = font_;
    item.opaque = true;
    item.background = kButtonFace;
    list_.add(std::move(item));
    return list_.items.size() - 1;
}

namespace {

const std::string& textOf(const DisplayList& list, size_t item) {
    static const std::string none;
    const Text* text = item < list.items.size() ? std::get_if<Text>(&list.items[item]) : nullptr;
    return text ? text->text : none;
}

} // namespace

std::optional<size_t> PictureCanvas::label(size_t item, std::vector<Point> places, LabelSpec spec) {
    if (!labels_) return std::nullopt;
    return labels_->label(item, textWidth(textOf(list_, item)), textHeight(), std::move(places),
                          spec);
}

void PictureCanvas::detail(std::optional<size_t> label, size_t item, std::vector<Point> offsets) {
    if (labels_ && label)
        labels_->detail(*label, item, textWidth(textOf(list_, item)), textHeight(),
                        std::move(offsets));
}

void PictureCanvas::twin(std::optional<size_t> label, size_t item) {
    if (labels_ && label) labels_->twin(*label, item);
}

} // namespace virmon::graphics
