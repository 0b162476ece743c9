#pragma once
// The first stage of the timber check: the beam and the typed texts are tested in the order
// the user is told about them, and the numbers are read once.
#include <optional>
#include <variant>

#include "analysis/model.h"
#include "design/report.h"
#include "design/timber/inputs.h"

namespace virmon::design::timber {

struct ParsedTimberInputs {
    float b = 0, h = 0;        // мм, both positive
    float delta = 0;           // glued layer, мм; 0 for a solid section
    std::optional<float> kmod; // typed overrides, each positive where a divisor
    std::optional<float> kf;
    std::optional<float> Lm;
    std::optional<float> Mst;
    long double Yn = 1;      // positive
    int grade = 1;           // index of the grade item
    int deflectionLimit = 0; // index of the L/n item
};

std::variant<Refusal, ParsedTimberInputs> validateTimberInputs(const TimberInputs& inputs,
                                                               const analysis::BeamModel& model,
                                                               char decimalSeparator);

// The refusal for a value too large or too small for the check to work with.
Refusal outOfRangeRefusal(const char* object, const char* caption);

// Captions of the inputs, as messages name them.
inline constexpr const char* kCaptionWidth = "Ширина, мм";
inline constexpr const char* kCaptionHeight = "Высота, мм";
inline constexpr const char* kCaptionLayer = "Толщина слоя, мм";
inline constexpr const char* kCaptionKmod = "kmod, из таблицы (6.3)";
inline constexpr const char* kCaptionKf = "kf, из формулы (7.19)";
inline constexpr const char* kCaptionLm = "Lm, м, из формулы (7.19)";
inline constexpr const char* kCaptionMmax = "Mmax, т*м, из формулы (7.19)";
inline constexpr const char* kCaptionYn = "Коэф. перехода Yn";

} // namespace virmon::design::timber
