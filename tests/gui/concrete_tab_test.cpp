// The tab "Железобетон": its controls, the section-type buttons, and the three buttons'
// conversations with the main window.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "analysis/beam.h"
#include "ui/ConcreteTab.h"
#include "ui/MainContext.h"
#include "ui/UserDialogs.h"

namespace {

using namespace virmon;

class RecordingDialogs : public UserDialogs {
  public:
    QStringList captions, texts;
    void message(QWidget*, const QString& caption, const QString& text, Icon) override {
        captions << caption;
        texts << text;
    }
    bool question(QWidget*, const QString&, const QString&) override { return false; }
    std::optional<QString> openFileName(QWidget*, const QString&) override { return {}; }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&) override {
        return {};
    }
    std::optional<QString> askText(QWidget*, const QString&, const QString&) override { return {}; }
};

class FakeMain : public MainContext {
  public:
    scheme::SchemeDocument doc;
    analysis::BeamModel model;
    RecordingDialogs dialogs_;
    design::Report report;
    bool ready = false;
    int clears = 0;
    QList<QWidget*> filtered;
    std::optional<Material> limitsShown;

    const scheme::SchemeDocument& scheme() const override { return doc; }
    const analysis::BeamModel& beam() const override { return model; }
    char decimalSeparator() const override { return '.'; }
    void clearAllReports() override {
        ++clears;
        ready = false;
        report.clear();
    }
    void setReport(Material m, const design::Report& r) override {
        if (m == Material::Concrete) ready = true;
        report = r;
    }
    const design::Report& hiddenReport() const override { return report; }
    bool isReady(Material m) const override { return m == Material::Concrete && ready; }
    UserDialogs& dialogs() override { return dialogs_; }
    void installNumericFilter(QWidget* input) override { filtered << input; }
    QImage schemePicture() const override { return {}; }
    void showLimits(Material m) override { limitsShown = m; }

    void loadSixMetreSpan() {
        doc.spans = {"6"};
        doc.loads = {{"0", "q", "1", "0", "6", ""}};
        model = std::get<analysis::BeamModel>(analysis::rebuildForces(doc, '.'));
    }
};

template <class T> T* child(QWidget& w, const char* name) {
    auto* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c) qFatal("no control %s", name);
    return c;
}

// The label whose buddy is the named edit.
QLabel* captionOf(QWidget& w, const char* edit) {
    auto* input = child<QLineEdit>(w, edit);
    for (auto* label : w.findChildren<QLabel*>())
        if (label->buddy() == input) return label;
    qFatal("no caption for %s", edit);
}

class ConcreteTabTest : public QObject {
    Q_OBJECT
  private slots:
    void startsWithTheFormDefaults() {
        FakeMain main;
        ConcreteTab tab(main);
        QCOMPARE(child<QLineEdit>(tab, "LEH")->text(), QStringLiteral("500"));
        QCOMPARE(child<QLineEdit>(tab, "LEB")->text(), QStringLiteral("300"));
        QCOMPARE(child<QLineEdit>(tab, "EYnBeton")->text(), QStringLiteral("1.1"));
        QCOMPARE(child<QComboBox>(tab, "CBClassBeton")->currentText(), QStringLiteral("С16/20"));
        QCOMPARE(child<QComboBox>(tab, "CBClassBeton")->count(), 15);
        QCOMPARE(child<QComboBox>(tab, "CBDiametrPop")->currentText(), QStringLiteral("6"));
        QCOMPARE(child<QComboBox>(tab, "CBKolPop")->itemText(0), QStringLiteral("1"));
        QCOMPARE(child<QComboBox>(tab, "CBKolN")->itemText(0), QStringLiteral("0"));
        QCOMPARE(child<QComboBox>(tab, "CBProgibBeton")->currentText(), QStringLiteral("L/120"));
        QVERIFY(child<QToolButton>(tab, "SBRect")->isChecked());
        QVERIFY(!child<QLineEdit>(tab, "LEH2")->isEnabled());
        QVERIFY(!child<QLabel>(tab, "Image6")->isVisibleTo(&tab));
        QCOMPARE(main.filtered.size(), 8);
        QCOMPARE(child<QPushButton>(tab, "Button10")->toolTip(),
                 QStringLiteral("Сформировать отчет в Word"));
    }

    void sectionButtonsSwapPicturesAndFlangeEdits() {
        FakeMain main;
        ConcreteTab tab(main);
        child<QToolButton>(tab, "SBTavr")->click();
        QVERIFY(tab.isTee());
        QVERIFY(child<QLineEdit>(tab, "LEB2")->isEnabled());
        QVERIFY(child<QLabel>(tab, "Image6")->isVisibleTo(&tab));
        QVERIFY(!child<QLabel>(tab, "Image4")->isVisibleTo(&tab));
        bool flangeCaption = false;
        for (auto* label : tab.findChildren<QLabel*>())
            flangeCaption |= label->text() == QStringLiteral("bf, мм");
        QVERIFY(flangeCaption);
        QVERIFY(captionOf(tab, "LEH2")->isEnabled());
        QVERIFY(captionOf(tab, "LEB2")->isEnabled());
        QVERIFY(tab.inputs().tee);
        QCOMPARE(tab.sectionImage().size(), QSize(185, 175));
        child<QToolButton>(tab, "SBRect")->click();
        QVERIFY(!tab.isTee());
        QVERIFY(!child<QLineEdit>(tab, "LEH2")->isEnabled());
        // The captions of the flange edits grey out with their edits.
        QVERIFY(!captionOf(tab, "LEH2")->isEnabled());
        QVERIFY(!captionOf(tab, "LEB2")->isEnabled());
        QVERIFY(captionOf(tab, "LEB")->isEnabled());
    }

    void refusalShowsTheMessageAndFocusesTheInput() {
        FakeMain main;
        main.loadSixMetreSpan();
        ConcreteTab tab(main);
        child<QLineEdit>(tab, "LEC")->clear();
        child<QPushButton>(tab, "CalculateBeton")->click();
        QCOMPARE(main.clears, 1);
        QCOMPARE(
            main.dialogs_.texts,
            QStringList{QStringLiteral("Укажите расстояние до центра тяжести нижней арматуры.")});
        QCOMPARE(main.dialogs_.captions, QStringList{QStringLiteral("Вирмон 2.0.2")});
        QCOMPARE(tab.focusWidget(), child<QLineEdit>(tab, "LEC"));
        QVERIFY(!main.ready);
        QVERIFY(child<QTextEdit>(tab, "RichEdit1")->toPlainText().isEmpty());
    }

    void calculationFillsTheColouredSummaryAndKeepsTheReport() {
        FakeMain main;
        main.loadSixMetreSpan();
        ConcreteTab tab(main);
        child<QPushButton>(tab, "CalculateBeton")->click();
        QVERIFY(main.dialogs_.texts.isEmpty());
        QVERIFY(main.ready);
        QCOMPARE(main.report.lines().front().text, std::string("Исходные данные."));
        auto* pane = child<QTextEdit>(tab, "RichEdit1");
        const QTextBlock first = pane->document()->firstBlock();
        QCOMPARE(first.text(), QStringLiteral("Некоторые критические проверки не выполняются."));
        QCOMPARE(first.charFormat().foreground().color(), QColor(Qt::red));
        QCOMPARE(first.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(pane->document()->blockCount(), 12);
        const QTextBlock top = pane->document()->findBlockByNumber(4);
        QVERIFY(top.text().startsWith(QStringLiteral("Несущая способность по верхним")));
        QCOMPARE(top.charFormat().foreground().color(), QColor(Qt::black));
        QCOMPARE(top.charFormat().fontWeight(), int(QFont::Normal));
        tab.clearPane();
        QVERIFY(pane->toPlainText().isEmpty());
    }

    void reportNeedsACalculationAndLimitsShowTheConcreteText() {
        FakeMain main;
        ConcreteTab tab(main);
        child<QPushButton>(tab, "Button10")->click();
        QCOMPARE(main.dialogs_.texts, QStringList{QStringLiteral("Выполните расчет.")});
        child<QPushButton>(tab, "Button5")->click();
        QVERIFY(main.limitsShown == Material::Concrete);
    }
};

} // namespace

QTEST_MAIN(ConcreteTabTest)
#include "concrete_tab_test.moc"
