#include <gtest/gtest.h>

#include "scheme/history.h"

using namespace virmon::scheme;

namespace {

// A state told apart by its span count and selection.
SchemeState state(int spans, int selection = -1, std::string file = {}) {
    SchemeState s;
    for (int i = 0; i < spans; ++i)
        s.doc.spans.push_back(std::to_string(i + 1));
    s.spanSelection = selection;
    s.file = std::move(file);
    return s;
}

std::size_t spansOf(const SchemeState& s) {
    return s.doc.spans.size();
}

} // namespace

TEST(EditHistory, StepsBackAndForwardThroughTheStatesBeforeAndAfterEachEdit) {
    EditHistory history;
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    // The selection after an edit need not be the one the next edit starts from.
    history.record(state(0), state(1, 0));
    history.record(state(1, 2), state(2, 1));

    const SchemeState& back = history.undo();
    EXPECT_EQ(spansOf(back), 1u);
    EXPECT_EQ(back.spanSelection, 2);
    EXPECT_EQ(spansOf(history.undo()), 0u);
    EXPECT_FALSE(history.canUndo());

    const SchemeState& forward = history.redo();
    EXPECT_EQ(spansOf(forward), 1u);
    EXPECT_EQ(forward.spanSelection, 0);
    EXPECT_EQ(history.redo().spanSelection, 1);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undoSteps(), 2u);
}

TEST(EditHistory, ANewEditAfterUndoDropsTheStepsUndone) {
    EditHistory history;
    history.record(state(0), state(1));
    history.record(state(1), state(2));
    history.undo();
    history.record(state(1), state(3));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(spansOf(history.undo()), 1u);
    EXPECT_EQ(spansOf(history.undo()), 0u);
}

TEST(EditHistory, KeepsTheLatestStepsUpToItsLimit) {
    EditHistory history(3);
    for (int i = 0; i < 5; ++i)
        history.record(state(i), state(i + 1));
    EXPECT_EQ(history.undoSteps(), 3u);
    std::size_t oldest = 0;
    while (history.canUndo())
        oldest = spansOf(history.undo());
    EXPECT_EQ(oldest, 2u);
    EXPECT_EQ(history.redoSteps(), 3u);
}

TEST(EditHistory, ANewFileNameReachesEveryStateOfTheOldName) {
    EditHistory history;
    history.record(state(0), state(1));                      // an unnamed scheme
    history.record(state(1), state(2, -1, "/a/loaded.txt")); // a file loaded
    history.record(state(2, -1, "/a/loaded.txt"), state(3, -1, "/a/loaded.txt"));
    history.undo();
    history.renameFile("/a/loaded.txt", "/b/saved.txt");
    EXPECT_EQ(history.redo().file, "/b/saved.txt");
    EXPECT_EQ(history.undo().file, "/b/saved.txt");
    EXPECT_EQ(history.undo().file, "");
    EXPECT_EQ(history.undo().file, "");
}
