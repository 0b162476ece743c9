// The scheme as a document in the window: undo and redo of every kind of edit, the file
// named in the title, the question about unsaved changes on close, load and a new scheme,
// saving without a dialog, the recent files, a file from the command line or dropped on
// the window.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "scheme/file.h"
#include "ui/TFMain.h"
#include "window_driver.h"

using virmon::scheme::SchemeDocument;
using SaveChoice = UserDialogs::SaveChoice;

namespace {

const QString kTitle = QStringLiteral("Вирмон 2.0.2");

// Everything the scheme tab shows of a scheme, to compare before and after.
struct Shown {
    SchemeDocument doc;
    QStringList spans;
    int spanRow = -1;
    QList<QStringList> rows;
    int loadRow = -1;
    QStringList chooser;
    int chosen = -1;
    int left = -1, right = -1;
    bool notice = false;
    QImage picture;
    QString title;

    bool operator==(const Shown&) const = default;
};

} // namespace

class SchemeDocumentTest : public QObject, private WindowDriver {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> dir;

    // As a pick from the list: the picture marks the chosen span.
    void chooseSpan(int index) {
        auto* chooser = find<QComboBox>("CBProlet");
        chooser->setCurrentIndex(index);
        emit chooser->activated(index);
    }
    void addForce(int span, const QString& value, const QString& x) {
        chooseSpan(span);
        QTest::mouseClick(find<QRadioButton>("RBF"), Qt::LeftButton);
        type("LEValF", value);
        type("LEXF", x);
        click("bAdd");
    }
    QString path(const QString& name) const { return dir->filePath(name); }
    // A scheme file written by the program's own writer.
    QString writeScheme(const QString& name, std::vector<std::string> spans) {
        SchemeDocument doc;
        doc.spans = std::move(spans);
        doc.loads.push_back({"0", "q", "1", "0", doc.spans[0], ""});
        const auto error = virmon::scheme::saveSchemeFile(path(name).toStdString(), doc);
        if (error) qFatal("cannot write %s", error->c_str());
        return path(name);
    }

    Shown shown() {
        Shown s;
        s.doc = window->scheme();
        auto* list = find<QListWidget>("LBProlet");
        for (int i = 0; i < list->count(); ++i)
            s.spans << list->item(i)->text();
        s.spanRow = list->selectedItems().isEmpty() ? -1 : list->currentRow();
        auto* table = find<QTableWidget>("LVLoad");
        for (int r = 0; r < table->rowCount(); ++r)
            s.rows << row(r);
        const auto selected = table->selectionModel()->selectedRows();
        s.loadRow = selected.isEmpty() ? -1 : selected.constFirst().row();
        auto* chooser = find<QComboBox>("CBProlet");
        for (int i = 0; i < chooser->count(); ++i)
            s.chooser << chooser->itemText(i);
        s.chosen = chooser->currentIndex();
        for (int i = 0; i < 3; ++i) {
            if (find<QRadioButton>(qPrintable(QStringLiteral("RGLeft%1").arg(i)))->isChecked())
                s.left = i;
            if (find<QRadioButton>(qPrintable(QStringLiteral("RGRight%1").arg(i)))->isChecked())
                s.right = i;
        }
        s.notice = find<QLabel>("lInfo")->isVisible();
        s.picture = window->schemePicture();
        s.title = window->windowTitle();
        return s;
    }

    // Three spans, the middle one fixed at the right end, four loads (one left out), the
    // second span and the third row selected, the third span chosen.
    void buildScheme() {
        addSpans({"6", num("4.5"), "3"});
        find<QRadioButton>("RGRight1")->click();
        addForce(1, "2", num("2.25"));
        addForce(0, "1", "9"); // past the span's end: "не учтена"
        chooseSpan(2);
        QTest::mouseClick(find<QRadioButton>("RBqF"), Qt::LeftButton);
        type("LEValqF", num("1.5"));
        click("bAdd");
        addForce(2, "4", "1");
        selectSpan(1);
        selectLoadRow(2);
        chooseSpan(2);
        QVERIFY(find<QLabel>("lInfo")->isVisible());
    }

  private slots:
    void init() {
        dialogs = RecordingDialogs{};
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        window = std::make_unique<TFMain>(dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        window.reset();
        dir.reset();
    }

    // Each kind of edit, undone, shows the scheme tab exactly as it was: the rows with
    // their notes, the selections, the chooser, the end conditions, the picture; redone,
    // exactly as the edit left it.
    void undoAndRedoRestoreEveryKindOfEditExactly() {
        const QString file = writeScheme("other.txt", {"2", "8"});
        // What the user sets up first (texts, the span for a load) and then the command.
        struct Edit {
            const char* name;
            std::function<void()> prepare;
            const char* button;
        };
        const auto typeSpan = [&](const char* text) {
            return [&, text] { type("LEAddProlet", text); };
        };
        const auto nothing = [] {};
        const std::vector<Edit> edits = {
            {"add span", typeSpan("5"), "BAddProlet"},
            {"change span", typeSpan("1"), "BEditProlet"},
            {"delete span by zero", typeSpan("0"), "BEditProlet"},
            {"delete span", nothing, "BDeleteProlet"},
            {"clear spans", nothing, "BDeleteAllProlet"},
            {"left end", nothing, "RGLeft2"},
            {"right end", nothing, "RGRight0"},
            {"add load",
             [&] {
                 chooseSpan(0);
                 QTest::mouseClick(find<QRadioButton>("RBF"), Qt::LeftButton);
                 type("LEValF", "7");
                 type("LEXF", "1");
             },
             "bAdd"},
            // The selected row is the whole-span load of span 3.
            {"replace load", [&] { type("LEValqF", "8"); }, "bEdit"},
            {"delete load", nothing, "bDelete"},
            {"clear loads", nothing, "bClear"},
            {"load a file", [&] { dialogs.openAnswer = file; }, "BLoad"},
            {"new scheme", nothing, nullptr},
        };
        for (const Edit& edit : edits) {
            window.reset();
            window = std::make_unique<TFMain>(dialogs);
            window->show();
            buildScheme();
            edit.prepare();
            const Shown before = shown();
            if (edit.button)
                find<QAbstractButton>(edit.button)->click();
            else
                window->newScheme();
            const Shown after = shown();
            QVERIFY2(!(after.doc == before.doc), edit.name);
            QVERIFY2(window->canUndo(), edit.name);
            window->undoEdit();
            QVERIFY2(shown() == before, edit.name);
            QVERIFY2(window->canRedo(), edit.name);
            window->redoEdit();
            QVERIFY2(shown() == after, edit.name);
        }
    }

    void refusedAndEmptyCommandsMakeNoStep() {
        addSpans({"6"});
        QVERIFY(window->canUndo());
        find<QLineEdit>("LEAddProlet")->clear();
        click("BAddProlet"); // refused: no length
        find<QLineEdit>("LEValqF")->setText("x");
        click("bAdd"); // refused: not a number
        QCOMPARE(dialogs.messages.size(), std::size_t{2});
        click("bDelete");                       // nothing to delete
        find<QRadioButton>("RGLeft0")->click(); // the end it already had
        selectSpan(0);                          // selections are no edits
        dialogs.openAnswer.reset();
        click("BLoad"); // the open dialog cancelled
        window->undoEdit();
        QVERIFY(window->scheme().spans.empty());
        QVERIFY(!window->canUndo());
        window->redoEdit();
        QCOMPARE(window->scheme().spans.size(), std::size_t{1});
        QVERIFY(!window->canRedo());
    }

    void aNewEditAfterUndoEndsTheRedo() {
        addSpans({"6", "4"});
        window->undoEdit();
        QVERIFY(window->canRedo());
        addSpans({"5"});
        QVERIFY(!window->canRedo());
        QCOMPARE(window->scheme().spans, (std::vector<std::string>{"6", "5"}));
    }

    // The keys and the buttons run the same steps; in a text field Ctrl+Z belongs to the
    // field's own text.
    void keysAndButtonsUndoAndRedo() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        addSpans({"6", "4", "3"});
        auto* undo = find<QToolButton>("bUndo");
        auto* redo = find<QToolButton>("bRedo");
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        find<QPushButton>("BAddProlet")->setFocus();
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->scheme().spans.size(), std::size_t{2});
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(window->scheme().spans.size(), std::size_t{1});
        QVERIFY(redo->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window->scheme().spans.size(), std::size_t{2});
        QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window->scheme().spans.size(), std::size_t{3});
        QVERIFY(!redo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
        QTest::mouseClick(redo, Qt::LeftButton);
        QCOMPARE(window->scheme().spans.size(), std::size_t{3});

        auto* edit = find<QLineEdit>("LEValqF");
        edit->setFocus();
        QTest::keyClicks(edit, "12");
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->scheme().spans.size(), std::size_t{3});
    }

    // The title names the file and marks unsaved changes; it is the program's own title
    // while there is neither.
    void titleFollowsTheFileAndItsChanges() {
        QCOMPARE(window->windowTitle(), kTitle);
        QVERIFY(!window->isModified());
        addSpans({"6"});
        QCOMPARE(window->windowTitle(), "Без имени* — " + kTitle);
        window->undoEdit();
        QCOMPARE(window->windowTitle(), kTitle);
        window->redoEdit();

        dialogs.saveAnswer = path("beam.txt");
        click("BSave");
        QCOMPARE(dialogs.saveDefaultName, QStringLiteral("Вирмон.txt"));
        QCOMPARE(window->windowTitle(), "beam.txt — " + kTitle);
        QCOMPARE(window->currentFile(), path("beam.txt"));
        addSpans({"4"});
        QCOMPARE(window->windowTitle(), "beam.txt* — " + kTitle);
        window->undoEdit(); // back to what the file holds
        QCOMPARE(window->windowTitle(), "beam.txt — " + kTitle);
        // Stepping back past the save keeps the name the scheme was saved under.
        window->undoEdit();
        QCOMPARE(window->windowTitle(), "beam.txt* — " + kTitle);
        // The save dialog starts in the folder of the current file.
        window->redoEdit();
        click("BSave");
        QCOMPARE(dialogs.saveDefaultName, path("Вирмон.txt"));
        // Message boxes keep the program's title as their caption.
        find<QLineEdit>("LEValqF")->clear();
        click("bAdd");
        QCOMPARE(dialogs.messages.back().caption, kTitle);
    }

    // Ctrl+S writes the current file without asking where; with no file yet it asks.
    void ctrlSSavesToTheCurrentFileWithoutADialog() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        addSpans({"6"});
        dialogs.saveAnswer = path("first.txt");
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs.saveAsked, 1);
        QVERIFY(!window->isModified());

        addSpans({num("2.5")});
        find<QLineEdit>("LEAddProlet")->setFocus(); // a text field holds the focus
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs.saveAsked, 1);
        QVERIFY(!window->isModified());
        QVERIFY(dialogs.messages.empty());
        const auto read = virmon::scheme::loadSchemeFile(path("first.txt").toStdString(),
                                                         window->decimalSeparator());
        QVERIFY(std::holds_alternative<SchemeDocument>(read));
        QVERIFY(std::get<SchemeDocument>(read) == window->scheme());

        // Save As keeps its dialog and takes the new name.
        dialogs.saveAnswer = path("second.txt");
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs.saveAsked, 2);
        QCOMPARE(window->currentFile(), path("second.txt"));

        // A file that can no longer be written is reported and the changes stay unsaved.
        QVERIFY(QDir(dir->path()).mkdir("gone"));
        dialogs.saveAnswer = path("gone/third.txt");
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QDir(path("gone")).removeRecursively());
        addSpans({"1"});
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs.messages.size(), std::size_t{1});
        QVERIFY(window->isModified());
        QCOMPARE(window->windowTitle(), "third.txt* — " + kTitle);
    }

    void unsavedChangesAreAskedAboutBeforeLoadNewAndClose_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        for (const char* command : {"load", "new", "close", "recent", "drop"}) {
            const QByteArray name(command);
            QTest::newRow(name + " yes") << command << int(SaveChoice::Save) << true << true;
            QTest::newRow(name + " no") << command << int(SaveChoice::Discard) << true << false;
            QTest::newRow(name + " cancel") << command << int(SaveChoice::Cancel) << false << false;
        }
    }

    void unsavedChangesAreAskedAboutBeforeLoadNewAndClose() {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        const QString other = writeScheme("other.txt", {"2", "8"});
        QSettings settings(path("settings.ini"), QSettings::IniFormat);
        settings.setValue("recentFiles", QStringList{other});
        settings.sync();
        window->useSettings(new QSettings(path("settings.ini"), QSettings::IniFormat));

        // Nothing changed: no question.
        window->newScheme();
        QVERIFY(dialogs.saveQuestions.empty());

        addSpans({"6"});
        dialogs.saveChoice = static_cast<SaveChoice>(answer);
        dialogs.saveAnswer = path("kept.txt");
        dialogs.openAnswer = other;
        const SchemeDocument edited = window->scheme();
        if (command == "load") {
            click("BLoad");
        } else if (command == "new") {
            window->newScheme();
        } else if (command == "close") {
            window->close();
        } else if (command == "recent") {
            auto* menu = find<QMenu>("RecentMenu");
            QCOMPARE(menu->actions().size(), 1);
            menu->actions().constFirst()->trigger();
        } else {
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(other)});
            QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(window.get(), &enter);
            QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(window.get(), &drop);
        }
        // A drop opens its file once the drag is over.
        QTRY_COMPARE(dialogs.saveQuestions.size(), std::size_t{1});
        QCOMPARE(dialogs.saveQuestions[0].caption, kTitle);
        QCOMPARE(dialogs.saveQuestions[0].text, QStringLiteral("Сохранить изменения?"));
        QCOMPARE(QFileInfo::exists(path("kept.txt")), saved);
        QCOMPARE(dialogs.openAsked, command == "load" && goesOn ? 1 : 0);
        if (command == "close") {
            QCOMPARE(window->isVisible(), !goesOn);
        } else if (goesOn) {
            QVERIFY(!(window->scheme() == edited));
            QVERIFY(!window->isModified());
        } else {
            QVERIFY(window->scheme() == edited);
            QVERIFY(window->isModified());
        }
    }

    // "Да" without a file asks where to save; cancelling that keeps the scheme and the window.
    void savingCancelledKeepsTheScheme() {
        addSpans({"6"});
        dialogs.saveChoice = SaveChoice::Save;
        dialogs.saveAnswer.reset();
        window->close();
        QVERIFY(window->isVisible());
        dialogs.openAnswer = writeScheme("other.txt", {"2"});
        click("BLoad");
        QCOMPARE(dialogs.openAsked, 0);
        QCOMPARE(window->scheme().spans, (std::vector<std::string>{"6"}));
    }

    // Undoing a load brings back the scheme and the file it had, and the mark with it.
    void undoingALoadBringsBackTheFileBefore() {
        const QString first = writeScheme("first.txt", {"6"});
        const QString second = writeScheme("second.txt", {"2", "3"});
        QVERIFY(window->openSchemeFile(first));
        addSpans({"4"});
        dialogs.saveChoice = SaveChoice::Discard;
        QVERIFY(window->openSchemeFile(second));
        QCOMPARE(window->windowTitle(), "second.txt — " + kTitle);
        window->undoEdit();
        QCOMPARE(window->windowTitle(), "first.txt* — " + kTitle);
        QCOMPARE(window->currentFile(), first);
        window->undoEdit();
        QCOMPARE(window->windowTitle(), "first.txt — " + kTitle);
        window->undoEdit();
        QCOMPARE(window->windowTitle(), kTitle);
    }

    // The last eight files opened or saved, the latest first, kept in the settings given;
    // a file that is gone leaves the list when it fails to open.
    void recentFilesAreKeptInTheSettings() {
        const QString ini = path("settings.ini");
        window->useSettings(new QSettings(ini, QSettings::IniFormat));
        QVERIFY(window->recentFiles().isEmpty());
        QVERIFY(!find<QMenu>("RecentMenu")->isEnabled());
        QStringList files;
        for (int i = 0; i < 10; ++i) {
            files << writeScheme(QStringLiteral("scheme%1.txt").arg(i), {"1"});
            QVERIFY(window->openSchemeFile(files.back()));
        }
        QVERIFY(window->openSchemeFile(files[5])); // again: to the top, not twice
        QStringList expected = {files[5], files[9], files[8], files[7],
                                files[6], files[4], files[3], files[2]};
        QCOMPARE(window->recentFiles(), expected);
        auto* menu = find<QMenu>("RecentMenu");
        QCOMPARE(menu->actions().size(), 8);
        QCOMPARE(menu->actions()[1]->text(), QStringLiteral("&2 scheme9.txt"));
        QCOMPARE(menu->actions()[1]->toolTip(), files[9]);

        dialogs.saveAnswer = path("saved.txt");
        click("BSave");
        expected.prepend(path("saved.txt"));
        expected.removeLast();

        // Another window of the same settings sees the list.
        window.reset();
        window = std::make_unique<TFMain>(dialogs);
        window->useSettings(new QSettings(ini, QSettings::IniFormat));
        QCOMPARE(window->recentFiles(), expected);

        QVERIFY(QFile::remove(files[9]));
        find<QMenu>("RecentMenu")->actions()[2]->trigger();
        QCOMPARE(dialogs.messages.back().text,
                 QString::fromUtf8(virmon::scheme::kLoadErrorMessage));
        expected.removeAll(files[9]);
        QCOMPARE(window->recentFiles(), expected);
        QCOMPARE(QSettings(ini, QSettings::IniFormat).value("recentFiles").toStringList(),
                 expected);
    }

    // `virmon FILE` and a file dropped on the window open as Load does.
    void filesFromTheCommandLineAndDroppedOnTheWindowOpen() {
        const QString file = writeScheme("start.txt", {"6", "3"});
        QCOMPARE(TFMain::startFileArgument({"virmon"}), QString());
        QCOMPARE(TFMain::startFileArgument({"virmon", file}), file);
        QCOMPARE(TFMain::startFileArgument({"virmon", QUrl::fromLocalFile(file).toString()}), file);
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(dir->path());
        const QString relative = TFMain::startFileArgument({"virmon", "start.txt"});
        QDir::setCurrent(cwd);
        QCOMPARE(relative, file);

        QVERIFY(window->openSchemeFile(file));
        QCOMPARE(window->scheme().spans, (std::vector<std::string>{"6", "3"}));
        QCOMPARE(window->windowTitle(), "start.txt — " + kTitle);
        QVERIFY(window->beam().computed());
        QCOMPARE(find<QComboBox>("CBProlet")->count(), 2);

        // The panes pass a drop on to the window, as the numeric inputs do.
        for (auto* pane : window->findChildren<QTextEdit*>())
            if (pane->isReadOnly()) QVERIFY(!pane->viewport()->acceptDrops());

        // A drag of one local file is taken; of other things, refused.
        const QString dropped = writeScheme("dropped.txt", {"5"});
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(dropped)});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QMimeData two;
        two.setUrls({QUrl::fromLocalFile(dropped), QUrl::fromLocalFile(file)});
        QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &two, Qt::LeftButton,
                                Qt::NoModifier);
        refused.setAccepted(false);
        QApplication::sendEvent(window.get(), &refused);
        QVERIFY(!refused.isAccepted());

        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        QTRY_COMPARE(window->currentFile(), dropped);
        QCOMPARE(window->scheme().spans, (std::vector<std::string>{"5"}));

        // A file that is not a scheme says so and changes nothing.
        QFile text(path("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("hello\r\n");
        text.close();
        QVERIFY(!window->openSchemeFile(path("notes.txt")));
        QCOMPARE(dialogs.messages.back().text,
                 QString::fromUtf8(virmon::scheme::kLoadErrorMessage));
        QCOMPARE(window->currentFile(), dropped);
    }
};

QTEST_MAIN(SchemeDocumentTest)
#include "scheme_document_test.moc"
