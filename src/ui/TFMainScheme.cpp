// The controls of the tab "Расчетная схема": the span group, the load group, the picture.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

#include "ui/SchemeView.h"
#include "ui/Sketches.h"
#include "ui/TFMain.h"

using virmon::scheme::LoadKind;

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    return b;
}

// A radio group in the classic sense: a framed box of exclusive items numbered from 0.
QButtonGroup* radioGroup(QWidget* parent, const char* name, const QString& caption,
                         QRect geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    auto* group = new QButtonGroup(box);
    group->setObjectName(QString::fromLatin1(name) + QStringLiteral("Items"));
    const QString items[] = {QStringLiteral("Шарнир"), QStringLiteral("Заделка"),
                             QStringLiteral("Консоль")};
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(items[i], box);
        item->setObjectName(QString::fromLatin1(name) + QString::number(i));
        item->setGeometry(8, 16 + 17 * i, geometry.width() - 12, 17);
        group->addButton(item, i);
    }
    group->button(0)->setChecked(true);
    return group;
}

} // namespace

QLineEdit* TFMain::addNumericInput(QWidget* parent, const char* name, const QString& label, int y) {
    auto* caption = new QLabel(label, parent);
    caption->setGeometry(2, y, 106, 21);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(108, y, 64, 21);
    caption->setBuddy(edit);
    installNumericFilter(edit);
    return edit;
}

QGroupBox* TFMain::buildSpanGroup(QWidget* page) {
    auto* group = new QGroupBox(QStringLiteral(" Пролеты "), page);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(4, 0, 324, 158);

    auto* label = new QLabel(QStringLiteral("L, м"), group);
    label->setGeometry(8, 20, 28, 21);
    leAddProlet_ = new QLineEdit(group);
    leAddProlet_->setObjectName(QStringLiteral("LEAddProlet"));
    leAddProlet_->setGeometry(38, 20, 58, 21);
    leAddProlet_->setToolTip(QStringLiteral("Добавляемая длина участка"));
    label->setBuddy(leAddProlet_);
    installNumericFilter(leAddProlet_);

    auto* add = button(group, "BAddProlet", QStringLiteral("Добавить"), {8, 46, 88, 24});
    auto* edit = button(group, "BEditProlet", QStringLiteral("Изменить"), {8, 72, 88, 24});
    auto* del = button(group, "BDeleteProlet", QStringLiteral("Удалить"), {8, 98, 88, 24});
    auto* clear = button(group, "BDeleteAllProlet", QStringLiteral("Очистить"), {8, 124, 88, 24});
    connect(add, &QPushButton::clicked, this, &TFMain::BAddProletClick);
    connect(edit, &QPushButton::clicked, this, &TFMain::BEditProletClick);
    connect(del, &QPushButton::clicked, this, &TFMain::BDeleteProletClick);
    connect(clear, &QPushButton::clicked, this, &TFMain::BDeleteAllProletClick);

    lbProlet_ = new QListWidget(group);
    lbProlet_->setObjectName(QStringLiteral("LBProlet"));
    lbProlet_->setGeometry(104, 20, 70, 128);
    lbProlet_->setToolTip(QStringLiteral("Список участков"));
    connect(lbProlet_, &QListWidget::itemClicked, this, &TFMain::LBProletClick);

    rgLeft_ = radioGroup(group, "RGLeft", QStringLiteral(" Слева "), {182, 12, 134, 70});
    rgRight_ = radioGroup(group, "RGRight", QStringLiteral(" Справа "), {182, 82, 134, 70});
    connect(rgLeft_, &QButtonGroup::idClicked, this, &TFMain::RGLeftClick);
    connect(rgRight_, &QButtonGroup::idClicked, this, &TFMain::RGLeftClick);
    return group;
}

QWidget* TFMain::buildLoadPanel(QWidget* parent, const char* name, int kindIndex) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(138, 14, 178, 112);
    auto* sketch = new QLabel(panel);
    sketch->setObjectName(QString::fromLatin1(name) + QStringLiteral("Sketch"));
    sketch->setGeometry(0, 0, 178, 36);
    sketch->setPixmap(loadSketch(static_cast<LoadKind>(kindIndex), sketch->size()));
    loadPanels_[static_cast<std::size_t>(kindIndex)] = panel;
    return panel;
}

QGroupBox* TFMain::buildLoadGroup(QWidget* page) {
    auto* group = new QGroupBox(QStringLiteral(" Нагрузки "), page);
    group->setObjectName(QStringLiteral("GroupBox2"));
    group->setGeometry(4, 160, 324, 356);

    cbProlet_ = new QComboBox(group);
    cbProlet_->setObjectName(QStringLiteral("CBProlet"));
    cbProlet_->setGeometry(8, 20, 122, 22);
    connect(cbProlet_, &QComboBox::activated, this, &TFMain::CBProletChange);

    rbqF_ = new QRadioButton(QStringLiteral("Распределенная"), group);
    rbq_ = new QRadioButton(QStringLiteral("Распред. на части"), group);
    rbF_ = new QRadioButton(QStringLiteral("Сосредоточеная"), group);
    const std::pair<QRadioButton*, const char*> kinds[] = {
        {rbqF_, "RBqF"}, {rbq_, "RBq"}, {rbF_, "RBF"}};
    for (int i = 0; i < 3; ++i) {
        kinds[i].first->setObjectName(QString::fromLatin1(kinds[i].second));
        kinds[i].first->setGeometry(8, 52 + 22 * i, 128, 20);
    }
    rbqF_->setChecked(true);
    connect(rbqF_, &QRadioButton::clicked, this, &TFMain::RBqFClick);
    connect(rbq_, &QRadioButton::clicked, this, &TFMain::RBqClick);
    connect(rbF_, &QRadioButton::clicked, this, &TFMain::RBFClick);

    const QString loadValue = QStringLiteral("Величина, т/м.п.");
    const QString start = QStringLiteral("Привязка х, м");
    auto* full = buildLoadPanel(group, "Panel8", static_cast<int>(LoadKind::FullSpan));
    leValqF_ = addNumericInput(full, "LEValqF", loadValue, 40);
    auto* part = buildLoadPanel(group, "Panel3", static_cast<int>(LoadKind::Part));
    leValq_ = addNumericInput(part, "LEValq", loadValue, 40);
    leXq_ = addNumericInput(part, "LEXq", start, 64);
    leSq_ = addNumericInput(part, "LESq", QStringLiteral("Длина s, м"), 88);
    auto* point = buildLoadPanel(group, "Panel4", static_cast<int>(LoadKind::Point));
    leValF_ = addNumericInput(point, "LEValF", QStringLiteral("Величина, т"), 40);
    leXF_ = addNumericInput(point, "LEXF", start, 64);
    setLoadKind(LoadKind::FullSpan);

    auto* add = button(group, "bAdd", QStringLiteral("Добавить"), {8, 130, 75, 24});
    auto* edit = button(group, "bEdit", QStringLiteral("Изменить"), {86, 130, 75, 24});
    auto* del = button(group, "bDelete", QStringLiteral("Удалить"), {164, 130, 75, 24});
    auto* clear = button(group, "bClear", QStringLiteral("Очистить"), {242, 130, 74, 24});
    connect(add, &QPushButton::clicked, this, &TFMain::Button2Click);
    connect(edit, &QPushButton::clicked, this, &TFMain::bEditClick);
    connect(del, &QPushButton::clicked, this, &TFMain::bDeleteClick);
    connect(clear, &QPushButton::clicked, this, &TFMain::bClearClick);

    lvLoad_ = new QTableWidget(0, 6, group);
    lvLoad_->setObjectName(QStringLiteral("LVLoad"));
    lvLoad_->setGeometry(8, 160, 308, 114);
    lvLoad_->setHorizontalHeaderLabels({QStringLiteral("Пр"), QStringLiteral("Тип"),
                                        QStringLiteral("Знач."), QStringLiteral("Х"),
                                        QStringLiteral("S"), QStringLiteral("Примечание")});
    lvLoad_->setColumnHidden(0, true); // the span key: kept, sorted on, never shown
    const int widths[] = {0, 32, 45, 45, 45, 90};
    for (int c = 1; c < 6; ++c)
        lvLoad_->setColumnWidth(c, widths[c]);
    lvLoad_->horizontalHeader()->setStretchLastSection(true);
    lvLoad_->horizontalHeader()->setSectionsClickable(false);
    lvLoad_->horizontalHeader()->setHighlightSections(false);
    lvLoad_->verticalHeader()->setVisible(false);
    lvLoad_->verticalHeader()->setDefaultSectionSize(18);
    lvLoad_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvLoad_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvLoad_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvLoad_->setShowGrid(true);
    lvLoad_->setWordWrap(false);
    // The selected row stays visible in its own colour when the table loses the focus.
    QPalette palette = lvLoad_->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    lvLoad_->setPalette(palette);
    connect(lvLoad_, &QTableWidget::cellClicked, this, &TFMain::LVLoadClick);
    lvLoad_->installEventFilter(this);

    iInfo_ = new QLabel(group);
    iInfo_->setObjectName(QStringLiteral("iInfo"));
    iInfo_->setGeometry(8, 278, 16, 16);
    iInfo_->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    lInfo_ = new QLabel(QString::fromUtf8(kLoadsLeftOutNotice), group);
    lInfo_->setObjectName(QStringLiteral("lInfo"));
    lInfo_->setGeometry(28, 278, 288, 16);
    iInfo_->hide();
    lInfo_->hide();

    auto* save = button(group, "BSave", QStringLiteral("Сохранить"), {8, 298, 100, 24});
    save->setToolTip(QStringLiteral("Сохранить расчетную схему в текстовый файл"));
    auto* load = button(group, "BLoad", QStringLiteral("Загрузить"), {112, 298, 100, 24});
    load->setToolTip(QStringLiteral("Загрузить расчетную схему из текстового файла"));
    connect(save, &QPushButton::clicked, this, &TFMain::BSaveClick);
    connect(load, &QPushButton::clicked, this, &TFMain::BLoadClick);
    // The reactions are drawn beside the supports; as text they open in a window of their
    // own, which keeps the tab as it is.
    auto* reactions = button(group, "BReactions", QStringLiteral("Реакции"), {216, 298, 100, 24});
    reactions->setToolTip(QStringLiteral("Опорные реакции текстом, для копирования"));
    connect(reactions, &QPushButton::clicked, this, &TFMain::BReactionsClick);
    buildFileButtons(group); // a row of their own under the file buttons
    // A taller tab gives its height to the load table; what stands below the table moves.
    schemeTaller_ = {{group, group->geometry()}, {lvLoad_, lvLoad_->geometry()}};
    for (const char* name :
         {"iInfo", "lInfo", "BSave", "BLoad", "BReactions", "bFile", "bUndo", "bRedo"}) {
        auto* below = group->findChild<QWidget*>(QString::fromLatin1(name));
        schemeMovingDown_.push_back({below, below->geometry()});
    }
    return group;
}

void TFMain::buildSchemeTab(QWidget* page) {
    buildSpanGroup(page);
    buildLoadGroup(page);
    auto* panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(332, 4, 627, 507);
    image3_ = new SchemeView(panel);
    image3_->move(2, 2);
    picturePanel_ = {panel, panel->geometry()};
}

// The scheme tab grown by `growth` over its base size: the picture takes all of it, the
// load table the height.
void TFMain::layoutSchemeTab(QSize growth) {
    picturePanel_.widget->resize(picturePanel_.base.size() + growth);
    image3_->resize(picturePanel_.widget->size() - QSize(4, 4));
    for (const auto& [widget, base] : schemeTaller_)
        widget->resize(base.width(), base.height() + growth.height());
    for (const auto& [widget, base] : schemeMovingDown_)
        widget->move(base.x(), base.y() + growth.height());
}

void TFMain::setLoadKind(LoadKind kind) {
    for (std::size_t i = 0; i < loadPanels_.size(); ++i)
        loadPanels_[i]->setVisible(i == static_cast<std::size_t>(kind));
}
