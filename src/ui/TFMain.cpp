// The shell of the main window: tabs and their window sizes, the about page, and the
// shared state behind MainContext.
#include "ui/TFMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "graphics/scheme_picture.h"
#include "render/painter.h"
#include "text/locale_separator.h"
#include "ui/ConcreteTab.h"
#include "ui/NumericKeyFilter.h"
#include "ui/SchemeView.h"
#include "ui/Sketches.h"
#include "ui/SteelTab.h"
#include "ui/TFOgranichBeton.h"
#include "ui/TFReactions.h"
#include "ui/TimberTab.h"

namespace {

// Window and page-control sizes per tab, as an outer window size (frame included). The
// platform frame is not ours to size, so the client area is the outer size less the
// classic frame: 4 px a side and a 24 px caption.
struct TabSize {
    int windowWidth, windowHeight, pageWidth, pageHeight;
};
constexpr TabSize kTabSizes[] = {
    {993, 589, 969, 547}, {580, 589, 561, 547}, {572, 349, 553, 307},
    {642, 589, 623, 547}, {572, 260, 553, 218},
};
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 32;

// The README, installed with the program under share/doc/virmon/ (the build tree copies it
// there too).
QString documentationPath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/doc/virmon/README.md"));
}

QWidget* addTab(QTabWidget* tabs, const char* name, const QString& caption) {
    auto* page = new QWidget(tabs);
    page->setObjectName(QString::fromLatin1(name));
    tabs->addTab(page, caption);
    return page;
}

template <class Tab> Tab* fillWithTab(QWidget* page, MainContext& main) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tab = new Tab(main, page);
    layout->addWidget(tab);
    return tab;
}

QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

TFMain::TFMain(UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs), sep_(virmon::text::systemDecimalSeparator()) {
    setObjectName(QStringLiteral("FMain"));
    setWindowTitle(QString::fromUtf8(kTitle));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    setFont(font);
    keyFilter_ = new NumericKeyFilter(
        [this](QObject* sender, QKeyEvent* key) { return LEAddProletKeyPress(sender, key); },
        [this](QLineEdit* edit, QClipboard::Mode mode) { pasteNumber(edit, mode); }, this);

    pageControl_ = new QTabWidget(this);
    pageControl_->setObjectName(QStringLiteral("PageControl2"));
    pageControl_->move(8, 6);
    buildSchemeTab(addTab(pageControl_, "TabSheet2", QStringLiteral("Расчетная схема")));
    concrete_ = fillWithTab<ConcreteTab>(
        addTab(pageControl_, "TabSheet3", QStringLiteral("Железобетон")), *this);
    steel_ =
        fillWithTab<SteelTab>(addTab(pageControl_, "TabSheet4", QStringLiteral("Металл")), *this);
    timber_ =
        fillWithTab<TimberTab>(addTab(pageControl_, "TabSheet5", QStringLiteral("Дерево")), *this);
    for (int i = 1; i <= 3; ++i)
        watchMaterialPage(pageControl_->widget(i));
    for (std::size_t i = 0; i < tabSizes_.size(); ++i)
        tabSizes_[i] = clientSizeForTab(static_cast<int>(i));
    pageControl_->widget(0)->installEventFilter(this); // lays out the scheme tab
    steel_->installEventFilter(this);                  // grows the steel summary
    if (auto* pane = steel_->findChild<QWidget*>(QStringLiteral("RichEdit3")))
        steelSummaryBase_ = pane->geometry();
    buildAboutPage(addTab(pageControl_, "TabSheet1", QStringLiteral("О программе")));
    connect(pageControl_, &QTabWidget::currentChanged, this, &TFMain::PageControl2Change);
    pageControl_->setCurrentIndex(0);
    PageControl2Change(0);
    rebuildPicture();
    setAcceptDrops(true); // a scheme file dropped on the window opens
    // The read-only panes take no drops either, so a file dropped on one reaches the window.
    for (auto* pane : findChildren<QTextEdit*>())
        if (pane->isReadOnly()) {
            pane->setAcceptDrops(false);
            pane->viewport()->setAcceptDrops(false);
        }
    updateFileStatus();
}

TFMain::~TFMain() = default;

QSize TFMain::clientSizeForTab(int index) {
    const auto& s = kTabSizes[index];
    return {s.windowWidth - kFrameWidth, s.windowHeight - kFrameHeight};
}

QSize TFMain::pageControlSizeForTab(int index) {
    const auto& s = kTabSizes[index];
    return {s.pageWidth, s.pageHeight};
}

// The size table is each tab's smallest size and the size it starts at; a size the user
// gives a tab by hand is the one it comes back with.
void TFMain::PageControl2Change(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kTabSizes))) return;
    applyingTabSize_ = true;
    setMinimumSize(clientSizeForTab(index));
    // Resizing a top-level window keeps its top-left corner where it is; a maximised
    // window stays as it is.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(tabSizes_[static_cast<std::size_t>(index)]);
    fitPageControl();
    applyingTabSize_ = false;
}

// The page control fills the window with the margins of the size table.
void TFMain::fitPageControl() {
    const int index = pageControl_->currentIndex();
    if (index < 0 || index >= static_cast<int>(std::size(kTabSizes))) return;
    pageControl_->resize(size() - (clientSizeForTab(index) - pageControlSizeForTab(index)));
}

void TFMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitPageControl();
    const int index = pageControl_->currentIndex();
    if (!applyingTabSize_ && index >= 0 && index < static_cast<int>(std::size(kTabSizes)) &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        tabSizes_[static_cast<std::size_t>(index)] = size();
}

// The steel tab places its controls at fixed points; its summary takes the room it grows by.
void TFMain::growSteelSummary(QSize growth) {
    auto* pane = steel_->findChild<QWidget*>(QStringLiteral("RichEdit3"));
    if (!pane) return;
    pane->resize(steelSummaryBase_.size() + growth);
}

// How much larger than its base size the page control stands on a tab.
QSize TFMain::growthOnTab(int index) const {
    const QSize grown = pageControl_->size() - pageControlSizeForTab(index);
    return {std::max(0, grown.width()), std::max(0, grown.height())};
}

void TFMain::buildAboutPage(QWidget* page) {
    // The label boxes were sized for a narrow bitmap face; a pixel smaller, DejaVu Sans
    // fits the whole text into them.
    QFont small = font();
    small.setPixelSize(10);
    page->setFont(small);
    auto* picture = new QLabel(page);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(8, 8, 120, 120);
    picture->setPixmap(programPicture(QSize(120, 120)));

    auto* bevel = new QFrame(page);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(8, 8 + 137 - 2, 521, 2);

    const QStringList purpose = {
        QStringLiteral("Программа предназначена для расчета многопролетный балок в различном "
                       "варианте исполнения по материалу (железобетон, металл, дерево). "),
        QStringLiteral("Руководящие документы по расчетам:"),
        QStringLiteral(" - железобетон - СНБ 5.03.01-02 \"Бетонные и железобетонные "
                       "конструкции\" (с учетом 5-ти изменений),"),
        QStringLiteral(" - металл - СНиП II-23-81 \"Стальные конструкции\","),
        QStringLiteral(" - дерево - ТКП 45-5.05-146-2009 \"Деревянные конструкции\"."),
    };
    auto* about = placeLabel(page, "Label28", purpose.join(QLatin1Char('\n')) + "\n\n",
                             QRect(136, 8, 393, 97));
    about->setWordWrap(true);
    about->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* responsibility =
        placeLabel(page, "Label29",
                   QStringLiteral("Программа используется на усмотрение пользователя и на его "
                                  "ответственность."),
                   QRect(136, 104, 393, 33));
    responsibility->setWordWrap(true);
    responsibility->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Where the maker's contacts would stand: the version, the terms, and the documentation
    // as the link (the repository carries no licence, so no rights are granted).
    placeLabel(page, "LVersion", QStringLiteral("Версия ") + QString::fromUtf8(virmon::kVersion),
               QRect(368, 148, 176, 15));
    placeLabel(page, "LRights", QStringLiteral("Все права защищены."), QRect(368, 164, 176, 15));
    placeLabel(page, "LDocumentation", QStringLiteral("Документация:"), QRect(8, 148, 352, 15));
    const QString documentation = QDir::toNativeSeparators(documentationPath());
    auto* link = placeLabel(page, "Label31", documentation, QRect(8, 164, 352, 15));
    link->setText(link->fontMetrics().elidedText(documentation, Qt::ElideMiddle, link->width()));
    link->setToolTip(documentation);
    QFont linkFont = link->font();
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    link->setStyleSheet(QStringLiteral("color: blue;"));
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
}

bool TFMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == lvLoad_ && key->key() == Qt::Key_Delete && selectedLoad() >= 0) {
            bDeleteClick();
            return true;
        }
        if (auto* page = qobject_cast<QWidget*>(watched); page && materialPages_.contains(page))
            return materialPageKey(page, key);
    }
    if (event->type() == QEvent::Resize) {
        if (watched == pageControl_->widget(0)) layoutSchemeTab(growthOnTab(0));
        if (watched == steel_) growSteelSummary(growthOnTab(2));
    }
    if (watched == lvLoad_ && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) ShowSelectedLoad(); // LVLoadKeyUp
        return false;
    }
    if (watched->objectName() == QLatin1String("Label31") &&
        event->type() == QEvent::MouseButtonRelease) {
        Label31Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFMain::Label31Click() {
    // A failure to open the documentation is not worth a message.
    QDesktopServices::openUrl(QUrl::fromLocalFile(documentationPath()));
}

void TFMain::closeEvent(QCloseEvent* event) {
    if (!confirmSetAside()) {
        event->ignore();
        return;
    }
    saveWindowSettings();
    QWidget::closeEvent(event);
    QCoreApplication::quit(); // FormClose: the main window's end is the program's end
}

// ---- MainContext ----

void TFMain::clearVisiblePanes() {
    concrete_->clearPane();
    steel_->clearPane();
    timber_->clearPane();
}

void TFMain::clearAllReports() {
    clearVisiblePanes();
    report_.clear();
    ready_ = {};
}

void TFMain::setReport(Material material, const virmon::design::Report& report) {
    report_ = report;
    ready_[static_cast<std::size_t>(material)] = true;
}

bool TFMain::isReady(Material material) const {
    return ready_[static_cast<std::size_t>(material)];
}

void TFMain::clearReady(Material material) {
    ready_[static_cast<std::size_t>(material)] = false;
}

void TFMain::installNumericFilter(QWidget* input) {
    // A text dragged in would pass by the filter: numeric inputs take no drops (a scheme
    // file dropped on one goes on to the window).
    input->setAcceptDrops(false);
    input->installEventFilter(keyFilter_);
    if (auto* combo = qobject_cast<QComboBox*>(input); combo && combo->lineEdit()) {
        // The combo box receives the keys and hands them to its edit by a direct call; the
        // edit itself gets the mouse: the context menu and the middle button.
        combo->lineEdit()->setAcceptDrops(false);
        combo->lineEdit()->installEventFilter(keyFilter_);
    }
}

QImage TFMain::schemePicture() const {
    return virmon::render::toImage(picture());
}

const virmon::graphics::DisplayList& TFMain::picture() const {
    return image3_->picture();
}

void TFMain::showLimits(Material material) {
    if (!limits_) limits_ = new TFOgranichBeton(this);
    limits_->showFor(material);
}

void TFMain::rebuildPicture() {
    virmon::graphics::PictureSelection selection;
    selection.span = doc_.spans.empty() ? -1 : cbProlet_->currentIndex();
    selection.loadRow = selectedLoad();
    const virmon::render::QtTextMetrics metrics;
    float scale = 0;
    image3_->setPicture(
        virmon::graphics::schemePicture(doc_, model_, selection, metrics, sep_, &scale));
    scaleX_ = scale;
    if (reactions_) reactions_->showReactions(model_, sep_);
}

void TFMain::BReactionsClick() {
    if (!reactions_) reactions_ = new TFReactions(this);
    reactions_->showReactions(model_, sep_);
    reactions_->show();
    reactions_->raise();
    reactions_->activateWindow();
}
