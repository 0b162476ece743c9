// The scheme picture checked on its display list: positions, colours and label texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/beam.h"
#include "graphics/picture_canvas.h"
#include "graphics/scheme_picture.h"
#include "text/numbers.h"

namespace {

using namespace virmon::graphics;
using virmon::analysis::BeamModel;
using virmon::analysis::SchemeState;
using virmon::analysis::TProlet;
using virmon::scheme::LoadRow;
using virmon::scheme::SchemeDocument;

constexpr int W = kSchemePictureWidth;

template <class T> std::vector<T> itemsOf(const DisplayList& list) {
    std::vector<T> out;
    for (const auto& item : list.items)
        if (const T* p = std::get_if<T>(&item)) out.push_back(*p);
    return out;
}

std::vector<std::string> texts(const DisplayList& list) {
    std::vector<std::string> out;
    for (const auto& t : itemsOf<Text>(list))
        out.push_back(t.text);
    return out;
}

bool hasText(const DisplayList& list, const std::string& s) {
    const auto all = texts(list);
    return std::find(all.begin(), all.end(), s) != all.end();
}

// Draws only the scheme band, with the span lengths taken from the document's texts.
DisplayList schemeBand(const SchemeDocument& doc, const std::vector<float>& lengths,
                       PictureSelection selection = {}, char sep = ',') {
    DisplayList list;
    list.width = W;
    list.height = kSchemePictureHeight;
    list.background = kButtonFace;
    float scale = 0;
    DrawScheme(list, doc, lengths, selection, FixedTextMetrics{}, sep, scale);
    return list;
}

SchemeDocument twoSpans(int left, int right) {
    SchemeDocument doc;
    doc.spans = {"281,5", "281,5"}; // 563 m over 563 pixels: one pixel per metre
    doc.left = left;
    doc.right = right;
    return doc;
}

// Supports recognised by their distinctive parts: the slope of a fixed hinge, the stem of
// a sliding hinge, the black blocks of the fixed ends.
struct Supports {
    std::set<int> fixedHinges, slidingHinges;
    bool leftEnd = false, rightEnd = false;
};

Supports supportsOf(const DisplayList& list) {
    Supports s;
    for (const auto& p : itemsOf<Polyline>(list))
        if (p.points.size() == 3 && p.points[1].y == 59) s.fixedHinges.insert(p.points[1].x);
    for (const auto& l : itemsOf<Line>(list))
        if (l.a.y == 59 && l.b.y == 79 && l.a.x == l.b.x) s.slidingHinges.insert(l.a.x);
    for (const auto& r : itemsOf<Rect>(list)) {
        if (r.brush.color != kBlack) continue;
        if (r.x1 == 23 && r.x2 == 30 && r.y1 == 45 && r.y2 == 68) s.leftEnd = true;
        if (r.x1 == W - 29 && r.x2 == W - 21) s.rightEnd = true;
    }
    return s;
}

TEST(SchemePicture, SupportsFollowTheEndConditions) {
    using virmon::scheme::Fixed;
    using virmon::scheme::Free;
    using virmon::scheme::Hinge;
    struct Case {
        int spans, left, right;
        std::set<int> fixedHinges, slidingHinges;
        bool leftEnd, rightEnd;
    };
    // Nodes of two spans lie at 30, 311 and 593; of one span at 30 and 593.
    const std::vector<Case> cases = {
        {2, Hinge, Hinge, {30}, {311, 593}, false, false},
        {2, Hinge, Fixed, {30}, {311}, false, true},
        {2, Hinge, Free, {30}, {311}, false, false},
        {2, Fixed, Hinge, {}, {311, 593}, true, false},
        {2, Fixed, Fixed, {}, {311}, true, true},
        {2, Fixed, Free, {}, {311}, true, false},
        {2, Free, Hinge, {311}, {593}, false, false},
        {2, Free, Fixed, {311}, {}, false, true},
        {2, Free, Free, {311}, {}, false, false},
        {1, Hinge, Hinge, {30}, {593}, false, false},
        {1, Fixed, Free, {}, {}, true, false},
        {1, Free, Fixed, {}, {}, false, true},
        {1, Free, Hinge, {}, {593}, false, false},
    };
    for (const auto& c : cases) {
        SchemeDocument doc = twoSpans(c.left, c.right);
        std::vector<float> lengths{281.5f, 281.5f};
        if (c.spans == 1) {
            doc.spans = {"563"};
            lengths = {563};
        }
        const Supports s = supportsOf(schemeBand(doc, lengths));
        SCOPED_TRACE(testing::Message() << c.spans << " spans, ends " << c.left << "/" << c.right);
        EXPECT_EQ(s.fixedHinges, c.fixedHinges);
        EXPECT_EQ(s.slidingHinges, c.slidingHinges);
        EXPECT_EQ(s.leftEnd, c.leftEnd);
        EXPECT_EQ(s.rightEnd, c.rightEnd);
    }
}

// Small arrows are the only vertical lines from y 45 up to y 35.
std::multiset<int> smallArrows(const DisplayList& list, Color color) {
    std::multiset<int> xs;
    for (const auto& l : itemsOf<Line>(list))
        if (l.a.y == 45 && l.b.y == 35 && l.pen.color == color) xs.insert(l.a.x);
    return xs;
}

// Force arrows are the closed heads from the axis.
std::vector<int> forceArrows(const DisplayList& list, Color color) {
    std::vector<int> xs;
    for (const auto& p : itemsOf<Polyline>(list))
        if (p.points.size() == 4 && p.points[0].y == 55 && p.points[1].y == 40 &&
            p.pen.color == color)
            xs.push_back(p.points[0].x);
    return xs;
}

SchemeDocument oneSpanWith(std::vector<LoadRow> loads) {
    SchemeDocument doc;
    doc.spans = {"563"};
    doc.loads = std::move(loads);
    return doc;
}

TEST(SchemePicture, DistributedLoadArrowsEveryFifteenPixelsAndAtTheEnd) {
    struct Case {
        const char* length;
        std::multiset<int> arrows;
        int lineEnd;
    };
    // The load starts 10 m (10 pixels) into the span, at x = 40.
    const std::vector<Case> cases = {
        {"45", {40, 55, 70, 85, 85}, 86},
        {"50", {40, 55, 70, 85, 90}, 91},
        {"14", {40, 54}, 55},
    };
    for (const auto& c : cases) {
        const auto doc = oneSpanWith({{"0", "q", "1,5", "10", c.length, ""}});
        const auto list = schemeBand(doc, {563});
        SCOPED_TRACE(c.length);
        EXPECT_EQ(smallArrows(list, kBlack), c.arrows);
        bool line = false;
        for (const auto& l : itemsOf<Line>(list))
            line |= l.a == Point{40, 35} && l.b == Point{c.lineEnd, 35};
        EXPECT_TRUE(line);
        EXPECT_TRUE(hasText(list, "1,50"));
    }
}

TEST(SchemePicture, LoadsOutsideTheirSpanOrNotNumbersAreNotDrawn) {
    const auto doc = oneSpanWith({
        {"0", "F", "2", "0", "", ""},       // at the left support
        {"0", "F", "2", "0,0001", "", ""},  // not beyond 0.0001
        {"0", "F", "2", "563", "", ""},     // at the right support
        {"0", "F", "3", "0,001", "", ""},   // drawn
        {"0", "q", "1", "500", "63", ""},   // ends on the support: drawn
        {"0", "q", "1", "500", "63,5", ""}, // beyond the span
        {"1", "F", "2", "5", "", ""},       // no such span
        {"0", "F", ",", "5", "", ""},       // not a number
        {"0", "q", "1", "x", "2", ""},      // not a number
        {"0", "q", "4", "-1", "3", ""},     // starts before the span
        {"0", "q", "4", "3", "-2", ""},     // runs backwards
    });
    const auto list = schemeBand(doc, {563});
    EXPECT_EQ(forceArrows(list, kBlack), std::vector<int>{30});
    EXPECT_TRUE(hasText(list, "3,00"));
    EXPECT_FALSE(hasText(list, "2,00"));
    EXPECT_FALSE(hasText(list, "4,00"));
    // The load ending on the support: arrows from 530 every 15 pixels and one on the end;
    // the longer one at the same place would have doubled them.
    EXPECT_EQ(smallArrows(list, kBlack), (std::multiset<int>{530, 545, 560, 575, 590, 593}));
}

TEST(SchemePicture, SelectedSpanAndLoadAreRed) {
    SchemeDocument doc = twoSpans(virmon::scheme::Hinge, virmon::scheme::Hinge);
    doc.loads = {
        {"1", "F", "4", "0", "", ""}, // at X = 0: red only when selected
        {"0", "q", "2", "0", "281,5", ""},
        {"5", "F", "4", "1", "", ""}, // on a span that does not exist
    };
    const std::vector<float> lengths{281.5f, 281.5f};

    auto redAxis = [](const DisplayList& list) {
        std::vector<std::pair<int, int>> marks;
        for (const auto& l : itemsOf<Line>(list))
            if (l.pen == Pen{kRed, 3} && l.a.y == 56 && l.b.y == 56)
                marks.push_back({l.a.x, l.b.x});
        return marks;
    };

    const auto plain = schemeBand(doc, lengths);
    EXPECT_TRUE(redAxis(plain).empty());
    EXPECT_TRUE(forceArrows(plain, kBlack).empty());
    EXPECT_TRUE(forceArrows(plain, kRed).empty());

    const auto force = schemeBand(doc, lengths, {1, 0});
    EXPECT_EQ(redAxis(force), (std::vector<std::pair<int, int>>{{311, 593}}));
    EXPECT_EQ(forceArrows(force, kRed), std::vector<int>{311});
    EXPECT_TRUE(forceArrows(force, kBlack).empty());
    bool redLabel = false;
    for (const auto& t : itemsOf<Text>(force))
        redLabel |= t.text == "4,00" && t.color == kRed;
    EXPECT_TRUE(redLabel);

    // The red load covers the black one: same arrows, drawn again afterwards.
    const auto load = schemeBand(doc, lengths, {0, 1});
    EXPECT_EQ(smallArrows(load, kRed), smallArrows(load, kBlack));
    EXPECT_EQ(redAxis(load), (std::vector<std::pair<int, int>>{{30, 311}}));

    const auto missing = schemeBand(doc, lengths, {-1, 2});
    EXPECT_TRUE(forceArrows(missing, kRed).empty());
    EXPECT_TRUE(redAxis(missing).empty());
}

TEST(SchemePicture, OneSpanIsNeverMarkedRed) {
    const auto doc = oneSpanWith({});
    for (const auto& l : itemsOf<Line>(schemeBand(doc, {563}, {0, -1})))
        EXPECT_NE(l.pen.color, kRed);
}

TEST(SchemePicture, DimensionLabelsUseTheLocaleSeparator) {
    SchemeDocument doc;
    doc.spans = {"6"};
    const auto comma = schemeBand(doc, {6}, {}, ',');
    const auto point = schemeBand(doc, {6}, {}, '.');
    EXPECT_TRUE(hasText(comma, "6,00"));
    EXPECT_TRUE(hasText(point, "6.00"));
    // Centred on the span: 30 + 563/2 - 24/2 with the six-pixel stand-in font.
    for (const auto& t : itemsOf<Text>(comma)) {
        EXPECT_EQ(t.x, 30 + 281 - 12);
        EXPECT_EQ(t.y, 84);
        EXPECT_EQ(t.background, kButtonFace);
    }
}

TEST(SchemePicture, WithoutSpansThePictureIsBlank) {
    SchemeDocument doc;
    doc.loads = {{"0", "F", "1", "1", "", ""}};
    BeamModel model; // NoSpans
    float scale = -1;
    const auto list = schemePicture(doc, model, {0, 0}, FixedTextMetrics{}, ',', &scale);
    EXPECT_EQ(scale, 0.0f);
    EXPECT_EQ(list.width, W);
    EXPECT_EQ(list.height, kSchemePictureHeight);
    EXPECT_EQ(list.background, kButtonFace);
    for (const auto& item : list.items) {
        const Rect* r = std::get_if<Rect>(&item);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->brush.color, kButtonFace);
    }
}

TEST(SchemePicture, ZeroTotalLengthDrawsNoScale) {
    SchemeDocument doc;
    doc.spans = {"0"};
    float scale = -1;
    DisplayList list;
    list.width = W;
    DrawScheme(list, doc, {0.0f}, {}, FixedTextMetrics{}, ',', scale);
    EXPECT_EQ(scale, 0.0f);
    EXPECT_TRUE(supportsOf(list).slidingHinges.empty());
}

// One span of 563 m (one pixel per metre), forces given by hand.
BeamModel handModel(std::vector<float> x, std::vector<float> m, float xq0, float mq0) {
    BeamModel model;
    model.state = SchemeState::Computed;
    TProlet span;
    span.L = 563;
    span.X = std::move(x);
    span.M = std::move(m);
    span.QL.assign(span.X.size(), 0);
    span.QR.assign(span.X.size() + 1, 0);
    span.XQ0 = xq0;
    span.MQ0 = mq0;
    model.Prolets = {span};
    float largest = 0;
    for (float v : span.M)
        largest = std::max(largest, std::abs(v));
    model.maxima.MAbsMax = std::max(largest, std::abs(mq0));
    return model;
}

DisplayList diagrams(const BeamModel& model, char sep = ',') {
    DisplayList list;
    list.width = W;
    list.height = kSchemePictureHeight;
    list.background = kButtonFace;
    DrawDiagrams(list, model, FixedTextMetrics{}, sep);
    return list;
}

std::vector<std::vector<Point>> bluePaths(const DisplayList& list) {
    std::vector<std::vector<Point>> out;
    for (const auto& p : itemsOf<Polyline>(list))
        if (p.pen == Pen{kBlue, 1}) out.push_back(p.points);
    return out;
}

std::set<int> redDots(const DisplayList& list) {
    std::set<int> xs;
    for (const auto& e : itemsOf<Ellipse>(list))
        if (e.pen == Pen{kRed, 3} && e.y1 == 214 && e.y2 == 216) xs.insert(e.x1 + 1);
    return xs;
}

TEST(SchemePicture, MomentOutlineRunsThroughTheExtremum) {
    // 70 pixels stand for 70 т*м, so one pixel per т*м; positive moments hang below.
    const auto list = diagrams(handModel({0, 100, 563}, {0, 35, 0}, 300, 70));
    const std::vector<std::vector<Point>> expected = {
        {{30, 215}, {30, 215}, {130, 250}},
        {{130, 215}, {130, 250}, {330, 285}, {330, 215}},
        {{330, 285}, {593, 215}, {593, 215}},
    };
    EXPECT_EQ(bluePaths(list), expected);
    EXPECT_EQ(redDots(list), (std::set<int>{30, 330, 593}));
    bool extremumLabel = false;
    for (const auto& t : itemsOf<Text>(list))
        extremumLabel |= t.text == "70,000" && t.x == 332 && t.y == 287 && t.color == kBlack;
    EXPECT_TRUE(extremumLabel);
}

TEST(SchemePicture, SmallValuesGetNoLabelAndTinyExtremaNoDot) {
    struct Case {
        float first, last, mq0;
        std::vector<std::string> labels;
        bool extremumDot;
    };
    const std::vector<Case> cases = {
        {0.0009f, -0.0011f, 0.0002f, {"-0,001"}, true},
        {-0.0011f, -0.0009f, 0.0001f, {"-0,001"}, false},
        {0.002f, 0.0f, -0.0015f, {"0,002", "-0,002"}, true},
    };
    for (const auto& c : cases) {
        const auto list = diagrams(handModel({0, 200, 563}, {c.first, 0, c.last}, 300, c.mq0));
        std::vector<std::string> labels;
        for (const auto& t : itemsOf<Text>(list))
            if (t.y > 115 && t.y < 300) labels.push_back(t.text);
        SCOPED_TRACE(c.mq0);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(redDots(list).count(330), c.extremumDot ? 1u : 0u);
    }
}

TEST(SchemePicture, ShearTrapezoidsAndEndLabels) {
    BeamModel model = handModel({0, 100, 563}, {0, 1, 0}, 0, 0);
    auto& span = model.Prolets[0];
    span.QL = {7, 3, -7};
    span.QR = {7, 3, -7, -7};
    model.maxima.QAbsMax = 7; // ten pixels per т
    const auto list = diagrams(model);
    std::vector<std::vector<Point>> red;
    for (const auto& p : itemsOf<Polyline>(list))
        if (p.pen == Pen{kRed, 1}) red.push_back(p.points);
    const std::vector<std::vector<Point>> expected = {
        {{30, 410}, {30, 340}, {130, 380}, {130, 410}},
        {{130, 410}, {130, 380}, {593, 480}, {593, 410}},
    };
    EXPECT_EQ(red, expected);
    std::vector<std::tuple<std::string, int, int>> labels;
    for (const auto& t : itemsOf<Text>(list))
        if (t.y > 310) labels.push_back({t.text, t.x, t.y});
    // The start label stands above a positive value, the end label below a negative one,
    // ending one pixel before the beam end.
    const std::vector<std::tuple<std::string, int, int>> expectedLabels = {
        {"7,000", 32, 327}, {"-7,000", 593 - 1 - 36, 482}};
    EXPECT_EQ(labels, expectedLabels);
}

TEST(SchemePicture, UncomputedModelShowsNoDiagrams) {
    SchemeDocument doc;
    doc.spans = {"5"};
    doc.left = doc.right = virmon::scheme::Free;
    BeamModel model;
    model.state = SchemeState::Unstable;
    model.Prolets.resize(1);
    model.Prolets[0].L = 5;
    const auto list = schemePicture(doc, model, {}, FixedTextMetrics{}, ',');
    EXPECT_TRUE(hasText(list, "5,00"));
    for (const auto& t : itemsOf<Text>(list))
        EXPECT_LT(t.y, 105);
    for (const auto& l : itemsOf<Line>(list))
        EXPECT_LT(l.a.y, 105);
}

TEST(SchemePicture, UnloadedBeamShowsCaptionsAndAxesOnly) {
    BeamModel model = handModel({0, 563}, {0, 0}, 0, 0);
    model.maxima = {};
    const auto list = diagrams(model);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Эпюра М, т*м.", "Эпюра Q, т."}));
    const auto lines = itemsOf<Line>(list);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen, (Pen{kBlue, 3}));
    EXPECT_EQ(lines[1].pen, (Pen{kRed, 3}));
    EXPECT_TRUE(itemsOf<Polyline>(list).empty());
    EXPECT_TRUE(itemsOf<Ellipse>(list).empty());
}

TEST(SchemePicture, WildNumbersNeitherHangNorPrint) {
    // A load of absurd extent still ends inside the span, and the selected force lies far
    // to the left; both are drawn, clamped, with a bounded number of arrows.
    auto doc =
        oneSpanWith({{"0", "q", "1", "-1E30", "1E30", ""}, {"0", "F", "1", "-1E30", "", ""}});
    const auto list = schemeBand(doc, {563}, {-1, 1});
    EXPECT_LT(smallArrows(list, kBlack).size(), 1000u);
    EXPECT_EQ(forceArrows(list, kRed), std::vector<int>{-1000000});

    BeamModel model = handModel({0, 100, 563}, {1, std::nanf(""), 2}, 300, std::nanf(""));
    model.Prolets[0].QL = {1, std::numeric_limits<float>::infinity(), 1};
    model.maxima.QAbsMax = 1;
    for (const auto& t : itemsOf<Text>(diagrams(model)))
        EXPECT_TRUE(t.text.find_first_not_of("0123456789,-") == std::string::npos ||
                    t.text.rfind("Эпюра", 0) == 0)
            << t.text;
}

// Through the real rebuild: two spans of 6 m under 1 т/м.п. each.
TEST(SchemePicture, TwoLoadedSpansThroughTheRebuild) {
    SchemeDocument doc;
    doc.spans = {"6", "6"};
    doc.loads = {{"0", "q", "1", "0", "6", ""}, {"1", "q", "1", "0", "6", ""}};
    auto rebuilt = virmon::analysis::rebuildForces(doc, ',');
    ASSERT_TRUE(std::holds_alternative<BeamModel>(rebuilt));
    const BeamModel& model = std::get<BeamModel>(rebuilt);
    ASSERT_TRUE(model.computed());
    float scale = 0;
    const auto list = schemePicture(doc, model, {}, FixedTextMetrics{}, ',', &scale);
    EXPECT_FLOAT_EQ(scale, 563.0f / 12.0f);

    std::vector<std::tuple<std::string, int, int>> labels;
    for (const auto& t : itemsOf<Text>(list))
        if (t.y > 115) labels.push_back({t.text, t.x, t.y});
    // The support moment stands 70 pixels above the axis, labelled just right of the support
    // (30 + 281.5 + 2); the span maxima hang below at 2.25 m from the outer supports.
    const auto has = [&](const std::string& text, int x, int y) {
        return std::find(labels.begin(), labels.end(), std::make_tuple(text, x, y)) != labels.end();
    };
    EXPECT_TRUE(has("-4,500", 313, 215 - 70 - 13));
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                            [](const auto& l) { return std::get<0>(l) == "2,531"; }),
              2);
    // Shears: 2.25 at the outer supports, 3.75 either side of the middle one.
    EXPECT_TRUE(has("2,250", 32, 410 - 42 - 13));
    EXPECT_TRUE(has("-3,750", 311 - 1 - 36, 410 + 70 + 2));
    EXPECT_TRUE(has("3,750", 313, 410 - 70 - 13));
    // Node dots at both ends and over the middle support, extremum dots in both spans.
    EXPECT_EQ(redDots(list).count(30), 1u);
    EXPECT_EQ(redDots(list).count(311), 1u);
    EXPECT_EQ(redDots(list).count(593), 1u);
    EXPECT_EQ(redDots(list).size(), 5u);
}

} // namespace

namespace {

DisplayList pictureOf(const SchemeDocument& doc, PictureSelection selection = {}) {
    auto rebuilt = virmon::analysis::rebuildForces(doc, ',');
    EXPECT_TRUE(std::holds_alternative<BeamModel>(rebuilt));
    return schemePicture(doc, std::get<BeamModel>(rebuilt), selection, FixedTextMetrics{}, ',');
}

std::vector<std::tuple<std::string, int, int>> placedTexts(const DisplayList& list) {
    std::vector<std::tuple<std::string, int, int>> out;
    for (const auto& t : itemsOf<Text>(list))
        out.push_back({t.text, t.x, t.y});
    return out;
}

bool hasPlacedText(const DisplayList& list, const std::string& text, int x, int y) {
    const auto all = placedTexts(list);
    return std::find(all.begin(), all.end(), std::make_tuple(text, x, y)) != all.end();
}

} // namespace

TEST(SchemePicture, ReactionsStandBesideTheirSupports) {
    using virmon::scheme::Fixed;
    using virmon::scheme::Free;
    // One span of 6 m under 1 т/м.п.: 3 т at each hinge, right of the left one and left of
    // the right one (the six-pixel font makes "R = 3,000 т" 66 pixels wide).
    SchemeDocument doc;
    doc.spans = {"6"};
    doc.loads = {{"0", "q", "1", "0", "6", ""}};
    const auto simple = pictureOf(doc);
    EXPECT_TRUE(hasPlacedText(simple, "R = 3,000 т", 30 + 15, 58));
    EXPECT_TRUE(hasPlacedText(simple, "R = 3,000 т", 593 - 15 - 66, 58));

    // A cantilever fixed at the left: the reaction and under it the fixing moment -F a,
    // clear of the fixed end's block; nothing at the free end.
    doc.left = Fixed;
    doc.right = Free;
    doc.loads = {{"0", "F", "2", "1,5", "", ""}};
    const auto cantilever = pictureOf(doc);
    EXPECT_TRUE(hasPlacedText(cantilever, "R = 2,000 т", 34, 58));
    EXPECT_TRUE(hasPlacedText(cantilever, "M = -3,000 т*м", 34, 71));
    int reactions = 0;
    for (const auto& t : itemsOf<Text>(cantilever))
        reactions += t.text.rfind("R = ", 0) == 0;
    EXPECT_EQ(reactions, 1);

    // Fixed at the right end: right-aligned before the block.
    doc.left = Free;
    doc.right = Fixed;
    doc.loads = {{"0", "F", "2", "4,5", "", ""}};
    const auto mirrored = pictureOf(doc);
    EXPECT_TRUE(hasPlacedText(mirrored, "R = 2,000 т", W - 34 - 66, 58));
    EXPECT_TRUE(hasPlacedText(mirrored, "M = -3,000 т*м", W - 34 - 84, 71));
}

TEST(SchemePicture, AnUncalculatedSchemeIsDrawnWithoutReactionsOrLayout) {
    // Loads on top of each other and a mechanism: no forces, so the picture is exactly the
    // scheme band and the empty diagram bands as they are drawn without any layout.
    SchemeDocument doc;
    doc.spans = {"6"};
    doc.right = virmon::scheme::Free;
    doc.loads = {{"0", "F", "2", "3", "", ""}, {"0", "F", "3", "3,01", "", ""}};
    BeamModel model = std::get<BeamModel>(virmon::analysis::rebuildForces(doc, ','));
    ASSERT_FALSE(model.computed());
    const auto picture = schemePicture(doc, model, {}, FixedTextMetrics{}, ',');
    DisplayList plain;
    plain.width = W;
    plain.height = kSchemePictureHeight;
    plain.background = kButtonFace;
    float scale = 0;
    DrawScheme(plain, doc, {6}, {}, FixedTextMetrics{}, ',', scale);
    DrawDiagrams(plain, model, FixedTextMetrics{}, ',');
    EXPECT_EQ(picture.items.size(), plain.items.size());
    EXPECT_EQ(placedTexts(picture), placedTexts(plain));
    EXPECT_TRUE(hasText(picture, "2,00"));
    EXPECT_TRUE(hasText(picture, "3,00"));
}

TEST(SchemePicture, TheLargestMomentOfASpanIsLabelledWithItsAbscissa) {
    // Two spans of 6 m under 1 т/м.п.: each span's largest moment is its zero-shear point,
    // whose value keeps its place; the abscissa stands under it.
    SchemeDocument two;
    two.spans = {"6", "6"};
    two.loads = {{"0", "q", "1", "0", "6", ""}, {"1", "q", "1", "0", "6", ""}};
    const auto list = pictureOf(two);
    EXPECT_TRUE(hasPlacedText(list, "2,531", 137, 256));
    EXPECT_TRUE(hasPlacedText(list, "(x = 2,25 м)", 137, 269));
    EXPECT_TRUE(hasPlacedText(list, "(x = 3,75 м)", 489, 269));

    // Forces of 3 т at 2 m, 2 т upwards at 3 m and 2 т at 4 m: the shear changes sign three
    // times; the last change, labelled by the rules, is at 4 m (8/3 т*м), the largest
    // moment at 2 m (10/3 т*м) gets a label of its own.
    SchemeDocument forces;
    forces.spans = {"6"};
    forces.loads = {
        {"0", "F", "3", "2", "", ""}, {"0", "F", "-2", "3", "", ""}, {"0", "F", "2", "4", "", ""}};
    const auto peaks = pictureOf(forces);
    // 563/6 pixels per metre: the points lie at 217 and 405; 10/3 т*м hangs 70 pixels low.
    EXPECT_TRUE(hasPlacedText(peaks, "3,333", 217 + 2, 215 + 70 + 2));
    EXPECT_TRUE(hasPlacedText(peaks, "(x = 2,00 м)", 217 + 2, 215 + 70 + 2 + 13));
    EXPECT_TRUE(hasText(peaks, "2,667"));
    EXPECT_FALSE(hasText(peaks, "(x = 4,00 м)"));
}

namespace {

// What a text covers with the six-pixel stand-in font.
Box textBox(const Text& t) {
    return {t.x, t.y, t.x + FixedTextMetrics{}.width(t.text, t.font), t.y + 13};
}

bool intersect(const Box& a, const Box& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

Box boxOf(std::initializer_list<Point> points, int penWidth) {
    Box b{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
          std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (const Point& p : points) {
        b.x1 = std::min(b.x1, p.x - penWidth / 2);
        b.y1 = std::min(b.y1, p.y - penWidth / 2);
        b.x2 = std::max(b.x2, p.x + penWidth / 2 + 1);
        b.y2 = std::max(b.y2, p.y + penWidth / 2 + 1);
    }
    return b;
}

// Everything drawn in the scheme band except its background: arrows, supports, dimension
// lines, the axis.
std::vector<Box> schemeDrawing(const DisplayList& list) {
    std::vector<Box> boxes;
    for (const auto& item : list.items) {
        if (const auto* l = std::get_if<Line>(&item)) {
            boxes.push_back(boxOf({l->a, l->b}, l->pen.width));
        } else if (const auto* p = std::get_if<Polyline>(&item)) {
            Box b = boxOf({p->points.front()}, p->pen.width);
            for (const Point& q : p->points) {
                const Box c = boxOf({q}, p->pen.width);
                b = {std::min(b.x1, c.x1), std::min(b.y1, c.y1), std::max(b.x2, c.x2),
                     std::max(b.y2, c.y2)};
            }
            boxes.push_back(b);
        } else if (const auto* e = std::get_if<Ellipse>(&item)) {
            boxes.push_back({e->x1, e->y1, e->x2, e->y2});
        } else if (const auto* r = std::get_if<Rect>(&item)) {
            if (r->brush.color != kButtonFace) boxes.push_back({r->x1, r->y1, r->x2, r->y2});
        }
    }
    std::erase_if(boxes, [](const Box& b) { return b.y1 >= 105; }); // the diagrams
    return boxes;
}

// The labels of the beam-wide extremes as the drawing rules place them, without layout.
std::vector<std::tuple<std::string, int, int>> extremeLabels(const BeamModel& model) {
    DisplayList plain;
    plain.width = W;
    plain.height = kSchemePictureHeight;
    DrawDiagrams(plain, model, FixedTextMetrics{}, ',');
    const auto& m = model.maxima;
    std::vector<std::tuple<std::string, int, int>> out;
    for (float v : {m.MPosMax, -m.MNegMax, m.QAbsMax, -m.QAbsMax}) {
        const std::string s = virmon::text::formatFixed(v, 7, 3, ',');
        for (const auto& t : itemsOf<Text>(plain))
            if (t.text == s && std::fabs(v) > 0.001f) {
                out.push_back({t.text, t.x, t.y});
                break;
            }
    }
    return out;
}

// Short spans with three loads each: a whole-span load, a force and a part load.
SchemeDocument crowdedScheme(int spans, const std::string& length, int left, int right) {
    SchemeDocument doc;
    doc.left = left;
    doc.right = right;
    for (int k = 0; k < spans; ++k) {
        const std::string key = std::to_string(k);
        doc.spans.push_back(length);
        doc.loads.push_back({key, "q", std::to_string(1 + k % 3), "0", length, ""});
        doc.loads.push_back({key, "F", std::to_string(2 + k % 5), "0,3", "", ""});
        doc.loads.push_back({key, "q", "0,5", "0,5", "0,4", ""});
    }
    return doc;
}

} // namespace

TEST(SchemePicture, CrowdedSchemesKeepEveryLabelReadable) {
    using virmon::scheme::Fixed;
    using virmon::scheme::Free;
    using virmon::scheme::Hinge;
    struct Case {
        int spans;
        const char* length;
        int left, right;
    };
    const Case cases[] = {
        {20, "1", Hinge, Hinge}, // 60 loads on spans of 28 pixels
        {20, "1", Fixed, Fixed},
        {20, "1", Free, Free},
        {120, "1", Fixed, Hinge}, // spans of under five pixels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.spans << " spans, ends " << c.left << "/" << c.right);
        const SchemeDocument doc = crowdedScheme(c.spans, c.length, c.left, c.right);
        const auto model = std::get<BeamModel>(virmon::analysis::rebuildForces(doc, ','));
        ASSERT_TRUE(model.computed());
        const auto list = schemePicture(doc, model, {2, 7}, FixedTextMetrics{}, ',');
        const auto texts = itemsOf<Text>(list);

        // No two texts share a pixel (the selected load's red label covers its black one).
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const bool redCopy = texts[i].x == texts[j].x && texts[i].y == texts[j].y &&
                                     texts[i].text == texts[j].text;
                EXPECT_TRUE(redCopy || !intersect(textBox(texts[i]), textBox(texts[j])))
                    << texts[i].text << " at " << texts[i].x << "," << texts[i].y << " and "
                    << texts[j].text << " at " << texts[j].x << "," << texts[j].y;
            }
        // No label covers an arrow, a support, a dimension line or the axis; a span's
        // length stands on its own dimension line.
        const auto drawing = schemeDrawing(list);
        for (const Text& t : texts) {
            if (t.y == 84) continue;
            for (const Box& d : drawing)
                EXPECT_FALSE(intersect(textBox(t), d))
                    << t.text << " at " << t.x << "," << t.y << " covers " << d.x1 << "," << d.y1
                    << " - " << d.x2 << "," << d.y2;
        }
        // The beam-wide extremes stand where the drawing rules put them.
        for (const auto& [text, x, y] : extremeLabels(model))
            EXPECT_TRUE(hasPlacedText(list, text, x, y)) << text;
        // Some reactions are shown even here.
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [](const Text& t) { return t.text.rfind("R = ", 0) == 0; }));
    }
}
