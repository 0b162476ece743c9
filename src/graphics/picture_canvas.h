#pragma once
// A thin drawing surface over a display list that keeps the state the classic canvas keeps
// (pen, text colour) and turns real-valued positions into whole pixels.
#include <optional>
#include <string>
#include <vector>

#include "graphics/display_list.h"
#include "graphics/label_layout.h"

namespace virmon::graphics {

inline constexpr Color kBlue{0, 0, 255};

// Truncates towards zero, as every coordinate of the picture is; values far off the canvas
// are clamped first so that a wild load position cannot overflow the conversion.
int toPixel(long double value);

class PictureCanvas {
  public:
    // With a label board, the drawing tells it what labels must keep off and which texts
    // are labels; without one the texts simply stand where they are drawn.
    PictureCanvas(DisplayList& list, const TextMetrics& metrics, LabelBoard* labels = nullptr)
        : list_(list), metrics_(metrics), labels_(labels) {}

    void setPen(Color color, int width) { pen_ = {color, width}; }
    void line(Point a, Point b) { list_.add(Line{a, b, pen_}); }
    void polyline(std::vector<Point> points) { list_.add(Polyline{std::move(points), pen_}); }
    void rectangle(int x1, int y1, int x2, int y2, Brush brush) {
        list_.add(Rect{x1, y1, x2, y2, pen_, brush});
    }
    void ellipse(int x1, int y1, int x2, int y2, Brush brush) {
        list_.add(Ellipse{x1, y1, x2, y2, pen_, brush});
    }
    // Paints an area in the background colour, outline included.
    void clear(int x1, int y1, int x2, int y2);
    // Text on the button-face background, as the canvas's text output does; returns the
    // text's index in the list.
    size_t text(int x, int y, const std::string& utf8, Color color);
    int textWidth(const std::string& utf8) const { return metrics_.width(utf8, font_); }
    int textHeight() const { return metrics_.height(font_); }

    // Label layout; each does nothing without a board. `places` start with the text's own
    // place; a label number of std::nullopt stands for a label that was not made.
    bool arrangesLabels() const { return labels_ != nullptr; }
    void obstacle(Box box) {
        if (labels_) labels_->obstacle(box);
    }
    std::optional<size_t> label(size_t item, std::vector<Point> places, LabelSpec spec);
    void detail(std::optional<size_t> label, size_t item, std::vector<Point> offsets);
    void twin(std::optional<size_t> label, size_t item);

  private:
    DisplayList& list_;
    const TextMetrics& metrics_;
    LabelBoard* labels_;
    Pen pen_;
    Font font_;
};

} // namespace virmon::graphics
