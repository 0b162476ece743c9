#include "ui/ConcreteTab.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <variant>

#include "design/concrete/check.h"
#include "design/concrete/materials.h"
#include "graphics/concrete_section.h"
#include "render/painter.h"
#include "ui/ConcreteWordExport.h"
#include "ui/InputWatch.h"
#include "ui/MainContext.h"
#include "ui/UserDialogs.h"
#include "virmon_version.h"

namespace {

using namespace virmon;
namespace concrete = virmon::design::concrete;

const QString kTitle = QString::fromUtf8(virmon::kProgramTitle);

QString q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string s(const QString& text) {
    return text.toStdString();
}

template <std::size_t N>
QComboBox* pickList(QWidget* parent, const char* name, const std::array<const char*, N>& items,
                    const std::string& current) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const char* item : items)
        box->addItem(QString::fromUtf8(item));
    box->setCurrentText(q(current));
    return box;
}

QImage pictureImage(bool tee) {
    return render::toImage(graphics::concreteSectionPicture(tee));
}

} // namespace

ConcreteTab::ConcreteTab(MainContext& main, QWidget* parent) : QWidget(parent), main_(main) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(buildSection());
    top->addWidget(buildReinforcement(), 1);
    layout->addLayout(top);
    layout->addWidget(buildConcreteAndButtons());
    RichEdit1_ = new QTextEdit(this);
    RichEdit1_->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1_->setReadOnly(true);
    layout->addWidget(RichEdit1_, 1);
    showSectionType(false);
    onAnyInputChange(this, [this] { main_.clearReady(Material::Concrete); });
}

QLineEdit* ConcreteTab::numericEdit(const char* name, const char* text) {
    auto* edit = new QLineEdit(QString::fromUtf8(text), this);
    edit->setObjectName(QString::fromLatin1(name));
    main_.installNumericFilter(edit);
    return edit;
}

QWidget* ConcreteTab::buildSection() {
    const concrete::ConcreteInputs d = concrete::defaultConcreteInputs(main_.decimalSeparator());
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* buttons = new QHBoxLayout;
    auto makeButton = [&](const char* name, bool tee, const char* hint) {
        auto* b = new QToolButton(box);
        b->setObjectName(QString::fromLatin1(name));
        b->setCheckable(true);
        b->setAutoRaise(true); // flat
        b->setToolTip(QString::fromUtf8(hint));
        b->setIcon(QIcon(QPixmap::fromImage(pictureImage(tee))));
        b->setIconSize(QSize(46, 44));
        buttons->addWidget(b);
        return b;
    };
    SBRect_ = makeButton("SBRect", false, "Прямоугольное сечение");
    SBTavr_ = makeButton("SBTavr", true, "Тавровое сечение");
    auto* group = new QButtonGroup(box); // group 1: exactly one is down
    group->addButton(SBRect_);
    group->addButton(SBTavr_);
    group->setExclusive(true);
    SBRect_->setChecked(true);
    connect(SBRect_, &QToolButton::clicked, this, &ConcreteTab::SBRectClick);
    connect(SBTavr_, &QToolButton::clicked, this, &ConcreteTab::SBTavrClick);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    // The two pictures lie at the same place; one of them is visible.
    auto* pictures = new QGridLayout;
    Image4_ = new QLabel(box);
    Image4_->setObjectName(QStringLiteral("Image4"));
    Image4_->setPixmap(QPixmap::fromImage(pictureImage(false)));
    Image6_ = new QLabel(box);
    Image6_->setObjectName(QStringLiteral("Image6"));
    Image6_->setPixmap(QPixmap::fromImage(pictureImage(true)));
    pictures->addWidget(Image4_, 0, 0);
    pictures->addWidget(Image6_, 0, 0);
    layout->addLayout(pictures);

    auto* edits = new QGridLayout;
    auto labelled = [&](int row, int column, const char* caption, QLineEdit* edit) {
        auto* label = new QLabel(QString::fromUtf8(caption), box);
        label->setBuddy(edit);
        edits->addWidget(label, row, column * 2);
        edits->addWidget(edit, row, column * 2 + 1);
        return label;
    };
    LEH_ = numericEdit("LEH", d.LEH.c_str());
    LEB_ = numericEdit("LEB", d.LEB.c_str());
    LEC_ = numericEdit("LEC", d.LEC.c_str());
    LEC1_ = numericEdit("LEC1", d.LEC1.c_str());
    LEH2_ = numericEdit("LEH2", d.LEH2.c_str());
    LEB2_ = numericEdit("LEB2", d.LEB2.c_str());
    labelled(0, 0, "h, мм", LEH_);
    labelLEB_ = labelled(0, 1, "b, мм", LEB_);
    labelled(1, 0, "c, мм", LEC_);
    labelled(1, 1, "c1, мм", LEC1_);
    labelLEH2_ = labelled(2, 0, "hf, мм", LEH2_);
    labelLEB2_ = labelled(2, 1, "b, мм", LEB2_);
    layout->addLayout(edits);
    layout->addStretch(1);
    return box;
}

QWidget* ConcreteTab::buildReinforcement() {
    const concrete::ConcreteInputs d;
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    auto barGroup = [&](QWidget* parent, const char* title, QComboBox*& cls, QComboBox*& diameter,
                        QComboBox*& count, const char* clsName, const char* diameterName,
                        const char* countName, const std::string& clsText,
                        const std::string& diameterText, const std::string& countText,
                        bool stirrups) {
        auto* group = new QGroupBox(QString::fromUtf8(title), parent);
        auto* grid = new QGridLayout(group);
        cls = pickList(group, clsName, concrete::kBarClasses, clsText);
        diameter = pickList(group, diameterName, concrete::kBarDiameters, diameterText);
        count = stirrups ? pickList(group, countName, concrete::kStirrupLegCounts, countText)
                         : pickList(group, countName, concrete::kLongitudinalBarCounts, countText);
        grid->addWidget(new QLabel(QStringLiteral("Класс"), group), 0, 0);
        grid->addWidget(cls, 1, 0);
        grid->addWidget(new QLabel(QStringLiteral("Диаметр, мм"), group), 0, 1);
        grid->addWidget(diameter, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("Кол-во"), group), 0, 2);
        grid->addWidget(count, 1, 2);
        return group;
    };

    auto* longitudinal = new QGroupBox(QStringLiteral(" Продольная арматура "), box);
    auto* longLayout = new QVBoxLayout(longitudinal);
    longLayout->addWidget(barGroup(longitudinal, " Нижняя ", CBClassN_, CBDiametrN_, CBKolN_,
                                   "CBClassN", "CBDiametrN", "CBKolN", d.CBClassN, d.CBDiametrN,
                                   d.CBKolN, false));
    longLayout->addWidget(barGroup(longitudinal, " Верхняя ", CBClassV_, CBDiametrV_, CBKolV_,
                                   "CBClassV", "CBDiametrV", "CBKolV", d.CBClassV, d.CBDiametrV,
                                   d.CBKolV, false));
    layout->addWidget(longitudinal);

    auto* transverse =
        barGroup(box, " Поперечная арматура ", CBClassPop_, CBDiametrPop_, CBKolPop_, "CBClassPop",
                 "CBDiametrPop", "CBKolPop", d.CBClassPop, d.CBDiametrPop, d.CBKolPop, true);
    auto* grid = static_cast<QGridLayout*>(transverse->layout());
    EStepPop_ = numericEdit("EStepPop", d.EStepPop.c_str());
    grid->addWidget(new QLabel(QStringLiteral("Шаг"), transverse), 0, 3);
    grid->addWidget(EStepPop_, 1, 3);
    RBSvarka_ = new QRadioButton(QStringLiteral("Сварная"), transverse);
    RBSvarka_->setObjectName(QStringLiteral("RBSvarka"));
    RBVyazka_ = new QRadioButton(QStringLiteral("Вязаная"), transverse);
    RBVyazka_->setObjectName(QStringLiteral("RBVyazka"));
    RBSvarka_->setChecked(true);
    grid->addWidget(RBSvarka_, 2, 0);
    grid->addWidget(RBVyazka_, 2, 1);
    layout->addWidget(transverse);
    layout->addStretch(1);
    return box;
}

QWidget* ConcreteTab::buildConcreteAndButtons() {
    const concrete::ConcreteInputs d = concrete::defaultConcreteInputs(main_.decimalSeparator());
    auto* box = new QWidget(this);
    // The captions of the limits are wider under Linux fonts than the three buttons leave
    // room for on one line, so the buttons get a line of their own below them.
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout;
    rows->addLayout(layout);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    rows->addLayout(buttonRow);

    auto* betonGroup = new QGroupBox(QStringLiteral(" Бетон "), box);
    auto* betonLayout = new QVBoxLayout(betonGroup);
    std::array<const char*, concrete::kConcreteClasses.size()> classes{};
    for (std::size_t i = 0; i < classes.size(); ++i)
        classes[i] = concrete::kConcreteClasses[i].name;
    CBClassBeton_ = pickList(betonGroup, "CBClassBeton", classes, d.CBClassBeton);
    betonLayout->addWidget(CBClassBeton_);
    layout->addWidget(betonGroup);

    auto* limits = new QGridLayout;
    CBProgibBeton_ = pickList(box, "CBProgibBeton", concrete::kDeflectionLimits, d.CBProgibBeton);
    limits->addWidget(new QLabel(QStringLiteral("Допустимый прогиб"), box), 0, 0);
    limits->addWidget(CBProgibBeton_, 1, 0);
    EYnBeton_ = numericEdit("EYnBeton", d.EYnBeton.c_str());
    EYnBeton_->setToolTip(
        QStringLiteral("Коэффициент перехода от нормативных нагрузок к расчетным"));
    auto* ynLabel = new QLabel(QStringLiteral("Коэф. перехода Yn"), box);
    ynLabel->setBuddy(EYnBeton_);
    limits->addWidget(ynLabel, 0, 1);
    limits->addWidget(EYnBeton_, 1, 1);
    layout->addLayout(limits);
    layout->addStretch(1);

    auto button = [&](const char* name, const char* caption, void (ConcreteTab::*slot)()) {
        auto* b = new QPushButton(QString::fromUtf8(caption), box);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, slot);
        buttonRow->addWidget(b);
        return b;
    };
    button("CalculateBeton", "Расчет", &ConcreteTab::CalculateBetonClick);
    button("Button10", "Отчет", &ConcreteTab::Button10Click)
        ->setToolTip(QStringLiteral("Сформировать отчет в Word"));
    button("Button5", "О расчете", &ConcreteTab::Button5Click);
    return box;
}

void ConcreteTab::clearPane() {
    RichEdit1_->clear();
}

bool ConcreteTab::isTee() const {
    return SBTavr_->isChecked();
}

concrete::ConcreteInputs ConcreteTab::inputs() const {
    concrete::ConcreteInputs in;
    in.tee = isTee();
    in.LEH = s(LEH_->text());
    in.LEB = s(LEB_->text());
    in.LEC = s(LEC_->text());
    in.LEC1 = s(LEC1_->text());
    in.LEH2 = s(LEH2_->text());
    in.LEB2 = s(LEB2_->text());
    in.CBClassN = s(CBClassN_->currentText());
    in.CBDiametrN = s(CBDiametrN_->currentText());
    in.CBKolN = s(CBKolN_->currentText());
    in.CBClassV = s(CBClassV_->currentText());
    in.CBDiametrV = s(CBDiametrV_->currentText());
    in.CBKolV = s(CBKolV_->currentText());
    in.EStepPop = s(EStepPop_->text());
    in.CBClassPop = s(CBClassPop_->currentText());
    in.CBDiametrPop = s(CBDiametrPop_->currentText());
    in.CBKolPop = s(CBKolPop_->currentText());
    in.welded = RBSvarka_->isChecked();
    in.CBClassBeton = s(CBClassBeton_->currentText());
    in.CBProgibBeton = s(CBProgibBeton_->currentText());
    in.EYnBeton = s(EYnBeton_->text());
    return in;
}

QImage ConcreteTab::sectionImage() const {
    return pictureImage(isTee());
}

void ConcreteTab::showSectionType(bool tee) {
    Image4_->setVisible(!tee);
    Image6_->setVisible(tee);
    // A labelled edit greys its caption together with the edit.
    for (QWidget* w : {static_cast<QWidget*>(LEH2_), static_cast<QWidget*>(LEB2_),
                       static_cast<QWidget*>(labelLEH2_), static_cast<QWidget*>(labelLEB2_)})
        w->setEnabled(tee);
    labelLEB_->setText(tee ? QStringLiteral("bf, мм") : QStringLiteral("b, мм"));
}

void ConcreteTab::SBRectClick() {
    SBRect_->setChecked(true);
    showSectionType(false);
}

void ConcreteTab::SBTavrClick() {
    SBTavr_->setChecked(true);
    showSectionType(true);
}

void ConcreteTab::CalculateBetonClick() {
    main_.clearAllReports();
    const concrete::ConcreteOutcome outcome =
        concrete::CalculateBeton(inputs(), main_.beam(), main_.decimalSeparator());
    if (const auto* refusal = std::get_if<design::Refusal>(&outcome)) {
        main_.dialogs().message(this, kTitle, q(refusal->message));
        if (!refusal->focus.empty())
            if (auto* input = findChild<QWidget*>(q(refusal->focus))) input->setFocus();
        return;
    }
    const auto& result = std::get<concrete::ConcreteResult>(outcome);
    for (const std::string& message : result.messages)
        main_.dialogs().message(this, kTitle, q(message));
    showSummary(result.summary);
    main_.setReport(Material::Concrete, result.report);
}

void ConcreteTab::showSummary(const design::Report& summary) {
    RichEdit1_->clear();
    QTextCursor cursor(RichEdit1_->document());
    bool first = true;
    for (const design::ReportLine& line : summary.lines()) {
        QTextCharFormat format;
        // The verdict opens the summary in bold, black or red.
        format.setFontWeight(first || line.style == design::LineStyle::Heading ||
                                     line.style == design::LineStyle::Subheading
                                 ? QFont::Bold
                                 : QFont::Normal);
        format.setFontUnderline(line.style == design::LineStyle::Heading);
        format.setForeground(line.style == design::LineStyle::Red ? QColor(Qt::red)
                                                                  : QColor(Qt::black));
        if (!first) cursor.insertBlock();
        cursor.setBlockCharFormat(format);
        cursor.insertText(q(line.text), format);
        first = false;
    }
}

void ConcreteTab::Button10Click() {
    if (!main_.isReady(Material::Concrete)) {
        main_.dialogs().message(this, kTitle, QStringLiteral("Выполните расчет."));
        return;
    }
    exportConcreteWordReport(*this);
}

void ConcreteTab::Button5Click() {
    main_.showLimits(Material::Concrete);
}
