#include "graphics/scaled.h"

#include <algorithm>
#include <cmath>

namespace virmon::graphics {
namespace {

struct Scaler {
    double factor;

    int at(int v) const { return static_cast<int>(std::lround(v * factor)); }
    Point at(Point p) const { return {at(p.x), at(p.y)}; }
    Pen pen(Pen p) const {
        p.width = std::max(1, at(p.width));
        return p;
    }
    std::vector<Point> at(const std::vector<Point>& points) const {
        std::vector<Point> out;
        out.reserve(points.size());
        for (const Point& p : points)
            out.push_back(at(p));
        return out;
    }

    Item operator()(const Line& l) const { return Line{at(l.a), at(l.b), pen(l.pen)}; }
    Item operator()(const Polyline& l) const { return Polyline{at(l.points), pen(l.pen)}; }
    Item operator()(const Polygon& g) const { return Polygon{at(g.points), pen(g.pen), g.brush}; }
    Item operator()(const Rect& r) const {
        return Rect{at(r.x1), at(r.y1), at(r.x2), at(r.y2), pen(r.pen), r.brush};
    }
    Item operator()(const Ellipse& e) const {
        return Ellipse{at(e.x1), at(e.y1), at(e.x2), at(e.y2), pen(e.pen), e.brush};
    }
    Item operator()(Text t) const {
        t.x = at(t.x);
        t.y = at(t.y);
        t.font.pixelSize = std::max(1, at(t.font.pixelSize));
        return t;
    }
};

} // namespace

DisplayList scaledPicture(const DisplayList& picture, double factor) {
    if (!(factor > 1)) return picture;
    const Scaler scaler{factor};
    DisplayList out;
    out.width = scaler.at(picture.width);
    out.height = scaler.at(picture.height);
    out.background = picture.background;
    out.items.reserve(picture.items.size());
    for (const Item& item : picture.items)
        out.items.push_back(std::visit(scaler, item));
    return out;
}

double fitFactor(int width, int height, int boxWidth, int boxHeight) {
    if (width <= 0 || height <= 0) return 1;
    return std::max(1.0, std::min(static_cast<double>(boxWidth) / width,
                                  static_cast<double>(boxHeight) / height));
}

} // namespace virmon::graphics
