#include "ui/SchemeView.h"

#include <QPainter>

#include "graphics/scaled.h"
#include "graphics/scheme_picture.h"
#include "render/painter.h"

namespace {

double factorFor(const virmon::graphics::DisplayList& picture, QSize view) {
    return virmon::graphics::fitFactor(picture.width, picture.height, view.width(), view.height());
}

} // namespace

SchemeView::SchemeView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image3"));
    setMinimumSize(virmon::graphics::kSchemePictureWidth, virmon::graphics::kSchemePictureHeight);
    resize(minimumSize());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    picture_.width = width();
    picture_.height = height();
    picture_.background = virmon::graphics::kButtonFace;
}

void SchemeView::setPicture(virmon::graphics::DisplayList picture) {
    picture_ = std::move(picture);
    shownValid_ = false;
    update();
}

const virmon::graphics::DisplayList& SchemeView::shownPicture() const {
    const double factor = factorFor(picture_, size());
    if (factor <= 1) return picture_;
    if (!shownValid_) {
        shown_ = virmon::graphics::scaledPicture(picture_, factor);
        shownValid_ = true;
    }
    return shown_;
}

QPoint SchemeView::shownOrigin() const {
    const auto& shown = shownPicture();
    return {std::max(0, (width() - shown.width) / 2), std::max(0, (height() - shown.height) / 2)};
}

void SchemeView::resizeEvent(QResizeEvent* event) {
    shownValid_ = false;
    QWidget::resizeEvent(event);
}

void SchemeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto bg = picture_.background;
    painter.fillRect(rect(), QColor(bg.r, bg.g, bg.b));
    painter.translate(shownOrigin());
    virmon::render::paint(painter, shownPicture());
}
