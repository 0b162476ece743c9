// The pixels the painter fills for each primitive of the classic canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "graphics/raster.h"

namespace {

using namespace virmon::graphics;
using Pixels = std::set<std::pair<int, int>>;

Pixels pixelsOf(const std::vector<PixelBlock>& blocks) {
    Pixels out;
    for (const auto& b : blocks)
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x)
                out.insert({x, y});
    return out;
}

TEST(PictureRaster, ThinLinesLeaveTheirEndPixelDark) {
    EXPECT_EQ(pixelsOf(linePixels({2, 5}, {6, 5}, 1)), (Pixels{{2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    EXPECT_EQ(pixelsOf(linePixels({4, 3}, {4, 0}, 1)), (Pixels{{4, 3}, {4, 2}, {4, 1}}));
    EXPECT_EQ(pixelsOf(linePixels({0, 0}, {3, 3}, 1)), (Pixels{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_TRUE(linePixels({7, 7}, {7, 7}, 1).empty());
    // A shallow slope steps half way along.
    EXPECT_EQ(pixelsOf(linePixels({0, 0}, {4, 1}, 1)), (Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
}

TEST(PictureRaster, WidePensAreCentredOnTheLine) {
    // The beam axis of three pixels: rows 55..57, one pixel beyond the start and up to the end.
    const Pixels axis = pixelsOf(linePixels({30, 56}, {35, 56}, 3));
    Pixels expected;
    for (int y = 55; y <= 57; ++y)
        for (int x = 29; x <= 35; ++x)
            expected.insert({x, y});
    EXPECT_EQ(axis, expected);
}

TEST(PictureRaster, PolylineOmitsOnlyItsLastPoint) {
    const Pixels p = pixelsOf(polylinePixels({{0, 0}, {0, 2}, {2, 2}}, 1));
    EXPECT_EQ(p, (Pixels{{0, 0}, {0, 1}, {0, 2}, {1, 2}}));
}

TEST(PictureRaster, RectangleCoversUpToOneBeforeItsSecondCorner) {
    const ShapePixels r = rectPixels(23, 45, 30, 68, 1);
    Pixels all = pixelsOf(r.outline);
    const Pixels inside = pixelsOf(r.inside);
    all.insert(inside.begin(), inside.end());
    EXPECT_EQ(all.size(), 7u * 23u);
    EXPECT_TRUE(all.count({23, 45}) && all.count({29, 67}));
    EXPECT_FALSE(all.count({30, 45}) || all.count({23, 68}));
    EXPECT_EQ(inside.size(), 5u * 21u);
}

TEST(PictureRaster, EllipseFitsItsBoxSymmetrically) {
    // The hinge circle: box x-4..x+4, y 58..67, so pixels x-4..x+3 and rows 58..66.
    const ShapePixels e = ellipsePixels(96, 58, 104, 67, 1);
    Pixels all = pixelsOf(e.outline);
    const Pixels inside = pixelsOf(e.inside);
    for (const auto& p : inside)
        EXPECT_FALSE(all.count(p));
    all.insert(inside.begin(), inside.end());
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (auto [x, y] : all) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        EXPECT_TRUE(all.count({96 + 103 - x, y})) << "mirror of " << x << "," << y;
        EXPECT_TRUE(all.count({x, 58 + 66 - y})) << "mirror of " << x << "," << y;
    }
    EXPECT_EQ(std::make_tuple(minX, maxX, minY, maxY), std::make_tuple(96, 103, 58, 66));
    EXPECT_FALSE(all.count({96, 58})); // the corners stay outside
    EXPECT_FALSE(inside.empty());
}

TEST(PictureRaster, ThickPenDotCoversFourByFour) {
    // The red node dot: box (x-1, 214)-(x+1, 216) drawn with a three-pixel pen.
    const ShapePixels dot = ellipsePixels(99, 214, 101, 216, 3);
    Pixels expected;
    for (int y = 213; y <= 216; ++y)
        for (int x = 98; x <= 101; ++x)
            expected.insert({x, y});
    EXPECT_EQ(pixelsOf(dot.outline), expected);
}

} // namespace
