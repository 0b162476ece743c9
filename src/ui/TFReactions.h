#pragma once
#include <QDialog>

#include "analysis/model.h"

class QPlainTextEdit;

// The window "Опорные реакции": the reactions of the last rebuild as text, one line per
// support, to be read or copied. It stays open beside the main window and follows every
// rebuild.
class TFReactions : public QDialog {
    Q_OBJECT
  public:
    explicit TFReactions(QWidget* parent = nullptr);
    void showReactions(const virmon::analysis::BeamModel& model, char decimalSeparator);
    QString text() const;

  private:
    QPlainTextEdit* MemoReactions;
};
