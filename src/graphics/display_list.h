#pragma once
// A picture as a list of drawing primitives at exact pixel coordinates, in drawing order.
// The core builds it; src/render paints it with QPainter. Coordinates follow the classic
// raster canvas: a line from a to b lights the pixels from a up to but not including b;
// a rectangle or ellipse (x1, y1, x2, y2) covers x1 .. x2-1 and y1 .. y2-1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace virmon::graphics {

struct Color {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kButtonFace{240, 240, 240};

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Pen {
    Color color = kBlack;
    int width = 1;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { None, Solid, BDiagonal, FDiagonal, Cross, Horizontal, Vertical };

struct Brush {
    BrushStyle style = BrushStyle::None;
    Color color = kWhite;
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
    std::string family = "DejaVu Sans";
    int pixelSize = 11;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

struct Line {
    Point a, b;
    Pen pen;
};
struct Polyline {
    std::vector<Point> points;
    Pen pen;
};
struct Polygon {
    std::vector<Point> points;
    Pen pen;
    Brush brush;
};
struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Pen pen;
    Brush brush;
};
struct Ellipse {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Pen pen;
    Brush brush;
};
// Text drawn with its cell's top-left corner at (x, y); transparent background unless
// `opaque`, when the cell is filled with `background` first.
struct Text {
    int x = 0, y = 0;
    std::string text; // UTF-8
    Color color = kBlack;
    Font font;
    bool opaque = false;
    Color background = kWhite;
};

using Item = std::variant<Line, Polyline, Polygon, Rect, Ellipse, Text>;

struct DisplayList {
    int width = 0, height = 0;
    Color background = kWhite;
    std::vector<Item> items;

    template <class T> void add(T item) { items.emplace_back(std::move(item)); }
};

// Text measurement, supplied by the painter side (or a fixed-width stand-in in tests).
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual int width(std::string_view utf8, const Font& font) const = 0;
    virtual int height(const Font& font) const = 0;
};

// Remembers the widths another TextMetrics gives, for one picture: its labels repeat the
// same few texts, and asking a font for a width costs far more than looking it up.
class MemoTextMetrics : public TextMetrics {
  public:
    explicit MemoTextMetrics(const TextMetrics& metrics) : metrics_(metrics) {}
    int width(std::string_view utf8, const Font& font) const override;
    int height(const Font& font) const override { return metrics_.height(font); }

  private:
    const TextMetrics& metrics_;
    mutable std::optional<Font> font_; // the font the widths are remembered for
    mutable std::unordered_map<std::string, int> widths_;
};

// A simple stand-in for tests and the command line: every character is 6 px wide.
class FixedTextMetrics : public TextMetrics {
  public:
    int width(std::string_view utf8, const Font&) const override;
    int height(const Font& font) const override { return font.pixelSize + 2; }
};

} // namespace virmon::graphics
