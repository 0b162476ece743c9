#pragma once
#include <QDialog>

#include "ui/MainContext.h"

class QPlainTextEdit;

// The dialog "Ограничения расчета": what each material check covers and leaves out. The
// three texts share one place; the tab's "О расчете" button shows its own. The timber text
// may be edited by the user and keeps the changes for the run.
class TFOgranichBeton : public QDialog {
    Q_OBJECT
  public:
    explicit TFOgranichBeton(QWidget* parent = nullptr);

    // Makes the material's text the visible one (without showing the dialog).
    void selectText(Material material);
    // Selects the text and shows the dialog modally.
    void showFor(Material material);

    QPlainTextEdit* memo1() const { return memo1_; } // concrete
    QPlainTextEdit* memo2() const { return memo2_; } // timber
    QPlainTextEdit* memo3() const { return memo3_; } // steel

  private:
    QPlainTextEdit* memo1_;
    QPlainTextEdit* memo2_;
    QPlainTextEdit* memo3_;
};
