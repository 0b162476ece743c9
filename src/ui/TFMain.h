#pragma once
// The main window: five tabs, the scheme tab with its editing commands and picture, and
// the shared state the material tabs reach through MainContext.
#include <QClipboard>
#include <QKeySequence>
#include <QMap>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "analysis/model.h"
#include "design/report.h"
#include "graphics/display_list.h"
#include "scheme/document.h"
#include "scheme/editing.h"
#include "scheme/history.h"
#include "ui/MainContext.h"
#include "virmon_version.h"

class QAction;
class QButtonGroup;
class QMenu;
class QSettings;
class QComboBox;
class QGroupBox;
class QDragEnterEvent;
class QDropEvent;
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
    // Pastes into a numeric input: a number written with either separator goes in with the
    // locale's; anything that would leave no number in the input is refused with a message.
    void pasteNumber(QLineEdit* edit, QClipboard::Mode mode);

    // Replaces the whole scheme (as the file loader does) and rebuilds; one step to undo.
    void loadScheme(const virmon::scheme::SchemeDocument& doc);

    // ---- files and history ----
    // Where the recent files, the window's place and size and its last tab are kept
    // between runs; the window takes the settings object. Without one nothing is kept and
    // the window starts as the size table says. True when a place was restored.
    bool useSettings(QSettings* settings);
    // Opens a scheme file (the command line, a recent file, a file dropped on the window),
    // asking first about unsaved changes; false when it is not opened.
    bool openSchemeFile(const QString& path);
    // The file the scheme was last loaded from or saved to; empty for none.
    const QString& currentFile() const { return file_; }
    // True when the scheme differs from its file (or, without one, from an empty scheme).
    bool isModified() const;
    // The last files opened or saved, the latest first.
    const QStringList& recentFiles() const { return recent_; }
    // The scheme file named on the command line (a path or a file URL), absolute; empty
    // for none.
    static QString startFileArgument(const QStringList& arguments);
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }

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
    void undoEdit();
    void redoEdit();
    // A new empty scheme without a file.
    void newScheme();
    // Saves to the current file without asking where; without one, as BSave does.
    bool saveScheme();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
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
    // A window that grows: each tab's size, the page control filling the window, the
    // picture and the panes taking the room.
    void fitPageControl();
    QSize growthOnTab(int index) const;
    void layoutSchemeTab(QSize growth);
    void growSteelSummary(QSize growth);
    bool restoreWindowSettings();
    void saveWindowSettings();

    // The keyboard: Enter on the material tabs, Delete in the load table.
    void watchMaterialPage(QWidget* page);
    bool materialPageKey(QWidget* page, QKeyEvent* key);
    QString inputCaption(QWidget* input) const;

    // Files and history.
    void buildFileButtons(QWidget* parent);
    QAction* addCommand(const QString& text, const QList<QKeySequence>& keys);
    virmon::scheme::SchemeState currentState() const;
    void showState(const virmon::scheme::SchemeState& state);
    void recordEdit(virmon::scheme::SchemeState before);
    bool confirmSetAside();
    bool saveAs();
    bool saveTo(const QString& path);
    bool loadFile(const QString& path);
    void rememberRecent(const QString& path);
    void forgetRecent(const QString& path);
    void fillRecentMenu();
    void updateFileStatus();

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
    virmon::scheme::EditHistory history_;
    QString file_;
    QMap<QString, virmon::scheme::SchemeDocument> onDisk_; // each file as last read or written
    QStringList recent_;
    QSettings* settings_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QList<QWidget*> materialPages_;
    std::array<QSize, 5> tabSizes_{};
    bool applyingTabSize_ = false;
    // Widgets of the scheme tab that move down or grow as the tab grows taller, with their
    // places at the base size.
    struct Placed {
        QWidget* widget;
        QRect base;
    };
    std::vector<Placed> schemeTaller_, schemeMovingDown_;
    Placed picturePanel_{};
    QRect steelSummaryBase_;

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
