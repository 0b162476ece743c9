#include "ui/SchemeView.h"

#include <QPainter>

#include "graphics/scheme_picture.h"
#include "render/painter.h"

SchemeView::SchemeView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image3"));
    setFixedSize(virmon::graphics::kSchemePictureWidth, virmon::graphics::kSchemePictureHeight);
    picture_.width = width();
    picture_.height = height();
    picture_.background = virmon::graphics::kButtonFace;
}

void SchemeView::setPicture(virmon::graphics::DisplayList picture) {
    picture_ = std::move(picture);
    update();
}

void SchemeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto bg = picture_.background;
    painter.fillRect(rect(), QColor(bg.r, bg.g, bg.b));
    virmon::render::paint(painter, picture_);
}
