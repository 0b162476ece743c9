// Largest deflection: the bent axis EI*y'' = M(x) integrated exactly span by span from the
// end moments (method of initial parameters); the maximum of |y| is searched at segment
// ends and where the slope, a polynomial of degree three at most, vanishes.
#include "analysis/deflection.h"

#include <algorithm>
#include <cmath>

namespace virmon::analysis {
namespace {

using Ext = double;

Ext cube(Ext v) {
    return v * v * v;
}
Ext fourth(Ext v) {
    return v * v * v * v;
}

std::vector<float> segmentPoints(const TProlet& p) {
    std::vector<float> xs;
    for (const TLL& ll : p.LL) {
        xs.push_back(ll.X);
        xs.push_back(loadEndOnSpan(ll, p.L));
    }
    for (const TDF& df : p.DF)
        xs.push_back(df.X);
    xs.push_back(0);
    xs.push_back(p.L);
    std::sort(xs.begin(), xs.end());
    std::vector<float> kept;
    for (float x : xs)
        if (kept.empty() || Ext(x) - kept.back() >= 0.0001) kept.push_back(x);
    return kept;
}

Ext totalLoad(const TProlet& p) {
    Ext total = 0;
    for (const TLL& ll : p.LL)
        total += Ext(ll.q) * ll.S;
    for (const TDF& df : p.DF)
        total += df.F;
    return total;
}

// Deflection terms of the loads of a cantilever measured from its support at distance L.
Ext loadTermsFromEnd(const TProlet& p, Ext L, int power) {
    Ext sum = 0;
    for (const TDF& df : p.DF) {
        const Ext d = L - df.X;
        sum += df.F * (power == 3 ? cube(d) / 6 : d * d / 2);
    }
    for (const TLL& ll : p.LL) {
        const Ext d1 = L - ll.X, d2 = L - ll.X - ll.S;
        sum += ll.q * (power == 3 ? (fourth(d1) - fourth(d2)) / 24 : (cube(d1) - cube(d2)) / 6);
    }
    return sum;
}

// One span between two supports, integrated from its left end.
struct SupportedSpan {
    const TProlet& p;
    Ext ML, MR, RA = 0, Q0 = 0, theta0 = 0;

    explicit SupportedSpan(const TProlet& span) : p(span), ML(span.MLeft), MR(span.MRight) {
        const Ext L = p.L;
        for (const TLL& ll : p.LL)
            RA += Ext(ll.q) * ll.S * (L - ll.X - Ext(ll.S) / 2) / L;
        for (const TDF& df : p.DF)
            RA += Ext(df.F) * (L - df.X) / L;
        Q0 = RA + (MR - ML) / L;
        const Ext yL =
            RA * cube(L) / 6 + (MR - ML) * L * L / 6 + ML * L * L / 2 - loadTermsFromEnd(p, L, 3);
        theta0 = -yL / L;
    }

    Ext deflection(Ext x) const {
        Ext y = theta0 * x + ML * x * x / 2 + Q0 * cube(x) / 6;
        for (const TDF& df : p.DF)
            if (df.X < x) y -= df.F * cube(x - df.X) / 6;
        for (const TLL& ll : p.LL) {
            if (!(ll.X < x)) continue;
            const Ext end = Ext(ll.X) + ll.S;
            const Ext e = end <= x ? end : x;
            y -= ll.q * (fourth(x - ll.X) - fourth(x - e)) / 24;
        }
        return y;
    }

    // Slope at the right end, where an overhang to the right is fixed.
    Ext slopeAtEnd() const {
        const Ext L = p.L;
        return theta0 + ML * L + Q0 * L * L / 2 - loadTermsFromEnd(p, L, 2);
    }
};

struct Search {
    Ext d = 0;
    int span = 0;
    float x = 0;
    std::vector<std::string> warnings;

    void offer(Ext y, int spanIndex, Ext at) {
        if (std::fabs(y) > d) {
            d = std::fabs(y);
            span = spanIndex;
            x = static_cast<float>(at);
        }
    }
};

struct Slope {
    Ext k0 = 0, k1 = 0, k2 = 0, k3 = 0;
};

Slope slopeOfSegment(const SupportedSpan& s, Ext xb) {
    Slope k;
    for (const TDF& df : s.p.DF) {
        if (!(df.X < xb)) continue;
        k.k2 -= Ext(df.F) / 2;
        k.k1 += Ext(df.F) * df.X;
        k.k0 -= Ext(df.F) * df.X * df.X / 2;
    }
    for (const TLL& ll : s.p.LL) {
        if (!(ll.X < xb)) continue;
        const Ext q = ll.q, X = ll.X, e = Ext(ll.X) + ll.S;
        // Whether the load still covers the segment is judged by its end as the segment
        // points hold it: the exact end may lie a rounding above the stored point, and the
        // segment under the load would then take the polynomial of the one after it.
        if (xb <= loadEndOnSpan(ll, s.p.L)) {
            k.k3 -= q / 6;
            k.k2 += q * X / 2;
            k.k1 -= q * X * X / 2;
            k.k0 += q * cube(X) / 6;
        } else {
            k.k2 += q * (X - e) / 2;
            k.k1 += q * (e * e - X * X) / 2;
            k.k0 += q * (cube(X) - cube(e)) / 6;
        }
    }
    k.k2 += s.Q0 / 2;
    k.k1 += s.ML;
    k.k0 += s.theta0;
    return k;
}

std::string noDeflectionWarning(int spanIndex) {
    return "На участке № " + std::to_string(spanIndex + 1) +
           " прогиб определить не удалось, вероятно из-за его малого значения.";
}

void searchSupportedSpan(const SupportedSpan& s, int spanIndex, Search& search) {
    const std::vector<float> points = segmentPoints(s.p);
    for (size_t i = points.size() - 1; i > 0; --i) {
        const Ext xa = points[i - 1], xb = points[i];
        const Slope k = slopeOfSegment(s, xb);
        // A segment free of bending keeps a straight axis: its ends are met by the
        // neighbouring segments, so it offers nothing of its own.
        if (k.k3 == 0 && k.k2 == 0 && k.k1 == 0) continue;
        std::vector<Ext> candidates{xb, xa};
        auto addRoot = [&](Ext r) {
            if (xa < r && r < xb) candidates.push_back(r);
        };
        if (k.k3 != 0) {
            for (double r : SolveCubic(k.k0, k.k1, k.k2, k.k3))
                addRoot(r);
        } else if (k.k2 != 0) {
            const Ext D = k.k1 * k.k1 - 4 * k.k2 * k.k0;
            if (D < 0) {
                search.warnings.push_back(noDeflectionWarning(spanIndex));
            } else {
                addRoot((std::sqrt(D) - k.k1) / (2 * k.k2));
                addRoot((-k.k1 - std::sqrt(D)) / (2 * k.k2));
            }
        } else {
            addRoot(-k.k0 / k.k1);
        }
        for (Ext c : candidates)
            search.offer(s.deflection(c), spanIndex, c);
    }
}

void searchSingleCantilever(const BeamModel& model, Search& search) {
    const TProlet& p = model.Prolets[0];
    const Ext L = p.L, P = totalLoad(p);
    if (p.Kind == 5 && model.right == scheme::Fixed) {
        Ext y = P * cube(L) / 6 + Ext(p.MRight) * L * L / 2;
        for (const TDF& df : p.DF)
            y -= df.F * cube(Ext(df.X)) / 6;
        for (const TLL& ll : p.LL)
            y -= ll.q * (fourth(Ext(ll.X) + ll.S) - fourth(Ext(ll.X))) / 24;
        search.offer(y, 0, 0);
    } else if (p.Kind == 4 && model.left == scheme::Fixed) {
        const Ext y = P * cube(L) / 6 + Ext(p.MLeft) * L * L / 2 - loadTermsFromEnd(p, L, 3);
        search.offer(y, 0, L);
    }
}

// The overhang left of span 1: a cantilever turned with the support's rotation.
void searchLeftOverhang(const BeamModel& model, const SupportedSpan& span1, Search& search) {
    const TProlet& o = model.Prolets[0];
    const Ext L0 = o.L;
    const Ext thetaFree = span1.theta0 + loadTermsFromEnd(o, L0, 2);
    const Ext y = loadTermsFromEnd(o, L0, 3) - thetaFree * L0;
    search.offer(y, 0, 0);
}

// The overhang right of the last but one span.
void searchRightOverhang(const BeamModel& model, const SupportedSpan& inner, Search& search) {
    const int last = static_cast<int>(model.Prolets.size()) - 1;
    const TProlet& o = model.Prolets[static_cast<size_t>(last)];
    const Ext L = o.L;
    const Ext y = totalLoad(o) * cube(L) / 6 + Ext(o.MLeft) * L * L / 2 + inner.slopeAtEnd() * L -
                  loadTermsFromEnd(o, L, 3);
    search.offer(y, last, L);
}

bool supportedKind(int kind) {
    return kind == 1 || kind == 2 || kind == 3 || kind == 6;
}

Ext cubeRoot(Ext v) {
    return std::cbrt(v);
}

} // namespace

std::array<double, 3> SolveCubic(double k0, double k1, double k2, double k3) {
    const Ext pi = Ext(3.1415927f);
    const Ext e = 2.7183;
    const Ext a = Ext(k2) / k3, b = Ext(k1) / k3, c = Ext(k0) / k3;
    const Ext Q = (a * a - 3 * b) / 9;
    const Ext R = (2 * a * a * a - 9 * a * b + 27 * c) / 54;
    const Ext T = Q * Q * Q - R * R;
    std::array<double, 3> roots{0, 0, 0};
    if (T > 0) {
        const Ext ratio = std::clamp(R / std::sqrt(Q * Q * Q), Ext(-1), Ext(1));
        const Ext psi = std::acos(ratio) / 3;
        const Ext m = -2 * std::sqrt(Q);
        roots[0] = static_cast<double>(m * std::cos(psi) - a / 3);
        roots[1] = static_cast<double>(m * std::cos(psi + 2 * pi / 3) - a / 3);
        roots[2] = static_cast<double>(m * std::cos(psi - 2 * pi / 3) - a / 3);
    } else if (T < 0 && Q > 0) {
        const Ext r = std::fabs(R) / std::sqrt(Q * Q * Q);
        const Ext C = std::log(r + std::sqrt(std::max(Ext(0), r * r - 1))) / 3;
        const Ext ch = (std::pow(e, C) + std::pow(e, -C)) / 2;
        const Ext s = R >= 0 ? 1 : -1;
        roots[0] = static_cast<double>(-2 * s * std::sqrt(Q) * ch - a / 3);
    } else if (T < 0 && Q < 0) {
        const Ext r = R / std::sqrt(cube(std::fabs(Q)));
        const Ext C = std::log(r + std::sqrt(r * r + 1)) / 3;
        const Ext sh = (std::pow(e, C) - std::pow(e, -C)) / 2;
        roots[0] = static_cast<double>(-2 * std::sqrt(std::fabs(Q)) * sh - a / 3);
    } else if (T < 0) {
        roots[0] = static_cast<double>(-cubeRoot(2 * R) - a / 3);
    } else {
        roots[0] = static_cast<double>(-2 * cubeRoot(R) - a / 3);
        roots[1] = roots[2] = static_cast<double>(cubeRoot(R) - a / 3);
    }
    return roots;
}

DeflectionResult FindMaxDeflection(const BeamModel& model, float a, float b) {
    Search search;
    const auto& spans = model.Prolets;
    const int n = static_cast<int>(spans.size());
    for (int j = 0; j < n && model.computed(); ++j) {
        if (j == 0 && n == 1) searchSingleCantilever(model, search);
        if (!supportedKind(spans[static_cast<size_t>(j)].Kind)) continue;
        const SupportedSpan s(spans[static_cast<size_t>(j)]);
        searchSupportedSpan(s, j, search);
        if (j == 1 && model.left == scheme::Free) searchLeftOverhang(model, s, search);
        if (j == n - 2 && model.right == scheme::Free) searchRightOverhang(model, s, search);
    }
    DeflectionResult result;
    result.value = static_cast<double>(search.d * 1e9 / (Ext(a) * b));
    result.span = search.span;
    result.x = search.x;
    result.warnings = std::move(search.warnings);
    return result;
}

} // namespace virmon::analysis
