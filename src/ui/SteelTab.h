#pragma once
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "design/steel/catalogue.h"

class MainContext;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QImage;

// The "Металл" material tab: a catalogue profile, its orientation, the steel grade and the
// factors; "Расчет" runs the steel check, "Отчет" exports its Word report.
class SteelTab : public QWidget {
    Q_OBJECT
  public:
    SteelTab(MainContext& main, QWidget* parent = nullptr);
    // Empties this tab's visible summary pane.
    void clearPane();

    // The catalogue the tab reads: Sortament.xml beside the executable or, installed, in
    // ../share/virmon/. Setting another file refills the designations as a change of type
    // does.
    QString cataloguePath() const { return cataloguePath_; }
    void setCataloguePath(const QString& path);

    // What the Word report needs: the main window and the sketch as drawn now.
    MainContext& mainContext() const { return main_; }
    QImage profileImage() const;
    virmon::design::steel::ProfileView profileView() const { return view_; }

    // Handlers, named after the controls they serve.
    void FillProfileGrades(); // a change of type (and the start-up fill)
    void TurnProfile();       // "Повернуть"
    void SteelCheck();        // "Расчет"
    void Button11Click();     // "Отчет"
    void Button9Click();      // "О расчете"

  private:
    void buildControls();
    void drawProfile();
    std::optional<std::string> refillGrades();
    void showMessage(const QString& text);
    void focusInput(const std::string& objectName);
    void writeSummary(const virmon::design::Report& summary);

    MainContext& main_;
    QComboBox* CBTypeProkat;
    QComboBox* CBMarkaProkat;
    QFrame* Panel6;
    QLabel* Image5;
    QPushButton* Button7;
    QComboBox* CBSteel;
    QLineEdit* EYc;
    QComboBox* CBProgibMet;
    QLineEdit* EYnMet;
    QPushButton* Button6;
    QPushButton* Button11;
    QPushButton* Button9;
    QTextEdit* RichEdit3;

    QString cataloguePath_;
    virmon::design::steel::ProfileView view_;
    // The last static moment accepted by the dialog; kept for the whole run of the program.
    float SyUser = 0;
};

// The Word report of the last steel check (the export module supplies it).
void exportSteelWordReport(SteelTab& tab);
