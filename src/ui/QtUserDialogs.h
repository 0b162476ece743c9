#pragma once
#include "ui/UserDialogs.h"

class TFSy;

// The real boxes and file dialogs of the desktop.
class QtUserDialogs : public UserDialogs {
  public:
    // The static-moment dialog is created after the main window; until it is set, a plain
    // input box asks for the text.
    void setStaticMomentDialog(TFSy* dialog) { staticMoment_ = dialog; }

    void message(QWidget* parent, const QString& caption, const QString& text,
                 Icon icon = Icon::None) override;
    bool question(QWidget* parent, const QString& caption, const QString& text) override;
    SaveChoice askSaveChanges(QWidget* parent, const QString& caption,
                              const QString& text) override;
    std::optional<QString> openFileName(QWidget* parent, const QString& filter) override;
    std::optional<QString> saveFileName(QWidget* parent, const QString& preset,
                                        const QString& filter) override;
    std::optional<QString> askText(QWidget* parent, const QString& caption,
                                   const QString& label) override;

  private:
    TFSy* staticMoment_ = nullptr;
};
