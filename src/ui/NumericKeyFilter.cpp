#include "ui/NumericKeyFilter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        return keys_(watched, static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
        if (!edit) break;
        showContextMenu(edit, static_cast<QContextMenuEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection on X11.
        if (edit && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            paste_(edit, QClipboard::Selection);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The usual commands of a text field, with "Вставить" going through the paste handler.
void NumericKeyFilter::showContextMenu(QLineEdit* edit, QContextMenuEvent* event) {
    QMenu menu(edit);
    menu.setObjectName(QStringLiteral("NumericEditMenu"));
    const auto add = [&menu](const char* name, const QString& text, QKeySequence::StandardKey key,
                             bool enabled, auto slot) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu.addAction(text + QLatin1Char('\t') + shortcut, slot);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
    };
    const bool editable = !edit->isReadOnly();
    const bool selected = edit->hasSelectedText();
    add("edit-undo", QStringLiteral("Отменить"), QKeySequence::Undo,
        editable && edit->isUndoAvailable(), [edit] { edit->undo(); });
    add("edit-redo", QStringLiteral("Повторить"), QKeySequence::Redo,
        editable && edit->isRedoAvailable(), [edit] { edit->redo(); });
    menu.addSeparator();
    add("edit-cut", QStringLiteral("Вырезать"), QKeySequence::Cut, editable && selected,
        [edit] { edit->cut(); });
    add("edit-copy", QStringLiteral("Копировать"), QKeySequence::Copy, selected,
        [edit] { edit->copy(); });
    add("edit-paste", QStringLiteral("Вставить"), QKeySequence::Paste,
        editable && !QGuiApplication::clipboard()->text().isEmpty(),
        [this, edit] { paste_(edit, QClipboard::Clipboard); });
    add("edit-delete", QStringLiteral("Удалить"), QKeySequence::Delete, editable && selected,
        [edit] { edit->del(); });
    menu.addSeparator();
    add("select-all", QStringLiteral("Выделить все"), QKeySequence::SelectAll,
        !edit->text().isEmpty(), [edit] { edit->selectAll(); });
    menu.exec(event->globalPos());
}
