// The "Металл" tab and the static-moment dialog, offscreen, with a stand-in main window.
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "analysis/beam.h"
#include "graphics/profile_sketch.h"
#include "render/painter.h"
#include "ui/MainContext.h"
#include "ui/SteelTab.h"
#include "ui/TFSy.h"
#include "ui/UserDialogs.h"

namespace {

const QString kFixture = QStringLiteral(VIRMON_SOURCE_DIR "/tests/data/steel_catalogue.xml");

class RecordingDialogs : public UserDialogs {
  public:
    QStringList messages;
    QStringList captions;
    int asked = 0;
    std::optional<QString> answer;

    void message(QWidget*, const QString& caption, const QString& text, Icon) override {
        captions << caption;
        messages << text;
    }
    bool question(QWidget*, const QString&, const QString&) override { return true; }
    std::optional<QString> openFileName(QWidget*, const QString&) override { return {}; }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&) override {
        return {};
    }
    std::optional<QString> askText(QWidget*, const QString&, const QString&) override {
        ++asked;
        return answer;
    }
};

class FakeMain : public MainContext {
  public:
    virmon::scheme::SchemeDocument doc;
    virmon::analysis::BeamModel model;
    virmon::design::Report report;
    bool ready = false;
    int clears = 0;
    std::optional<Material> limitsShown;
    RecordingDialogs dialogsImpl;

    FakeMain() {
        doc.spans = {"6"};
        doc.loads = {{"0", "q", "1", "0", "6", ""}};
        model = std::get<virmon::analysis::BeamModel>(virmon::analysis::rebuildForces(doc, ','));
    }
    const virmon::scheme::SchemeDocument& scheme() const override { return doc; }
    const virmon::analysis::BeamModel& beam() const override { return model; }
    char decimalSeparator() const override { return ','; }
    void clearAllReports() override {
        ++clears;
        report.clear();
        ready = false;
    }
    void setReport(Material m, const virmon::design::Report& r) override {
        report = r;
        ready = m == Material::Steel;
    }
    const virmon::design::Report& hiddenReport() const override { return report; }
    bool isReady(Material m) const override { return ready && m == Material::Steel; }
    UserDialogs& dialogs() override { return dialogsImpl; }
    void installNumericFilter(QWidget*) override {}
    QImage schemePicture() const override { return {}; }
    void showLimits(Material m) override { limitsShown = m; }
};

template <class T> T* child(QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no child %s", name);
    return found;
}

QStringList paneLines(QTextEdit* pane) {
    QStringList lines;
    for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

} // namespace

class SteelTabTest : public QObject {
    Q_OBJECT
  private slots:
    void controlsAndDefaults();
    void missingCatalogueRefusesTheCheck();
    void turningTwiceReturnsAndTubesDoNotTurn();
    void checkWritesColouredSummaryAndReport();
    void refusalShowsMessageAndFocus();
    void turnedAngleAsksForTheStaticMoment();
    void reportNeedsAFinishedCheck();
    void staticMomentDialogFiltersKeysAndNeedsAValue();
    void staticMomentDialogTakesEnterAndEscape();
    void staticMomentDialogShowsItsWholeCaption();
};

void SteelTabTest::controlsAndDefaults() {
    FakeMain main;
    SteelTab tab(main);
    tab.setCataloguePath(kFixture);
    auto* types = child<QComboBox>(tab, "CBTypeProkat");
    QCOMPARE(types->count(), 31);
    QCOMPARE(types->maxVisibleItems(), 12);
    QCOMPARE(types->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(tab, "CBMarkaProkat")->currentText(), QStringLiteral("50x5"));
    auto* grades = child<QComboBox>(tab, "CBSteel");
    QCOMPARE(grades->count(), 13);
    QCOMPARE(grades->currentText(), QStringLiteral("С235"));
    QCOMPARE(child<QComboBox>(tab, "CBProgibMet")->currentText(), QStringLiteral("L/120"));
    QCOMPARE(child<QLineEdit>(tab, "EYc")->text(), QStringLiteral("0,9"));
    QCOMPARE(child<QLineEdit>(tab, "EYnMet")->text(), QStringLiteral("1,1"));
    QCOMPARE(child<QLabel>(tab, "Image5")->size(), QSize(71, 71));
    QCOMPARE(child<QWidget>(tab, "Panel6")->size(), QSize(73, 73));
    QCOMPARE(child<QPushButton>(tab, "Button7")->text(), QStringLiteral("Повернуть"));
    QCOMPARE(child<QFrame>(tab, "Panel6")->frameShadow(), QFrame::Sunken);
    QCOMPARE(child<QPushButton>(tab, "Button6")->text(), QStringLiteral("Расчет"));
    QCOMPARE(child<QPushButton>(tab, "Button11")->text(), QStringLiteral("Отчет"));
    QCOMPARE(child<QPushButton>(tab, "Button9")->text(), QStringLiteral("О расчете"));
    QVERIFY(child<QTextEdit>(tab, "RichEdit3")->isReadOnly());
    QCOMPARE(child<QLineEdit>(tab, "EYc")->toolTip(),
             QStringLiteral("Коэффициент условий работы по табл.6 СНиП II-23-81*"));
    QCOMPARE(child<QLineEdit>(tab, "EYnMet")->toolTip(),
             QStringLiteral("Коэффициент перехода от нормативных нагрузок к расчетным"));
    auto items = [](QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts.join(' ');
    };
    // Cyrillic С and К throughout.
    QCOMPARE(items(grades), QStringLiteral("С235 С245 С255 С275 С285 С345 С345К С375 С390 "
                                           "С390К С440 С590 С590К"));
    QCOMPARE(grades->maxVisibleItems(), 12);
    QCOMPARE(items(child<QComboBox>(tab, "CBProgibMet")),
             QStringLiteral("L/120 L/150 L/200 L/250 L/300 L/350 L/400 L/500 L/600"));

    // A type with duplicates lists them in file order.
    types->setCurrentIndex(1);
    auto* markas = child<QComboBox>(tab, "CBMarkaProkat");
    QCOMPARE(markas->count(), 3);
    QCOMPARE(markas->itemText(2), QStringLiteral("63x40x5"));
}

void SteelTabTest::missingCatalogueRefusesTheCheck() {
    FakeMain main;
    SteelTab tab(main);
    tab.setCataloguePath(QStringLiteral("/nonexistent/Sortament.xml"));
    main.dialogsImpl.messages.clear();
    QCoreApplication::processEvents(); // the start-up notice, if the build has no catalogue
    main.dialogsImpl.messages.clear();
    QCOMPARE(child<QComboBox>(tab, "CBMarkaProkat")->count(), 0);
    child<QPushButton>(tab, "Button6")->click();
    QCOMPARE(main.dialogsImpl.messages.size(), 1);
    QVERIFY(main.dialogsImpl.messages[0].contains(QStringLiteral("Не найден каталог профилей")));
    QVERIFY(!main.ready);
}

void SteelTabTest::turningTwiceReturnsAndTubesDoNotTurn() {
    FakeMain main;
    SteelTab tab(main);
    tab.setCataloguePath(kFixture);
    auto* types = child<QComboBox>(tab, "CBTypeProkat");
    auto* turn = child<QPushButton>(tab, "Button7");
    auto* image = child<QLabel>(tab, "Image5");
    auto shown = [&] { return image->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
    auto sketch = [](int family, bool turned) {
        return virmon::render::toImage(virmon::graphics::DrawProfile(family, turned))
            .convertToFormat(QImage::Format_RGB32);
    };

    types->setCurrentIndex(7); // rolled I-beams
    QCOMPARE(shown(), sketch(4, false));
    turn->click();
    QCOMPARE(tab.profileView().ProfileTurn, 2);
    QCOMPARE(shown(), sketch(4, true));
    turn->click();
    QCOMPARE(tab.profileView().ProfileTurn, 1);
    QCOMPARE(shown(), sketch(4, false));

    turn->click();
    types->setCurrentIndex(23); // tubes: a new type starts normal, and never turns
    QCOMPARE(tab.profileView().ProfileTurn, 1);
    const QImage tube = shown();
    QCOMPARE(tube, sketch(10, false));
    turn->click();
    QCOMPARE(tab.profileView().ProfileTurn, 1);
    QCOMPARE(shown(), tube);
}

void SteelTabTest::checkWritesColouredSummaryAndReport() {
    FakeMain main;
    SteelTab tab(main);
    tab.setCataloguePath(kFixture);
    child<QComboBox>(tab, "CBTypeProkat")->setCurrentIndex(7);
    child<QComboBox>(tab, "CBMarkaProkat")->setCurrentIndex(1); // No 20
    child<QPushButton>(tab, "Button6")->click();
    QVERIFY(main.dialogsImpl.messages.isEmpty());
    QVERIFY(main.ready);
    QCOMPARE(main.clears, 1);
    QCOMPARE(main.report.lines().size(), size_t(35));
    auto* pane = child<QTextEdit>(tab, "RichEdit3");
    const QStringList lines = paneLines(pane);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("Некоторые проверки не выполняются."));
    QCOMPARE(lines[2],
             QStringLiteral("Несущая способность на изгиб не обеспечена, 4,50 т*м > 3,81 т*м."));
    auto colourOf = [&](int block) {
        const QTextBlock b = pane->document()->findBlockByNumber(block);
        return b.begin().fragment().charFormat().foreground().color();
    };
    QCOMPARE(colourOf(0), QColor(Qt::red));
    QCOMPARE(colourOf(3), QColor(Qt::black));
    QVERIFY(pane->document()->findBlockByNumber(4).begin().fragment().charFormat().fontWeight() ==
            QFont::Bold);
}

void SteelTabTest::refusalShowsMessageAndFocus() {
    FakeMain main;
    SteelTab tab(main);
    tab.setCataloguePath(kFixture);
    tab.show();
    (void)QTest::qWaitForWindowActive(&tab);
    main.dialogsImpl.messages.clear(); // the start-up notice when the build has no catalogue
    main.dialogsImpl.captions.clear();
    auto* yc = child<QLineEdit>(tab, "EYc");
    yc->clear();
    child<QPushButton>(tab, "Button6")->click();
    QCOMPARE(main.dialogsImpl.messages,
             QStringList{QStringLiteral("Задайте величину коэффициента Yc.")});
    QCOMPARE(main.dialogsImpl.captions[0], QStringLiteral("Вирмон 2.0.2"));
    if (QApplication::focusWidget()) QCOMPARE(QApplication::focusWidget(), yc);
    QVERIFY(!main.ready);
    QVERIFY(paneLines(child<QTextEdit>(tab, "RichEdit3")).join("").isEmpty());
}

void SteelTabTest::turnedAngleAsksForTheStaticMoment() {
    FakeMain main;
    SteelTab tab(main);
    tab.setCataloguePath(kFixture);
    child<QComboBox>(tab, "CBTypeProkat")->setCurrentIndex(1); // unequal angles, 63x40x5 first
    child<QPushButton>(tab, "Button7")->click();
    main.dialogsImpl.answer = QStringLiteral("12,5");
    child<QPushButton>(tab, "Button6")->click();
    QCOMPARE(main.dialogsImpl.asked, 1);
    QVERIFY(main.ready);
    QCOMPARE(QString::fromStdString(main.report.lines()[6].text),
             QStringLiteral("Статический момент полусечения, Sx = 12,50 см3."));
    // Closed without a value: the last accepted value stays.
    main.dialogsImpl.answer.reset();
    child<QPushButton>(tab, "Button6")->click();
    QCOMPARE(main.dialogsImpl.asked, 2);
    QCOMPARE(QString::fromStdString(main.report.lines()[6].text),
             QStringLiteral("Статический момент полусечения, Sx = 12,50 см3."));
}

void SteelTabTest::reportNeedsAFinishedCheck() {
    FakeMain main;
    SteelTab tab(main);
    tab.setCataloguePath(kFixture);
    main.dialogsImpl.messages.clear();
    child<QPushButton>(tab, "Button11")->click();
    QCOMPARE(main.dialogsImpl.messages, QStringList{QStringLiteral("Выполните расчет.")});
    child<QPushButton>(tab, "Button9")->click();
    QCOMPARE(main.limitsShown, std::optional<Material>(Material::Steel));
}

void SteelTabTest::staticMomentDialogFiltersKeysAndNeedsAValue() {
    TFSy dialog;
    QStringList shown;
    dialog.setMessageSink([&](const QString& text) { shown << text; });
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Статический момент"));
    QCOMPARE(dialog.size(), QSize(342, 147));
    auto* edit = child<QLineEdit>(dialog, "LabeledEdit1");
    auto* ok = child<QPushButton>(dialog, "Button1");
    ok->click();
    QCOMPARE(shown, QStringList{QStringLiteral("Укажите значение.")});
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    const QString sep = QLocale::system().decimalPoint();
    QTest::keyClicks(edit, QStringLiteral("1a2-"));
    QTest::keyClick(edit, ',');
    QTest::keyClicks(edit, QStringLiteral("5"));
    QCOMPARE(edit->text(), QStringLiteral("12") + sep + QStringLiteral("5"));
    // Keys that type no character keep their meaning.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral("2") + sep + QStringLiteral("5"));
    QTest::keyClick(edit, '1');
    // The editing shortcuts work as in any text field.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("12") + sep + QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString());
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.value(), QStringLiteral("12") + sep + QStringLiteral("5"));
}

// Enter presses "OK" (so an empty edit is refused as the button refuses it) and Escape closes
// the dialog as its title-bar button does; the typed text stays for the next showing.
void SteelTabTest::staticMomentDialogTakesEnterAndEscape() {
    TFSy dialog;
    QStringList shown;
    dialog.setMessageSink([&](const QString& text) { shown << text; });
    auto* edit = child<QLineEdit>(dialog, "LabeledEdit1");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    edit->setFocus();

    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(shown, QStringList{QStringLiteral("Укажите значение.")});
    QVERIFY(dialog.isVisible());
    QVERIFY(edit->hasFocus());

    const QString sep = QLocale::system().decimalPoint();
    QTest::keyClicks(edit, QStringLiteral("7.5"));
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.value(), QStringLiteral("7") + sep + QStringLiteral("5"));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    edit->setFocus();
    QTest::keyClick(edit, '1');
    QTest::keyClick(edit, Qt::Key_Escape);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(edit->text(), QStringLiteral("7") + sep + QStringLiteral("51"));
    QCOMPARE(shown.size(), 1);
}

// The caption "Статический момент S, см3" is whole in the dialog's font and the edit stands
// clear of it; the prompt above fits its box too.
void SteelTabTest::staticMomentDialogShowsItsWholeCaption() {
    TFSy dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* edit = child<QLineEdit>(dialog, "LabeledEdit1");
    QLabel* caption = nullptr;
    for (auto* label : dialog.findChildren<QLabel*>())
        if (label->buddy() == edit) caption = label;
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("Статический момент S, см3 "));
    QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width(),
             qPrintable(QStringLiteral("text %1 px in a %2 px label")
                            .arg(caption->fontMetrics().horizontalAdvance(caption->text()))
                            .arg(caption->width())));
    QVERIFY(caption->fontMetrics().height() <= caption->height());
    QVERIFY(!caption->geometry().intersects(edit->geometry()));
    QVERIFY(caption->geometry().right() < edit->geometry().left());
    QVERIFY(dialog.rect().contains(caption->geometry()));
    QVERIFY(dialog.rect().contains(edit->geometry()));
    QVERIFY(edit->width() >= 80);
    auto* prompt = child<QLabel>(dialog, "Label1");
    QVERIFY(prompt->heightForWidth(prompt->width()) <= prompt->height());
    QVERIFY(!prompt->geometry().intersects(edit->geometry()));
    QCOMPARE(dialog.size(), QSize(342, 147));
}

QTEST_MAIN(SteelTabTest)
#include "steel_tab_test.moc"
