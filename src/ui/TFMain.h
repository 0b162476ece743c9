#pragma once
// The main window: five tabs, the scheme tab with its editing commands and picture, and
// the shared state the material tabs reach through MainContext.
#include <QWidget>
#include <array>

#include "analysis/model.h"
#include "design/report.h"
#include "graphics/display_list.h"
#include "scheme/document.h"
#include "scheme/editing.h"
#include "ui/MainContext.h"
#include "virmon_version.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class ConcreteTab;
class SteelTab;
class TimberTab;
class SchemeView;
class TFOgranichBeton;
class TFReactions;
class NumericKeyFilter;

class TFMain : public QWidget, public MainContext {
    Q_OBJECT
  public:
    static constexpr const char* kTitle = virmon::kProgramTitle;
    static constexpr const char* kLoadsLeftOutNotice = "некоторые нагрузки не учтены в расчете";

    explicit TFMain(UserDialogs& dialogs, QWidget* parent = nullptr);
    ~TFMain() override;

    // The limits dialog created at start-up after this window; without one, the window
    // makes its own on first use.
    void setLimitsDialog(TFOgranichBeton* dialog) { limits_ = dialog; }
    // The locale's separator is read at construction; tests may set another.
    void setDecimalSeparator(char sep) { sep_ = sep; }

    // MainContext
    const virmon::scheme::SchemeDocument& scheme() const override { return doc_; }
    const virmon::analysis::BeamModel& beam() const override { return model_; }
    char decimalSeparator() const override { return sep_; }
    void clearAllReports() override;
    void setReport(Material material, const virmon::design::Report& report) override;
    const virmon::design::Report& hiddenReport() const override { return report_; }
    bool isReady(Material material) const override;
    void clearReady(Material material) override;
    UserDialogs& dialogs() override { return dialogs_; }
    void installNumericFilter(QWidget* input) override;
    QImage schemePicture() const override;
    void showLimits(Material material) override;

    // Operations shared by the commands.
    void FillSpanChooser();
    void DrawScheme();
    void RebuildForces();
    void HighlightSpan();
    void ShowSelectedLoad();
    // The key handler of every numeric input; true when the key is consumed or discarded.
    bool LEAddProletKeyPress(QObject* sender, QKeyEvent* key);

    // Replaces the whole scheme (as the file loader does) and rebuilds.
    void loadScheme(const virmon::scheme::SchemeDocument& doc);

    const virmon::graphics::DisplayList& picture() const;
    float ScaleX() const { return scaleX_; }
    // The client size the size table gives for a tab.
    static QSize clientSizeForTab(int index);
    static QSize pageControlSizeForTab(int index);

  public slots:
    void BAddProletClick();
    void BEditProletClick();
    void BDeleteProletClick();
    void BDeleteAllProletClick();
    void LBProletClick();
    void RGLeftClick();
    void Button2Click(); // add load
    void bEditClick();
    void bDeleteClick();
    void bClearClick();
    void CBProletChange();
    void LVLoadClick();
    void RBqFClick();
    void RBqClick();
    void RBFClick();
    void BSaveClick();
    void BLoadClick();
    void BReactionsClick();
    void PageControl2Change(int index);
    void Label31Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildSchemeTab(QWidget* page);
    QGroupBox* buildSpanGroup(QWidget* page);
    QGroupBox* buildLoadGroup(QWidget* page);
    QWidget* buildLoadPanel(QWidget* parent, const char* name, int kindIndex);
    QLineEdit* addNumericInput(QWidget* parent, const char* name, const QString& label, int y);
    void buildAboutPage(QWidget* page);

    // Applies an editing command's outcome: shows a refusal, or takes the new document,
    // refills the chooser for span commands and rebuilds.
    void apply(const virmon::scheme::EditOutcome& outcome, bool spanCommand);
    void refuse(const virmon::scheme::EditRefusal& refusal);
    void showDocument(int spanSelection, int loadSelection);
    void showSpans(int selection);
    void showLoads(int selection);
    void showEndConditions();
    void clearVisiblePanes();
    void rebuildPicture();
    void showSchemeNotice();
    void redrawAndRebuild();
    int selectedSpan() const;
    int selectedLoad() const;
    virmon::scheme::LoadEditor loadEditor() const;
    void setLoadKind(virmon::scheme::LoadKind kind);

    UserDialogs& dialogs_;
    char sep_ = '.';
    virmon::scheme::SchemeDocument doc_;
    virmon::analysis::BeamModel model_;
    virmon::design::Report report_;
    std::array<bool, 3> ready_{}; // BetonReady, MetalReady, DerevoReady
    bool loadsLeftOut_ = false;   // the last judgement of the loads left one out
    float scaleX_ = 0;
    TFOgranichBeton* limits_ = nullptr;
    TFReactions* reactions_ = nullptr; // made on first use
    NumericKeyFilter* keyFilter_ = nullptr;

    QTabWidget* pageControl_ = nullptr;
    QLineEdit* leAddProlet_ = nullptr;
    QListWidget* lbProlet_ = nullptr;
    QButtonGroup* rgLeft_ = nullptr;
    QButtonGroup* rgRight_ = nullptr;
    QComboBox* cbProlet_ = nullptr;
    QRadioButton* rbqF_ = nullptr;
    QRadioButton* rbq_ = nullptr;
    QRadioButton* rbF_ = nullptr;
    std::array<QWidget*, 3> loadPanels_{}; // Panel8, Panel3, Panel4 by LoadKind
    QLineEdit* leValqF_ = nullptr;
    QLineEdit* leValq_ = nullptr;
    QLineEdit* leXq_ = nullptr;
    QLineEdit* leSq_ = nullptr;
    QLineEdit* leValF_ = nullptr;
    QLineEdit* leXF_ = nullptr;
    QTableWidget* lvLoad_ = nullptr;
    QLabel* iInfo_ = nullptr;
    QLabel* lInfo_ = nullptr;
    SchemeView* image3_ = nullptr;
    ConcreteTab* concrete_ = nullptr;
    SteelTab* steel_ = nullptr;
    TimberTab* timber_ = nullptr;
};
