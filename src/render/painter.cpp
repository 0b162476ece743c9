#include "render/painter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "graphics/raster.h"

namespace virmon::render {
namespace {

QColor qt(graphics::Color c) {
    return QColor(c.r, c.g, c.b);
}

QFont qt(const graphics::Font& f) {
    QFont font(QString::fromStdString(f.family));
    font.setPixelSize(f.pixelSize);
    font.setBold(f.bold);
    return font;
}

Qt::BrushStyle qt(graphics::BrushStyle style) {
    using graphics::BrushStyle;
    switch (style) {
    case BrushStyle::None:
        return Qt::NoBrush;
    case BrushStyle::Solid:
        return Qt::SolidPattern;
    case BrushStyle::BDiagonal:
        return Qt::BDiagPattern;
    case BrushStyle::FDiagonal:
        return Qt::FDiagPattern;
    case BrushStyle::Cross:
        return Qt::CrossPattern;
    case BrushStyle::Horizontal:
        return Qt::HorPattern;
    case BrushStyle::Vertical:
        return Qt::VerPattern;
    }
    return Qt::NoBrush;
}

} // namespace

// The last font asked for, kept because building a font and its metrics costs far more
// than drawing a short label.
class FontCache {
  public:
    const QFont& font(const graphics::Font& f) {
        if (!key_ || !(*key_ == f)) {
            key_ = f;
            font_ = qt(f);
            metrics_.emplace(font_);
        }
        return font_;
    }
    const QFontMetrics& metrics(const graphics::Font& f) {
        font(f);
        return *metrics_;
    }

  private:
    std::optional<graphics::Font> key_;
    QFont font_;
    std::optional<QFontMetrics> metrics_;
};

namespace {

// Pens and brushes become filled pixel blocks, so the picture has the same pixels on an
// image, a widget or a printer, independent of QPainter's own rasterisers. On an image of
// our own the solid blocks are written straight into its memory, which is many times faster
// than a fillRect per block.
class ItemPainter {
  public:
    ItemPainter(QPainter& painter, QImage* direct)
        : p_(painter), direct_(direct), bits_(direct ? direct->bits() : nullptr) {}

    void operator()(const graphics::Line& l) {
        fill(graphics::linePixels(l.a, l.b, l.pen.width), l.pen.color);
    }
    void operator()(const graphics::Polyline& l) {
        fill(graphics::polylinePixels(l.points, l.pen.width), l.pen.color);
    }
    void operator()(const graphics::Polygon& g) {
        if (g.points.empty()) return;
        QPolygon poly;
        for (auto pt : g.points)
            poly << QPoint(pt.x, pt.y);
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setPen(Qt::NoPen);
        p_.setBrush(QBrush(qt(g.brush.color), qt(g.brush.style)));
        p_.drawPolygon(poly);
        p_.restore();
        std::vector<graphics::Point> closed = g.points;
        closed.push_back(g.points.front());
        fill(graphics::polylinePixels(closed, g.pen.width), g.pen.color);
    }
    void operator()(const graphics::Rect& r) {
        fillShape(graphics::rectPixels(r.x1, r.y1, r.x2, r.y2, r.pen.width), r.pen, r.brush);
    }
    void operator()(const graphics::Ellipse& e) {
        fillShape(graphics::ellipsePixels(e.x1, e.y1, e.x2, e.y2, e.pen.width), e.pen, e.brush);
    }
    void operator()(const graphics::Text& t) {
        const QFont& font = fonts_.font(t.font);
        const QFontMetrics& fm = fonts_.metrics(t.font);
        const QString text = QString::fromStdString(t.text);
        if (t.opaque)
            p_.fillRect(t.x, t.y, fm.horizontalAdvance(text), fm.height(), qt(t.background));
        p_.setFont(font);
        p_.setPen(qt(t.color));
        p_.drawText(t.x, t.y + fm.ascent(), text);
    }

  private:
    void fill(const std::vector<graphics::PixelBlock>& blocks, graphics::Color color) {
        if (direct_) {
            fillDirect(blocks, color);
            return;
        }
        const QColor c = qt(color);
        for (const auto& b : blocks)
            p_.fillRect(QRect(b.x, b.y, b.w, b.h), c);
    }
    void fillDirect(const std::vector<graphics::PixelBlock>& blocks, graphics::Color color) {
        const QRgb value = qRgb(color.r, color.g, color.b);
        const int w = direct_->width(), h = direct_->height();
        const qsizetype stride = direct_->bytesPerLine();
        for (const auto& b : blocks) {
            const int x0 = std::max(b.x, 0), x1 = std::min(b.x + b.w, w);
            const int y0 = std::max(b.y, 0), y1 = std::min(b.y + b.h, h);
            if (x0 >= x1) continue;
            for (int y = y0; y < y1; ++y) {
                auto* row = reinterpret_cast<QRgb*>(bits_ + y * stride);
                std::fill(row + x0, row + x1, value);
            }
        }
    }
    void fillShape(const graphics::ShapePixels& shape, const graphics::Pen& pen,
                   const graphics::Brush& brush) {
        if (brush.style == graphics::BrushStyle::Solid) {
            fill(shape.inside, brush.color);
        } else if (brush.style != graphics::BrushStyle::None) {
            const QBrush pattern(qt(brush.color), qt(brush.style));
            for (const auto& b : shape.inside)
                p_.fillRect(QRect(b.x, b.y, b.w, b.h), pattern);
        }
        fill(shape.outline, pen.color);
    }

    QPainter& p_;
    QImage* direct_;
    uchar* bits_; // taken once: every scanLine() call would check for sharing again
    FontCache fonts_;
};

void paintItems(QPainter& painter, const graphics::DisplayList& list, QImage* direct) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    ItemPainter ip{painter, direct};
    for (const auto& item : list.items)
        std::visit(ip, item);
    painter.restore();
}

} // namespace

void paint(QPainter& painter, const graphics::DisplayList& list) {
    paintItems(painter, list, nullptr);
}

QImage toImage(const graphics::DisplayList& list) {
    QImage image(std::max(1, list.width), std::max(1, list.height), QImage::Format_RGB32);
    image.fill(qt(list.background));
    QPainter painter(&image);
    // The raster engine draws into the image's own memory, so direct writes and the
    // painter's text see the same pixels in drawing order.
    paintItems(painter, list, &image);
    return image;
}

QImage toMonochrome(const QImage& image) {
    // A plain threshold keeps thin black lines black (dithering would break them up).
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    QImage mono(gray.size(), QImage::Format_Mono);
    mono.setColor(0, qRgb(0, 0, 0));
    mono.setColor(1, qRgb(255, 255, 255));
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* in = gray.constScanLine(y);
        uchar* out = mono.scanLine(y);
        std::fill(out, out + mono.bytesPerLine(), uchar{0});
        for (int x = 0; x < gray.width(); ++x)
            if (in[x] >= 200) out[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
    }
    return mono;
}

std::string toPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QtTextMetrics::QtTextMetrics() : fonts_(std::make_shared<FontCache>()) {}

int QtTextMetrics::width(std::string_view utf8, const graphics::Font& font) const {
    return fonts_->metrics(font).horizontalAdvance(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

int QtTextMetrics::height(const graphics::Font& font) const {
    return fonts_->metrics(font).height();
}

} // namespace virmon::render
