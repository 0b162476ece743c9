#pragma once
// Everything the window asks or tells the user through a modal box goes through this
// interface, so tests can see what would be shown and answer it.
#include <QString>
#include <optional>

class QWidget;

class UserDialogs {
  public:
    enum class Icon { None, Information, Warning, Critical };
    virtual ~UserDialogs() = default;

    // A message box with one OK button.
    virtual void message(QWidget* parent, const QString& caption, const QString& text,
                         Icon icon = Icon::None) = 0;
    // A yes/no question; true for yes.
    virtual bool question(QWidget* parent, const QString& caption, const QString& text) = 0;
    // File dialogs; std::nullopt when cancelled.
    virtual std::optional<QString> openFileName(QWidget* parent, const QString& filter) = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& defaultName,
                                                const QString& filter) = 0;
    // A short text typed into a modal dialog (the static-moment dialog); nullopt if cancelled.
    virtual std::optional<QString> askText(QWidget* parent, const QString& caption,
                                           const QString& label) = 0;
};
