#pragma once
// Shared helpers of the concrete check tests: beams built from scheme texts, and the report
// written out with style marks so whole reports compare as text.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "analysis/beam.h"
#include "design/concrete/check.h"

namespace concrete_test {

using namespace virmon;
using design::concrete::ConcreteInputs;
using design::concrete::ConcreteOutcome;
using design::concrete::ConcreteResult;

// One span of `length` m with a distributed load q over its whole length.
inline analysis::BeamModel uniformBeam(const std::string& length, const std::string& q,
                                       int left = scheme::Hinge, int right = scheme::Hinge) {
    scheme::SchemeDocument doc;
    doc.spans = {length};
    doc.left = left;
    doc.right = right;
    doc.loads = {{"0", "q", q, "0", length, ""}};
    auto rebuilt = analysis::rebuildForces(doc, '.');
    return std::get<analysis::BeamModel>(std::move(rebuilt));
}

inline ConcreteInputs defaults() {
    return design::concrete::defaultConcreteInputs('.');
}

inline ConcreteInputs with(std::vector<std::pair<std::string, std::string>> values) {
    ConcreteInputs in = defaults();
    for (const auto& [name, value] : values)
        EXPECT_TRUE(design::concrete::setConcreteInput(in, name, value)) << name;
    return in;
}

inline ConcreteResult passed(const ConcreteOutcome& outcome) {
    if (const auto* refusal = std::get_if<design::Refusal>(&outcome))
        ADD_FAILURE() << "refused: " << refusal->message;
    const auto* result = std::get_if<ConcreteResult>(&outcome);
    return result ? *result : ConcreteResult{};
}

inline design::Refusal refused(const ConcreteOutcome& outcome) {
    if (const auto* refusal = std::get_if<design::Refusal>(&outcome)) return *refusal;
    ADD_FAILURE() << "the check ran instead of refusing";
    return {};
}

// "# " heading, "## " subheading, "! " red; the marks virmon-calc prints.
inline std::vector<std::string> marked(const design::Report& report) {
    std::vector<std::string> out;
    for (const auto& line : report.lines()) {
        std::string mark;
        switch (line.style) {
        case design::LineStyle::Heading:
            mark = "# ";
            break;
        case design::LineStyle::Subheading:
            mark = "## ";
            break;
        case design::LineStyle::Red:
            mark = "! ";
            break;
        default:
            break;
        }
        out.push_back(mark + line.text);
    }
    return out;
}

inline bool hasLine(const design::Report& report, const std::string& text) {
    for (const auto& line : report.lines())
        if (line.text == text) return true;
    return false;
}

// The first line that starts with `prefix`, or "" when there is none.
inline std::string lineStarting(const design::Report& report, const std::string& prefix) {
    for (const auto& line : report.lines())
        if (line.text.rfind(prefix, 0) == 0) return line.text;
    return "";
}

} // namespace concrete_test
