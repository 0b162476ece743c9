// Support reactions from the forces already computed: the vertical reaction is the jump of
// the shear across the support, so the reactions balance exactly the loads the spans carry.
#include "analysis/beam.h"

namespace virmon::analysis {
namespace {

// The shear just right of node i (zero right of the beam's right end) and just left of it
// (zero left of the left end). A span's first QR is the shear at its left end, its last
// QR the shear at its right end.
double shearRightOf(const BeamModel& model, size_t node) {
    if (node >= model.Prolets.size()) return 0;
    const auto& qr = model.Prolets[node].QR;
    return qr.empty() ? 0 : qr.front();
}

double shearLeftOf(const BeamModel& model, size_t node) {
    if (node == 0 || node > model.Prolets.size()) return 0;
    const auto& qr = model.Prolets[node - 1].QR;
    return qr.empty() ? 0 : qr.back();
}

} // namespace

void computeReactions(BeamModel& model) {
    model.reactions.clear();
    const size_t n = model.Prolets.size();
    if (n == 0 || model.NodeKinds.size() != n + 1) return;
    double x = 0;
    for (size_t i = 0; i <= n; ++i) {
        if (i > 0) x += model.Prolets[i - 1].L;
        const int32_t code = model.NodeKinds[i];
        if (code == NodeFree) continue; // the free end of an overhang carries nothing
        Reaction r;
        r.node = static_cast<int32_t>(i);
        r.x = static_cast<float>(x);
        r.R = static_cast<float>(shearRightOf(model, i) - shearLeftOf(model, i));
        if (code == NodeFixed) {
            r.fixed = true;
            r.M = i == 0 ? model.Prolets.front().MLeft : model.Prolets.back().MRight;
        }
        model.reactions.push_back(r);
    }
}

} // namespace virmon::analysis
