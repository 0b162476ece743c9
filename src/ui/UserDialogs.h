#pragma once
// Everything the window asks or tells the user through a modal box goes through this
// interface, so tests can see what would be shown and answer it.
#include <QString>
#include <optional>

class QWidget;

class UserDialogs {
  public:
    enum class Icon { None, Information, Warning, Critical };
    // The answers to the question about unsaved changes: Да, Нет, Отмена.
    enum class SaveChoice { Save, Discard, Cancel };
    virtual ~UserDialogs() = default;

    // A message box with one OK button.
    virtual void message(QWidget* parent, const QString& caption, const QString& text,
                         Icon icon = Icon::None) = 0;
    // A yes/no question; true for yes.
    virtual bool question(QWidget* parent, const QString& caption, const QString& text) = 0;
    // File dialogs; std::nullopt when cancelled.
    virtual std::optional<QString> openFileName(QWidget* parent, const QString& filter) = 0;
    // `preset` is the file name to offer, alone or in the folder to start in.
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& preset,
                                                const QString& filter) = 0;
    // Whether to save the changes before the scheme is set aside, with the buttons Да, Нет
    // and Отмена. A box that is not answered keeps the scheme: Cancel.
    virtual SaveChoice askSaveChanges(QWidget* /*parent*/, const QString& /*caption*/,
                                      const QString& /*text*/) {
        return SaveChoice::Cancel;
    }
    // A short text typed into a modal dialog (the static-moment dialog); nullopt if cancelled.
    virtual std::optional<QString> askText(QWidget* parent, const QString& caption,
                                           const QString& label) = 0;
};
