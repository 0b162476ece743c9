// The scheme as a document: undo and redo of every edit, the file it belongs to, the
// question about unsaved changes, the recent files, files given at start or dropped on
// the window.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "scheme/file.h"
#include "ui/TFMain.h"
#include "ui/UserDialogs.h"

namespace scheme = virmon::scheme;

namespace {

const QString kSchemeFilter = QStringLiteral("Текстовые файлы (*.txt)");
const QString kSchemeDefaultName = QStringLiteral("Вирмон.txt");
const QString kRecentKey = QStringLiteral("recentFiles");
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kTabKey = QStringLiteral("window/tab");
const QString kTabSizesKey = QStringLiteral("window/tabSizes");
constexpr int kRecentCount = 8;

QString title() {
    return QString::fromUtf8(TFMain::kTitle);
}

// The one local file a drag carries, or an empty text.
QString droppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QToolButton* toolButton(QWidget* parent, const char* name, QRect geometry) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

// ---- the commands and their buttons ----

QAction* TFMain::addCommand(const QString& text, const QList<QKeySequence>& keys) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action); // the keys work on every tab
    return action;
}

// The file menu and the undo and redo buttons, in a row under BSave and BLoad.
void TFMain::buildFileButtons(QWidget* parent) {
    auto* newScheme = addCommand(QStringLiteral("Новая схема"), {QKeySequence::New});
    auto* open = addCommand(QStringLiteral("Открыть…"), {QKeySequence::Open});
    auto* save = addCommand(QStringLiteral("Сохранить"), {QKeySequence::Save});
    auto* saveAs = addCommand(QStringLiteral("Сохранить как…"),
                              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    undoAction_ = addCommand(QStringLiteral("Отменить"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redoAction_ =
        addCommand(QStringLiteral("Повторить"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                 QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(newScheme, &QAction::triggered, this, &TFMain::newScheme);
    connect(open, &QAction::triggered, this, &TFMain::BLoadClick);
    connect(save, &QAction::triggered, this, &TFMain::saveScheme);
    connect(saveAs, &QAction::triggered, this, &TFMain::BSaveClick);
    connect(undoAction_, &QAction::triggered, this, &TFMain::undoEdit);
    connect(redoAction_, &QAction::triggered, this, &TFMain::redoEdit);

    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("FileMenu"));
    menu->addAction(newScheme);
    menu->addAction(open);
    recentMenu_ = menu->addMenu(QStringLiteral("Недавние файлы"));
    recentMenu_->setObjectName(QStringLiteral("RecentMenu"));
    menu->addSeparator();
    menu->addAction(save);
    menu->addAction(saveAs);
    menu->addSeparator();
    menu->addAction(undoAction_);
    menu->addAction(redoAction_);
    fillRecentMenu();

    auto* file = toolButton(parent, "bFile", {8, 325, 60, 24});
    file->setText(QStringLiteral("Файл"));
    file->setToolTip(QStringLiteral("Новая схема, открыть, недавние файлы, сохранить"));
    file->setMenu(menu);
    file->setPopupMode(QToolButton::InstantPopup);
    // The buttons show the undo and redo arrows; the names and keys are in the tips.
    undoAction_->setIconText(QStringLiteral("↶"));
    undoAction_->setToolTip(QStringLiteral("Отменить изменение схемы (Ctrl+Z)"));
    redoAction_->setIconText(QStringLiteral("↷"));
    redoAction_->setToolTip(QStringLiteral("Повторить изменение схемы (Ctrl+Shift+Z, Ctrl+Y)"));
    toolButton(parent, "bUndo", {72, 325, 28, 24})->setDefaultAction(undoAction_);
    toolButton(parent, "bRedo", {103, 325, 28, 24})->setDefaultAction(redoAction_);
}

// ---- undo and redo ----

scheme::SchemeState TFMain::currentState() const {
    return {doc_, selectedSpan(), selectedLoad(), cbProlet_->currentIndex(), file_.toStdString()};
}

void TFMain::recordEdit(scheme::SchemeState before) {
    // A refused command or one that changed nothing is no step; the notes follow from the
    // rest of the document, so comparing documents is comparing what the user sees.
    if (before.doc == doc_ && before.file == file_.toStdString()) return;
    history_.record(std::move(before), currentState());
    updateFileStatus();
}

void TFMain::showState(const scheme::SchemeState& state) {
    doc_ = state.doc;
    file_ = QString::fromStdString(state.file);
    showDocument(state.spanSelection, state.loadSelection);
    FillSpanChooser();
    if (state.chosenSpan < cbProlet_->count()) cbProlet_->setCurrentIndex(state.chosenSpan);
    redrawAndRebuild();
    // The summaries on the material tabs may belong to the scheme just left.
    clearVisiblePanes();
    updateFileStatus();
}

void TFMain::undoEdit() {
    if (history_.canUndo()) showState(history_.undo());
}

void TFMain::redoEdit() {
    if (history_.canRedo()) showState(history_.redo());
}

// ---- the file and its state ----

bool TFMain::isModified() const {
    static const scheme::SchemeDocument kEmpty;
    const auto saved = onDisk_.constFind(file_);
    return !(doc_ == (saved == onDisk_.constEnd() ? kEmpty : *saved));
}

void TFMain::updateFileStatus() {
    // With no file and nothing changed the title is the program's own, as it starts.
    const bool modified = isModified();
    QString caption = title();
    if (!file_.isEmpty() || modified) {
        const QString name =
            file_.isEmpty() ? QStringLiteral("Без имени") : QFileInfo(file_).fileName();
        caption =
            name + (modified ? QStringLiteral("*") : QString()) + QStringLiteral(" — ") + caption;
    }
    setWindowTitle(caption);
    undoAction_->setEnabled(history_.canUndo());
    redoAction_->setEnabled(history_.canRedo());
}

bool TFMain::confirmSetAside() {
    if (!isModified()) return true;
    switch (dialogs_.askSaveChanges(this, title(), QStringLiteral("Сохранить изменения?"))) {
    case UserDialogs::SaveChoice::Save:
        return saveScheme();
    case UserDialogs::SaveChoice::Discard:
        return true;
    case UserDialogs::SaveChoice::Cancel:
        break;
    }
    return false;
}

bool TFMain::saveTo(const QString& path) {
    if (const auto error = scheme::saveSchemeFile(path.toStdString(), doc_)) {
        dialogs_.message(this, title(), QString::fromStdString(*error));
        return false;
    }
    const QString saved = QFileInfo(path).absoluteFilePath();
    if (saved != file_) {
        history_.renameFile(file_.toStdString(), saved.toStdString());
        file_ = saved;
    }
    onDisk_[file_] = doc_;
    rememberRecent(file_);
    updateFileStatus();
    return true;
}

bool TFMain::saveAs() {
    // The name offered is always the same; the folder is the current file's, if any.
    const QString preset =
        file_.isEmpty() ? kSchemeDefaultName : QFileInfo(file_).dir().filePath(kSchemeDefaultName);
    const auto path = dialogs_.saveFileName(this, preset, kSchemeFilter);
    return path && saveTo(*path);
}

bool TFMain::saveScheme() {
    return file_.isEmpty() ? saveAs() : saveTo(file_);
}

void TFMain::BSaveClick() {
    saveAs();
}

void TFMain::BLoadClick() {
    if (!confirmSetAside()) return;
    const auto path = dialogs_.openFileName(this, kSchemeFilter);
    if (path) loadFile(*path);
}

bool TFMain::openSchemeFile(const QString& path) {
    return confirmSetAside() && loadFile(path);
}

bool TFMain::loadFile(const QString& path) {
    auto loaded = scheme::loadSchemeFile(path.toStdString(), sep_);
    if (auto* error = std::get_if<std::string>(&loaded)) {
        // The file is read and checked whole before anything changes: the scheme on
        // screen stays as it was. A file that is gone leaves the recent list too.
        dialogs_.message(this, title(), QString::fromStdString(*error));
        if (!QFileInfo::exists(path)) forgetRecent(QFileInfo(path).absoluteFilePath());
        return false;
    }
    auto before = currentState();
    file_ = QFileInfo(path).absoluteFilePath();
    doc_ = std::get<scheme::SchemeDocument>(std::move(loaded));
    showDocument(-1, -1);
    FillSpanChooser();
    redrawAndRebuild();
    // What is on screen now is the file as the program reads it: the rebuild may have
    // rewritten its notes, which is no change of the user's.
    onDisk_[file_] = doc_;
    recordEdit(std::move(before));
    rememberRecent(file_);
    updateFileStatus();
    return true;
}

void TFMain::newScheme() {
    if (!confirmSetAside()) return;
    auto before = currentState();
    file_.clear();
    doc_ = scheme::SchemeDocument{};
    showDocument(-1, -1);
    FillSpanChooser();
    redrawAndRebuild();
    clearVisiblePanes();
    recordEdit(std::move(before));
    updateFileStatus();
}

// ---- recent files ----

bool TFMain::useSettings(QSettings* settings) {
    settings->setParent(this);
    settings_ = settings;
    recent_.clear();
    for (const QString& path : settings_->value(kRecentKey).toStringList())
        if (!path.isEmpty() && !recent_.contains(path) && recent_.size() < kRecentCount)
            recent_ << path;
    fillRecentMenu();
    return restoreWindowSettings();
}

void TFMain::rememberRecent(const QString& path) {
    recent_.removeAll(path);
    recent_.prepend(path);
    while (recent_.size() > kRecentCount)
        recent_.removeLast();
    if (settings_) settings_->setValue(kRecentKey, recent_);
    fillRecentMenu();
}

void TFMain::forgetRecent(const QString& path) {
    if (recent_.removeAll(path) == 0) return;
    if (settings_) settings_->setValue(kRecentKey, recent_);
    fillRecentMenu();
}

void TFMain::fillRecentMenu() {
    recentMenu_->clear();
    for (int i = 0; i < recent_.size(); ++i) {
        const QString path = recent_[i];
        // "&1 name" gives each entry its digit on the keyboard.
        auto* entry = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        entry->setToolTip(path);
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, path] { openSchemeFile(path); });
    }
    recentMenu_->setToolTipsVisible(true);
    recentMenu_->setEnabled(!recent_.isEmpty());
}

QString TFMain::startFileArgument(const QStringList& arguments) {
    // Qt has taken its own options out already; the first remaining word is the file.
    if (arguments.size() < 2 || arguments[1].isEmpty()) return {};
    const QUrl url = QUrl::fromUserInput(arguments[1], QDir::currentPath(), QUrl::AssumeLocalFile);
    return url.isLocalFile() ? QFileInfo(url.toLocalFile()).absoluteFilePath() : QString();
}

// ---- the window's place, sizes and tab ----

bool TFMain::restoreWindowSettings() {
    const QVariantList sizes = settings_->value(kTabSizesKey).toList();
    for (int i = 0; i < sizes.size() && i < static_cast<int>(tabSizes_.size()); ++i)
        tabSizes_[static_cast<std::size_t>(i)] = sizes[i].toSize().expandedTo(clientSizeForTab(i));
    const int tab = settings_->value(kTabKey, 0).toInt();
    if (tab >= 0 && tab < pageControl_->count() && tab != pageControl_->currentIndex())
        pageControl_->setCurrentIndex(tab); // sets the tab's size
    else
        PageControl2Change(pageControl_->currentIndex());
    // The place and, for a maximised window, the state; a place off every screen is moved
    // onto one.
    return restoreGeometry(settings_->value(kGeometryKey).toByteArray());
}

void TFMain::saveWindowSettings() {
    if (!settings_) return;
    QVariantList sizes;
    for (const QSize& size : tabSizes_)
        sizes << size;
    settings_->setValue(kTabSizesKey, sizes);
    settings_->setValue(kTabKey, pageControl_->currentIndex());
    settings_->setValue(kGeometryKey, saveGeometry());
}

// ---- files dropped on the window ----

void TFMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TFMain::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // The question and the messages wait until the drag is over: the file manager that
    // started it is not kept waiting on a modal box.
    QTimer::singleShot(0, this, [this, path] { openSchemeFile(path); });
}
