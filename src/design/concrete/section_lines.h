#pragma once
// The lines describing the section under its picture in the Word report of the concrete
// check: the dimensions as typed and the two effective depths.
#include <string>
#include <variant>
#include <vector>

#include "design/concrete/inputs.h"
#include "design/report.h"

namespace virmon::design::concrete {

// Rectangle: b, h; T-section: bf, hf, h, rib b; then c, c1, d = h - c and d1 = h - c1
// (F7.1 with the locale's separator). Each line is one paragraph; the last one is followed
// by an empty paragraph in the document. A refusal when h, c or c1 is no longer a number.
std::variant<Refusal, std::vector<std::string>> sectionDimensionLines(const ConcreteInputs& in,
                                                                      char decimalSeparator);

} // namespace virmon::design::concrete
