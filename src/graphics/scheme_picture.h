#pragma once
// The picture of the scheme tab: the scheme band (axis, supports, dimension lines, loads,
// the selected span and load in red) and the moment and shear diagram bands.
#include <vector>

#include "analysis/model.h"
#include "graphics/display_list.h"
#include "scheme/document.h"

namespace virmon::graphics {

inline constexpr int kSchemePictureWidth = 623;
inline constexpr int kSchemePictureHeight = 503;

struct PictureSelection {
    int span = -1;    // item selected in the span chooser, -1 for none
    int loadRow = -1; // index into SchemeDocument::loads of the selected row, -1 for none
};

// The scheme band (y 0..104) drawn from the document and the span lengths of the model;
// `scaleX` receives the horizontal scale in pixels per metre (0 without spans).
void DrawScheme(DisplayList& picture, const scheme::SchemeDocument& doc,
                const std::vector<float>& spanLengths, const PictureSelection& selection,
                const TextMetrics& metrics, char decimalSeparator, float& scaleX);

// The moment and shear bands (below y 105) from a computed model; nothing for a model
// whose forces were not computed.
void DrawDiagrams(DisplayList& picture, const analysis::BeamModel& model,
                  const TextMetrics& metrics, char decimalSeparator);

// The whole picture: background, scheme band, diagram bands.
DisplayList schemePicture(const scheme::SchemeDocument& doc, const analysis::BeamModel& model,
                          const PictureSelection& selection, const TextMetrics& metrics,
                          char decimalSeparator, float* scaleX = nullptr);

} // namespace virmon::graphics
