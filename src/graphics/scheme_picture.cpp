#include "graphics/scheme_picture.h"

namespace virmon::graphics {

void DrawScheme(DisplayList&, const scheme::SchemeDocument&, const std::vector<float>&,
                const PictureSelection&, const TextMetrics&, char, float& scaleX) {
    scaleX = 0;
}

void DrawDiagrams(DisplayList&, const analysis::BeamModel&, const TextMetrics&, char) {}

DisplayList schemePicture(const scheme::SchemeDocument& doc, const analysis::BeamModel& model,
                          const PictureSelection& selection, const TextMetrics& metrics,
                          char decimalSeparator, float* scaleX) {
    DisplayList picture;
    picture.width = kSchemePictureWidth;
    picture.height = kSchemePictureHeight;
    picture.background = kButtonFace;
    std::vector<float> lengths;
    for (const auto& p : model.Prolets) lengths.push_back(p.L);
    float scale = 0;
    DrawScheme(picture, doc, lengths, selection, metrics, decimalSeparator, scale);
    DrawDiagrams(picture, model, metrics, decimalSeparator);
    if (scaleX) *scaleX = scale;
    return picture;
}

} // namespace virmon::graphics
