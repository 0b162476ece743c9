#pragma once
#include <QImage>
#include <QWidget>

#include "design/concrete/inputs.h"
#include "design/report.h"

class MainContext;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextEdit;
class QToolButton;

// The "Железобетон" material tab.
class ConcreteTab : public QWidget {
    Q_OBJECT
  public:
    ConcreteTab(MainContext& main, QWidget* parent = nullptr);
    // Empties this tab's visible summary pane.
    void clearPane();

    // The tab's texts and choices as the check reads them.
    virmon::design::concrete::ConcreteInputs inputs() const;
    bool isTee() const;
    // The picture of the section type shown now (Image4 or Image6).
    QImage sectionImage() const;
    MainContext& mainContext() const { return main_; }

  public slots:
    void SBRectClick();
    void SBTavrClick();
    void CalculateBetonClick();
    void Button10Click(); // "Отчет"
    void Button5Click();  // "О расчете"

  private:
    QWidget* buildSection();
    QWidget* buildReinforcement();
    QWidget* buildConcreteAndButtons();
    QLineEdit* numericEdit(const char* name, const char* text);
    void showSummary(const virmon::design::Report& summary);
    void showSectionType(bool tee);

    MainContext& main_;
    QToolButton* SBRect_ = nullptr;
    QToolButton* SBTavr_ = nullptr;
    QLabel* Image4_ = nullptr;
    QLabel* Image6_ = nullptr;
    QLabel* labelLEB_ = nullptr;
    QLabel *labelLEH2_ = nullptr, *labelLEB2_ = nullptr;
    QLineEdit *LEH_ = nullptr, *LEB_ = nullptr, *LEC_ = nullptr, *LEC1_ = nullptr;
    QLineEdit *LEH2_ = nullptr, *LEB2_ = nullptr, *EStepPop_ = nullptr, *EYnBeton_ = nullptr;
    QComboBox *CBClassN_ = nullptr, *CBDiametrN_ = nullptr, *CBKolN_ = nullptr;
    QComboBox *CBClassV_ = nullptr, *CBDiametrV_ = nullptr, *CBKolV_ = nullptr;
    QComboBox *CBClassPop_ = nullptr, *CBDiametrPop_ = nullptr, *CBKolPop_ = nullptr;
    QComboBox *CBClassBeton_ = nullptr, *CBProgibBeton_ = nullptr;
    QRadioButton *RBSvarka_ = nullptr, *RBVyazka_ = nullptr;
    QTextEdit* RichEdit1_ = nullptr;
};
