#pragma once
class QWidget;

// Moves a top-level window so that it stands in the middle of the screen it is on (the
// primary screen for a window not shown yet). Where the window manager allows, that is.
void centreOnScreen(QWidget& window);
