#pragma once
// Design resistances of structural steel by grade and rolled thickness (СНиП II-23-81*,
// table 51*), as the steel tab offers them.
#include <array>
#include <optional>
#include <string_view>

namespace virmon::design::steel {

inline constexpr int kSteelGradeCount = 13;
// The grade list in its order on the tab (Cyrillic С and К).
const std::array<std::string_view, kSteelGradeCount>& steelGrades();
// Index of a grade text, or -1.
int steelGradeIndex(std::string_view grade);

// Ry in МПа for a grade index and thickness in mm; std::nullopt when the grade has no value
// for that thickness.
std::optional<float> designResistance(int gradeIndex, float thicknessMm);

// Ry taken when the table has no value, and the message that says so.
inline constexpr float kFallbackRy = 200;
inline constexpr std::string_view kFallbackRyMessage =
    "Расчетное сопротивление для выбранной стали при заданной толщине проката - не "
    "определено. Для приблизительного расчета Ry будет принято равным 200 МПа.";

} // namespace virmon::design::steel
