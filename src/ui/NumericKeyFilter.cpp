#include "ui/NumericKeyFilter.h"

#include <QEvent>
#include <QKeyEvent>

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) return handler_(watched, static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}
