// The whole concrete check in the order of the report: input data, bending, shear,
// deflection, conclusion. Any refusal discards everything written so far.
#include "design/concrete/check.h"

#include "design/concrete/state.h"

namespace virmon::design::concrete {

namespace {

const char* const kTooLargeNumbers =
    "Расчет невозможен: при заданных размерах сечения получаются недопустимо большие числа. "
    "Проверьте высоту и ширину сечения.";

} // namespace

ConcreteOutcome CalculateBeton(const ConcreteInputs& inputs, const analysis::BeamModel& model,
                               char decimalSeparator, const DeflectionSolver& solver) {
    detail::CheckState st(inputs, model, decimalSeparator);
    if (auto refusal = detail::prepare(st)) return *refusal;
    detail::writeInputData(st);
    if (auto refusal = detail::checkBending(st)) return *refusal;
    detail::checkShear(st);
    if (auto refusal = detail::checkDeflection(st, solver)) return *refusal;

    ConcreteResult result;
    detail::writeConclusion(st, result);
    // A value that overflowed single precision never reaches the report.
    if (st.nonFinite) return Refusal{kTooLargeNumbers, "LEH"};
    result.report = std::move(st.report);
    result.messages = std::move(st.messages);
    return result;
}

} // namespace virmon::design::concrete
