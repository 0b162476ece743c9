#include "ui/TimberTab.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <variant>

#include "design/timber/check.h"
#include "design/timber/sizes.h"
#include "design/timber/strengths.h"
#include "text/numbers.h"
#include "ui/InputWatch.h"
#include "ui/MainContext.h"
#include "ui/UserDialogs.h"
#include "virmon_version.h"

namespace timber = virmon::design::timber;

namespace {

const QString kTitle = QString::fromUtf8(virmon::kProgramTitle);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

template <std::size_t N>
QComboBox* pickList(const char* name, const std::array<std::string_view, N>& items, int current,
                    QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (auto item : items)
        box->addItem(qs(item));
    box->setCurrentIndex(current);
    return box;
}

// An editable size list: the 18 standard sizes, any text may be typed.
QComboBox* sizeList(const char* name, const char* text, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(20);
    // The size is the text as typed: inline completion would turn a typed "15" into "150".
    box->setCompleter(nullptr);
    for (auto item : timber::kSizeItems)
        box->addItem(qs(item));
    box->setEditText(QString::fromUtf8(text));
    return box;
}

QLineEdit* edit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

// A caption above its edit, as a labelled edit shows it.
QWidget* labelled(const QString& caption, QWidget* input, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* label = new QLabel(caption, box);
    label->setBuddy(input);
    layout->addWidget(label);
    layout->addWidget(input);
    return box;
}

// Group boxes keep tight margins so that the whole tab fits the fixed window.
void compact(QLayout* layout) {
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(2);
}

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

TimberTab::TimberTab(MainContext& main, QWidget* parent) : QWidget(parent), main_(main) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildSizeGroup());
    left->addWidget(buildMaterialRow());
    left->addWidget(buildSectionTypeGroup());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(buildOptionalGroup());
    right->addWidget(buildDeflectionRow());
    right->addWidget(buildButtons());
    right->addStretch();
    // The species names need the wider half.
    top->addLayout(left, 11);
    top->addLayout(right, 9);
    layout->addLayout(top);

    fireRetardant_ =
        new QCheckBox(QStringLiteral("Элемент подвергнут глубокой пропитке антипиренами"), this);
    fireRetardant_->setObjectName("CBAntipiren");
    layout->addWidget(fireRetardant_);
    layout->addWidget(buildServiceGroup());

    summary_ = new QTextEdit(this);
    summary_->setObjectName("RichEdit2");
    summary_->setReadOnly(true);
    summary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    summary_->setMinimumHeight(96);
    layout->addWidget(summary_, 1);

    for (QWidget* numeric :
         std::initializer_list<QWidget*>{cbB_, cbH_, layer_, kmod_, kf_, lm_, mmax_, yn_})
        main_.installNumericFilter(numeric);
    yn_->setText(qs(virmon::text::floatToStr(1.1L, main_.decimalSeparator())));
    UpdateTimberSizeLabel();
    onAnyInputChange(this, [this] { main_.clearReady(Material::Timber); });
}

QWidget* TimberTab::buildSizeGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Размеры сечения "), this);
    group->setObjectName("GroupBoxSize");
    auto* grid = new QGridLayout(group);
    cbB_ = sizeList("cbB", "50", group);
    cbH_ = sizeList("cbH", "150", group);
    compact(grid);
    auto caption = [group](const char* text, QWidget* input) {
        auto* label = new QLabel(QString::fromUtf8(text), group);
        label->setBuddy(input);
        return label;
    };
    grid->addWidget(caption("Ширина, мм", cbB_), 0, 0);
    grid->addWidget(cbB_, 0, 1);
    grid->addWidget(caption("Высота, мм", cbH_), 0, 2);
    grid->addWidget(cbH_, 0, 3);
    label34_ = new QLabel(group);
    label34_->setObjectName("Label34");
    label34_->setAlignment(Qt::AlignCenter);
    label34_->setFixedWidth(180);
    grid->addWidget(label34_, 1, 0, 1, 4, Qt::AlignHCenter);
    connect(cbB_, &QComboBox::editTextChanged, this, &TimberTab::UpdateTimberSizeLabel);
    connect(cbH_, &QComboBox::editTextChanged, this, &TimberTab::UpdateTimberSizeLabel);
    return group;
}

QWidget* TimberTab::buildMaterialRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    species_ = pickList("CBDrevesina", timber::kSpeciesItems, 0, row);
    species_->setMaxVisibleItems(11);
    species_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    species_->setMinimumContentsLength(22);
    // The open list shows the longest names whole even where the closed box is narrower.
    species_->view()->setMinimumWidth(species_->view()->sizeHintForColumn(0));
    grade_ = pickList("CBSortDer", timber::kGradeItems, 1, row);
    layout->addWidget(labelled(QStringLiteral("Древесина"), species_, row), 1);
    layout->addWidget(labelled(QStringLiteral("Сорт"), grade_, row));
    return row;
}

QWidget* TimberTab::buildServiceGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Характеристика условий эксплуатации "), this);
    group->setObjectName("GroupBoxService");
    auto* grid = new QGridLayout(group);
    compact(grid);
    auto heading = [group](const char* text) {
        auto* label = new QLabel(QString::fromUtf8(text), group);
        label->setWordWrap(true);
        return label;
    };
    grid->addWidget(heading("Внутри отапливаемых помещений при температуре до 35 С, "
                            "относительной влажности воздуха, %:"),
                    0, 0, 1, 2);
    grid->addWidget(heading("Внутри неотапливаемых помещений при относительной влажности "
                            "воздуха, %:"),
                    0, 2, 1, 2);
    for (int i = 0; i < timber::kServiceButtonCount; ++i) {
        const int button = i + 1;
        service_[i] = new QRadioButton(qs(timber::serviceButtonCaption(button)), group);
        service_[i]->setObjectName(QStringLiteral("RB%1").arg(button));
    }
    for (int i = 0; i < 3; ++i)
        grid->addWidget(service_[i], 1 + i, 0, 1, 2); // heated rooms
    for (int i = 3; i < 5; ++i)
        grid->addWidget(service_[i], 1 + i - 3, 2, 1, 2); // unheated
    // RB6 has no caption of its own: the label beside it speaks for it.
    label13_ = new QLabel(QStringLiteral("На открытом воздухе или в частях зданий и сооружений, "
                                         "постоянно соприкасающихся с грунтом"),
                          group);
    label13_->setObjectName("Label13");
    label13_->setWordWrap(true);
    label13_->installEventFilter(this);
    auto* outdoors = new QHBoxLayout;
    outdoors->addWidget(service_[5]);
    outdoors->addWidget(label13_, 1);
    grid->addLayout(outdoors, 4, 0, 1, 4);
    grid->addWidget(service_[6], 5, 0, 1, 4);
    service_[3]->setChecked(true);
    return group;
}

QWidget* TimberTab::buildSectionTypeGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Тип сечения "), this);
    group->setObjectName("GroupBoxSectionType");
    auto* layout = new QHBoxLayout(group);
    compact(layout);
    auto* buttons = new QVBoxLayout;
    solid_ = new QRadioButton(QStringLiteral("Неклееное"), group);
    solid_->setObjectName("RBNekleenoe");
    glued_ = new QRadioButton(QStringLiteral("Клееное"), group);
    glued_->setObjectName("RBKleenoe");
    solid_->setChecked(true);
    buttons->addWidget(solid_);
    buttons->addWidget(glued_);
    layout->addLayout(buttons);
    layer_ = edit("LEHSloya", group);
    layer_->setEnabled(false);
    layout->addWidget(labelled(QStringLiteral("Толщина слоя, мм"), layer_, group));
    // Only a glued section has layers; the typed thickness is kept while it is switched off.
    connect(glued_, &QRadioButton::toggled, layer_, &QLineEdit::setEnabled);
    return group;
}

QWidget* TimberTab::buildOptionalGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Необязательные параметры "), this);
    group->setObjectName("GroupBoxOptional");
    auto* grid = new QGridLayout(group);
    compact(grid);
    auto row = [group, grid](int at, const char* caption, QLineEdit* input) {
        auto* label = new QLabel(QString::fromUtf8(caption), group);
        label->setBuddy(input);
        input->setMaximumWidth(90);
        grid->addWidget(label, at, 0);
        grid->addWidget(input, at, 1);
    };
    kmod_ = edit("lekmod", group);
    kf_ = edit("lekf", group);
    lm_ = edit("leLm", group);
    mmax_ = edit("leMmax", group);
    row(0, " kmod, из таблицы (6.3)", kmod_);
    row(1, " kf, из формулы (7.19)", kf_);
    row(2, " Lm, м, из формулы (7.19)", lm_);
    row(3, " Mmax, т*м, из формулы (7.19)", mmax_);
    return group;
}

QWidget* TimberTab::buildDeflectionRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    deflectionLimit_ = pickList("CBProgibDer", timber::kDeflectionLimitItems, 0, row);
    yn_ = edit("EYnDer", row);
    yn_->setToolTip(QStringLiteral("Коэффициент перехода от нормативных нагрузок к расчетным"));
    layout->addWidget(labelled(QStringLiteral("Допустимый прогиб"), deflectionLimit_, row));
    layout->addWidget(labelled(QStringLiteral("Коэф. перехода Yn"), yn_, row));
    return row;
}

QWidget* TimberTab::buildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto button = [row, layout](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), row);
        b->setObjectName(name);
        layout->addWidget(b);
        return b;
    };
    connect(button("Button1", "Расчет"), &QPushButton::clicked, this, &TimberTab::Button1Click);
    connect(button("Button12", "Отчет"), &QPushButton::clicked, this, &TimberTab::Button12Click);
    connect(button("Button8", "О расчете"), &QPushButton::clicked, this, &TimberTab::Button8Click);
    return row;
}

bool TimberTab::eventFilter(QObject* watched, QEvent* event) {
    // A click is a left-button release over the label, as for the radio button itself.
    if (watched == label13_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            label13_->rect().contains(mouse->position().toPoint()))
            Label13Click();
    }
    return QWidget::eventFilter(watched, event);
}

void TimberTab::Label13Click() {
    service_[5]->setChecked(true);
}

void TimberTab::clearPane() {
    summary_->clear();
}

void TimberTab::UpdateTimberSizeLabel() {
    const bool standard =
        timber::isStandardTimberSize(utf8(cbB_->currentText()), utf8(cbH_->currentText()));
    label34_->setText(standard ? QStringLiteral("Есть в сортаменте")
                               : QStringLiteral("Нет в сортаменте"));
    setTextColour(label34_, standard ? kGreen : kRed);
}

timber::TimberInputs TimberTab::inputs() const {
    timber::TimberInputs in;
    in.cbB = utf8(cbB_->currentText());
    in.cbH = utf8(cbH_->currentText());
    in.CBDrevesina = species_->currentIndex();
    in.CBSortDer = utf8(grade_->currentText());
    for (int i = 0; i < timber::kServiceButtonCount; ++i)
        if (service_[i]->isChecked()) in.serviceButton = i + 1;
    in.RBKleenoe = glued_->isChecked();
    in.LEHSloya = utf8(layer_->text());
    in.CBAntipiren = fireRetardant_->isChecked();
    in.lekmod = utf8(kmod_->text());
    in.lekf = utf8(kf_->text());
    in.leLm = utf8(lm_->text());
    in.leMmax = utf8(mmax_->text());
    in.CBProgibDer = utf8(deflectionLimit_->currentText());
    in.EYnDer = utf8(yn_->text());
    return in;
}

void TimberTab::focusInput(const QString& objectName) {
    if (objectName.isEmpty()) return;
    if (auto* input = findChild<QWidget*>(objectName)) input->setFocus();
}

void TimberTab::showSummary(const virmon::design::Report& summary) {
    summary_->clear();
    QTextCursor cursor(summary_->document());
    bool first = true;
    for (const auto& line : summary.lines()) {
        QTextCharFormat format;
        format.setForeground(line.style == virmon::design::LineStyle::Red ? kRed : Qt::black);
        // The overall verdict opens the pane in bold.
        format.setFontWeight(first ? QFont::Bold : QFont::Normal);
        if (!first) cursor.insertBlock();
        cursor.insertText(qs(line.text), format);
        first = false;
    }
}

void TimberTab::Button1Click() {
    main_.clearAllReports();
    const auto outcome = timber::TimberCheck(inputs(), main_.beam(), main_.decimalSeparator());
    if (const auto* refusal = std::get_if<virmon::design::Refusal>(&outcome)) {
        main_.dialogs().message(this, kTitle, qs(refusal->message));
        focusInput(qs(refusal->focus));
        return;
    }
    const auto& result = std::get<timber::TimberResult>(outcome);
    for (const auto& message : result.messages)
        main_.dialogs().message(this, kTitle, qs(message));
    showSummary(result.summary);
    main_.setReport(Material::Timber, result.report);
}

void TimberTab::Button12Click() {
    if (!main_.isReady(Material::Timber)) {
        main_.dialogs().message(this, kTitle, QStringLiteral("Выполните расчет."));
        return;
    }
    exportTimberWordReport(*this);
}

void TimberTab::Button8Click() {
    main_.showLimits(Material::Timber);
}
