#pragma once
#include <ostream>

#include "analysis/deflection.h"
#include "analysis/model.h"

namespace virmon::cli {

// The model, the per-span grids and forces, the maxima and the load notes, as JSON.
void writeForcesJson(const analysis::BeamModel& model, std::ostream& out);
void writeDeflectionJson(const analysis::DeflectionResult& result, std::ostream& out);

} // namespace virmon::cli
