#include "cli/forces.h"

#include <vector>

#include "analysis/beam.h"
#include "cli/json.h"

namespace virmon::cli {
namespace {

const char* stateName(analysis::SchemeState s) {
    switch (s) {
    case analysis::SchemeState::Computed:
        return "computed";
    case analysis::SchemeState::NoSpans:
        return "no-spans";
    case analysis::SchemeState::Unstable:
        return "unstable";
    case analysis::SchemeState::BadSpan:
        return "bad-span";
    case analysis::SchemeState::Overflow:
        return "overflow";
    }
    return "unknown";
}

template <class T> std::string list(const std::vector<T>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ",";
        if constexpr (std::is_same_v<T, float>)
            out += jsonNumber(values[i]);
        else
            out += std::to_string(values[i]);
    }
    return out + "]";
}

void writeSpan(const analysis::TProlet& p, std::ostream& out) {
    out << "    {\"Kind\": " << p.Kind << ", \"L\": " << jsonNumber(p.L)
        << ", \"MLeft\": " << jsonNumber(p.MLeft) << ", \"MRight\": " << jsonNumber(p.MRight)
        << ", \"XQ0\": " << jsonNumber(p.XQ0) << ", \"MQ0\": " << jsonNumber(p.MQ0)
        << ",\n     \"X\": " << list(p.X) << ",\n     \"M\": " << list(p.M)
        << ",\n     \"QL\": " << list(p.QL) << ",\n     \"QR\": " << list(p.QR) << "}";
}

// One object per supported node; the fixing moment only at a fixed end.
void writeReactions(const std::vector<analysis::Reaction>& reactions, std::ostream& out) {
    out << "  \"reactions\": [";
    for (size_t i = 0; i < reactions.size(); ++i) {
        const analysis::Reaction& r = reactions[i];
        out << (i ? ",\n    " : "\n    ") << "{\"node\": " << r.node
            << ", \"x\": " << jsonNumber(r.x) << ", \"R\": " << jsonNumber(r.R);
        if (r.fixed) out << ", \"M\": " << jsonNumber(r.M);
        out << "}";
    }
    out << (reactions.empty() ? "],\n" : "\n  ],\n");
}

// The notes again, each with the reason beside it when its row is left out.
void writeLoadNotes(const analysis::BeamModel& model, std::ostream& out) {
    out << "  \"loadNotes\": [";
    for (size_t i = 0; i < model.notes.size(); ++i) {
        out << (i ? ",\n    " : "\n    ");
        if (!model.notes[i]) {
            out << "null";
            continue;
        }
        out << "{\"note\": " << jsonString(*model.notes[i]);
        if (i < model.reasons.size() && !model.reasons[i].empty())
            out << ", \"reason\": " << jsonString(model.reasons[i]);
        out << "}";
    }
    out << (model.notes.empty() ? "]\n" : "\n  ]\n");
}

} // namespace

void writeForcesJson(const analysis::BeamModel& model, std::ostream& out) {
    out << "{\n  \"state\": \"" << stateName(model.state) << "\",\n";
    out << "  \"excluded\": " << (model.computed() ? "false" : "true") << ",\n";
    out << "  \"message\": " << jsonString(analysis::stateMessage(model)) << ",\n";
    out << "  \"NodeKinds\": " << list(model.NodeKinds) << ",\n";
    out << "  \"spans\": [\n";
    for (size_t i = 0; i < model.Prolets.size(); ++i) {
        writeSpan(model.Prolets[i], out);
        out << (i + 1 < model.Prolets.size() ? ",\n" : "\n");
    }
    out << "  ],\n";
    const auto& m = model.maxima;
    out << "  \"MAbsMax\": " << jsonNumber(m.MAbsMax) << ", \"MNegMax\": " << jsonNumber(m.MNegMax)
        << ", \"MPosMax\": " << jsonNumber(m.MPosMax) << ", \"QAbsMax\": " << jsonNumber(m.QAbsMax)
        << ",\n";
    writeReactions(model.reactions, out);
    out << "  \"loadsJudged\": " << (model.loadsJudged ? "true" : "false") << ",\n";
    out << "  \"anyLoadSkipped\": " << (model.anyLoadSkipped ? "true" : "false") << ",\n";
    out << "  \"notes\": [";
    for (size_t i = 0; i < model.notes.size(); ++i) {
        if (i) out << ", ";
        out << (model.notes[i] ? jsonString(*model.notes[i]) : std::string("null"));
    }
    out << "],\n";
    writeLoadNotes(model, out);
    out << "}\n";
}

void writeDeflectionJson(const analysis::DeflectionResult& r, std::ostream& out) {
    out << "{\n  \"value\": " << jsonNumber(r.value) << ",\n  \"span\": " << r.span
        << ",\n  \"x\": " << jsonNumber(r.x) << ",\n  \"warnings\": [";
    for (size_t i = 0; i < r.warnings.size(); ++i)
        out << (i ? ", " : "") << jsonString(r.warnings[i]);
    out << "]\n}\n";
}

} // namespace virmon::cli
