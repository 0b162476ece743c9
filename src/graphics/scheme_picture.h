#pragma once
// The picture of the scheme tab: the scheme band (axis, supports, dimension lines, loads,
// the selected span and load in red) and the moment and shear diagram bands.
#include <vector>

#include "analysis/model.h"
#include "graphics/display_list.h"
#include "graphics/label_layout.h"
#include "scheme/document.h"

namespace virmon::graphics {

inline constexpr int kSchemePictureWidth = 623;
inline constexpr int kSchemePictureHeight = 503;

struct PictureSelection {
    int span = -1;    // item selected in the span chooser, -1 for none
    int loadRow = -1; // index into SchemeDocument::loads of the selected row, -1 for none
};

// The scheme band (y 0..104) drawn from the document and the span lengths of the model;
// `scaleX` receives the horizontal scale in pixels per metre (0 without spans). With a
// label board, its labels and the drawing they keep off are handed to it.
void DrawScheme(DisplayList& picture, const scheme::SchemeDocument& doc,
                const std::vector<float>& spanLengths, const PictureSelection& selection,
                const TextMetrics& metrics, char decimalSeparator, float& scaleX,
                LabelBoard* labels = nullptr);

// The moment and shear bands (below y 105) from a computed model; nothing for a model
// whose forces were not computed. With a label board, its labels are handed to it, and
// the largest moment of each span is labelled with its abscissa.
void DrawDiagrams(DisplayList& picture, const analysis::BeamModel& model,
                  const TextMetrics& metrics, char decimalSeparator, LabelBoard* labels = nullptr);

// The reaction beside each support ("R = 3,713 т") and the fixing moment at a fixed end,
// handed to the label board, which finds them places clear of the supports, the dimension
// lines and every other label. A board handed to any of these three is then to arrange
// the picture: until it does, some labels stand at no place of their own.
void DrawReactions(DisplayList& picture, const analysis::BeamModel& model,
                   const TextMetrics& metrics, char decimalSeparator, LabelBoard& labels);

// The whole picture: background, scheme band, diagram bands; for a calculated scheme also
// the reactions, and every label then laid out so that none covers another or a load.
DisplayList schemePicture(const scheme::SchemeDocument& doc, const analysis::BeamModel& model,
                          const PictureSelection& selection, const TextMetrics& metrics,
                          char decimalSeparator, float* scaleX = nullptr);

} // namespace virmon::graphics
