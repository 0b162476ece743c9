// The label board: ranks, places, obstacles, areas, twins and details.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/label_layout.h"

namespace {

using namespace virmon::graphics;

constexpr Box kEverywhere{0, 0, 200, 100};

// A list of texts at the given places, each 20 x 10 pixels on the board.
struct Board {
    DisplayList list;
    LabelBoard board{200, 100};

    size_t text(const std::string& s, Point at) {
        Text t;
        t.x = at.x;
        t.y = at.y;
        t.text = s;
        list.add(t);
        return list.items.size() - 1;
    }
    size_t label(const std::string& s, std::vector<Point> places,
                 LabelRank rank = LabelRank::Diagram, Box area = kEverywhere,
                 bool ownPlaceFirst = true, bool keepsOffDrawing = true) {
        const size_t item = text(s, places.front());
        return board.label(item, 20, 10, std::move(places),
                           {rank, area, ownPlaceFirst, keepsOffDrawing});
    }
    // Text and place of every text left, in list order.
    std::vector<std::tuple<std::string, int, int>> arranged() {
        board.arrange(list);
        std::vector<std::tuple<std::string, int, int>> out;
        for (const auto& item : list.items)
            if (const Text* t = std::get_if<Text>(&item)) out.push_back({t->text, t->x, t->y});
        return out;
    }
};

using Placed = std::vector<std::tuple<std::string, int, int>>;

TEST(LabelBoard, AHigherRankKeepsItsPlaceWhateverTheOrderOfDrawing) {
    Board b;
    b.label("later", {{10, 10}, {10, 30}}, LabelRank::Diagram);
    b.label("extreme", {{15, 12}, {60, 60}}, LabelRank::Extreme);
    b.label("free", {{100, 10}}, LabelRank::Diagram);
    EXPECT_EQ(b.arranged(), (Placed{{"later", 10, 30}, {"extreme", 15, 12}, {"free", 100, 10}}));
}

TEST(LabelBoard, ALabelWithNoFreePlaceIsLeftOutAndTheRestKeepTheirOrder) {
    Board b;
    b.text("caption", {0, 0}); // not a label: stays as it is
    b.label("first", {{10, 10}});
    b.label("second", {{12, 14}, {25, 10}}); // both places touch "first"
    b.label("third", {{80, 10}});
    EXPECT_EQ(b.arranged(), (Placed{{"caption", 0, 0}, {"first", 10, 10}, {"third", 80, 10}}));
}

TEST(LabelBoard, LabelsSideBySideKeepAGapBetweenThem) {
    Board b;
    b.label("a", {{10, 10}});
    b.label("b", {{31, 10}, {33, 10}}); // 1 pixel after "a" reads as one text; 3 do not
    b.label("c", {{10, 20}});           // the row below may touch
    EXPECT_EQ(b.arranged(), (Placed{{"a", 10, 10}, {"b", 33, 10}, {"c", 10, 20}}));
}

TEST(LabelBoard, ObstaclesBlockLabelsThatKeepOffTheDrawing) {
    Board b;
    b.board.obstacle({0, 0, 50, 20});
    b.label("keeps off", {{5, 5}, {60, 5}});
    b.label("on its line", {{5, 5}}, LabelRank::Dimension, kEverywhere, true, false);
    EXPECT_EQ(b.arranged(), (Placed{{"keeps off", 60, 5}, {"on its line", 5, 5}}));
}

TEST(LabelBoard, MovedPlacesStayInTheAreaAndOnTheCanvas) {
    Board b;
    const Box band{0, 40, 200, 80};
    b.label("blocker", {{100, 50}}, LabelRank::Fixed);
    b.label("own place outside", {{10, 20}}, LabelRank::Diagram, band);
    b.label("moves", {{100, 50}, {100, 30}, {190, 50}, {150, 60}}, LabelRank::Diagram, band);
    b.label("only choices", {{100, 50}, {10, 60}}, LabelRank::Diagram, band, false);
    b.label("no own place", {{5, 5}, {40, 60}}, LabelRank::Diagram, band, false);
    EXPECT_EQ(b.arranged(), (Placed{{"blocker", 100, 50},
                                    {"own place outside", 10, 20},
                                    {"moves", 150, 60},
                                    {"only choices", 10, 60},
                                    {"no own place", 40, 60}}));
}

TEST(LabelBoard, FixedLabelsStandWhereTheyAreDrawn) {
    Board b;
    b.label("ordinary", {{10, 10}}, LabelRank::Extreme);
    b.label("caption", {{12, 12}}, LabelRank::Fixed);
    EXPECT_EQ(b.arranged(), (Placed{{"caption", 12, 12}}));
}

TEST(LabelBoard, ATwinFollowsItsLabelAndGoesWithIt) {
    Board b;
    b.label("blocker", {{10, 10}}, LabelRank::Fixed);
    const size_t kept = b.label("kept", {{10, 10}, {50, 10}});
    b.board.twin(kept, b.text("kept twin", {10, 10}));
    const size_t gone = b.label("gone", {{12, 10}});
    b.board.twin(gone, b.text("gone twin", {12, 10}));
    EXPECT_EQ(b.arranged(), (Placed{{"blocker", 10, 10}, {"kept", 50, 10}, {"kept twin", 50, 10}}));
}

TEST(LabelBoard, ADetailTakesTheFirstFreeOffsetOrIsLeftOutAlone) {
    Board b;
    b.label("blocker", {{10, 20}}, LabelRank::Fixed);
    const size_t value = b.label("value", {{10, 10}});
    b.board.detail(value, b.text("below", {0, 0}), 20, 10, {{0, 10}, {30, 0}});
    const size_t lone = b.label("lone", {{100, 10}});
    b.board.detail(lone, b.text("nowhere", {0, 0}), 20, 10, {{0, -20}, {500, 0}});
    const size_t gone = b.label("gone", {{10, 20}});
    b.board.detail(gone, b.text("gone detail", {0, 0}), 20, 10, {{0, 10}});
    EXPECT_EQ(
        b.arranged(),
        (Placed{{"blocker", 10, 20}, {"value", 10, 10}, {"below", 40, 10}, {"lone", 100, 10}}));
}

} // namespace
