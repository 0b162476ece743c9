#pragma once
// Noticing that the user changed an input of a tab.
#include <functional>

class QWidget;

// Calls `changed` after every change of an input inside `tab`: a typed text, a chosen item,
// a radio button, a check box or a toggle button. Call it once the tab's inputs exist.
void onAnyInputChange(QWidget* tab, const std::function<void()>& changed);
