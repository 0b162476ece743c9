#include "graphics/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace virmon::graphics {
namespace {

// A wide pen covers these offsets around every pixel of the thin figure.
int penLow(int penWidth) {
    return -(std::max(penWidth, 1) - 1) / 2;
}
int penHigh(int penWidth) {
    return std::max(penWidth, 1) / 2;
}

PixelBlock widen(PixelBlock b, int penWidth) {
    const int lo = penLow(penWidth), hi = penHigh(penWidth);
    return {b.x + lo, b.y + lo, b.w + hi - lo, b.h + hi - lo};
}

// Bresenham-style walk from a towards b; b itself stays dark. The minor coordinate of step i
// is i * minor / major rounded half up, and steps with the same minor coordinate form one run.
void appendLine(Point a, Point b, int penWidth, std::vector<PixelBlock>& out) {
    const long dx = std::labs(static_cast<long>(b.x) - a.x);
    const long dy = std::labs(static_cast<long>(b.y) - a.y);
    const int sx = b.x >= a.x ? 1 : -1, sy = b.y >= a.y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    if (major == 0) return;
    if (minor == 0) { // straight along an axis: one run (the hatching is mostly these)
        const long first = std::min<long>(xMajor ? a.x : a.y,
                                          (xMajor ? a.x : a.y) + (xMajor ? sx : sy) * (major - 1));
        const PixelBlock block =
            xMajor ? PixelBlock{static_cast<int>(first), a.y, static_cast<int>(major), 1}
                   : PixelBlock{a.x, static_cast<int>(first), 1, static_cast<int>(major)};
        out.push_back(widen(block, penWidth));
        return;
    }
    long runStart = 0;
    long runMinor = 0;
    auto flush = [&](long endExclusive) {
        const long count = endExclusive - runStart;
        PixelBlock block;
        if (xMajor) {
            const long first = a.x + sx * runStart, last = a.x + sx * (endExclusive - 1);
            block = {static_cast<int>(std::min(first, last)), static_cast<int>(a.y + sy * runMinor),
                     static_cast<int>(count), 1};
        } else {
            const long first = a.y + sy * runStart, last = a.y + sy * (endExclusive - 1);
            block = {static_cast<int>(a.x + sx * runMinor), static_cast<int>(std::min(first, last)),
                     1, static_cast<int>(count)};
        }
        out.push_back(widen(block, penWidth));
    };
    for (long i = 1; i < major; ++i) {
        const long m = (2 * i * minor + major) / (2 * major);
        if (m != runMinor) {
            flush(i);
            runStart = i;
            runMinor = m;
        }
    }
    flush(major);
}

struct RowRange {
    int left = 0, right = -1; // inclusive; empty when right < left
};

// The part of row `row` that is outline: the whole row at the top and bottom, otherwise the
// pixels not covered by both neighbouring rows (and the two end pixels).
void appendOutlineRow(int y, const RowRange& row, const RowRange* above, const RowRange* below,
                      ShapePixels& out) {
    if (!above || !below) {
        out.outline.push_back({row.left, y, row.right - row.left + 1, 1});
        return;
    }
    const int innerLeft = std::max({row.left + 1, above->left, below->left});
    const int innerRight = std::min({row.right - 1, above->right, below->right});
    if (innerLeft > innerRight) {
        out.outline.push_back({row.left, y, row.right - row.left + 1, 1});
        return;
    }
    out.outline.push_back({row.left, y, innerLeft - row.left, 1});
    out.inside.push_back({innerLeft, y, innerRight - innerLeft + 1, 1});
    out.outline.push_back({innerRight + 1, y, row.right - innerRight, 1});
}

void widenAll(std::vector<PixelBlock>& blocks, int penWidth) {
    for (auto& b : blocks)
        b = widen(b, penWidth);
}

} // namespace

std::vector<PixelBlock> linePixels(Point a, Point b, int penWidth) {
    std::vector<PixelBlock> out;
    appendLine(a, b, penWidth, out);
    return out;
}

std::vector<PixelBlock> polylinePixels(const std::vector<Point>& points, int penWidth) {
    std::vector<PixelBlock> out;
    for (size_t i = 1; i < points.size(); ++i)
        appendLine(points[i - 1], points[i], penWidth, out);
    return out;
}

ShapePixels rectPixels(int x1, int y1, int x2, int y2, int penWidth) {
    ShapePixels out;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int w = x2 - x1, h = y2 - y1;
    if (w <= 0 || h <= 0) return out;
    out.outline.push_back({x1, y1, w, 1});
    if (h > 1) out.outline.push_back({x1, y2 - 1, w, 1});
    if (h > 2) {
        out.outline.push_back({x1, y1 + 1, 1, h - 2});
        if (w > 1) out.outline.push_back({x2 - 1, y1 + 1, 1, h - 2});
    }
    if (w > 2 && h > 2) out.inside.push_back({x1 + 1, y1 + 1, w - 2, h - 2});
    widenAll(out.outline, penWidth);
    return out;
}

// A pixel belongs to the ellipse when its centre lies inside the ellipse inscribed in the
// box; every row keeps at least its middle pixel(s) so the figure touches all four sides.
ShapePixels ellipsePixels(int x1, int y1, int x2, int y2, int penWidth) {
    ShapePixels out;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 - x1 <= 0 || y2 - y1 <= 0) return out;
    const double a = (x2 - x1) / 2.0, b = (y2 - y1) / 2.0;
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    std::vector<RowRange> rows;
    rows.reserve(static_cast<size_t>(y2 - y1));
    for (int y = y1; y < y2; ++y) {
        const double t = (y + 0.5 - cy) / b;
        const double half = std::max(a * std::sqrt(std::max(0.0, 1.0 - t * t)), 0.5);
        const int left = std::max(x1, static_cast<int>(std::ceil(cx - half - 0.5)));
        const int right = std::min(x2 - 1, static_cast<int>(std::floor(cx + half - 0.5)));
        rows.push_back({left, right});
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].right < rows[i].left) continue;
        const RowRange* above = i > 0 ? &rows[i - 1] : nullptr;
        const RowRange* below = i + 1 < rows.size() ? &rows[i + 1] : nullptr;
        appendOutlineRow(y1 + static_cast<int>(i), rows[i], above, below, out);
    }
    widenAll(out.outline, penWidth);
    return out;
}

} // namespace virmon::graphics
