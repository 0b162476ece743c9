// The keyboard in the window, through real key events to the focused widget: the editing
// shortcuts of the numeric inputs, pasting numbers into them, the timber size boxes,
// Enter on the material tabs and Delete in the load table.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "ui/TFMain.h"
#include "window_driver.h"

using virmon::scheme::SchemeDocument;

class KeyboardTest : public QObject, private WindowDriver {
    Q_OBJECT

  private:
    void showTab(int index) { find<QTabWidget>("PageControl2")->setCurrentIndex(index); }
    // Keys go where the focus is, as on a desktop.
    QWidget* focusOn(QWidget* widget) {
        widget->setFocus();
        if (QApplication::focusWidget() != widget)
            qFatal("no focus on %s", qPrintable(widget->objectName()));
        return widget;
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    QString sep() const { return QString(QLatin1Char(window->decimalSeparator())); }
    // A scheme of one 6 m span under 1 т/м.п.: every check has forces to work with.
    void loadOneSpan() {
        SchemeDocument doc;
        doc.spans = {"6"};
        doc.loads = {{"0", "q", "1", "0", "6", ""}};
        window->loadScheme(doc);
    }
    QLineEdit* editOf(QWidget* input) {
        if (auto* combo = qobject_cast<QComboBox*>(input)) return combo->lineEdit();
        return qobject_cast<QLineEdit*>(input);
    }

  private slots:
    void init() {
        dialogs = RecordingDialogs{};
        window = std::make_unique<TFMain>(dialogs);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    // Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V and Ctrl+Z do in a numeric input what they do in any
    // text field, on the scheme tab, a material tab and in the timber size boxes.
    void editingShortcutsWorkInNumericInputs_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("input");
        QTest::newRow("span length") << 0 << "LEAddProlet";
        QTest::newRow("load start") << 0 << "LEXq";
        QTest::newRow("concrete height") << 1 << "LEH";
        QTest::newRow("steel Yc") << 2 << "EYc";
        QTest::newRow("timber width") << 3 << "cbB";
        QTest::newRow("timber Yn") << 3 << "EYnDer";
    }
    void editingShortcutsWorkInNumericInputs() {
        QFETCH(int, tab);
        QFETCH(QString, input);
        showTab(tab);
        if (tab == 0) QTest::mouseClick(find<QWidget>("RBq"), Qt::LeftButton);
        QWidget* widget = focusOn(find(qPrintable(input)));
        QLineEdit* edit = editOf(widget);
        // A text dragged in would pass by the filter; a file dropped there goes to the window.
        QVERIFY(!widget->acceptDrops() && !edit->acceptDrops());
        edit->clear();
        QTest::keyClicks(widget, "12.5x");
        QCOMPARE(edit->text(), "12" + sep() + "5");

        press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(edit->selectedText(), edit->text());
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "12" + sep() + "5");
        press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), "12" + sep() + "5");
        edit->clear(); // a fresh history: one key typed
        QTest::keyClick(widget, Qt::Key_7);
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(edit->text(), "7");
        // The keys did nothing to the scheme: Ctrl+Z in a field is the field's own.
        QVERIFY(window->scheme().spans.empty());
        QVERIFY(dialogs.messages.empty());
    }

    // A pasted text goes in when the input then holds a number, its separator made the
    // locale's; otherwise the paste is refused with the message the commands give.
    void pastesTakeNumbersInEitherSeparator_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after"); // empty when refused
        QTest::newRow("point into a comma locale") << ',' << "" << false << "12.5"
                                                   << "12,5";
        QTest::newRow("comma into a point locale") << '.' << "" << false << "12,5"
                                                   << "12.5";
        QTest::newRow("blanks and a line end") << ',' << "" << false << " 7\n"
                                               << "7";
        QTest::newRow("a sign") << ',' << "" << false << "-3"
                                << "-3";
        QTest::newRow("over the selection") << ',' << "1,5" << true << "2.25"
                                            << "2,25";
        QTest::newRow("digits after the text") << ',' << "1," << false << "5"
                                               << "1,5";
        QTest::newRow("letters") << ',' << "4" << false << "abc"
                                 << "";
        QTest::newRow("a second separator") << ',' << "1,5" << false << "2.5"
                                            << "";
        QTest::newRow("thousands") << '.' << "" << false << "1,234.5"
                                   << "";
        QTest::newRow("beyond single precision") << ',' << "" << false << "1e39"
                                                 << "";
    }
    void pastesTakeNumbersInEitherSeparator() {
        QFETCH(char, separator);
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        window->setDecimalSeparator(separator);
        QTest::mouseClick(find<QWidget>("RBq"), Qt::LeftButton);
        auto* edit = find<QLineEdit>("LEXq");
        for (const bool byMenu : {false, true}) {
            dialogs.messages.clear();
            focusOn(edit);
            edit->setText(before);
            edit->end(false);
            if (selectAll) edit->selectAll();
            QGuiApplication::clipboard()->setText(clipboard);
            if (byMenu) {
                // The edit's own context menu, its "Paste" chosen.
                QTimer::singleShot(0, this, [] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    if (!menu) return;
                    if (auto* paste = menu->findChild<QAction*>("edit-paste")) {
                        menu->close();
                        paste->trigger();
                    }
                    menu->close();
                });
                QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                            edit->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(edit, &menuEvent);
            } else {
                press(Qt::Key_V, Qt::ControlModifier);
            }
            if (after.isEmpty()) {
                QCOMPARE(edit->text(), before);
                QCOMPARE(dialogs.messages.size(), std::size_t{1});
                QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Вирмон 2.0.2"));
                QCOMPARE(dialogs.messages[0].text,
                         QStringLiteral("Значение «%1» в поле «Привязка х, м» не является числом.")
                             .arg(clipboard.trimmed()));
            } else {
                QCOMPARE(edit->text(), after);
                QVERIFY(dialogs.messages.empty());
            }
        }
    }

    // The timber size boxes receive the keys themselves: the filter stands there, and a
    // refused paste names the box's caption.
    void timberSizeBoxesFilterTheirKeys() {
        showTab(3);
        for (const char* name : {"cbB", "cbH"}) {
            auto* combo = find<QComboBox>(name);
            focusOn(combo);
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo, "x2.5.-a 7");
            QCOMPARE(combo->currentText(), "2" + sep() + "57");
            QTest::keyClick(combo, Qt::Key_Backspace);
            QCOMPARE(combo->currentText(), "2" + sep() + "5");
        }
        QGuiApplication::clipboard()->setText("ширина");
        focusOn(find<QComboBox>("cbB"));
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dialogs.messages.size(), std::size_t{1});
        QCOMPARE(dialogs.messages[0].text,
                 QStringLiteral("Значение «ширина» в поле «Ширина, мм» не является числом."));
    }

    // Enter in an input or a list of a material tab runs its "Расчет"; on a focused button
    // it presses that button.
    void enterRunsTheCheckOfAMaterialTab_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("pane");
        QTest::newRow("concrete edit") << 1 << "LEH"
                                       << "RichEdit1";
        QTest::newRow("concrete list") << 1 << "CBClassBeton"
                                       << "RichEdit1";
        QTest::newRow("steel edit") << 2 << "EYc"
                                    << "RichEdit3";
        QTest::newRow("timber size box") << 3 << "cbH"
                                         << "RichEdit2";
        QTest::newRow("timber edit") << 3 << "EYnDer"
                                     << "RichEdit2";
    }
    void enterRunsTheCheckOfAMaterialTab() {
        QFETCH(int, tab);
        QFETCH(QString, input);
        QFETCH(QString, pane);
        loadOneSpan();
        showTab(tab);
        auto* summary = find<QTextEdit>(qPrintable(pane));
        QVERIFY(summary->toPlainText().isEmpty());
        focusOn(find(qPrintable(input)));
        press(Qt::Key_Return);
        QVERIFY2(!summary->toPlainText().isEmpty(),
                 qPrintable(dialogs.messages.empty() ? QString() : dialogs.messages[0].text));
        summary->clear();
        press(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!summary->toPlainText().isEmpty());
    }

    void enterOnAFocusedButtonPressesIt() {
        loadOneSpan();
        showTab(1);
        auto* report = window->findChild<QTabWidget*>("PageControl2")->currentWidget();
        QPushButton* button = nullptr;
        for (auto* b : report->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Отчет")) button = b;
        QVERIFY(button);
        focusOn(button);
        press(Qt::Key_Return);
        QCOMPARE(dialogs.messages.size(), std::size_t{1});
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Выполните расчет."));
        QVERIFY(find<QTextEdit>("RichEdit1")->toPlainText().isEmpty());
    }

    // On the scheme tab Enter keeps its own commands, and elsewhere on it does nothing.
    void enterOnTheSchemeTabRunsNoCheck() {
        focusOn(find("CBProlet"));
        press(Qt::Key_Return);
        QVERIFY(dialogs.messages.empty());
        focusOn(find("LEAddProlet"));
        QTest::keyClicks(find("LEAddProlet"), "6");
        press(Qt::Key_Return);
        QCOMPARE(window->scheme().spans, (std::vector<std::string>{"6"}));
    }

    void deleteRemovesTheSelectedLoadRow() {
        SchemeDocument doc;
        doc.spans = {"6", "4"};
        doc.loads = {{"0", "q", "1", "0", "6", ""},
                     {"0", "F", "2", "3", "", ""},
                     {"1", "F", "5", "1", "", ""}};
        window->loadScheme(doc);
        auto* table = find<QTableWidget>("LVLoad");
        focusOn(table);
        press(Qt::Key_Delete); // nothing selected: nothing happens
        QCOMPARE(window->scheme().loads.size(), std::size_t{3});
        table->selectRow(1);
        press(Qt::Key_Delete);
        QCOMPARE(window->scheme().loads.size(), std::size_t{2});
        QCOMPARE(window->scheme().loads[1].value, "5");
        QCOMPARE(table->selectionModel()->selectedRows().constFirst().row(), 1);
        window->undoEdit();
        QCOMPARE(window->scheme().loads.size(), std::size_t{3});
        // Delete in a text field is the field's own key.
        auto* edit = find<QLineEdit>("LEAddProlet");
        focusOn(edit);
        QTest::keyClicks(edit, "45");
        edit->home(false);
        press(Qt::Key_Delete);
        QCOMPARE(edit->text(), "5");
        QCOMPARE(window->scheme().loads.size(), std::size_t{3});
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
