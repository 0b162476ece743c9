// The main window driven as a user would: typing through the key filter, clicking the
// buttons, answering file dialogs, and reading what boxes would have been shown.
#include <QAbstractButton>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

#include "analysis/beam.h"
#include "graphics/display_list.h"
#include "scheme/file.h"
#include "ui/TFMain.h"
#include "ui/TFOgranichBeton.h"
#include "ui/TFReactions.h"
#include "virmon_version.h"
#include "window_driver.h"

namespace {

class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class MainWindowTest : public QObject, private WindowDriver {
    Q_OBJECT

  private:
    void chooseSpan(int index) { find<QComboBox>("CBProlet")->setCurrentIndex(index); }
    void addPointLoad(int span, const QString& value, const QString& x) {
        chooseSpan(span);
        QTest::mouseClick(find<QRadioButton>("RBF"), Qt::LeftButton);
        type("LEValF", value);
        type("LEXF", x);
        click("bAdd");
    }
    // The red 3-pixel mark on the beam axis, as (from, to) pixel abscissae; (-1, -1) if none.
    std::pair<int, int> redSpanMark() const {
        namespace g = virmon::graphics;
        for (const auto& item : window->picture().items)
            if (const auto* line = std::get_if<g::Line>(&item))
                if (line->pen == g::Pen{g::kRed, 3} && line->a.y == 56 && line->b.y == 56)
                    return {line->a.x, line->b.x};
        return {-1, -1};
    }
    bool redText(const QString& text) const {
        namespace g = virmon::graphics;
        for (const auto& item : window->picture().items)
            if (const auto* t = std::get_if<g::Text>(&item))
                if (t->color == g::kRed && QString::fromStdString(t->text) == text) return true;
        return false;
    }
    QString lastMessage() const {
        return dialogs.messages.empty() ? QString() : dialogs.messages.back().text;
    }
    QString focusName() const {
        return window->focusWidget() ? window->focusWidget()->objectName() : QString();
    }

  private slots:
    void init() {
        dialogs = RecordingDialogs{};
        window = std::make_unique<TFMain>(dialogs);
        window->show();
    }
    void cleanup() { window.reset(); }

    void typicalRoad() {
        type("LEAddProlet", "6");
        click("BAddProlet");
        QCOMPARE(find<QListWidget>("LBProlet")->count(), 1);
        QCOMPARE(find<QListWidget>("LBProlet")->item(0)->text(), QStringLiteral("6"));
        auto* chooser = find<QComboBox>("CBProlet");
        QCOMPARE(chooser->count(), 1);
        QCOMPARE(chooser->currentText(), QStringLiteral("Участок 1"));
        QCOMPARE(window->beam().Prolets.size(), std::size_t{1});

        type("LEValqF", "1");
        click("bAdd");
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(row(0), (QStringList{"0", "q", "1", "0", "6", "Участок 1"}));
        const auto& maxima = window->beam().maxima;
        QVERIFY(window->beam().computed());
        QVERIFY(qAbs(maxima.MPosMax - 4.5f) < 1e-4f);
        QVERIFY(qAbs(maxima.MAbsMax - 4.5f) < 1e-4f);
        QVERIFY(qAbs(maxima.QAbsMax - 3.0f) < 1e-4f);
        QVERIFY(!find<QLabel>("lInfo")->isVisible());
        QVERIFY(window->ScaleX() >= 0);
    }

    void refusalsShowTheirBoxAndMoveTheFocus_data() {
        QTest::addColumn<QStringList>("spans");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString title = QStringLiteral("Вирмон 2.0.2");
        QTest::newRow("empty span") << QStringList{} << "LEAddProlet"
                                    << ""
                                    << "BAddProlet"
                                    << "Ошибка"
                                    << "Укажите длину добавляемого пролета."
                                    << "LEAddProlet";
        QTest::newRow("lone separator") << QStringList{} << "LEAddProlet"
                                        << ","
                                        << "BAddProlet"
                                        << "Ошибка"
                                        << "Значение «,» в поле «L, м» не является числом."
                                        << "LEAddProlet";
        QTest::newRow("empty change")
            << QStringList{"5"} << "LEAddProlet"
            << ""
            << "BEditProlet" << title << "Укажите новую длину изменяемого пролета."
            << "LEAddProlet";
        QTest::newRow("zero length")
            << QStringList{"5"} << "LEAddProlet"
            << "00"
            << "BEditProlet" << title << "Длина пролета в поле «L, м» должна быть больше нуля."
            << "LEAddProlet";
        QTest::newRow("no span") << QStringList{} << "LEValqF"
                                 << "1"
                                 << "bAdd" << title << "Задайте хотя бы один пролет балки."
                                 << "LEAddProlet";
        QTest::newRow("empty load") << QStringList{"5"} << "LEValqF"
                                    << ""
                                    << "bAdd" << title << "Укажите величину нагрузки."
                                    << "LEValqF";
        QTest::newRow("pasted letters")
            << QStringList{"5"} << "LEValqF"
            << "q1"
            << "bAdd" << title << "Значение «q1» в поле «Величина, т/м.п.» не является числом."
            << "LEValqF";
    }

    void refusalsShowTheirBoxAndMoveTheFocus() {
        QFETCH(QStringList, spans);
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        addSpans(spans);
        if (!spans.isEmpty()) selectSpan(0);
        const auto before = window->scheme();
        // setText stands for a paste through the context menu: it passes by the key filter.
        find<QLineEdit>(input.toLatin1().constData())->setText(text);
        find<QLineEdit>("LEXF")->setFocus(); // somewhere else first
        click(button.toLatin1().constData());
        QCOMPARE(dialogs.messages.size(), std::size_t{1});
        QCOMPARE(dialogs.messages[0].caption, caption);
        QCOMPARE(lastMessage(), message);
        QCOMPARE(dialogs.messages[0].icon,
                 caption == "Ошибка" ? UserDialogs::Icon::Information : UserDialogs::Icon::None);
        QCOMPARE(focusName(), focus);
        QVERIFY(window->scheme() == before);
    }

    void changeToExactZeroDeletesTheSpan() {
        addSpans({"5", "7"});
        selectSpan(0);
        type("LEAddProlet", "0");
        click("BEditProlet");
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(window->scheme().spans, (std::vector<std::string>{"7"}));
        QCOMPARE(find<QListWidget>("LBProlet")->selectedItems().size(), 0);
        QCOMPARE(find<QComboBox>("CBProlet")->count(), 1);
    }

    void deletingASpanKeepsTheRowsAndTheRebuildMarksThem() {
        addSpans({"3", "4", "5"});
        addPointLoad(2, "1", num("2.5"));
        addPointLoad(1, "2", "1");
        QCOMPARE(row(1), (QStringList{"2", "F", "1", num("2.5"), "", "Участок 3"}));
        selectSpan(1);
        click("BDeleteProlet");
        QCOMPARE(find<QListWidget>("LBProlet")->currentRow(), 1);
        QCOMPARE(find<QComboBox>("CBProlet")->currentIndex(), 0);
        QCOMPARE(find<QTableWidget>("LVLoad")->rowCount(), 2);
        QCOMPARE(row(0), (QStringList{"1", "F", "2", "1", "", "Участок 2"}));
        QCOMPARE(row(1), (QStringList{"2", "F", "1", num("2.5"), "", "не учтена"}));
        QVERIFY(find<QLabel>("lInfo")->isVisible());
        QVERIFY(find<QLabel>("iInfo")->isVisible());

        click("BDeleteAllProlet");
        QCOMPARE(find<QTableWidget>("LVLoad")->rowCount(), 2);
        QCOMPARE(find<QComboBox>("CBProlet")->count(), 0);
        QVERIFY(window->scheme().spans.empty());
    }

    void keyFilterPassesDigitsAndOneLocaleSeparator() {
        for (char sep : {',', '.'}) {
            window->setDecimalSeparator(sep);
            const QString s(QLatin1Char{sep});
            type("LEXq", "1.5,2-a b");
            QCOMPARE(find<QLineEdit>("LEXq")->text(), "1" + s + "52");
            QTest::keyClick(find<QLineEdit>("LEXq"), Qt::Key_Backspace);
            QCOMPARE(find<QLineEdit>("LEXq")->text(), "1" + s + "5");
        }
        // An editable combo box of another tab answers to its own name. It receives the
        // keys itself when it has the focus, and they pass the filter there.
        QComboBox combo(window.get());
        combo.setObjectName("cbB");
        combo.setEditable(true);
        window->installNumericFilter(&combo);
        combo.show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        combo.setFocus();
        QCOMPARE(QApplication::focusWidget(), &combo);
        QTest::keyClicks(&combo, "x2.5.");
        QCOMPARE(combo.currentText(), "2" + QString(QLatin1Char(window->decimalSeparator())) + "5");
    }

    void enterRunsTheCommandOfItsInput() {
        type("LEAddProlet", "4");
        QTest::keyClick(find<QLineEdit>("LEAddProlet"), Qt::Key_Return);
        QCOMPARE(window->scheme().spans, (std::vector<std::string>{"4"}));
        QCOMPARE(find<QLineEdit>("LEAddProlet")->text(), QStringLiteral("4"));

        QTest::mouseClick(find<QRadioButton>("RBq"), Qt::LeftButton);
        QVERIFY(find<QWidget>("Panel3")->isVisible());
        QVERIFY(!find<QWidget>("Panel8")->isVisible());
        type("LEValq", "2");
        type("LEXq", "1");
        type("LESq", "3");
        QTest::keyClick(find<QLineEdit>("LEValq"), Qt::Key_Enter);
        QCOMPARE(row(0), (QStringList{"0", "q", "2", "1", "3", "Участок 1"}));
        QCOMPARE(find<QLineEdit>("LEValq")->text(), QStringLiteral("2"));

        // Enter in an input of another kind of command does nothing.
        QLineEdit other(window.get());
        other.setObjectName("LEH");
        window->installNumericFilter(&other);
        QTest::keyClick(&other, Qt::Key_Return);
        QCOMPARE(window->scheme().loads.size(), std::size_t{1});
        QVERIFY(dialogs.messages.empty());
    }

    void keysSortByTextSoTenComesBeforeTwo() {
        addSpans(QStringList(11, "1"));
        addPointLoad(2, "3", num("0.5"));
        addPointLoad(10, "11", num("0.5"));
        addPointLoad(0, "1", num("0.5"));
        QCOMPARE(row(0)[0], "0");
        QCOMPARE(row(1)[0], "10");
        QCOMPARE(row(1)[5], "Участок 11");
        QCOMPARE(row(2)[0], "2");
        QVERIFY(find<QTableWidget>("LVLoad")->isColumnHidden(0));
    }

    void clickingARowBringsItBackIntoTheEditor() {
        addSpans({"6", "4"});
        chooseSpan(1);
        type("LEValqF", "2");
        click("bAdd");
        chooseSpan(0);
        QTest::mouseClick(find<QRadioButton>("RBq"), Qt::LeftButton);
        type("LEValq", "3");
        type("LEXq", "1");
        type("LESq", "2");
        click("bAdd");

        selectLoadRow(1); // the whole-span load of span 2
        QVERIFY(find<QRadioButton>("RBqF")->isChecked());
        QVERIFY(find<QWidget>("Panel8")->isVisible());
        QCOMPARE(find<QLineEdit>("LEValqF")->text(), "2");
        QCOMPARE(find<QComboBox>("CBProlet")->currentIndex(), 1);

        find<QLineEdit>("LEXq")->clear();
        QTest::keyClick(find<QTableWidget>("LVLoad"), Qt::Key_Up); // the arrow keys too
        QCOMPARE(find<QTableWidget>("LVLoad")->currentRow(), 0);
        QVERIFY(find<QRadioButton>("RBq")->isChecked());
        QVERIFY(find<QWidget>("Panel3")->isVisible());
        QCOMPARE(find<QLineEdit>("LEXq")->text(), "1");
        find<QRadioButton>("RBqF")->click();
        selectLoadRow(0);
        QVERIFY(find<QRadioButton>("RBq")->isChecked());
        QCOMPARE(find<QLineEdit>("LESq")->text(), "2");
        QCOMPARE(find<QComboBox>("CBProlet")->currentIndex(), 0);

        // Replace turns the selected part load into a force on span 2: it takes the key of
        // span 2 and, the sort being stable, stays ahead of the older row with that key.
        QTest::mouseClick(find<QRadioButton>("RBF"), Qt::LeftButton);
        chooseSpan(1);
        type("LEValF", "5");
        type("LEXF", "1");
        click("bEdit");
        QCOMPARE(row(0), (QStringList{"1", "F", "5", "1", "", "Участок 2"}));
        QCOMPARE(row(1)[1], "q");
        QCOMPARE(find<QTableWidget>("LVLoad")->currentRow(), 0);

        click("bDelete");
        QCOMPARE(find<QTableWidget>("LVLoad")->rowCount(), 1);
        QCOMPARE(find<QTableWidget>("LVLoad")->currentRow(), 0);
        click("bClear");
        QCOMPARE(find<QTableWidget>("LVLoad")->rowCount(), 0);
    }

    void redMarksFollowTheChooserAndTheRowAndRedrawsClearThePanes() {
        auto* pane = find<QTextEdit>("RichEdit2");
        addSpans({"6"});
        pane->setPlainText("summary");
        auto* chooser = find<QComboBox>("CBProlet");
        emit chooser->activated(0); // one span: nothing to highlight, nothing redrawn
        QCOMPARE(redSpanMark(), std::make_pair(-1, -1));
        QCOMPARE(pane->toPlainText(), "summary");

        addSpans({"4"});
        QVERIFY(pane->toPlainText().isEmpty()); // every edit redraws the scheme
        QCOMPARE(redSpanMark().first, 30);      // the chooser stands at the first span
        pane->setPlainText("summary");
        chooser->setCurrentIndex(1);
        emit chooser->activated(1);
        QCOMPARE(redSpanMark().first, 30 + int(window->ScaleX() * 6));
        QVERIFY(qAbs(redSpanMark().second - (623 - 30)) <= 1); // the beam's right end
        QVERIFY(pane->toPlainText().isEmpty());

        type("LEValqF", "1");
        click("bAdd"); // on span 2, the chooser's choice
        QVERIFY(!redText(num("1.00")));
        selectLoadRow(0);
        QVERIFY(redText(num("1.00")));
        QCOMPARE(redSpanMark().first, 30 + int(window->ScaleX() * 6));

        // Emptying the scheme blanks the picture and still empties the panes.
        pane->setPlainText("summary");
        click("BDeleteAllProlet");
        QVERIFY(window->picture().items.size() <= 1);
        QVERIFY(pane->toPlainText().isEmpty());
    }

    void reactionsWindowListsTheSupportsAndFollowsTheRebuilds() {
        addSpans({"6", num("4.5")});
        find<QRadioButton>("RGRight1")->click(); // "Заделка"
        chooseSpan(0);
        type("LEValqF", num("1.5"));
        click("bAdd");
        QVERIFY(window->findChild<TFReactions*>() == nullptr); // made on first use
        click("BReactions");
        auto* reactions = window->findChild<TFReactions*>();
        QVERIFY(reactions && reactions->isVisible());
        QCOMPARE(reactions->windowTitle(), QStringLiteral("Опорные реакции"));
        const auto* memo = reactions->findChild<QPlainTextEdit*>("MemoReactions");
        QVERIFY(memo->isReadOnly());
        QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard); // copyable
        const QStringList lines = reactions->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(num("Опора 1: x = 0.00 м, R = ")));
        QVERIFY(lines[1].startsWith(num("Опора 2: x = 6.00 м, R = ")));
        QVERIFY(lines[2].startsWith(num("Опора 3: x = 10.50 м, R = ")));
        QVERIFY(lines[2].contains(QStringLiteral(", M = ")));
        QVERIFY(lines[2].endsWith(QStringLiteral(" т*м")));

        // An edit that leaves a mechanism: the window says why there are no reactions.
        find<QRadioButton>("RGLeft2")->click();  // "Консоль"
        find<QRadioButton>("RGRight2")->click(); // "Консоль"
        QVERIFY(!window->beam().computed());
        QCOMPARE(reactions->text().toStdString(), virmon::analysis::stateMessage(window->beam()));
        find<QRadioButton>("RGRight1")->click(); // an overhang on the left: supports at 6 m on
        QVERIFY(reactions->text().startsWith(num("Опора 1: x = 6.00 м")));
    }

    void aRowLeftOutSaysWhyInItsTooltip() {
        addSpans({"6"});
        addPointLoad(0, "2", "3");
        addPointLoad(0, "1", "7");
        auto* table = find<QTableWidget>("LVLoad");
        const QString beyond =
            QStringLiteral("Сила на правой опоре или за концом участка: X не меньше длины "
                           "участка %1 м.")
                .arg(num("6.00"));
        QCOMPARE(row(1)[5], QStringLiteral("не учтена"));
        for (int c = 0; c < table->columnCount(); ++c) {
            QCOMPARE(table->item(1, c)->toolTip(), beyond);
            QVERIFY(table->item(0, c)->toolTip().isEmpty());
        }
        // Lengthened to 8 m the span takes the force, and the row has nothing to explain.
        selectSpan(0);
        type("LEAddProlet", "8");
        click("BEditProlet");
        QCOMPARE(row(1)[5], QStringLiteral("Участок 1"));
        QVERIFY(table->item(1, 5)->toolTip().isEmpty());
    }

    void tabsSetTheirWindowSizes() {
        auto* tabs = find<QTabWidget>("PageControl2");
        const QStringList captions = {"Расчетная схема", "Железобетон", "Металл", "Дерево",
                                      "О программе"};
        const QStringList sheets = {"TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5",
                                    "TabSheet1"};
        const QSize clients[] = {{985, 557}, {572, 557}, {564, 317}, {634, 557}, {564, 228}};
        const QSize pages[] = {{969, 547}, {561, 547}, {553, 307}, {623, 547}, {553, 218}};
        QCOMPARE(window->size(), clients[0]);
        const QPoint corner = window->pos();
        for (int i : {2, 0, 1, 3, 4}) {
            tabs->setCurrentIndex(i);
            QCOMPARE(tabs->tabText(i), captions[i]);
            QCOMPARE(tabs->widget(i)->objectName(), sheets[i]);
            QCOMPARE(window->size(), clients[i]);
            QCOMPARE(window->minimumSize(), clients[i]); // no smaller, but it may grow
            QCOMPARE(tabs->size(), pages[i]);
            QCOMPARE(window->pos(), corner);
        }
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(window->windowTitle(), QStringLiteral("Вирмон 2.0.2"));
    }

    void saveAndLoadRoundTripAndAFailedLoadChangesNothing() {
        QTemporaryDir dir;
        addSpans({"6", num("4.5")});
        find<QRadioButton>("RGRight1")->click();
        addPointLoad(1, "2", num("2.25"));
        const auto saved = window->scheme();

        dialogs.saveAnswer = dir.filePath("scheme.txt");
        click("BSave");
        QCOMPARE(dialogs.saveDefaultName, QStringLiteral("Вирмон.txt"));
        QCOMPARE(dialogs.filter, QStringLiteral("Текстовые файлы (*.txt)"));
        QVERIFY(dialogs.messages.empty());

        // A file that cannot be written is reported; the scheme stays as it is.
        dialogs.saveAnswer = dir.filePath("no/such/folder/scheme.txt");
        click("BSave");
        QCOMPARE(dialogs.messages.size(), std::size_t{1});
        QVERIFY(!lastMessage().isEmpty());
        QVERIFY(window->scheme() == saved);
        dialogs.messages.clear();

        click("BDeleteAllProlet");
        click("bClear");
        dialogs.openAnswer = dir.filePath("scheme.txt");
        click("BLoad");
        QVERIFY(dialogs.messages.empty());
        QVERIFY(window->scheme() == saved);
        QVERIFY(find<QRadioButton>("RGRight1")->isChecked());
        QCOMPARE(find<QComboBox>("CBProlet")->count(), 2);
        QVERIFY(window->beam().computed());

        QFile broken(dir.filePath("broken.txt"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("1\r\n0\r\nq\r\n");
        broken.close();
        dialogs.openAnswer = broken.fileName();
        click("BLoad");
        QCOMPARE(lastMessage(), QString::fromUtf8(virmon::scheme::kLoadErrorMessage));
        QVERIFY(window->scheme() == saved);
        QCOMPARE(find<QListWidget>("LBProlet")->count(), 2);
    }

    // A Word report of a scheme that has changed since its check would show the new
    // picture with the old numbers: every kind of scheme edit takes the reports back.
    void everySchemeEditClearsTheReadyFlags() {
        QTemporaryDir dir;
        const QString file = dir.filePath("scheme.txt");
        addSpans({"6", "4"});
        addPointLoad(0, "1", "2");
        dialogs.saveAnswer = file;
        click("BSave");
        const std::pair<const char*, std::function<void()>> edits[] = {
            {"add span", [&] { addSpans({"5"}); }},
            {"change span",
             [&] {
                 selectSpan(2);
                 type("LEAddProlet", "3");
                 click("BEditProlet");
             }},
            {"delete span",
             [&] {
                 selectSpan(2);
                 click("BDeleteProlet");
             }},
            {"end condition", [&] { find<QRadioButton>("RGRight1")->click(); }},
            {"add load", [&] { addPointLoad(1, "2", "1"); }},
            {"replace load",
             [&] {
                 selectLoadRow(0);
                 type("LEValF", "3");
                 click("bEdit");
             }},
            {"delete load",
             [&] {
                 selectLoadRow(0);
                 click("bDelete");
             }},
            {"clear loads", [&] { click("bClear"); }},
            {"clear spans", [&] { click("BDeleteAllProlet"); }},
            {"load a file",
             [&] {
                 dialogs.openAnswer = file;
                 click("BLoad");
             }},
        };
        virmon::design::Report report;
        report.body("x");
        for (const auto& [what, edit] : edits) {
            for (Material m : {Material::Concrete, Material::Steel, Material::Timber})
                window->setReport(m, report);
            edit();
            for (Material m : {Material::Concrete, Material::Steel, Material::Timber})
                QVERIFY2(!window->isReady(m), what);
        }
        QVERIFY(dialogs.messages.empty());
        QCOMPARE(window->scheme().spans, (std::vector<std::string>{"6", "4"}));
    }

    // A scheme without forces says why, in red where the notice of loads left out stands,
    // until the next rebuild; the three checks refuse with the same reason.
    void anUncalculatedSchemeShowsItsReason_data() {
        QTest::addColumn<QStringList>("spans");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("reason");
        QTest::newRow("mechanism")
            << QStringList{"6"} << 2 << "1"
            << "Схема геометрически изменяема: при таких условиях закрепления концов балка не "
               "может нести нагрузку.";
        QTest::newRow("span over 10000 m")
            << QStringList{"6", "10001"} << 0 << "1"
            << "Длина участка 2 должна быть больше нуля и не больше 10000 м.";
        QTest::newRow("forces beyond single precision")
            << QStringList{"1000", "1000"} << 0 << "300000000000000000000000000000000000000"
            << "Слишком большие значения: усилия не помещаются в разрядную сетку расчета.";
    }
    void anUncalculatedSchemeShowsItsReason() {
        QFETCH(QStringList, spans);
        QFETCH(int, right);
        QFETCH(QString, load);
        QFETCH(QString, reason);
        addSpans(spans);
        type("LEValqF", load);
        click("bAdd");
        find<QRadioButton>(qPrintable(QStringLiteral("RGRight%1").arg(right)))->click();
        QVERIFY(!window->beam().computed());
        auto* notice = find<QLabel>("lInfo");
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->toolTip(), reason);
        QVERIFY(reason.startsWith(notice->text().chopped(1))); // the line ends in "…"
        QCOMPARE(notice->palette().color(QPalette::WindowText), QColor(Qt::red));

        const std::pair<int, const char*> checks[] = {
            {1, "CalculateBeton"}, {2, "Button6"}, {3, "Button1"}};
        for (const auto& [tab, button] : checks) {
            find<QTabWidget>("PageControl2")->setCurrentIndex(tab);
            dialogs.messages.clear();
            click(button);
            QCOMPARE(lastMessage(), reason);
        }
        find<QTabWidget>("PageControl2")->setCurrentIndex(0);

        // The next rebuild of a calculated scheme puts the notice back as it was.
        click("BDeleteAllProlet");
        click("bClear");
        addSpans({"6"});
        find<QRadioButton>("RGRight0")->click();
        QVERIFY(window->beam().computed());
        QVERIFY(!notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("некоторые нагрузки не учтены в расчете"));
        QVERIFY(notice->toolTip().isEmpty());
        QVERIFY(notice->palette().color(QPalette::WindowText) != QColor(Qt::red));
        addPointLoad(0, "1", "6"); // a force on the support is left out
        QVERIFY(notice->isVisible());
    }

    // Calculated, then edited: "Отчет" asks for a new calculation as before the first one.
    void reportAfterAnEditAsksForANewCalculation() {
        addSpans({"6"});
        type("LEValqF", "1");
        click("bAdd");
        find<QTabWidget>("PageControl2")->setCurrentIndex(1);
        click("CalculateBeton");
        QVERIFY(window->isReady(Material::Concrete));
        find<QTabWidget>("PageControl2")->setCurrentIndex(0);
        selectSpan(0);
        type("LEAddProlet", "5");
        click("BEditProlet");
        find<QTabWidget>("PageControl2")->setCurrentIndex(1);
        dialogs.messages.clear();
        click("Button10");
        QCOMPARE(lastMessage(), QStringLiteral("Выполните расчет."));
    }

    // A change of a tab's input after its check clears that tab's flag only.
    void aTabsInputChangeClearsItsOwnFlag() {
        const std::tuple<Material, const char*, std::function<void()>> changes[] = {
            {Material::Concrete, "typed LEH", [&] { type("LEH", "600"); }},
            {Material::Concrete, "RBVyazka", [&] { find<QRadioButton>("RBVyazka")->click(); }},
            {Material::Concrete, "SBTavr", [&] { find<QAbstractButton>("SBTavr")->click(); }},
            {Material::Concrete, "CBClassBeton",
             [&] { find<QComboBox>("CBClassBeton")->setCurrentIndex(3); }},
            {Material::Steel, "CBSteel", [&] { find<QComboBox>("CBSteel")->setCurrentIndex(2); }},
            {Material::Steel, "typed EYc", [&] { type("EYc", "1"); }},
            {Material::Steel, "turned profile", [&] { click("Button7"); }},
            {Material::Timber, "cbB", [&] { find<QComboBox>("cbB")->setEditText("120"); }},
            {Material::Timber, "CBAntipiren",
             [&] { find<QAbstractButton>("CBAntipiren")->click(); }},
            {Material::Timber, "typed lekmod", [&] { type("lekmod", "0,8"); }},
        };
        // An I-beam turns; the start-up type (equal-leg angles) looks the same either way.
        auto* type = find<QComboBox>("CBTypeProkat");
        type->setCurrentIndex(type->findText("Двутавры с уклоном полок по ГОСТ 8239-89"));
        QVERIFY(type->currentIndex() > 0);
        virmon::design::Report report;
        report.body("x");
        for (const auto& [material, what, change] : changes) {
            for (Material m : {Material::Concrete, Material::Steel, Material::Timber})
                window->setReport(m, report);
            change();
            for (Material m : {Material::Concrete, Material::Steel, Material::Timber})
                QVERIFY2(window->isReady(m) == (m != material), what);
        }
    }

    void limitsDialogShowsTheMaterialsOwnText() {
        TFOgranichBeton dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ограничения расчета"));
        const struct {
            Material material;
            QPlainTextEdit* memo;
            QString firstLine;
        } cases[] = {
            {Material::Concrete, dialog.memo1(),
             "Расчет производится по СНБ 5.03.01-02 \"Бетонные и железобетонные конструкции\" "
             "(с учетом 5-ти изменений)."},
            {Material::Steel, dialog.memo3(),
             "Расчет производится в соответствии со СНиП II-23-81 \"Стальные конструкции\"."},
            {Material::Timber, dialog.memo2(),
             "Расчет производится в соответствии с ТКП 45-5.05-146-2009 \"Деревянные "
             "конструкции\"."},
        };
        for (const auto& c : cases) {
            dialog.selectText(c.material);
            for (const auto& other : cases)
                QCOMPARE(other.memo->isVisibleTo(&dialog), other.memo == c.memo);
            QCOMPARE(c.memo->document()->firstBlock().text(), c.firstLine);
        }
        // The lines cut mid-sentence run on into paragraphs; every other break stays.
        QCOMPARE(dialog.memo1()->document()->blockCount(), 23);
        QCOMPARE(dialog.memo3()->document()->blockCount(), 12);
        QCOMPARE(dialog.memo2()->document()->blockCount(), 18);
        QVERIFY(dialog.memo1()->isReadOnly() && dialog.memo3()->isReadOnly());
        QVERIFY(!dialog.memo2()->isReadOnly());

        // Shown modally from the window; the timber text keeps what the user typed.
        window->setLimitsDialog(&dialog);
        dialog.memo2()->appendPlainText("примечание");
        for (Material m : {Material::Steel, Material::Timber}) {
            QTimer::singleShot(0, &dialog, &QDialog::reject);
            window->showLimits(m);
            QCOMPARE(dialog.memo2()->isVisibleTo(&dialog), m == Material::Timber);
        }
        QVERIFY(dialog.memo2()->toPlainText().endsWith("примечание"));
    }

    void limitsDialogStandsInTheMiddleOfTheScreen() {
        TFOgranichBeton dialog(window.get());
        window->setLimitsDialog(&dialog);
        window->move(0, 0); // centred over the window it would stand elsewhere
        QRect shown;
        QTimer::singleShot(0, &dialog, [&dialog, &shown] {
            shown = dialog.geometry();
            dialog.reject();
        });
        window->showLimits(Material::Timber);
        QCOMPARE(shown.size(), QSize(531, 345));
        const QPoint middle = dialog.screen()->availableGeometry().center();
        // A few pixels of slack for the window frame the platform adds around the client area.
        QVERIFY2((shown.center() - middle).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("dialog centre (%1, %2), screen centre (%3, %4)")
                                .arg(shown.center().x())
                                .arg(shown.center().y())
                                .arg(middle.x())
                                .arg(middle.y())));
    }

    // Each text wraps at blanks (or after a hyphen or slash) within the box: no sentence is broken
    // where the text was once cut into lines, no line runs past the box, no word is split.
    void limitsDialogWrapsSentencesAtWordsWithinItsWidth() {
        TFOgranichBeton dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (auto [material, memo] : {std::pair{Material::Concrete, dialog.memo1()},
                                      {Material::Steel, dialog.memo3()},
                                      {Material::Timber, dialog.memo2()}}) {
            dialog.selectText(material);
            QVERIFY(dialog.rect().contains(memo->geometry()));
            const int width = memo->viewport()->width();
            auto* layouts =
                qobject_cast<QPlainTextDocumentLayout*>(memo->document()->documentLayout());
            QVERIFY(layouts);
            for (QTextBlock block = memo->document()->begin(); block.isValid();
                 block = block.next()) {
                layouts->ensureBlockLayout(block);
                const QString text = block.text();
                QVERIFY2(!text.endsWith(QLatin1Char(' ')), qPrintable(text));
                const QTextLayout* layout = block.layout();
                QVERIFY(layout->lineCount() >= 1);
                for (int i = 0; i < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    QVERIFY2(line.naturalTextWidth() <= width, qPrintable(text));
                    if (i == 0) continue;
                    const QChar before = text[line.textStart() - 1];
                    QVERIFY2(before == QLatin1Char(' ') || before == QLatin1Char('-') ||
                                 before == QLatin1Char('/'),
                             qPrintable(text.mid(line.textStart() - 10, 20)));
                }
            }
        }
        // The word once left alone on its line shares it with the sentence around it.
        const QTextBlock stability = dialog.memo2()->document()->findBlockByNumber(10);
        qobject_cast<QPlainTextDocumentLayout*>(dialog.memo2()->document()->documentLayout())
            ->ensureBlockLayout(stability);
        const auto at = static_cast<int>(stability.text().indexOf(QStringLiteral("принимается")));
        QVERIFY(at > 0);
        const QTextLine line = stability.layout()->lineForTextPosition(at);
        QVERIFY(line.isValid());
        QVERIFY(line.textLength() > QStringLiteral("принимается ").size());
    }

    // No placeholder contacts: the version, the terms and where the documentation is; the
    // link opens the README that lies where the page says.
    void aboutPageShowsVersionTermsAndDocumentation() {
        find<QTabWidget>("PageControl2")->setCurrentIndex(4);
        auto* page = find<QWidget>("TabSheet1");
        QStringList texts;
        for (auto* label : page->findChildren<QLabel*>()) {
            texts << label->text();
            if (!label->wordWrap() && label->pixmap().isNull())
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
            QVERIFY(page->rect().contains(label->geometry()));
        }
        const QString all = texts.join(QLatin1Char('\n'));
        QVERIFY(!all.contains(QStringLiteral("example.org")));
        QVERIFY(!all.contains(QLatin1Char('@')));
        QVERIFY(texts.contains(QStringLiteral("Версия ") + QString::fromUtf8(virmon::kVersion)));
        QVERIFY(texts.contains(QStringLiteral("Все права защищены.")));

        UrlRecorder recorder;
        QDesktopServices::setUrlHandler("file", &recorder, "open");
        QTest::mouseClick(find<QLabel>("Label31"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(recorder.opened.size(), 1);
        const QString readme = recorder.opened[0].toLocalFile();
        QCOMPARE(QFileInfo(readme).fileName(), QStringLiteral("README.md"));
        QVERIFY2(QFileInfo::exists(readme), qPrintable(readme));
        QCOMPARE(find<QLabel>("Label31")->toolTip(), QDir::toNativeSeparators(readme));
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
