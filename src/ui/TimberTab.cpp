#include "ui/TimberTab.h"

#include "ui/MainContext.h"

TimberTab::TimberTab(MainContext& main, QWidget* parent) : QWidget(parent), main_(main) {}

void TimberTab::clearPane() {}
