#include "ui/SteelTab.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include "design/steel/resistance.h"
#include "design/steel/steel_check.h"
#include "graphics/profile_sketch.h"
#include "render/painter.h"
#include "ui/InputWatch.h"
#include "ui/MainContext.h"
#include "ui/UserDialogs.h"
#include "virmon_version.h"

namespace steel = virmon::design::steel;

namespace {

const QString kTitle = QString::fromUtf8(virmon::kProgramTitle);

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* caption(const QString& text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    return label;
}

QComboBox* dropDownList(const char* name, QWidget* parent, QRect geometry) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    box->setGeometry(geometry);
    return box;
}

QLineEdit* edit(const char* name, const QString& hint, QWidget* parent, QRect geometry) {
    auto* line = new QLineEdit(parent);
    line->setObjectName(name);
    line->setToolTip(hint);
    line->setGeometry(geometry);
    return line;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent, QRect geometry) {
    auto* push = new QPushButton(text, parent);
    push->setObjectName(name);
    push->setGeometry(geometry);
    return push;
}

} // namespace

SteelTab::SteelTab(MainContext& main, QWidget* parent)
    : QWidget(parent), main_(main),
      cataloguePath_(QString::fromStdString(
          steel::catalogueOfProgramIn(QCoreApplication::applicationDirPath().toStdString())
              .string())) {
    setObjectName("TabSheet4");
    buildControls();
    const steel::SteelInputs defaults = steel::defaultSteelInputs(main_.decimalSeparator());
    EYc->setText(q(defaults.EYc));
    EYnMet->setText(q(defaults.EYnMet));
    // Without a readable catalogue the tab is of no use: say so once, after the window is up;
    // every check then refuses with the same reason.
    if (auto problem = refillGrades()) {
        const QString message = q(*problem);
        QTimer::singleShot(0, this, [this, message] { showMessage(message); });
    }
    onAnyInputChange(this, [this] { main_.clearReady(Material::Steel); });
}

void SteelTab::buildControls() {
    caption(QStringLiteral("Тип профиля"), this, 8, 8);
    CBTypeProkat = dropDownList("CBTypeProkat", this, {8, 24, 449, 21});
    CBTypeProkat->setMaxVisibleItems(12);
    for (const auto& type : steel::profileTypes())
        CBTypeProkat->addItem(q(type.text));

    caption(QStringLiteral("Марка"), this, 8, 52);
    CBMarkaProkat = dropDownList("CBMarkaProkat", this, {8, 68, 145, 21});
    CBMarkaProkat->setMaxVisibleItems(12);

    Panel6 = new QFrame(this);
    Panel6->setObjectName("Panel6");
    Panel6->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel6->setLineWidth(1);
    Panel6->setGeometry(468, 8, 73, 73);
    Image5 = new QLabel(Panel6);
    Image5->setObjectName("Image5");
    Image5->setGeometry(1, 1, virmon::graphics::kProfileSketchSize,
                        virmon::graphics::kProfileSketchSize);
    Button7 = button("Button7", QStringLiteral("Повернуть"), this, {468, 88, 73, 25});

    caption(QStringLiteral("Сталь"), this, 168, 52);
    CBSteel = dropDownList("CBSteel", this, {168, 68, 81, 21});
    CBSteel->setMaxVisibleItems(12);
    for (std::string_view grade : steel::steelGrades())
        CBSteel->addItem(q(grade));

    caption(QStringLiteral("Yc"), this, 264, 52);
    EYc = edit("EYc", QStringLiteral("Коэффициент условий работы по табл.6 СНиП II-23-81*"), this,
               {264, 68, 57, 21});

    caption(QStringLiteral("Предельный прогиб"), this, 8, 100);
    CBProgibMet = dropDownList("CBProgibMet", this, {8, 116, 97, 21});
    for (const char* limit :
         {"L/120", "L/150", "L/200", "L/250", "L/300", "L/350", "L/400", "L/500", "L/600"})
        CBProgibMet->addItem(QString::fromLatin1(limit));

    caption(QStringLiteral("Yn"), this, 136, 100);
    EYnMet =
        edit("EYnMet", QStringLiteral("Коэффициент перехода от нормативных нагрузок к расчетным"),
             this, {136, 116, 57, 21});

    Button6 = button("Button6", QStringLiteral("Расчет"), this, {8, 148, 75, 25});
    Button11 = button("Button11", QStringLiteral("Отчет"), this, {90, 148, 75, 25});
    Button11->setToolTip(QStringLiteral("Сформировать отчет в Word"));
    Button9 = button("Button9", QStringLiteral("О расчете"), this, {172, 148, 75, 25});

    RichEdit3 = new QTextEdit(this);
    RichEdit3->setObjectName("RichEdit3");
    RichEdit3->setReadOnly(true);
    RichEdit3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit3->setGeometry(8, 180, 533, 95);

    main_.installNumericFilter(EYc);
    main_.installNumericFilter(EYnMet);

    connect(CBTypeProkat, &QComboBox::currentIndexChanged, this, [this] { FillProfileGrades(); });
    connect(Button7, &QPushButton::clicked, this, &SteelTab::TurnProfile);
    connect(Button6, &QPushButton::clicked, this, &SteelTab::SteelCheck);
    connect(Button11, &QPushButton::clicked, this, &SteelTab::Button11Click);
    connect(Button9, &QPushButton::clicked, this, &SteelTab::Button9Click);
}

void SteelTab::clearPane() {
    RichEdit3->clear();
}

void SteelTab::setCataloguePath(const QString& path) {
    cataloguePath_ = path;
    FillProfileGrades();
}

QImage SteelTab::profileImage() const {
    return virmon::render::toImage(
        virmon::graphics::DrawProfile(view_.ProfileFamily, view_.ProfileTurn == 2));
}

// Refills the designations of the chosen type and shows the type's normal sketch; returns
// why the catalogue could not be read, if it could not.
std::optional<std::string> SteelTab::refillGrades() {
    CBMarkaProkat->clear();
    view_ = steel::selectProfileType(CBTypeProkat->currentIndex());
    drawProfile();
    auto grades = steel::FillProfileGrades(cataloguePath_.toStdString(),
                                           CBTypeProkat->currentText().toStdString());
    if (auto* refusal = std::get_if<virmon::design::Refusal>(&grades)) return refusal->message;
    for (const std::string& marka : std::get<std::vector<std::string>>(grades))
        CBMarkaProkat->addItem(q(marka));
    CBMarkaProkat->setCurrentIndex(CBMarkaProkat->count() > 0 ? 0 : -1);
    return std::nullopt;
}

void SteelTab::FillProfileGrades() {
    if (auto problem = refillGrades()) showMessage(q(*problem));
}

void SteelTab::TurnProfile() {
    const steel::ProfileView turned = steel::TurnProfile(view_);
    if (turned == view_) return; // a section that looks the same either way round
    view_ = turned;
    drawProfile();
    main_.clearReady(Material::Steel);
}

void SteelTab::drawProfile() {
    Image5->setPixmap(QPixmap::fromImage(profileImage()));
}

void SteelTab::showMessage(const QString& text) {
    main_.dialogs().message(this, kTitle, text);
}

void SteelTab::focusInput(const std::string& objectName) {
    if (objectName.empty()) return;
    if (auto* input = findChild<QWidget*>(QString::fromStdString(objectName))) input->setFocus();
}

void SteelTab::SteelCheck() {
    main_.clearAllReports();
    clearPane();
    const char sep = main_.decimalSeparator();
    steel::SteelInputs inputs;
    inputs.CBTypeProkat = CBTypeProkat->currentText().toStdString();
    inputs.CBMarkaProkat = CBMarkaProkat->currentText().toStdString();
    inputs.CBSteel = CBSteel->currentText().toStdString();
    inputs.EYc = EYc->text().toStdString();
    inputs.CBProgibMet = CBProgibMet->currentText().toStdString();
    inputs.EYnMet = EYnMet->text().toStdString();
    inputs.ProfileTurn = view_.ProfileTurn;
    const std::filesystem::path catalogue = cataloguePath_.toStdString();

    auto outcome = steel::SteelCheck(inputs, main_.beam(), catalogue, sep);
    if (auto* ask = std::get_if<steel::NeedsStaticMoment>(&outcome)) {
        // Closing the dialog without a value keeps the last accepted one (0 at first).
        if (auto typed = main_.dialogs().askText(this, q(ask->caption), q(ask->prompt))) {
            auto accepted = steel::acceptStaticMoment(typed->toStdString(), sep);
            if (auto* value = std::get_if<float>(&accepted))
                SyUser = *value;
            else
                showMessage(q(std::get<std::string>(accepted)));
        }
        inputs.SyUser = SyUser;
        outcome = steel::SteelCheck(inputs, main_.beam(), catalogue, sep);
    }
    if (auto* refusal = std::get_if<virmon::design::Refusal>(&outcome)) {
        showMessage(q(refusal->message));
        focusInput(refusal->focus);
        return;
    }
    const auto& result = std::get<steel::SteelResult>(outcome);
    for (const std::string& message : result.messages)
        showMessage(q(message));
    writeSummary(result.summary);
    main_.setReport(Material::Steel, result.report);
}

// Bold is switched on for the conclusion and never off again, so every summary line is bold;
// each line takes the colour of its verdict.
void SteelTab::writeSummary(const virmon::design::Report& summary) {
    QColor colour = Qt::black;
    QTextCursor cursor(RichEdit3->document());
    cursor.movePosition(QTextCursor::End);
    bool first = RichEdit3->document()->isEmpty();
    for (const auto& line : summary.lines()) {
        if (line.style == virmon::design::LineStyle::Red)
            colour = Qt::red;
        else if (line.style == virmon::design::LineStyle::Black)
            colour = Qt::black;
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        format.setForeground(colour);
        if (!first) cursor.insertBlock();
        first = false;
        cursor.insertText(q(line.text), format);
    }
}

void SteelTab::Button11Click() {
    if (!main_.isReady(Material::Steel)) {
        showMessage(QStringLiteral("Выполните расчет."));
        return;
    }
    exportSteelWordReport(*this);
}

void SteelTab::Button9Click() {
    main_.showLimits(Material::Steel);
}
