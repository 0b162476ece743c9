#pragma once
// The beam model derived from a scheme document: spans with their kinds and loads,
// node codes, and the results of the force analysis.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scheme/document.h"

namespace virmon::analysis {

// Node codes.
enum NodeKind : int32_t { NodeFixed = 1, NodeHinged = 2, NodeFree = 3, NodeInner = 4 };

struct TDF {     // concentrated load
    float F = 0; // т, positive downwards
    float X = 0; // м from the left end of the span
};

struct TLL {     // distributed load over X .. X + S
    float q = 0; // т/м.п., positive downwards
    float X = 0;
    float S = 0;
};

// Where a distributed load ends on its span, as the force grid and the deflection segments
// place it: X + S rounded to single precision, never past the span's end (a load taken as
// ending at the support may sum to a hair more).
inline float loadEndOnSpan(const TLL& ll, float spanLength) {
    const float end = static_cast<float>(static_cast<double>(ll.X) + ll.S);
    return end < spanLength ? end : spanLength;
}

struct TProlet {
    int32_t Kind = 0; // 1..6; 0 for a node pair without a kind (excluded schemes only)
    float L = 0;
    float KLeft = 0, KRight = 0;
    float MLeft = 0, MRight = 0;
    float XQ0 = 0, MQ0 = 0;
    float MNegRun = 0, MPosRun = 0;
    std::vector<float> M, QL, QR, X;
    std::vector<TDF> DF;
    std::vector<TLL> LL;
};

// The support reaction at one supported node, from the jump of the shear across it.
struct Reaction {
    int32_t node = 0;   // index into NodeKinds
    float x = 0;        // м from the beam's left end
    float R = 0;        // т, positive upwards (the support pushes the beam up)
    bool fixed = false; // a fixed end: it also holds the beam against rotation
    float M = 0;        // т*м, the fixing moment of a fixed end (the span's end moment)
};

struct Maxima {
    float MAbsMax = 0, MNegMax = 0, MPosMax = 0, QAbsMax = 0;
};

// Why a scheme carries no computed forces.
enum class SchemeState {
    Computed, // forces and maxima are valid
    NoSpans,  // no span at all
    Unstable, // an end-condition combination that cannot carry load
    BadSpan,  // a span length that is not a positive number
    Overflow, // the numbers are too large for single precision
};

struct BeamModel {
    std::vector<TProlet> Prolets;
    std::vector<int32_t> NodeKinds;
    int left = scheme::Hinge, right = scheme::Hinge; // end conditions as given
    SchemeState state = SchemeState::NoSpans;
    int badSpan = -1; // index of the offending span for BadSpan
    Maxima maxima;    // all zero unless state == Computed
    // One per supported node, left to right; empty unless state == Computed.
    std::vector<Reaction> reactions;
    // The note written into each load row ("Участок N" / "не учтена"); std::nullopt for a
    // row whose type is neither "q" nor "F" (left as it was). Empty unless loads were judged.
    std::vector<std::optional<std::string>> notes;
    // Beside each note, why a row noted "не учтена" is left out; empty for the other rows.
    std::vector<std::string> reasons;
    bool loadsJudged = false;
    bool anyLoadSkipped = false;
    // The scheme has a row of type "q" or "F", whether or not its loads were judged.
    bool anyLoadRow = false;

    bool computed() const { return state == SchemeState::Computed; }
};

} // namespace virmon::analysis
