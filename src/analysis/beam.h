#pragma once
// Deriving the model from a scheme and computing its internal forces.
#include <string>
#include <variant>

#include "analysis/model.h"
#include "scheme/document.h"

namespace virmon::analysis {

// The longest span calculated, м.
inline constexpr float kMaxSpanLength = 10000;

// A cell that is not a number: the message names it; `loadRow`/`span` tell which.
struct BadCell {
    std::string message;
    int span = -1;    // span index, or -1
    int loadRow = -1; // load row index, or -1
};

// Derives the model, judges the loads, solves forces and maxima: the whole rebuild.
// Fails only on a text that is not a number.
std::variant<BeamModel, BadCell> rebuildForces(const scheme::SchemeDocument& doc,
                                               char decimalSeparator);

// The pieces of the rebuild, for tests and benchmarks.
// Spans, node codes and judged loads; state Computed means "ready for the forces".
std::variant<BeamModel, BadCell> deriveModel(const scheme::SchemeDocument& doc,
                                             char decimalSeparator);
void solveEndMoments(BeamModel& model);   // algorithms A and B
void buildGrids(BeamModel& model);        // algorithm C
void computeSpanForces(BeamModel& model); // algorithm D
void computeMaxima(BeamModel& model);     // algorithm E
void computeReactions(BeamModel& model);  // from the shear jumps at the supports

// A human-readable reason why the scheme has no forces (empty when computed).
std::string stateMessage(const BeamModel& model);

// What a design check says when it finds no forces to check: why the scheme is not
// calculated when it has loads, otherwise "Задайте нагрузку.".
std::string noForcesMessage(const BeamModel& model);

} // namespace virmon::analysis
