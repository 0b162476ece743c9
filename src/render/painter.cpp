#include "render/painter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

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

QBrush qt(const graphics::Brush& b) {
    using graphics::BrushStyle;
    switch (b.style) {
    case BrushStyle::None:
        return Qt::NoBrush;
    case BrushStyle::Solid:
        return QBrush(qt(b.color), Qt::SolidPattern);
    case BrushStyle::BDiagonal:
        return QBrush(qt(b.color), Qt::BDiagPattern);
    case BrushStyle::FDiagonal:
        return QBrush(qt(b.color), Qt::FDiagPattern);
    case BrushStyle::Cross:
        return QBrush(qt(b.color), Qt::CrossPattern);
    case BrushStyle::Horizontal:
        return QBrush(qt(b.color), Qt::HorPattern);
    case BrushStyle::Vertical:
        return QBrush(qt(b.color), Qt::VerPattern);
    }
    return Qt::NoBrush;
}

// Pens and brushes become filled pixel blocks, so the picture has the same pixels on an
// image, a widget or a printer, independent of QPainter's own rasterisers.
void fill(QPainter& p, const std::vector<graphics::PixelBlock>& blocks, const QBrush& brush) {
    if (brush.style() == Qt::NoBrush) return;
    for (const auto& b : blocks)
        p.fillRect(QRect(b.x, b.y, b.w, b.h), brush);
}

void fill(QPainter& p, const std::vector<graphics::PixelBlock>& blocks, graphics::Color color) {
    fill(p, blocks, QBrush(qt(color)));
}

void fillShape(QPainter& p, const graphics::ShapePixels& shape, const graphics::Pen& pen,
               const graphics::Brush& brush) {
    fill(p, shape.inside, qt(brush));
    fill(p, shape.outline, pen.color);
}

struct ItemPainter {
    QPainter& p;

    void operator()(const graphics::Line& l) const {
        fill(p, graphics::linePixels(l.a, l.b, l.pen.width), l.pen.color);
    }
    void operator()(const graphics::Polyline& l) const {
        fill(p, graphics::polylinePixels(l.points, l.pen.width), l.pen.color);
    }
    void operator()(const graphics::Polygon& g) const {
        if (g.points.empty()) return;
        QPolygon poly;
        for (auto pt : g.points)
            poly << QPoint(pt.x, pt.y);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(qt(g.brush));
        p.drawPolygon(poly);
        p.restore();
        std::vector<graphics::Point> closed = g.points;
        closed.push_back(g.points.front());
        fill(p, graphics::polylinePixels(closed, g.pen.width), g.pen.color);
    }
    void operator()(const graphics::Rect& r) const {
        fillShape(p, graphics::rectPixels(r.x1, r.y1, r.x2, r.y2, r.pen.width), r.pen, r.brush);
    }
    void operator()(const graphics::Ellipse& e) const {
        fillShape(p, graphics::ellipsePixels(e.x1, e.y1, e.x2, e.y2, e.pen.width), e.pen, e.brush);
    }
    void operator()(const graphics::Text& t) const {
        QFont font = qt(t.font);
        p.setFont(font);
        const QString text = QString::fromStdString(t.text);
        QFontMetrics fm(font);
        if (t.opaque)
            p.fillRect(t.x, t.y, fm.horizontalAdvance(text), fm.height(), qt(t.background));
        p.setPen(qt(t.color));
        p.drawText(t.x, t.y + fm.ascent(), text);
    }
};

} // namespace

void paint(QPainter& painter, const graphics::DisplayList& list) {
    painter.save();
    ItemPainter ip{painter};
    for (const auto& item : list.items)
        std::visit(ip, item);
    painter.restore();
}

QImage toImage(const graphics::DisplayList& list) {
    QImage image(std::max(1, list.width), std::max(1, list.height), QImage::Format_RGB32);
    image.fill(qt(list.background));
    QPainter painter(&image);
    paint(painter, list);
    return image;
}

QImage toMonochrome(const QImage& image) {
    // A plain threshold keeps thin black lines black (dithering would break them up).
    QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    QImage mono(gray.size(), QImage::Format_Mono);
    mono.setColor(0, qRgb(0, 0, 0));
    mono.setColor(1, qRgb(255, 255, 255));
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            mono.setPixel(x, y, row[x] >= 200 ? 1 : 0);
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

int QtTextMetrics::width(std::string_view utf8, const graphics::Font& font) const {
    return QFontMetrics(qt(font)).horizontalAdvance(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

int QtTextMetrics::height(const graphics::Font& font) const {
    return QFontMetrics(qt(font)).height();
}

} // namespace virmon::render
