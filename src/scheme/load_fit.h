#pragma once
// Whether a load lies on its span: the one rule the model, the load editor's note and the
// drawing all follow.

namespace virmon::scheme {

// How far a distributed load may seem to run past its span's end and still be taken whole.
// X, S and L are typed decimals held in single precision, so X + S of a load that ends
// exactly at the span's end (0,1 + 5,9 on 6 m) comes out a few 10⁻⁷ m above L. A tenth of a
// millimetre is far above that rounding and far below any overrun a user means (1 mm).
inline constexpr double kLoadEndTolerance = 0.0001; // м

// A distributed load from X over S lies on a span of length L when it starts at or after
// the left support, does not run backwards and ends by the right support:
// X ≥ 0, S ≥ 0 and X + S ≤ L + 0,0001 м. (A sign cannot be typed, but it can be pasted or
// loaded from a file.)
bool distributedLoadFits(float x, float s, float spanLength);

// A force carries into its span only strictly between the supports: more than 0,0001 м
// from the left one and short of the right one.
bool forceInsideSpan(float x, float spanLength);

} // namespace virmon::scheme
