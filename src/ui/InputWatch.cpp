#include "ui/InputWatch.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

void onAnyInputChange(QWidget* tab, const std::function<void()>& changed) {
    // An editable combo box types into a line edit of its own, which is found here too.
    for (auto* edit : tab->findChildren<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::textChanged, tab, changed);
    for (auto* combo : tab->findChildren<QComboBox*>())
        QObject::connect(combo, &QComboBox::currentTextChanged, tab, changed);
    for (auto* button : tab->findChildren<QAbstractButton*>())
        if (button->isCheckable())
            QObject::connect(button, &QAbstractButton::toggled, tab, changed);
}
