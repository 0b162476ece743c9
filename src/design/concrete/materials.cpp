#include "design/concrete/materials.h"

namespace virmon::design::concrete {

std::optional<int> concreteClassIndex(std::string_view name) {
    for (std::size_t i = 0; i < kConcreteClasses.size(); ++i)
        if (name == kConcreteClasses[i].name) return static_cast<int>(i);
    return std::nullopt;
}

ConcreteDesignValues concreteDesignValues(int classIndex) {
    const ConcreteClass& c = kConcreteClasses.at(static_cast<std::size_t>(classIndex));
    ConcreteDesignValues v;
    if (classIndex < kFirstHighStrengthClass) {
        v.a = 1.0f;
        v.fcd = static_cast<float>(c.fck * 2.0L / 3.0L);
        v.fctd = static_cast<float>(c.fctk * 2.0L / 3.0L);
    } else {
        v.a = 0.95f;
        const float gammaC = static_cast<float>(1.5L / (1.1L - c.fck / 500.0L));
        v.fcd = static_cast<float>(c.fck / static_cast<long double>(gammaC));
        v.fctd = static_cast<float>(c.fctk / static_cast<long double>(gammaC));
    }
    return v;
}

float stirrupStrength(int stirrupClass, bool welded, int stirrupDiameterIndex, float bottomDiameter,
                      float stirrupDiameter) {
    static constexpr std::array<float, 3> reduced{157, 263, 313};
    static constexpr std::array<float, 3> full{174, 290, 348};
    const auto k = static_cast<std::size_t>(stirrupClass);
    const bool thinWeldedWire =
        stirrupClass == 2 && welded && (stirrupDiameterIndex == 1 || stirrupDiameterIndex == 2);
    const bool thinAgainstBars =
        welded && static_cast<long double>(bottomDiameter) / 3.0L > stirrupDiameter;
    return (thinWeldedWire || thinAgainstBars) ? reduced.at(k) : full.at(k);
}

} // namespace virmon::design::concrete
