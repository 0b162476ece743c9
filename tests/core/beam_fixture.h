#pragma once
// Small builders of scheme documents for the analysis tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/beam.h"
#include "scheme/document.h"

namespace virmon::testing {

struct SchemeBuilder {
    scheme::SchemeDocument doc;

    SchemeBuilder& spans(std::vector<std::string> lengths) {
        doc.spans = std::move(lengths);
        return *this;
    }
    SchemeBuilder& ends(int left, int right) {
        doc.left = left;
        doc.right = right;
        return *this;
    }
    SchemeBuilder& q(int span, std::string value, std::string x, std::string s) {
        doc.loads.push_back({std::to_string(span), "q", value, x, s, ""});
        return *this;
    }
    SchemeBuilder& F(int span, std::string value, std::string x) {
        doc.loads.push_back({std::to_string(span), "F", value, x, "", ""});
        return *this;
    }
    analysis::BeamModel build(char sep = '.') const {
        auto result = analysis::rebuildForces(doc, sep);
        EXPECT_TRUE(std::holds_alternative<analysis::BeamModel>(result));
        return std::get<analysis::BeamModel>(result);
    }
};

inline SchemeBuilder beam() {
    return {};
}

} // namespace virmon::testing
