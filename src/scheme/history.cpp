#include "scheme/history.h"

#include <cassert>

namespace virmon::scheme {

void EditHistory::record(SchemeState before, SchemeState after) {
    redo_.clear();
    undo_.push_back({std::move(before), std::move(after)});
    while (undo_.size() > limit_)
        undo_.pop_front();
}

const SchemeState& EditHistory::undo() {
    assert(canUndo());
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return redo_.back().before;
}

const SchemeState& EditHistory::redo() {
    assert(canRedo());
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return undo_.back().after;
}

void EditHistory::renameFile(const std::string& from, const std::string& to) {
    for (auto* steps : {&undo_, &redo_})
        for (Step& step : *steps)
            for (SchemeState* state : {&step.before, &step.after})
                if (state->file == from) state->file = to;
}

} // namespace virmon::scheme
