#include "graphics/label_layout.h"

#include <algorithm>
#include <numeric>

namespace virmon::graphics {

LabelBoard::Occupancy::Occupancy(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)), words_((width_ + 63) / 64),
      bits_(static_cast<size_t>(words_) * static_cast<size_t>(height_), 0) {}

bool LabelBoard::Occupancy::clip(Box& box) const {
    box.x1 = std::max(box.x1, 0);
    box.y1 = std::max(box.y1, 0);
    box.x2 = std::min(box.x2, width_);
    box.y2 = std::min(box.y2, height_);
    return box.x1 < box.x2 && box.y1 < box.y2;
}

namespace {

// The bits of columns x1 .. x2-1 that fall into word w (columns 64w .. 64w+63).
uint64_t wordMask(int w, int x1, int x2) {
    const int from = std::max(x1 - 64 * w, 0), to = std::min(x2 - 64 * w, 64);
    const uint64_t upper = to == 64 ? ~uint64_t{0} : (uint64_t{1} << to) - 1;
    return upper & ~((uint64_t{1} << from) - 1);
}

} // namespace

void LabelBoard::Occupancy::mark(Box box) {
    if (!clip(box)) return;
    for (int y = box.y1; y < box.y2; ++y) {
        uint64_t* row = bits_.data() + static_cast<size_t>(y) * static_cast<size_t>(words_);
        for (int w = box.x1 / 64; w <= (box.x2 - 1) / 64; ++w)
            row[w] |= wordMask(w, box.x1, box.x2);
    }
}

bool LabelBoard::Occupancy::anySet(Box box) const {
    if (!clip(box)) return false;
    for (int y = box.y1; y < box.y2; ++y) {
        const uint64_t* row = bits_.data() + static_cast<size_t>(y) * static_cast<size_t>(words_);
        for (int w = box.x1 / 64; w <= (box.x2 - 1) / 64; ++w)
            if (row[w] & wordMask(w, box.x1, box.x2)) return true;
    }
    return false;
}

LabelBoard::LabelBoard(int width, int height)
    : width_(width), height_(height), drawing_(width, height), labels_(width, height) {}

void LabelBoard::obstacle(Box box) {
    drawing_.mark(box);
}

size_t LabelBoard::label(size_t item, int width, int height, std::vector<Point> places,
                         LabelSpec spec) {
    requests_.push_back({item, width, height, std::move(places), spec, {}, {}});
    return requests_.size() - 1;
}

void LabelBoard::detail(size_t label, size_t item, int width, int height,
                        std::vector<Point> offsets) {
    requests_.at(label).details.push_back({item, width, height, std::move(offsets)});
}

void LabelBoard::twin(size_t label, size_t item) {
    requests_.at(label).twins.push_back(item);
}

namespace {

// Texts closer than this side by side read as one ("1,51,50").
constexpr int kLabelGap = 3;

} // namespace

bool LabelBoard::free(const Box& box, bool keepsOffDrawing) const {
    const Box spaced{box.x1 - kLabelGap, box.y1, box.x2 + kLabelGap, box.y2};
    return !labels_.anySet(spaced) && !(keepsOffDrawing && drawing_.anySet(box));
}

bool LabelBoard::inside(const Box& box, const Box& area) const {
    const Box canvas{0, 0, width_, height_};
    for (const Box& outer : {canvas, area})
        if (box.x1 < outer.x1 || box.y1 < outer.y1 || box.x2 > outer.x2 || box.y2 > outer.y2)
            return false;
    return true;
}

namespace {

Box boxAt(Point at, int width, int height) {
    return {at.x, at.y, at.x + width, at.y + height};
}

void moveText(DisplayList& list, size_t item, Point at) {
    if (item >= list.items.size()) return;
    if (auto* text = std::get_if<Text>(&list.items[item])) {
        text->x = at.x;
        text->y = at.y;
    }
}

void leaveOut(std::vector<char>& leftOut, size_t item) {
    if (item < leftOut.size()) leftOut[item] = 1;
}

} // namespace

void LabelBoard::settle(const Request& r, DisplayList& list, std::vector<char>& leftOut) {
    const bool fixed = r.spec.rank == LabelRank::Fixed;
    for (size_t p = 0; p < r.places.size(); ++p) {
        const Point at = r.places[p];
        const Box box = boxAt(at, r.width, r.height);
        const bool own = p == 0 && (r.spec.ownPlaceFirst || fixed);
        if (!fixed && !(own || inside(box, r.spec.area))) continue;
        if (!fixed && !free(box, r.spec.keepsOffDrawing)) continue;
        labels_.mark(box);
        moveText(list, r.item, at);
        for (size_t twin : r.twins)
            moveText(list, twin, at);
        for (const Detail& d : r.details) {
            bool shown = false;
            for (const Point offset : d.offsets) {
                const Point dAt{at.x + offset.x, at.y + offset.y};
                const Box dBox = boxAt(dAt, d.width, d.height);
                if (!inside(dBox, r.spec.area) || !free(dBox, r.spec.keepsOffDrawing)) continue;
                labels_.mark(dBox);
                moveText(list, d.item, dAt);
                shown = true;
                break;
            }
            if (!shown) leaveOut(leftOut, d.item);
        }
        return;
    }
    leaveOut(leftOut, r.item);
    for (size_t twin : r.twins)
        leaveOut(leftOut, twin);
    for (const Detail& d : r.details)
        leaveOut(leftOut, d.item);
}

void LabelBoard::arrange(DisplayList& list) {
    std::vector<size_t> order(requests_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        return requests_[a].spec.rank < requests_[b].spec.rank;
    });
    std::vector<char> leftOut(list.items.size(), 0);
    for (size_t i : order)
        settle(requests_[i], list, leftOut);
    size_t kept = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (leftOut[i]) continue;
        if (kept != i) list.items[kept] = std::move(list.items[i]);
        ++kept;
    }
    list.items.erase(list.items.begin() + static_cast<std::ptrdiff_t>(kept), list.items.end());
}

} // namespace virmon::graphics
