#include <gtest/gtest.h>

#include "graphics/profile_sketch.h"

namespace {

using namespace virmon::graphics;

std::vector<std::vector<Point>> chains(const DisplayList& picture) {
    std::vector<std::vector<Point>> result;
    for (const Item& item : picture.items) {
        const auto* line = std::get_if<Polyline>(&item);
        EXPECT_NE(line, nullptr);
        if (!line) continue;
        EXPECT_EQ(line->pen, (Pen{kBlack, 3}));
        result.push_back(line->points);
    }
    return result;
}

TEST(ProfileSketch, FamiliesInBothOrientations) {
    using Chains = std::vector<std::vector<Point>>;
    struct Case {
        int family;
        bool turned;
        Chains expected;
    } cases[] = {
        {4, false, {{{20, 13}, {51, 13}}, {{20, 58}, {51, 58}}, {{36, 13}, {36, 58}}}},
        {4, true, {{{13, 20}, {13, 51}}, {{58, 20}, {58, 51}}, {{13, 36}, {58, 36}}}},
        {3, false, {{{51, 58}, {20, 58}, {20, 13}, {51, 13}}}},
        {3, true, {{{13, 51}, {13, 20}, {58, 20}, {58, 51}}}},
        {6, true, {{{23, 51}, {13, 51}, {13, 20}, {58, 20}, {58, 51}, {48, 51}}}},
        {7, false, {{{13, 58}, {36, 58}, {36, 13}, {58, 13}}}},
        {1, false, {{{13, 58}, {13, 13}, {58, 13}}}},
        {1, true, {{{13, 58}, {13, 13}, {58, 13}}}}, // an equal-leg angle does not turn
        {9, true, {{{13, 13}, {13, 58}, {58, 58}, {58, 13}, {13, 13}}}},
    };
    for (const auto& c : cases) {
        const DisplayList picture = DrawProfile(c.family, c.turned);
        EXPECT_EQ(picture.width, 71);
        EXPECT_EQ(picture.height, 71);
        EXPECT_EQ(picture.background, kButtonFace);
        EXPECT_EQ(chains(picture), c.expected) << c.family << (c.turned ? " turned" : "");
    }
}

TEST(ProfileSketch, TubeIsAFilledCircleEitherWay) {
    for (bool turned : {false, true}) {
        const DisplayList picture = DrawProfile(10, turned);
        ASSERT_EQ(picture.items.size(), 1u);
        const auto& e = std::get<Ellipse>(picture.items[0]);
        EXPECT_EQ((std::array{e.x1, e.y1, e.x2, e.y2}), (std::array{13, 13, 58, 58}));
        EXPECT_EQ(e.pen, (Pen{kBlack, 3}));
        EXPECT_EQ(e.brush, (Brush{BrushStyle::Solid, kButtonFace}));
    }
}

} // namespace
