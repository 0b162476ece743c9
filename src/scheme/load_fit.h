#pragma once
// Whether a load lies on its span, and why not: the one rule the model, the load editor's
// note and the drawing all follow.
#include <string>

namespace virmon::scheme {

// How far a distributed load may seem to run past its span's end and still be taken whole.
// X, S and L are typed decimals held in single precision, so X + S of a load that ends
// exactly at the span's end (0,1 + 5,9 on 6 m) comes out a few 10⁻⁷ m above L. A tenth of a
// millimetre is far above that rounding and far below any overrun a user means (1 mm).
inline constexpr double kLoadEndTolerance = 0.0001; // м

// Why a load is left out of the calculation; Fits when it is taken.
enum class LoadMisfit {
    Fits,
    NoSuchSpan,       // its key names no span of the scheme
    NegativeStart,    // X < 0 (a sign can be pasted or loaded, not typed)
    NegativeLength,   // S < 0
    PastSpanEnd,      // a distributed load runs past the right support
    AtLeftSupport,    // a force on the left support (X ≤ 0,0001 м)
    AtOrPastRightEnd, // a force on the right support or beyond it
};

// A distributed load from X over S lies on a span of length L when it starts at or after
// the left support, does not run backwards and ends by the right support:
// X ≥ 0, S ≥ 0 and X + S ≤ L + 0,0001 м.
LoadMisfit distributedLoadMisfit(float x, float s, float spanLength);
// A force carries into its span only strictly between the supports: more than 0,0001 м
// from the left one and short of the right one.
LoadMisfit forceMisfit(float x, float spanLength);

inline bool distributedLoadFits(float x, float s, float spanLength) {
    return distributedLoadMisfit(x, s, spanLength) == LoadMisfit::Fits;
}
inline bool forceInsideSpan(float x, float spanLength) {
    return forceMisfit(x, spanLength) == LoadMisfit::Fits;
}

// The reason in words, for the load table's tooltip and the command line: `spanKey` is the
// row's span key, `spanLength` the length of that span when it exists. Empty for Fits.
std::string misfitReason(LoadMisfit misfit, const std::string& spanKey, float spanLength,
                         char decimalSeparator);

} // namespace virmon::scheme
