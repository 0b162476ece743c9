#include "ui/TFSy.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "design/steel/steel_check.h"
#include "text/locale_separator.h"
#include "ui/ScreenCentre.h"
#include "virmon_version.h"

namespace {
const QString kTitle = QString::fromUtf8(virmon::kProgramTitle);
}

TFSy::TFSy(QWidget* parent) : QDialog(parent), sep_(virmon::text::systemDecimalSeparator()) {
    setObjectName("FSy");
    setWindowTitle(QStringLiteral("Статический момент"));
    setFixedSize(342, 147);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setText(QString::fromStdString(virmon::design::steel::NeedsStaticMoment{}.prompt));
    Label1->setGeometry(8, 8, 326, 56);

    // The caption is as wide as its text in the dialog's font, the edit stands right of it.
    auto* caption = new QLabel(QStringLiteral("Статический момент S, см3 "), this);
    const int captionWidth = caption->sizeHint().width();
    caption->setGeometry(8, 76, captionWidth, 21);
    LabeledEdit1 = new QLineEdit(this);
    LabeledEdit1->setObjectName("LabeledEdit1");
    const int editLeft = 8 + captionWidth + 4;
    LabeledEdit1->setGeometry(editLeft, 76, std::min(121, width() - 8 - editLeft), 21);
    caption->setBuddy(LabeledEdit1);
    LabeledEdit1->installEventFilter(this);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(134, 112, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TFSy::Button1Click);

    centreOnScreen(*this);
}

QString TFSy::value() const {
    return LabeledEdit1->text();
}

void TFSy::setMessageSink(std::function<void(const QString&)> sink) {
    messageSink_ = std::move(sink);
}

void TFSy::Button1Click() {
    const QString text = LabeledEdit1->text();
    auto accepted = virmon::design::steel::acceptStaticMoment(text.toStdString(), sep_);
    if (auto* message = std::get_if<std::string>(&accepted)) {
        const QString shown = QString::fromStdString(*message);
        if (messageSink_)
            messageSink_(shown);
        else
            QMessageBox(QMessageBox::NoIcon, kTitle, shown, QMessageBox::Ok, this).exec();
        LabeledEdit1->setFocus();
        return;
    }
    accept();
}

// Digits and Backspace pass, either decimal mark becomes the locale's, any other character
// typed is refused with a beep. Enter and Escape type a character too, but refusing them
// left a user who pressed Enter with nothing but beeps: they pass to the dialog, where Enter
// presses "OK" and Escape closes it as the title-bar button does. Keys that type nothing
// (arrows, Home, End, Delete) and Tab, which moves the focus, keep their meaning.
bool TFSy::eventFilter(QObject* watched, QEvent* event) {
    if (watched != LabeledEdit1 || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // The editing shortcuts with Ctrl (select all, copy, cut, paste, undo) type nothing
    // either; a pasted text is judged by "OK" as a typed one is.
    if (typed.isEmpty() || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Tab ||
        key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Return ||
        key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape ||
        (key->modifiers() & Qt::ControlModifier))
        return false;
    if (typed.size() == 1) {
        const QChar c = typed[0];
        if (c.isDigit() && c.unicode() < 128) return false;
        if (c == QChar('\b') || key->key() == Qt::Key_Backspace) return false;
        if (c == QChar(',') || c == QChar('.')) {
            LabeledEdit1->insert(QString(QChar(sep_)));
            return true;
        }
    }
    QApplication::beep();
    return true;
}
