// The scheme file reader and everything a loaded file goes through at once: the rebuild of
// forces and the deflection search. Each input is read with both decimal separators.
//
// Properties: a refusal is the one load error message; an accepted file writes back and
// reads again to the same document; the rebuild either names a bad cell or gives a model
// with finite values only (or the Overflow state with everything zeroed), a finite reaction
// at every support; the deflection is finite.
#include <string>
#include <variant>

#include "analysis/beam.h"
#include "analysis/deflection.h"
#include "fuzz_checks.h"
#include "scheme/file.h"
#include "text/numbers.h"

using namespace virmon;
using fuzz::require;
using fuzz::requireFinite;

namespace {

void checkRoundTrip(const scheme::SchemeDocument& doc, char sep) {
    const auto again = scheme::parseScheme(scheme::serializeScheme(doc), sep);
    require(std::holds_alternative<scheme::SchemeDocument>(again),
            "a loaded scheme written back does not load again");
    require(std::get<scheme::SchemeDocument>(again) == doc,
            "a loaded scheme written back loads as a different document");
}

// The force grid costs ten points per metre and every point visits the span's loads. A file
// of a thousand 10 km spans is a legitimate (if silly) scheme that takes seconds; the
// limits test and the benchmarks cover such beams, the fuzzer spends its time on variety.
bool affordable(const scheme::SchemeDocument& doc, char sep) {
    double points = 0;
    for (const std::string& span : doc.spans) {
        const auto L = text::parseFloat(span, sep);
        if (L && *L > 0 && *L <= analysis::kMaxSpanLength) points += *L * 10 + 2;
    }
    return points * static_cast<double>(doc.loads.size() + 1) <= 1e7;
}

void checkSpan(const analysis::TProlet& p) {
    for (float v : {p.L, p.MLeft, p.MRight, p.XQ0, p.MQ0, p.MNegRun, p.MPosRun})
        requireFinite(v, "a span value is not finite");
    require(p.M.size() == p.X.size() && p.QL.size() == p.X.size() && p.QR.size() >= p.X.size(),
            "the force lists do not match the grid");
    for (const auto* list : {&p.X, &p.M, &p.QL, &p.QR})
        for (float v : *list)
            requireFinite(v, "a force or grid value is not finite");
    for (size_t i = 1; i < p.X.size(); ++i)
        require(p.X[i - 1] < p.X[i], "the grid is not increasing");
}

void checkModel(const analysis::BeamModel& model, const scheme::SchemeDocument& doc) {
    fuzz::requirePrintable(analysis::stateMessage(model), "state message");
    const analysis::Maxima& m = model.maxima;
    for (float v : {m.MAbsMax, m.MNegMax, m.MPosMax, m.QAbsMax}) {
        requireFinite(v, "a maximum is not finite");
        require(v >= 0, "a maximum is negative");
    }
    if (model.loadsJudged)
        require(model.notes.size() == doc.loads.size(), "not every load row has a note");
    if (!model.computed()) {
        require(m.MAbsMax == 0 && m.QAbsMax == 0, "a scheme not calculated has maxima");
        require(model.reactions.empty(), "a scheme not calculated has reactions");
        return;
    }
    for (const analysis::TProlet& p : model.Prolets)
        checkSpan(p);
    // One reaction per supported node, left to right, all finite.
    size_t supported = 0;
    for (int32_t code : model.NodeKinds)
        supported += code != analysis::NodeFree;
    require(model.reactions.size() == supported, "not every support has a reaction");
    for (size_t i = 0; i < model.reactions.size(); ++i) {
        const analysis::Reaction& r = model.reactions[i];
        requireFinite(r.R, "a reaction is not finite");
        requireFinite(r.M, "a fixing moment is not finite");
        require(i == 0 || model.reactions[i - 1].node < r.node, "the reactions are out of order");
    }
}

void checkDeflection(const analysis::BeamModel& model, float a, float b) {
    const analysis::DeflectionResult r = analysis::FindMaxDeflection(model, a, b);
    requireFinite(r.value, "the deflection is not finite");
    require(r.value >= 0, "the deflection is negative");
    requireFinite(r.x, "the abscissa of the deflection is not finite");
    require(r.span >= 0 && r.span < static_cast<int>(model.Prolets.size()),
            "the deflection lies on no span");
    for (const std::string& w : r.warnings)
        fuzz::requirePrintable(w, "deflection warning");
}

void checkScheme(std::string_view bytes, char sep) {
    const auto parsed = scheme::parseScheme(bytes, sep);
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        require(*message == scheme::kLoadErrorMessage, "an unexpected load error", *message);
        return;
    }
    const auto& doc = std::get<scheme::SchemeDocument>(parsed);
    checkRoundTrip(doc, sep);
    if (!affordable(doc, sep)) return;

    const auto rebuilt = analysis::rebuildForces(doc, sep);
    if (const auto* bad = std::get_if<analysis::BadCell>(&rebuilt)) {
        require(!bad->message.empty(), "a bad cell without a message");
        fuzz::requirePrintable(bad->message, "bad cell message");
        return;
    }
    const auto& model = std::get<analysis::BeamModel>(rebuilt);
    checkModel(model, doc);
    if (!model.computed()) return;
    checkDeflection(model, 1, 1);
    checkDeflection(model, 1e-3f, 2.1e5f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkScheme(bytes, '.');
    checkScheme(bytes, ',');
    return 0;
}
