#pragma once
// The 50-span scheme with 200 loads that the picture benchmarks draw (or as many spans as
// asked, four loads each).
#include <string>
#include <variant>

#include "analysis/beam.h"
#include "scheme/document.h"

namespace virmon::bench {

inline scheme::SchemeDocument largeScheme(int spans = 50) {
    scheme::SchemeDocument doc;
    for (int k = 0; k < spans; ++k) {
        doc.spans.push_back("6");
        const std::string key = std::to_string(k);
        doc.loads.push_back({key, "q", "1", "0", "6", ""});
        doc.loads.push_back({key, "q", "0,5", "1,5", "2", ""});
        doc.loads.push_back({key, "F", "2", "2", "", ""});
        doc.loads.push_back({key, "F", "1,5", "4,5", "", ""});
    }
    return doc;
}

// The model as the window has it after the edit: derived and solved.
inline analysis::BeamModel largeModel(const scheme::SchemeDocument& doc) {
    return std::get<analysis::BeamModel>(analysis::rebuildForces(doc, ','));
}

} // namespace virmon::bench
