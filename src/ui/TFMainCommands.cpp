// The commands of the tab "Расчетная схема": the window side of the editing rules. Each
// handler gathers the texts, asks the core for the outcome, and shows it.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

#include "analysis/beam.h"
#include "ui/TFMain.h"
#include "ui/UserDialogs.h"

namespace scheme = virmon::scheme;
using scheme::LoadKind;

namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

void setCell(QTableWidget* table, int row, int column, const std::string& text) {
    const QString value = qs(text);
    if (QTableWidgetItem* item = table->item(row, column)) {
        if (item->text() != value) item->setText(value);
        return;
    }
    auto* item = new QTableWidgetItem(value);
    // "Тип", "Знач.", "Х" and "S" are centred; the key and the note read from the left.
    if (column >= 1 && column <= 4) item->setTextAlignment(Qt::AlignCenter);
    table->setItem(row, column, item);
}

// Why a row is left out, on every cell of the row; an empty text takes the tip away.
void setRowTip(QTableWidget* table, int row, const QString& tip) {
    for (int c = 0; c < table->columnCount(); ++c)
        if (QTableWidgetItem* item = table->item(row, c)) item->setToolTip(tip);
}

void checkEndCondition(QButtonGroup* group, int index) {
    if (QAbstractButton* b = group->button(index)) {
        b->setChecked(true);
        return;
    }
    // A file may hold an index outside the three items: the model takes it as a hinge,
    // the group shows no item checked.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

} // namespace

// ---- selections and the controls shown from the document ----

int TFMain::selectedSpan() const {
    const auto items = lbProlet_->selectedItems();
    return items.isEmpty() ? -1 : lbProlet_->row(items.constFirst());
}

int TFMain::selectedLoad() const {
    const auto cells = lvLoad_->selectionModel()->selectedIndexes();
    return cells.isEmpty() ? -1 : cells.constFirst().row();
}

void TFMain::showSpans(int selection) {
    while (lbProlet_->count() > static_cast<int>(doc_.spans.size()))
        delete lbProlet_->takeItem(lbProlet_->count() - 1);
    for (std::size_t i = 0; i < doc_.spans.size(); ++i) {
        const QString text = qs(doc_.spans[i]);
        if (QListWidgetItem* item = lbProlet_->item(static_cast<int>(i)))
            item->setText(text);
        else
            lbProlet_->addItem(text);
    }
    lbProlet_->clearSelection();
    if (selection >= 0 && selection < lbProlet_->count()) {
        lbProlet_->setCurrentRow(selection);
    } else {
        lbProlet_->setCurrentRow(-1);
    }
}

void TFMain::showLoads(int selection) {
    const int rows = static_cast<int>(doc_.loads.size());
    lvLoad_->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const auto& row = doc_.loads[static_cast<std::size_t>(r)];
        const std::string* cells[] = {&row.span, &row.type, &row.value, &row.x, &row.s, &row.note};
        for (int c = 0; c < 6; ++c)
            setCell(lvLoad_, r, c, *cells[c]);
        // The rows may have moved: the next rebuild that judges the loads says why again.
        setRowTip(lvLoad_, r, {});
    }
    lvLoad_->clearSelection();
    if (selection >= 0 && selection < rows) {
        lvLoad_->selectRow(selection);
        lvLoad_->scrollToItem(lvLoad_->item(selection, 1));
    } else {
        lvLoad_->setCurrentItem(nullptr);
    }
}

void TFMain::showEndConditions() {
    checkEndCondition(rgLeft_, doc_.left);
    checkEndCondition(rgRight_, doc_.right);
}

void TFMain::showDocument(int spanSelection, int loadSelection) {
    showSpans(spanSelection);
    showLoads(loadSelection);
    showEndConditions();
}

// ---- shared operations ----

void TFMain::FillSpanChooser() {
    cbProlet_->clear();
    for (std::size_t k = 0; k < doc_.spans.size(); ++k)
        cbProlet_->addItem(qs(scheme::spanChooserText(static_cast<int>(k))));
    cbProlet_->setCurrentIndex(doc_.spans.empty() ? -1 : 0);
}

void TFMain::DrawScheme() {
    rebuildPicture();
    // A redraw of a scheme makes the summaries of earlier checks void; a blank picture
    // leaves them to the command that emptied the scheme.
    if (!doc_.spans.empty()) clearVisiblePanes();
}

void TFMain::RebuildForces() {
    auto rebuilt = virmon::analysis::rebuildForces(doc_, sep_);
    if (auto* bad = std::get_if<virmon::analysis::BadCell>(&rebuilt)) {
        // The commands and the loader keep such texts out; should one slip in, say which
        // cell it is and show no forces rather than stale ones.
        model_ = virmon::analysis::BeamModel{};
        showSchemeNotice();
        rebuildPicture();
        dialogs_.message(this, QString::fromUtf8(kTitle), qs(bad->message));
        return;
    }
    model_ = std::get<virmon::analysis::BeamModel>(std::move(rebuilt));
    if (model_.loadsJudged) {
        for (std::size_t i = 0; i < model_.notes.size() && i < doc_.loads.size(); ++i)
            if (model_.notes[i]) doc_.loads[i].note = *model_.notes[i];
        for (int r = 0; r < lvLoad_->rowCount(); ++r) {
            const auto i = static_cast<std::size_t>(r);
            setCell(lvLoad_, r, 5, doc_.loads[i].note);
            setRowTip(lvLoad_, r, i < model_.reasons.size() ? qs(model_.reasons[i]) : QString());
        }
        loadsLeftOut_ = model_.anyLoadSkipped;
    }
    showSchemeNotice();
    rebuildPicture();
}

// The line under the load table: the notice of loads left out, or, in red at the same
// place, why the scheme has no forces at all. The reason is longer than the line, so the
// line shows its beginning and the tooltip the whole of it.
void TFMain::showSchemeNotice() {
    using virmon::analysis::SchemeState;
    const bool uncalculated = !model_.computed() && model_.state != SchemeState::NoSpans;
    QPalette palette = lInfo_->parentWidget()->palette();
    if (uncalculated) {
        const QString reason = qs(virmon::analysis::stateMessage(model_));
        lInfo_->setText(lInfo_->fontMetrics().elidedText(reason, Qt::ElideRight, lInfo_->width()));
        lInfo_->setToolTip(reason);
        palette.setColor(QPalette::WindowText, Qt::red);
    } else {
        lInfo_->setText(QString::fromUtf8(kLoadsLeftOutNotice));
        lInfo_->setToolTip({});
    }
    lInfo_->setPalette(palette);
    iInfo_->setVisible(uncalculated || loadsLeftOut_);
    lInfo_->setVisible(uncalculated || loadsLeftOut_);
}

void TFMain::redrawAndRebuild() {
    // DrawScheme, then RebuildForces, with the picture built once: the rebuild draws the
    // whole picture again from the new model anyway.
    if (!doc_.spans.empty()) clearVisiblePanes();
    // A report of the scheme as it was no longer describes the beam on screen.
    ready_ = {};
    RebuildForces();
}

void TFMain::HighlightSpan() {
    if (doc_.spans.size() < 2) return;
    DrawScheme();
}

void TFMain::ShowSelectedLoad() {
    const auto fill = scheme::editorFillForRow(doc_, selectedLoad(), sep_);
    if (!fill) return;
    if (fill->chooseSpan >= 0) cbProlet_->setCurrentIndex(fill->chooseSpan);
    DrawScheme();
    if (!fill->copies) return;
    switch (fill->kind) {
    case LoadKind::Point:
        rbF_->setChecked(true);
        leValF_->setText(qs(fill->value));
        leXF_->setText(qs(fill->start));
        break;
    case LoadKind::FullSpan:
        rbqF_->setChecked(true);
        leValqF_->setText(qs(fill->value));
        break;
    case LoadKind::Part:
        rbq_->setChecked(true);
        leValq_->setText(qs(fill->value));
        leXq_->setText(qs(fill->start));
        leSq_->setText(qs(fill->length));
        break;
    }
    setLoadKind(fill->kind);
}

void TFMain::loadScheme(const scheme::SchemeDocument& doc) {
    auto before = currentState();
    doc_ = doc;
    showDocument(-1, -1);
    FillSpanChooser();
    redrawAndRebuild();
    recordEdit(std::move(before));
}

// ---- applying a command ----

void TFMain::refuse(const scheme::EditRefusal& refusal) {
    const bool errorBox = refusal.caption == scheme::CaptionKind::Error;
    dialogs_.message(this, errorBox ? QStringLiteral("Ошибка") : QString::fromUtf8(kTitle),
                     qs(refusal.message),
                     errorBox ? UserDialogs::Icon::Information : UserDialogs::Icon::None);
    if (auto* input = findChild<QWidget*>(qs(refusal.focus))) input->setFocus();
}

void TFMain::apply(const scheme::EditOutcome& outcome, bool spanCommand) {
    if (auto* refusal = std::get_if<scheme::EditRefusal>(&outcome)) {
        refuse(*refusal);
        return;
    }
    const auto* edited = std::get_if<scheme::Edited>(&outcome);
    if (!edited) return;
    auto before = currentState();
    doc_ = edited->doc;
    showDocument(edited->spanSelection, edited->loadSelection);
    if (spanCommand) FillSpanChooser();
    redrawAndRebuild();
    recordEdit(std::move(before));
}

scheme::LoadEditor TFMain::loadEditor() const {
    scheme::LoadEditor e;
    e.kind = rbF_->isChecked()   ? LoadKind::Point
             : rbq_->isChecked() ? LoadKind::Part
                                 : LoadKind::FullSpan;
    e.fullValue = utf8(leValqF_->text());
    e.partValue = utf8(leValq_->text());
    e.partStart = utf8(leXq_->text());
    e.partLength = utf8(leSq_->text());
    e.forceValue = utf8(leValF_->text());
    e.forceStart = utf8(leXF_->text());
    e.chosenSpan = cbProlet_->currentIndex();
    return e;
}

// ---- handlers ----

void TFMain::BAddProletClick() {
    apply(scheme::addSpan(doc_, utf8(leAddProlet_->text()), selectedSpan(), selectedLoad(), sep_),
          true);
}

void TFMain::BEditProletClick() {
    apply(
        scheme::changeSpan(doc_, utf8(leAddProlet_->text()), selectedSpan(), selectedLoad(), sep_),
        true);
}

void TFMain::BDeleteProletClick() {
    apply(scheme::deleteSpan(doc_, selectedSpan(), selectedLoad()), true);
}

void TFMain::BDeleteAllProletClick() {
    const auto edited = scheme::clearSpans(doc_, selectedLoad());
    auto before = currentState();
    doc_ = edited.doc;
    showDocument(-1, edited.loadSelection);
    cbProlet_->clear();
    redrawAndRebuild();
    // The blank redraw leaves the panes alone, so the command empties them itself.
    clearVisiblePanes();
    recordEdit(std::move(before));
}

void TFMain::LBProletClick() {
    const auto items = lbProlet_->selectedItems();
    if (!items.isEmpty()) leAddProlet_->setText(items.constFirst()->text());
}

void TFMain::RGLeftClick() {
    auto before = currentState();
    doc_.left = rgLeft_->checkedId() < 0 ? doc_.left : rgLeft_->checkedId();
    doc_.right = rgRight_->checkedId() < 0 ? doc_.right : rgRight_->checkedId();
    FillSpanChooser();
    redrawAndRebuild();
    recordEdit(std::move(before));
}

void TFMain::Button2Click() {
    apply(scheme::addLoad(doc_, loadEditor(), selectedLoad(), sep_), false);
}

void TFMain::bEditClick() {
    apply(scheme::replaceLoad(doc_, loadEditor(), selectedLoad(), sep_), false);
}

void TFMain::bDeleteClick() {
    apply(scheme::deleteLoad(doc_, selectedLoad()), false);
}

void TFMain::bClearClick() {
    apply(scheme::clearLoads(doc_), false);
}

void TFMain::CBProletChange() {
    HighlightSpan();
}

void TFMain::LVLoadClick() {
    ShowSelectedLoad();
}

void TFMain::RBqFClick() {
    setLoadKind(LoadKind::FullSpan);
}
void TFMain::RBqClick() {
    setLoadKind(LoadKind::Part);
}
void TFMain::RBFClick() {
    setLoadKind(LoadKind::Point);
}

// ---- the shared numeric key filter ----

bool TFMain::LEAddProletKeyPress(QObject* sender, QKeyEvent* key) {
    // An editable combo box takes the keys itself and hands them on to its edit; the keys
    // may also come to the edit directly. Either way the combo box's name counts.
    auto* combo = qobject_cast<QComboBox*>(sender);
    if (!combo)
        if (auto* parent = qobject_cast<QComboBox*>(sender->parent());
            parent && parent->lineEdit() == sender)
            combo = parent;
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(sender);
    const QString name = combo ? combo->objectName() : sender->objectName();
    const int code = key->key();
    if (code == Qt::Key_Return || code == Qt::Key_Enter) {
        static const QStringList loadInputs = {"LEValqF", "LEValq", "LEXq",
                                               "LESq",    "LEValF", "LEXF"};
        if (name == QLatin1String("LEAddProlet"))
            BAddProletClick();
        else if (loadInputs.contains(name))
            Button2Click();
        else
            return false; // on to the tab: on a material tab it runs "Расчет"
        return true;
    }
    if (key->matches(QKeySequence::Paste)) {
        if (edit) pasteNumber(edit, QClipboard::Clipboard);
        return true;
    }
    if (code == Qt::Key_Backspace) return false;
    const QString text = key->text();
    // Keys that type nothing or a control character keep their usual meaning: arrows,
    // Home, Delete, Tab, Escape; so do the editing shortcuts with Ctrl (Ctrl+A, Ctrl+C,
    // Ctrl+X, Ctrl+Z), which a text field never types.
    if (text.isEmpty() || !text[0].isPrint() || code == Qt::Key_Tab || code == Qt::Key_Backtab ||
        (key->modifiers() & Qt::ControlModifier))
        return false;
    if (text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'))
        return false;
    if (text == QLatin1String(",") || text == QLatin1String(".")) {
        const QChar separator = QLatin1Char(sep_);
        if (edit && !edit->text().contains(separator)) edit->insert(QString(separator));
        return true;
    }
    return true; // the minus sign, spaces, letters and the rest are discarded
}
