#include "render/painter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace virmon::render {
namespace {

QColor qt(graphics::Color c) { return QColor(c.r, c.g, c.b); }

QFont qt(const graphics::Font& f) {
    QFont font(QString::fromStdString(f.family));
    font.setPixelSize(f.pixelSize);
    font.setBold(f.bold);
    return font;
}

QPen qt(const graphics::Pen& p) {
    QPen pen(qt(p.color));
    pen.setWidth(p.width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush qt(const graphics::Brush& b) {
    using graphics::BrushStyle;
    switch (b.style) {
    case BrushStyle::None: return Qt::NoBrush;
    case BrushStyle::Solid: return QBrush(qt(b.color), Qt::SolidPattern);
    case BrushStyle::BDiagonal: return QBrush(qt(b.color), Qt::BDiagPattern);
    case BrushStyle::FDiagonal: return QBrush(qt(b.color), Qt::FDiagPattern);
    case BrushStyle::Cross: return QBrush(qt(b.color), Qt::CrossPattern);
    case BrushStyle::Horizontal: return QBrush(qt(b.color), Qt::HorPattern);
    case BrushStyle::Vertical: return QBrush(qt(b.color), Qt::VerPattern);
    }
    return Qt::NoBrush;
}

struct ItemPainter {
    QPainter& p;

    void operator()(const graphics::Line& l) const {
        p.setPen(qt(l.pen));
        p.drawLine(l.a.x, l.a.y, l.b.x, l.b.y);
    }
    void operator()(const graphics::Polyline& l) const {
        p.setPen(qt(l.pen));
        QPolygon poly;
        for (auto pt : l.points) poly << QPoint(pt.x, pt.y);
        p.drawPolyline(poly);
    }
    void operator()(const graphics::Polygon& g) const {
        p.setPen(qt(g.pen));
        p.setBrush(qt(g.brush));
        QPolygon poly;
        for (auto pt : g.points) poly << QPoint(pt.x, pt.y);
        p.drawPolygon(poly);
    }
    void operator()(const graphics::Rect& r) const {
        p.setPen(qt(r.pen));
        p.setBrush(qt(r.brush));
        // The raster rectangle covers x1 .. x2-1; QPainter's outline adds one pixel.
        p.drawRect(r.x1, r.y1, r.x2 - r.x1 - 1, r.y2 - r.y1 - 1);
    }
    void operator()(const graphics::Ellipse& e) const {
        p.setPen(qt(e.pen));
        p.setBrush(qt(e.brush));
        p.drawEllipse(e.x1, e.y1, e.x2 - e.x1 - 1, e.y2 - e.y1 - 1);
    }
    void operator()(const graphics::Text& t) const {
        QFont font = qt(t.font);
        p.setFont(font);
        const QString text = QString::fromStdString(t.text);
        QFontMetrics fm(font);
        if (t.opaque) p.fillRect(t.x, t.y, fm.horizontalAdvance(text), fm.height(), qt(t.background));
        p.setPen(qt(t.color));
        p.drawText(t.x, t.y + fm.ascent(), text);
    }
};

} // namespace

void paint(QPainter& painter, const graphics::DisplayList& list) {
    painter.save();
    ItemPainter ip{painter};
    for (const auto& item : list.items) std::visit(ip, item);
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
        for (int x = 0; x < gray.width(); ++x) mono.setPixel(x, y, row[x] >= 200 ? 1 : 0);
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
