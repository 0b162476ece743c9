#pragma once
// Small fixed drawings of the window: the sketches above the load editor's inputs and the
// program picture of the about page.
#include <QPixmap>

#include "scheme/editing.h"

QPixmap loadSketch(virmon::scheme::LoadKind kind, QSize size);
QPixmap programPicture(QSize size);
