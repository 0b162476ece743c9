#include "scheme/load_fit.h"

namespace virmon::scheme {

bool distributedLoadFits(float x, float s, float spanLength) {
    // In double the sum of two floats of like size is exact: no rounding of its own.
    const double end = static_cast<double>(x) + static_cast<double>(s);
    return x >= 0 && s >= 0 && end <= static_cast<double>(spanLength) + kLoadEndTolerance;
}

bool forceInsideSpan(float x, float spanLength) {
    return static_cast<double>(x) > 0.0001 && x < spanLength;
}

} // namespace virmon::scheme
