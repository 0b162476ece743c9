#pragma once
#include <QWidget>

#include "design/report.h"
#include "design/timber/inputs.h"

class MainContext;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

// The "Дерево" material tab: a rectangular timber section, its material and service
// conditions, and the check against the beam's forces.
class TimberTab : public QWidget {
    Q_OBJECT
  public:
    TimberTab(MainContext& main, QWidget* parent = nullptr);
    // Empties this tab's visible summary pane.
    void clearPane();

    // The inputs as they stand now.
    virmon::design::timber::TimberInputs inputs() const;
    MainContext& context() { return main_; }

  public slots:
    void Button1Click();  // "Расчет"
    void Button12Click(); // "Отчет"
    void Button8Click();  // "О расчете"
    void Label13Click();  // the caption of the captionless RB6
    void UpdateTimberSizeLabel();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildSizeGroup();
    QWidget* buildMaterialRow();
    QWidget* buildServiceGroup();
    QWidget* buildSectionTypeGroup();
    QWidget* buildOptionalGroup();
    QWidget* buildDeflectionRow();
    QWidget* buildButtons();
    void showSummary(const virmon::design::Report& summary);
    void focusInput(const QString& objectName);

    MainContext& main_;
    QComboBox* cbB_ = nullptr;
    QComboBox* cbH_ = nullptr;
    QLabel* label34_ = nullptr;
    QComboBox* species_ = nullptr;
    QComboBox* grade_ = nullptr;
    QRadioButton* service_[virmon::design::timber::kServiceButtonCount] = {};
    QLabel* label13_ = nullptr;
    QRadioButton* solid_ = nullptr;
    QRadioButton* glued_ = nullptr;
    QLineEdit* layer_ = nullptr;
    QCheckBox* fireRetardant_ = nullptr;
    QLineEdit* kmod_ = nullptr;
    QLineEdit* kf_ = nullptr;
    QLineEdit* lm_ = nullptr;
    QLineEdit* mmax_ = nullptr;
    QComboBox* deflectionLimit_ = nullptr;
    QLineEdit* yn_ = nullptr;
    QTextEdit* summary_ = nullptr;
};

// Writes the last timber report into a new Word document. Lives with the Word reports.
void exportTimberWordReport(TimberTab& tab);
