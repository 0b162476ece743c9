// Internal forces of the continuous beam: slope-deflection end moments with unit rigidity,
// then exact statics on a 0.1 m grid refined by the load points. Values are kept in single
// precision; each expression is evaluated in extended precision and rounded when stored.
#include <algorithm>
#include <cmath>

#include "analysis/beam.h"

namespace virmon::analysis {
namespace {

using Ext = double;

constexpr Ext kTwelfth = 0.08333333333333333;

float f(Ext v) {
    return static_cast<float>(v);
}

// Load-only end moments of one span (fixed-end, propped or cantilever statics by kind).
void loadOnlyMoments(TProlet& p) {
    const Ext L = p.L;
    float ml = 0, mr = 0;
    for (const TLL& ll : p.LL) {
        if (ll.S == 0) continue; // a load of zero length carries nothing
        const float W = f(Ext(ll.q) * ll.S);
        const float a = f(ll.X + Ext(ll.S) / 2);
        const float b = f(L - a);
        const Ext S2 = Ext(ll.S) * ll.S;
        switch (p.Kind) {
        case 1:
            ml = f(ml - W * (Ext(a) * b * b - S2 * (2 * Ext(b) - a) * kTwelfth) / (L * L));
            mr = f(mr - W * (Ext(a) * a * b - S2 * (2 * Ext(a) - b) * kTwelfth) / (L * L));
            break;
        case 2:
            ml = f(ml - (L + b - S2 / (4 * Ext(a))) * W * a * b / (2 * L * L));
            break;
        case 3:
            mr = f(mr - (L + a - S2 / (4 * Ext(b))) * W * a * b / (2 * L * L));
            break;
        case 4:
            ml = f(ml - W * (ll.X + Ext(ll.S) / 2));
            break;
        case 5:
            mr = f(mr - W * (L - ll.X - ll.S + Ext(ll.S) / 2));
            break;
        default:
            break;
        }
    }
    for (const TDF& df : p.DF) {
        const float alpha = f(df.X / L);
        const float beta = f(1 - Ext(alpha));
        switch (p.Kind) {
        case 1:
            ml = f(ml - Ext(df.F) * L * alpha * beta * beta);
            mr = f(mr - Ext(df.F) * L * alpha * alpha * beta);
            break;
        case 2:
            ml = f(ml - (1 - Ext(beta) * beta) * beta * df.F * L / 2);
            break;
        case 3:
            mr = f(mr - (1 - Ext(alpha) * alpha) * alpha * df.F * L / 2);
            break;
        case 4:
            ml = f(ml - Ext(df.F) * df.X);
            break;
        case 5:
            mr = f(mr - Ext(df.F) * (L - df.X));
            break;
        default:
            break;
        }
    }
    p.MLeft = ml;
    p.MRight = mr;
    switch (p.Kind) {
    case 1:
        p.KLeft = f(4 / L);
        p.KRight = f(-2 / L);
        break;
    case 2:
        p.KLeft = f(3 / L);
        break;
    case 3:
        p.KRight = f(-3 / L);
        break;
    default:
        break;
    }
}

// Rotation stiffness that the span left of an inner node adds to the node's equation.
Ext farStiffness(const TProlet& p) {
    if (p.Kind == 1) return 4 / Ext(p.L);
    if (p.Kind == 3) return 3 / Ext(p.L);
    return 0;
}

// Solves the tridiagonal node equations by the forward elimination that keeps only the
// next row touched (identical arithmetic to a dense sweep over a tridiagonal matrix).
std::vector<float> solveRotations(const std::vector<TProlet>& spans) {
    const size_t g = spans.size() - 1;
    std::vector<float> diag(g), upper(g, 0), lower(g, 0), r(g), upper2(g, 0);
    for (size_t i = 0; i < g; ++i) {
        const TProlet& leftSpan = spans[i];
        const TProlet& rightSpan = spans[i + 1];
        diag[i] = f(Ext(rightSpan.KLeft) + farStiffness(leftSpan));
        r[i] = f(Ext(leftSpan.MRight) - rightSpan.MLeft);
        if (i + 1 < g) upper[i] = lower[i + 1] = f(2 / Ext(rightSpan.L));
    }
    for (size_t u = 0; u + 1 < g; ++u) {
        const float ratio = f(Ext(diag[u]) / lower[u + 1]);
        // Columns u, u+1, u+2 of row u+1; row u is zero beyond u+1.
        lower[u + 1] = f(Ext(lower[u + 1]) * ratio - diag[u]);
        diag[u + 1] = f(Ext(diag[u + 1]) * ratio - upper[u]);
        if (u + 2 < g) upper[u + 1] = f(Ext(upper[u + 1]) * ratio);
        r[u + 1] = f(Ext(r[u + 1]) * ratio - r[u]);
        // Each elimination multiplies the next row by about 4, which would overflow single
        // precision after some sixty spans. Scaling the row by a power of two is exact, so
        // the rotations come out bit for bit the same, only without the overflow.
        int exponent = 0;
        std::frexp(diag[u + 1], &exponent);
        for (float* v : {&lower[u + 1], &diag[u + 1], &upper[u + 1], &r[u + 1]})
            *v = std::ldexp(*v, -exponent);
    }
    std::vector<float> phi(g);
    phi[g - 1] = f(Ext(r[g - 1]) / diag[g - 1]);
    for (size_t u = g - 1; u-- > 0;)
        phi[u] = f((r[u] - Ext(phi[u + 1]) * upper[u]) / diag[u]);
    return phi;
}

void applyRotations(std::vector<TProlet>& spans, const std::vector<float>& phi) {
    // Rotation of node m: zero at the ends (fixed; hinged and free ends have no variable).
    auto rot = [&](size_t node) -> Ext {
        return node >= 1 && node <= phi.size() ? Ext(phi[node - 1]) : Ext(0);
    };
    for (size_t w = 0; w < spans.size(); ++w) {
        TProlet& p = spans[w];
        const Ext L = p.L;
        switch (p.Kind) {
        case 1:
            p.MLeft = f(p.MLeft + (4 / L) * rot(w) + (2 / L) * rot(w + 1));
            p.MRight = f(p.MRight - (2 / L) * rot(w) - (4 / L) * rot(w + 1));
            break;
        case 2:
            p.MLeft = f(p.MLeft + (3 / L) * rot(w));
            p.MRight = 0;
            break;
        case 3:
            p.MLeft = 0;
            p.MRight = f(p.MRight - (3 / L) * rot(w + 1));
            break;
        case 4:
            p.MRight = 0;
            break;
        case 5:
            p.MLeft = 0;
            break;
        default:
            p.MLeft = p.MRight = 0;
            break;
        }
    }
}

void buildGrid(TProlet& p) {
    std::vector<float> xs;
    xs.reserve(p.LL.size() * 2 + p.DF.size() + static_cast<size_t>(p.L * 10) + 4);
    for (const TLL& ll : p.LL) {
        xs.push_back(ll.X);
        xs.push_back(loadEndOnSpan(ll, p.L));
    }
    for (const TDF& df : p.DF)
        xs.push_back(df.X);
    xs.push_back(0);
    // The step accumulates in single precision, so it drifts from exact tenths.
    for (float d = 0; d + 0.02 < p.L;) {
        d = f(d + 0.1);
        if (d <= p.L + 0.001) xs.push_back(d);
    }
    xs.push_back(p.L);
    std::sort(xs.begin(), xs.end());
    p.X.clear();
    p.X.reserve(xs.size());
    for (float x : xs) {
        if (!p.X.empty() && Ext(x) - p.X.back() < 0.0001) continue;
        p.X.push_back(x);
    }
}

// Sums of the span's own loads to the left of a cut.
struct LoadSums {
    Ext moment = 0;      // bending moment of the loads about the point
    Ext shear = 0;       // their total
    Ext partialQ = 0;    // intensity of the distributed loads the cut lies under
    Ext completedQS = 0; // total of the distributed loads wholly passed
    Ext partialQX = 0;   // q*X of the distributed loads the cut lies under
    Ext forces = 0;      // total of the forces passed
};

// Loads are judged against `cut` and their terms taken at the point `x`.
LoadSums sumsLeftOf(const TProlet& p, Ext cut, Ext x) {
    LoadSums s;
    for (const TLL& ll : p.LL) {
        if (!(ll.X < cut)) continue;
        if (cut > Ext(ll.X) + ll.S) {
            s.moment -= Ext(ll.q) * ll.S * (x - ll.X - Ext(ll.S) / 2);
            s.shear -= Ext(ll.q) * ll.S;
            s.completedQS += Ext(ll.q) * ll.S;
        } else {
            s.moment -= ll.q * (x - ll.X) * (x - ll.X) / 2;
            s.shear -= ll.q * (x - ll.X);
            s.partialQ += ll.q;
            s.partialQX += Ext(ll.q) * ll.X;
        }
    }
    for (const TDF& df : p.DF) {
        if (!(df.X < cut)) continue;
        s.moment -= df.F * (x - df.X);
        s.shear -= df.F;
        s.forces += df.F;
    }
    return s;
}

void spanForces(TProlet& p) {
    const Ext L = p.L, ML = p.MLeft, MR = p.MRight;
    float RA = 0, RB = 0;
    for (const TLL& ll : p.LL) {
        const Ext a = ll.X + Ext(ll.S) / 2;
        RA = f(RA + Ext(ll.q) * ll.S * (L - a) / L);
        RB = f(RB + a * ll.q * ll.S / L);
    }
    for (const TDF& df : p.DF) {
        RA = f(RA + Ext(df.F) * (L - df.X) / L);
        RB = f(RB + Ext(df.X) * df.F / L);
    }
    const Ext endShear = (MR - ML) / L;
    const float Q0 = f(RA + endShear);
    auto momentAt = [&](Ext x, const LoadSums& s) {
        return f(ML + RA * x + s.moment + (MR - ML) * x / L);
    };

    p.XQ0 = p.MQ0 = 0;
    p.M.assign(1, p.MLeft);
    p.QL.assign(1, Q0);
    p.QR.assign(1, Q0);
    p.M.reserve(p.X.size());
    p.QL.reserve(p.X.size());
    p.QR.reserve(p.X.size() + 1);
    bool positive = Q0 > 0;
    for (size_t i = 1; i < p.X.size(); ++i) {
        const Ext x = p.X[i];
        const LoadSums left = sumsLeftOf(p, x - 0.0001, x);
        const float m = momentAt(x, left);
        const float ql = f(RA + endShear + left.shear);
        p.M.push_back(m);
        p.QL.push_back(ql);
        const bool leftPositive = ql > 0;
        if (leftPositive != positive) {
            // The shear crossed zero under a distributed load: find where.
            Ext q = left.partialQ;
            if (std::fabs(q) < 0.0001) q = 1;
            const Ext K = -left.completedQS + left.partialQX - left.forces;
            p.XQ0 = f((RA + K + endShear) / q);
            p.MQ0 = momentAt(p.XQ0, sumsLeftOf(p, p.XQ0, p.XQ0));
        }
        const LoadSums right = sumsLeftOf(p, x + 0.0001, x);
        const float qr = f(RA + endShear + right.shear);
        p.QR.push_back(qr);
        const bool rightPositive = qr > 0;
        if (rightPositive != leftPositive) { // the shear jumps through zero at a force
            p.MQ0 = m;
            p.XQ0 = p.X[i];
        }
        positive = rightPositive;
    }
    const float endQ = f(-Ext(RB) + endShear);
    p.M.back() = p.MRight;
    p.QL.back() = endQ;
    p.QR.push_back(endQ);
}

bool finite(float v) {
    return std::isfinite(v);
}

bool allFinite(const BeamModel& model) {
    for (const TProlet& p : model.Prolets) {
        if (!finite(p.MLeft) || !finite(p.MRight) || !finite(p.XQ0) || !finite(p.MQ0)) return false;
        // A span far shorter than a millimetre has a stiffness beyond single precision even
        // when the forces happen to come out finite.
        if (!finite(p.KLeft) || !finite(p.KRight)) return false;
        for (const auto* list : {&p.M, &p.QL, &p.QR})
            if (!std::all_of(list->begin(), list->end(), finite)) return false;
    }
    for (const Reaction& r : model.reactions)
        if (!finite(r.R) || !finite(r.M)) return false;
    const Maxima& m = model.maxima;
    return finite(m.MAbsMax) && finite(m.MNegMax) && finite(m.MPosMax) && finite(m.QAbsMax);
}

} // namespace

void solveEndMoments(BeamModel& model) {
    for (TProlet& p : model.Prolets)
        loadOnlyMoments(p);
    if (model.Prolets.size() > 1) applyRotations(model.Prolets, solveRotations(model.Prolets));
}

void buildGrids(BeamModel& model) {
    for (TProlet& p : model.Prolets)
        buildGrid(p);
}

void computeSpanForces(BeamModel& model) {
    for (TProlet& p : model.Prolets)
        spanForces(p);
}

void computeMaxima(BeamModel& model) {
    float neg = 0, pos = 0;
    for (TProlet& p : model.Prolets) {
        for (float v : p.M) {
            if (v > pos) pos = v;
            if (v < neg) neg = v;
        }
        if (p.MQ0 > pos) pos = p.MQ0;
        if (p.MQ0 < neg) neg = p.MQ0;
        p.MNegRun = std::fabs(neg);
        p.MPosRun = std::fabs(pos);
    }
    Maxima& m = model.maxima;
    m.MNegMax = std::fabs(neg);
    m.MPosMax = std::fabs(pos);
    m.MAbsMax = m.MNegMax > m.MPosMax ? m.MNegMax : m.MPosMax;
    m.QAbsMax = 0;
    for (const TProlet& p : model.Prolets)
        for (size_t i = 0; i < p.X.size(); ++i)
            if (std::fabs(m.QAbsMax) < std::fabs(p.QL[i])) m.QAbsMax = std::fabs(p.QL[i]);
}

std::variant<BeamModel, BadCell> rebuildForces(const scheme::SchemeDocument& doc, char sep) {
    auto derived = deriveModel(doc, sep);
    if (std::holds_alternative<BadCell>(derived)) return derived;
    BeamModel& model = std::get<BeamModel>(derived);
    if (!model.computed()) return derived;
    solveEndMoments(model);
    buildGrids(model);
    computeSpanForces(model);
    computeMaxima(model);
    computeReactions(model);
    if (!allFinite(model)) {
        // Forces beyond single precision would print as inf or NaN: drop them all.
        for (TProlet& p : model.Prolets) {
            p.M.clear();
            p.QL.clear();
            p.QR.clear();
            p.X.clear();
            p.MLeft = p.MRight = p.XQ0 = p.MQ0 = p.MNegRun = p.MPosRun = 0;
            p.KLeft = p.KRight = 0;
        }
        model.maxima = {};
        model.reactions.clear();
        model.state = SchemeState::Overflow;
    }
    return derived;
}

} // namespace virmon::analysis
