#include "ui/Sketches.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

void arrow(QPainter& p, int x, int top, int tip) {
    p.drawLine(x, top, x, tip);
    p.drawLine(x, tip, x - 3, tip - 6);
    p.drawLine(x, tip, x + 3, tip - 6);
}

// Arrows spread evenly from x1 to x2, both ends included, about `step` apart.
void arrows(QPainter& p, int x1, int x2, int top, int tip, int step) {
    const int gaps = std::max(1, (x2 - x1 + step / 2) / step);
    for (int i = 0; i <= gaps; ++i)
        arrow(p, x1 + (x2 - x1) * i / gaps, top, tip);
}

void support(QPainter& p, int x, int y) {
    const QPoint triangle[] = {{x, y}, {x - 5, y + 8}, {x + 5, y + 8}};
    p.drawPolygon(triangle, 3);
}

// A span between two supports with the beam at `beamY`.
void span(QPainter& p, int left, int right, int beamY) {
    p.drawLine(left, beamY, right, beamY);
    support(p, left, beamY);
    support(p, right, beamY);
}

void dimension(QPainter& p, int x1, int x2, int y, const QString& label) {
    p.drawLine(x1, y, x2, y);
    p.drawLine(x1, y - 3, x1, y + 3);
    p.drawLine(x2, y - 3, x2, y + 3);
    p.drawText(QRect(x1, y - 11, x2 - x1, 10), Qt::AlignHCenter | Qt::AlignBottom, label);
}

} // namespace

QPixmap loadSketch(virmon::scheme::LoadKind kind, QSize size) {
    using virmon::scheme::LoadKind;
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    p.setFont(font);
    const int left = 12, right = size.width() - 12, beamY = size.height() - 10;
    p.setPen(QPen(Qt::black, 1));
    span(p, left, right, beamY);
    switch (kind) {
    case LoadKind::FullSpan:
        p.drawLine(left, 11, right, 11);
        arrows(p, left, right, 11, beamY - 1, 12);
        p.drawText(QRect(left, 0, right - left, 11), Qt::AlignCenter, QStringLiteral("q"));
        break;
    case LoadKind::Part: {
        const int a = left + (right - left) / 3, b = right - (right - left) / 5;
        p.drawLine(a, 14, b, 14);
        arrows(p, a, b, 14, beamY - 1, 10);
        p.drawText(QRect(b + 3, 8, 20, 11), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("q"));
        dimension(p, left, a, 9, QStringLiteral("x"));
        dimension(p, a, b, 9, QStringLiteral("s"));
        break;
    }
    case LoadKind::Point: {
        const int x = left + (right - left) * 2 / 5;
        arrow(p, x, 2, beamY - 1);
        p.drawText(QRect(x + 4, 0, 20, 11), Qt::AlignLeft, QStringLiteral("F"));
        dimension(p, left, x, 16, QStringLiteral("x"));
        break;
    }
    }
    return pixmap;
}

QPixmap programPicture(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(240, 240, 240));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    const int w = size.width(), h = size.height();
    // A two-span beam under load above its bending-moment diagram.
    p.setPen(QPen(Qt::black, 2));
    const int beamY = h * 30 / 100;
    p.drawLine(8, beamY, w - 8, beamY);
    p.setPen(QPen(Qt::black, 1));
    for (int x : {8, w / 2, w - 8})
        support(p, x, beamY);
    for (int x = 8; x <= w - 8; x += 9)
        arrow(p, x, 8, beamY - 2);
    p.drawLine(8, 8, w - 8, 8);
    const int axis = h * 68 / 100;
    QPainterPath moment;
    moment.moveTo(8, axis);
    moment.quadTo(w / 4.0, axis + h * 0.42, w / 2.0, axis - h * 0.16);
    moment.quadTo(w * 3 / 4.0, axis + h * 0.42, w - 8, axis);
    moment.closeSubpath();
    p.setPen(QPen(Qt::blue, 1));
    p.setBrush(QBrush(Qt::blue, Qt::BDiagPattern));
    p.drawPath(moment);
    p.setPen(QPen(Qt::blue, 2));
    p.drawLine(8, axis, w - 8, axis);
    return pixmap;
}
