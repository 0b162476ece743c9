#include "ui/SteelTab.h"

#include "ui/MainContext.h"

SteelTab::SteelTab(MainContext& main, QWidget* parent) : QWidget(parent), main_(main) {}

void SteelTab::clearPane() {}
