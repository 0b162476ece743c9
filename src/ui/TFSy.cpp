#include "ui/TFSy.h"

TFSy::TFSy(QWidget* parent) : QDialog(parent) { setObjectName("FSy"); }

QString TFSy::value() const { return {}; }
