// The keyboard beyond the key filter: what a paste into a numeric input may bring in, Enter
// on the material tabs.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "text/numbers.h"
#include "ui/TFMain.h"
#include "ui/UserDialogs.h"

namespace {

// The tab's own "Расчет" button.
QPushButton* calculateButton(QWidget* page) {
    for (auto* button : page->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Расчет")) return button;
    return nullptr;
}

} // namespace

// The caption the user reads beside an input: its label, or else its hint or name.
QString TFMain::inputCaption(QWidget* input) const {
    QWidget* owner = input;
    if (auto* combo = qobject_cast<QComboBox*>(input->parentWidget());
        combo && combo->lineEdit() == input)
        owner = combo;
    for (const QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == owner) {
            QString caption = label->text().remove(QLatin1Char('&')).trimmed();
            if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
            return caption;
        }
    return owner->toolTip().isEmpty() ? owner->objectName() : owner->toolTip();
}

void TFMain::pasteNumber(QLineEdit* edit, QClipboard::Mode mode) {
    if (edit->isReadOnly() || !edit->isEnabled()) return;
    const QString pasted = QGuiApplication::clipboard()->text(mode).trimmed();
    if (pasted.isEmpty()) return;
    // Numbers copied from elsewhere come with either separator; the input keeps the locale's.
    QString number = pasted;
    for (QChar& c : number)
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) c = QLatin1Char(sep_);
    QString result = edit->text();
    const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    result.replace(at, edit->selectedText().size(), number);
    if (!virmon::text::parseFloat(result.toStdString(), sep_)) {
        dialogs_.message(this, QString::fromUtf8(kTitle),
                         QString::fromStdString(virmon::text::notANumberMessage(
                             pasted.toStdString(), inputCaption(edit).toStdString())));
        edit->setFocus();
        return;
    }
    edit->insert(number); // as typing would: the input's own undo takes it back
}

void TFMain::watchMaterialPage(QWidget* page) {
    materialPages_ << page;
    page->installEventFilter(this);
}

// Enter that no input of a material tab used runs the tab's "Расчет"; on a focused button
// it presses that button.
bool TFMain::materialPageKey(QWidget* page, QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QPushButton* button = focused && page->isAncestorOf(focused) ? focused : calculateButton(page);
    if (!button) return false;
    button->click();
    return true;
}
