#include "design/steel/resistance.h"

#include <limits>
#include <vector>

namespace virmon::design::steel {
namespace {

constexpr float kOpen = std::numeric_limits<float>::infinity();

// One band of thickness: its lower bound always counts as "from"; the upper bound is
// included or not exactly as the code's table writes it.
struct Band {
    float from;
    bool fromIncluded;
    float to;
    bool toIncluded;
    float ry;

    bool holds(float t) const {
        const bool aboveFrom = fromIncluded ? t >= from : t > from;
        const bool belowTo = toIncluded ? t <= to : t < to;
        return aboveFrom && belowTo;
    }
};

struct Grade {
    std::string_view name;
    std::vector<Band> bands;
};

const std::array<Grade, kSteelGradeCount>& gradeTable() {
    static const std::array<Grade, kSteelGradeCount> table{{
        {"С235",
         {{2, true, 20, false, 230},
          {20, true, 40, false, 220},
          {40, true, 100, true, 210},
          {100, false, kOpen, false, 190}}},
        {"С245", {{2, true, 20, true, 240}}},
        {"С255", {{2, true, 4, false, 250}, {4, true, 20, false, 240}, {20, true, 40, true, 230}}},
        {"С275", {{2, true, 10, false, 270}, {10, true, 20, true, 260}}},
        {"С285", {{2, true, 4, false, 280}, {4, true, 10, false, 270}, {10, true, 20, true, 260}}},
        {"С345",
         {{2, true, 10, false, 335},
          {10, true, 20, false, 315},
          {20, true, 40, false, 300},
          {40, true, 60, false, 280},
          {60, true, 80, false, 270},
          {80, true, 160, true, 260}}},
        {"С345К", {{4, true, 10, true, 335}}},
        {"С375",
         {{2, true, 10, false, 365}, {10, true, 20, false, 345}, {20, true, 40, true, 325}}},
        {"С390", {{4, true, 50, true, 380}}},
        {"С390К", {{4, true, 30, true, 380}}},
        {"С440", {{4, true, 30, false, 430}, {30, true, 50, true, 400}}},
        {"С590", {{10, true, 36, true, 515}}},
        {"С590К", {{16, true, 40, true, 515}}},
    }};
    return table;
}

} // namespace

const std::array<std::string_view, kSteelGradeCount>& steelGrades() {
    static const std::array<std::string_view, kSteelGradeCount> names = [] {
        std::array<std::string_view, kSteelGradeCount> result{};
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = gradeTable()[i].name;
        return result;
    }();
    return names;
}

int steelGradeIndex(std::string_view grade) {
    for (std::size_t i = 0; i < gradeTable().size(); ++i)
        if (gradeTable()[i].name == grade) return static_cast<int>(i);
    return -1;
}

std::optional<float> designResistance(int gradeIndex, float thicknessMm) {
    if (gradeIndex < 0 || gradeIndex >= kSteelGradeCount) return std::nullopt;
    for (const Band& band : gradeTable()[static_cast<std::size_t>(gradeIndex)].bands)
        if (band.holds(thicknessMm)) return band.ry;
    return std::nullopt;
}

} // namespace virmon::design::steel
