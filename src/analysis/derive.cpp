// Deriving the beam model from the scheme texts: node codes, span kinds, judged loads.
#include <algorithm>
#include <cmath>

#include "analysis/beam.h"
#include "scheme/load_fit.h"
#include "text/numbers.h"

namespace virmon::analysis {
namespace {

// End-condition indices other than "Заделка" and "Консоль" act as a hinge.
int normalizedEnd(int index) {
    return index == scheme::Fixed || index == scheme::Free ? index : scheme::Hinge;
}

int32_t endNodeCode(int endCondition) {
    switch (normalizedEnd(endCondition)) {
    case scheme::Free:
        return NodeFree;
    case scheme::Fixed:
        return NodeFixed;
    default:
        return NodeHinged;
    }
}

bool restrained(int32_t code) {
    return code == NodeFixed || code == NodeInner;
}

int32_t spanKind(int32_t left, int32_t right) {
    if (restrained(left) && restrained(right)) return 1;
    if (restrained(left) && right == NodeHinged) return 2;
    if (left == NodeHinged && restrained(right)) return 3;
    if (restrained(left) && right == NodeFree) return 4;
    if (left == NodeFree && restrained(right)) return 5;
    if (left == NodeHinged && right == NodeHinged) return 6;
    return 0; // hinge-free pairs: only in schemes that are not calculated
}

// Schemes that cannot carry any load (a mechanism or nothing at all).
bool cannotCarryLoad(size_t spans, int left, int right) {
    left = normalizedEnd(left);
    right = normalizedEnd(right);
    if (spans == 0) return true;
    if (spans == 1) {
        return (left == scheme::Hinge && right == scheme::Free) ||
               (left == scheme::Free && right == scheme::Hinge) ||
               (left == scheme::Free && right == scheme::Free);
    }
    return spans == 2 && left == scheme::Free && right == scheme::Free;
}

std::string spanNote(size_t k) {
    return "Участок " + std::to_string(k + 1);
}
const char* const kNotTaken = "не учтена";

// The span index of a load row; rows whose key is not a span index belong to no span.
std::optional<size_t> spanIndex(const std::string& key, size_t spans) {
    auto k = text::parseInt(key);
    if (!k || *k < 0 || static_cast<size_t>(*k) >= spans) return std::nullopt;
    return static_cast<size_t>(*k);
}

std::optional<BadCell> readCell(const std::string& cell, const char* caption, char sep, int row,
                                float& out) {
    auto v = text::parseFloat(cell, sep);
    if (!v) return BadCell{text::notANumberMessage(cell, caption), -1, row};
    out = *v;
    return std::nullopt;
}

// Judges one load row: takes it into its span or marks it as left out, saying why.
std::optional<BadCell> judgeLoad(const scheme::LoadRow& row, int rowIndex, char sep,
                                 BeamModel& model) {
    const bool force = row.type == "F";
    if (!force && row.type != "q") {
        model.notes.push_back(std::nullopt);
        model.reasons.emplace_back();
        return std::nullopt;
    }
    auto k = spanIndex(row.span, model.Prolets.size());
    scheme::LoadMisfit misfit = scheme::LoadMisfit::NoSuchSpan;
    float length = 0;
    if (k) {
        TProlet& span = model.Prolets[*k];
        length = span.L;
        float value = 0, x = 0, s = 0;
        if (auto bad = readCell(row.value, "Знач.", sep, rowIndex, value)) return bad;
        if (auto bad = readCell(row.x, "Х", sep, rowIndex, x)) return bad;
        if (force) {
            // A force on a support or beyond the span carries nothing into the span.
            misfit = scheme::forceMisfit(x, span.L);
            if (misfit == scheme::LoadMisfit::Fits) span.DF.push_back({value, x});
        } else {
            if (auto bad = readCell(row.s, "S", sep, rowIndex, s)) return bad;
            misfit = scheme::distributedLoadMisfit(x, s, span.L);
            if (misfit == scheme::LoadMisfit::Fits) span.LL.push_back({value, x, s});
        }
    }
    const bool taken = misfit == scheme::LoadMisfit::Fits;
    model.notes.push_back(taken ? spanNote(*k) : kNotTaken);
    model.reasons.push_back(scheme::misfitReason(misfit, row.span, length, sep));
    if (!taken) model.anyLoadSkipped = true;
    return std::nullopt;
}

} // namespace

// Builds spans and node codes and judges the loads; forces are not computed here.
std::variant<BeamModel, BadCell> deriveModel(const scheme::SchemeDocument& doc, char sep) {
    BeamModel model;
    model.left = doc.left;
    model.right = doc.right;
    model.anyLoadRow = std::any_of(doc.loads.begin(), doc.loads.end(), [](const auto& row) {
        return row.type == "q" || row.type == "F";
    });
    const size_t n = doc.spans.size();
    for (size_t i = 0; i <= n; ++i) {
        if (i == 0)
            model.NodeKinds.push_back(endNodeCode(doc.left));
        else if (i == n)
            model.NodeKinds.push_back(endNodeCode(doc.right));
        else
            model.NodeKinds.push_back(NodeInner);
    }
    for (size_t j = 0; j < n; ++j) {
        TProlet span;
        span.Kind = spanKind(model.NodeKinds[j], model.NodeKinds[j + 1]);
        auto len = text::parseFloat(doc.spans[j], sep);
        if (!len) {
            return BadCell{text::notANumberMessage(doc.spans[j], "L, м"), static_cast<int>(j), -1};
        }
        span.L = *len;
        // Beyond the longest span the 0.1 m grid would no longer advance in single precision.
        const bool usable = span.L > 0 && span.L <= kMaxSpanLength;
        if (!usable && model.badSpan < 0) model.badSpan = static_cast<int>(j);
        model.Prolets.push_back(std::move(span));
    }
    if (cannotCarryLoad(n, doc.left, doc.right)) {
        model.state = n == 0 ? SchemeState::NoSpans : SchemeState::Unstable;
        return model;
    }
    if (model.badSpan >= 0) {
        model.state = SchemeState::BadSpan;
        return model;
    }
    model.loadsJudged = true;
    for (size_t r = 0; r < doc.loads.size(); ++r) {
        if (auto bad = judgeLoad(doc.loads[r], static_cast<int>(r), sep, model)) return *bad;
    }
    model.state = SchemeState::Computed;
    return model;
}

std::string stateMessage(const BeamModel& model) {
    switch (model.state) {
    case SchemeState::Computed:
        return {};
    case SchemeState::NoSpans:
        return "Задайте пролеты балки.";
    case SchemeState::Unstable:
        return "Схема геометрически изменяема: при таких условиях закрепления концов балка не "
               "может нести нагрузку.";
    case SchemeState::BadSpan:
        return "Длина участка " + std::to_string(model.badSpan + 1) +
               " должна быть больше нуля и не больше 10000 м.";
    case SchemeState::Overflow:
        return "Слишком большие значения: усилия не помещаются в разрядную сетку расчета.";
    }
    return {};
}

std::string noForcesMessage(const BeamModel& model) {
    const bool withReason = model.state != SchemeState::Computed &&
                            model.state != SchemeState::NoSpans && model.anyLoadRow;
    return withReason ? stateMessage(model) : "Задайте нагрузку.";
}

} // namespace virmon::analysis
