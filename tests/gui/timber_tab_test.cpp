// The "Дерево" tab: controls and their start-up state, the size label, the check's boxes,
// focus and panes, through a stand-in for the main window.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>
#include <variant>

#include "analysis/beam.h"
#include "ui/MainContext.h"
#include "ui/TimberTab.h"
#include "ui/UserDialogs.h"

namespace {

struct Shown {
    QString caption, text;
};

class RecordingDialogs : public UserDialogs {
  public:
    void message(QWidget*, const QString& caption, const QString& text, Icon) override {
        shown.push_back({caption, text});
    }
    bool question(QWidget*, const QString&, const QString&) override { return false; }
    std::optional<QString> openFileName(QWidget*, const QString&) override { return {}; }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&) override {
        return {};
    }
    std::optional<QString> askText(QWidget*, const QString&, const QString&) override { return {}; }
    std::vector<Shown> shown;
};

class FakeMain : public MainContext {
  public:
    const virmon::scheme::SchemeDocument& scheme() const override { return doc; }
    const virmon::analysis::BeamModel& beam() const override { return model; }
    char decimalSeparator() const override { return '.'; }
    void clearAllReports() override {
        ++clears;
        report.clear();
        ready = false;
        if (tab) tab->clearPane();
    }
    void setReport(Material material, const virmon::design::Report& r) override {
        reportMaterial = material;
        report = r;
        ready = true;
    }
    const virmon::design::Report& hiddenReport() const override { return report; }
    bool isReady(Material material) const override { return ready && material == reportMaterial; }
    UserDialogs& dialogs() override { return recorded; }
    void installNumericFilter(QWidget* input) override { filtered.push_back(input); }
    QImage schemePicture() const override { return {}; }
    void showLimits(Material material) override { limits.push_back(material); }

    void loadScheme(std::vector<std::string> spans, const char* q) {
        doc = {};
        doc.spans = std::move(spans);
        if (q) doc.loads.push_back({"0", "q", q, "0", doc.spans[0], ""});
        model = std::get<virmon::analysis::BeamModel>(virmon::analysis::rebuildForces(doc, '.'));
    }

    virmon::scheme::SchemeDocument doc;
    virmon::analysis::BeamModel model;
    virmon::design::Report report;
    Material reportMaterial = Material::Concrete;
    bool ready = false;
    int clears = 0;
    RecordingDialogs recorded;
    std::vector<QWidget*> filtered;
    std::vector<Material> limits;
    TimberTab* tab = nullptr;
};

template <class T> T* child(QWidget& parent, const char* name) {
    auto* widget = parent.findChild<T*>(QString::fromUtf8(name));
    if (!widget) qFatal("no child %s", name);
    return widget;
}

} // namespace

class TimberTabTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        main = std::make_unique<FakeMain>();
        tab = std::make_unique<TimberTab>(*main);
        main->tab = tab.get();
        tab->resize(623, 520);
    }
    void cleanup() {
        tab.reset();
        main.reset();
    }

    void startsWithTheFormsDefaults() {
        auto* b = child<QComboBox>(*tab, "cbB");
        auto* h = child<QComboBox>(*tab, "cbH");
        const QStringList sizes = {"16", "19",  "22",  "25",  "32",  "40",  "44",  "50",  "60",
                                   "75", "100", "125", "150", "175", "200", "225", "250", "275"};
        for (QComboBox* list : {b, h}) {
            QVERIFY(list->isEditable());
            QCOMPARE(list->maxVisibleItems(), 20);
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            QCOMPARE(items, sizes);
        }
        QCOMPARE(b->currentText(), QString("50"));
        QCOMPARE(h->currentText(), QString("150"));
        QCOMPARE(child<QLabel>(*tab, "Label34")->text(), QString("Есть в сортаменте"));
        auto* species = child<QComboBox>(*tab, "CBDrevesina");
        QCOMPARE(species->count(), 11);
        QCOMPARE(species->maxVisibleItems(), 11);
        QCOMPARE(species->itemText(10), QString("Ольха, липа, осина, тополь"));
        QCOMPARE(species->currentText(), QString("Сосна, ель, лиственница европейская"));
        QCOMPARE(child<QComboBox>(*tab, "CBSortDer")->currentText(), QString("2"));
        QVERIFY(child<QRadioButton>(*tab, "RB4")->isChecked());
        QCOMPARE(child<QRadioButton>(*tab, "RB7")->text(),
                 QString("Постоянно увлажняемые или находящиеся в воде"));
        QVERIFY(child<QRadioButton>(*tab, "RB6")->text().isEmpty());
        QVERIFY(child<QRadioButton>(*tab, "RBNekleenoe")->isChecked());
        QVERIFY(!child<QLineEdit>(*tab, "LEHSloya")->isEnabled());
        QVERIFY(!child<QCheckBox>(*tab, "CBAntipiren")->isChecked());
        QCOMPARE(child<QComboBox>(*tab, "CBProgibDer")->currentText(), QString("L/120"));
        QCOMPARE(child<QLineEdit>(*tab, "EYnDer")->text(), QString("1.1"));
        QCOMPARE(child<QLineEdit>(*tab, "EYnDer")->toolTip(),
                 QString("Коэффициент перехода от нормативных нагрузок к расчетным"));
        QCOMPARE(child<QPushButton>(*tab, "Button1")->text(), QString("Расчет"));
        QCOMPARE(child<QPushButton>(*tab, "Button12")->text(), QString("Отчет"));
        QCOMPARE(child<QPushButton>(*tab, "Button8")->text(), QString("О расчете"));
        // Every numeric input goes through the shared key filter.
        QCOMPARE(main->filtered.size(), size_t(8));
        for (const char* name :
             {"cbB", "cbH", "LEHSloya", "lekmod", "lekf", "leLm", "leMmax", "EYnDer"})
            QVERIFY2(std::find(main->filtered.begin(), main->filtered.end(),
                               tab->findChild<QWidget*>(name)) != main->filtered.end(),
                     name);
    }

    void sizeLabelFollowsEveryTextChange() {
        auto* b = child<QComboBox>(*tab, "cbB");
        auto* h = child<QComboBox>(*tab, "cbH");
        auto* label = child<QLabel>(*tab, "Label34");
        h->setEditText("175");
        b->setEditText("16");
        QCOMPARE(label->text(), QString("Нет в сортаменте"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        b->setCurrentIndex(b->findText("275"));
        h->setCurrentIndex(h->findText("32"));
        QCOMPARE(label->text(), QString("Есть в сортаменте"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        b->lineEdit()->setFocus();
        b->lineEdit()->selectAll();
        QTest::keyClicks(b->lineEdit(), "27");
        QCOMPARE(label->text(), QString("Нет в сортаменте"));

        // What is typed stays as typed: "15" must not be completed to the item "150".
        tab->show();
        QVERIFY(QTest::qWaitForWindowActive(tab.get()));
        b->setFocus();
        h->setEditText("150");
        b->lineEdit()->selectAll();
        QTest::keyClicks(b->lineEdit(), "15");
        QCOMPARE(b->currentText(), QString("15"));
        QCOMPARE(label->text(), QString("Нет в сортаменте"));
        QCOMPARE(tab->inputs().cbB, std::string("15"));
    }

    // The window gives this tab a page control of 623 x 547 pixels and never grows.
    void everyControlFitsTheFixedPage() {
        QTabWidget pages;
        for (const char* caption : {"Расчетная схема", "Железобетон", "Металл"})
            pages.addTab(new QWidget, QString::fromUtf8(caption));
        pages.addTab(tab.release(), QStringLiteral("Дерево"));
        pages.addTab(new QWidget, QStringLiteral("О программе"));
        pages.setCurrentIndex(3);
        pages.setFixedSize(623, 547);
        pages.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pages));
        auto* page = pages.currentWidget();
        main->tab = static_cast<TimberTab*>(page);
        const QSize hint = page->minimumSizeHint();
        QVERIFY2(hint.width() <= page->width() && hint.height() <= page->height(),
                 qPrintable(QString("needs %1 x %2").arg(hint.width()).arg(hint.height())));
        for (auto* widget : page->findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || !widget->isVisible()) continue;
            const QRect area(widget->mapTo(page, QPoint(0, 0)), widget->size());
            QVERIFY2(page->rect().contains(area), qPrintable(widget->objectName()));
        }
        // The start-up species is shown whole, not cut off.
        auto* species = child<QComboBox>(*page, "CBDrevesina");
        QComboBox whole;
        whole.addItem(species->currentText());
        whole.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        QVERIFY2(
            species->width() >= whole.sizeHint().width(),
            qPrintable(QString("%1 < %2").arg(species->width()).arg(whole.sizeHint().width())));
        // The open list is wide enough for the longest species name.
        QVERIFY(species->view()->minimumWidth() >= species->view()->sizeHintForColumn(0));
        main->tab = nullptr; // the pages own and delete the tab
    }

    void gluedSectionEnablesTheLayerThickness() {
        auto* layer = child<QLineEdit>(*tab, "LEHSloya");
        child<QRadioButton>(*tab, "RBKleenoe")->setChecked(true);
        QVERIFY(layer->isEnabled());
        layer->setText("30");
        child<QRadioButton>(*tab, "RBNekleenoe")->setChecked(true);
        QVERIFY(!layer->isEnabled());
        QCOMPARE(layer->text(), QString("30"));
    }

    void labelBesideTheCaptionlessButtonSwitchesItOn() {
        tab->show();
        auto* label = child<QLabel>(*tab, "Label13");
        // Neither another button nor a press dragged off the label is a click.
        QTest::mouseClick(label, Qt::RightButton);
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, -5));
        QVERIFY(!child<QRadioButton>(*tab, "RB6")->isChecked());
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(child<QRadioButton>(*tab, "RB6")->isChecked());
        QVERIFY(!child<QRadioButton>(*tab, "RB4")->isChecked());
        QCOMPARE(tab->inputs().serviceButton, 6);
    }

    void refusalShowsItsMessageAndFocusesTheInput() {
        tab->show();
        QVERIFY(QTest::qWaitForWindowActive(tab.get()));
        QTest::mouseClick(child<QPushButton>(*tab, "Button1"), Qt::LeftButton);
        QCOMPARE(main->clears, 1);
        QCOMPARE(main->recorded.shown.size(), size_t(1));
        QCOMPARE(main->recorded.shown[0].caption, QString("Вирмон 2.0.2"));
        QCOMPARE(main->recorded.shown[0].text, QString("Задайте расчетную схему."));

        main->loadScheme({"6"}, "1");
        child<QRadioButton>(*tab, "RBKleenoe")->setChecked(true);
        child<QPushButton>(*tab, "Button1")->click();
        QCOMPARE(main->recorded.shown.back().text, QString("Укажите толщину клееного слоя."));
        QVERIFY(child<QLineEdit>(*tab, "LEHSloya")->hasFocus());
        QVERIFY(!main->ready);
        QVERIFY(child<QTextEdit>(*tab, "RichEdit2")->toPlainText().isEmpty());
    }

    void successfulCheckFillsThePanesAndShowsTheNotes() {
        main->loadScheme({"6"}, "1");
        child<QComboBox>(*tab, "cbB")->setEditText("120");
        child<QComboBox>(*tab, "cbH")->setEditText("600");
        child<QPushButton>(*tab, "Button1")->click();
        QCOMPARE(main->recorded.shown.size(), size_t(1));
        QVERIFY(main->recorded.shown[0].text.startsWith("Расчетное сопротивление на изгиб"));
        QVERIFY(main->isReady(Material::Timber));
        QCOMPARE(main->report.lines().size(), size_t(60));

        auto* pane = child<QTextEdit>(*tab, "RichEdit2");
        auto* doc = pane->document();
        QCOMPARE(doc->blockCount(), 6);
        const QTextBlock first = doc->firstBlock();
        QCOMPARE(first.text(), QString("Некоторые проверки не выполняются."));
        const QTextCharFormat verdict = first.begin().fragment().charFormat();
        QCOMPARE(verdict.foreground().color(), QColor(255, 0, 0));
        QCOMPARE(verdict.fontWeight(), int(QFont::Bold));
        // A large section passes in shear: that line is black.
        const QTextBlock shear = doc->findBlockByNumber(2);
        QVERIFY(
            shear.text().startsWith("Несущая способность на сдвиг (поперечную силу) обеспечена"));
        QCOMPARE(shear.begin().fragment().charFormat().foreground().color(), QColor(Qt::black));

        // The next press starts from empty panes.
        child<QComboBox>(*tab, "cbB")->setEditText("");
        child<QPushButton>(*tab, "Button1")->click();
        QVERIFY(pane->toPlainText().isEmpty());
        QVERIFY(!main->ready);
    }

    void reportNeedsAFinishedCheckAndLimitsShowTheTimberText() {
        child<QPushButton>(*tab, "Button12")->click();
        QCOMPARE(main->recorded.shown.back().text, QString("Выполните расчет."));
        child<QPushButton>(*tab, "Button8")->click();
        QCOMPARE(main->limits.size(), size_t(1));
        QVERIFY(main->limits[0] == Material::Timber);
    }

  private:
    std::unique_ptr<FakeMain> main;
    std::unique_ptr<TimberTab> tab;
};

QTEST_MAIN(TimberTabTest)
#include "timber_tab_test.moc"
