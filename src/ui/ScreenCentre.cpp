#include "ui/ScreenCentre.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget& window) {
    const QScreen* shownOn = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!shownOn) return;
    QRect frame(QPoint(), window.size());
    frame.moveCenter(shownOn->availableGeometry().center());
    window.move(frame.topLeft());
}
