#include "analysis/deflection.h"
#include "design/concrete/check.h"

namespace virmon::design::concrete {

ConcreteOutcome CalculateBeton(const ConcreteInputs& inputs, const analysis::BeamModel& model,
                               char decimalSeparator) {
    return CalculateBeton(inputs, model, decimalSeparator, &analysis::FindMaxDeflection);
}

} // namespace virmon::design::concrete
