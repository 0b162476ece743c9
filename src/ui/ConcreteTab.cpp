#include "ui/ConcreteTab.h"

#include "ui/MainContext.h"

ConcreteTab::ConcreteTab(MainContext& main, QWidget* parent) : QWidget(parent), main_(main) {}

void ConcreteTab::clearPane() {}
