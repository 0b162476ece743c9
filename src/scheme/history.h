#pragma once
// The undo and redo history of the scheme tab. A step holds the whole state before and
// after one edit: the document and what was selected, so stepping back shows the table,
// the notes, the selections and the picture exactly as they were.
#include <cstddef>
#include <deque>
#include <string>

#include "scheme/document.h"

namespace virmon::scheme {

// What the scheme tab shows, beyond the document itself: the selected span, the selected
// load row and the span chosen for new loads (-1 for none each), and the scheme file the
// document belongs to (empty for a scheme never saved or loaded).
struct SchemeState {
    SchemeDocument doc;
    int spanSelection = -1;
    int loadSelection = -1;
    int chosenSpan = -1;
    std::string file;
};

class EditHistory {
  public:
    // At most `limit` steps are kept; the oldest go first.
    explicit EditHistory(std::size_t limit = 200) : limit_(limit) {}

    // One completed edit. A new edit makes the undone steps unreachable.
    void record(SchemeState before, SchemeState after);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The state to show after stepping back (or forward); only when canUndo() (canRedo()).
    const SchemeState& undo();
    const SchemeState& redo();

    // The document was saved under a new name: every state of the old name takes the new
    // one, so stepping back does not take the name away again.
    void renameFile(const std::string& from, const std::string& to);

    std::size_t undoSteps() const { return undo_.size(); }
    std::size_t redoSteps() const { return redo_.size(); }

  private:
    struct Step {
        SchemeState before, after;
    };
    std::size_t limit_;
    std::deque<Step> undo_, redo_;
};

} // namespace virmon::scheme
