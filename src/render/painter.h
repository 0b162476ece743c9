#pragma once
// Paints a display list with QPainter, and turns pictures into PNG bytes.
#include <QImage>
#include <memory>
#include <string>

#include "graphics/display_list.h"

class QPainter;

namespace virmon::render {

void paint(QPainter& painter, const graphics::DisplayList& list);
// A new image of the list's size, background filled, list painted.
QImage toImage(const graphics::DisplayList& list);
// One bit per pixel, black and white (for the Word reports).
QImage toMonochrome(const QImage& image);
std::string toPng(const QImage& image);

class FontCache;

// Text metrics of the fonts QPainter will use (needs a QGuiApplication).
class QtTextMetrics : public graphics::TextMetrics {
  public:
    QtTextMetrics();
    int width(std::string_view utf8, const graphics::Font& font) const override;
    int height(const graphics::Font& font) const override;

  private:
    std::shared_ptr<FontCache> fonts_; // the font and its metrics cost more than a measure
};

} // namespace virmon::render
