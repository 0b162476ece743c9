// A random-input soak of the whole window: random texts typed and pasted into every input
// of every tab, random items, buttons, rows and tabs chosen in random order, random and
// damaged scheme files loaded. After every action the window must still tell the truth:
// no NaN or infinity anywhere the user can read, a message for every refusal, the scheme
// untouched by a refused command, the lists and the table showing the scheme held.
//
// The run is seeded and bounded. VIRMON_SOAK_SEED picks another seed, VIRMON_SOAK_STEPS
// another length (for long local runs), VIRMON_SOAK_TRACE=1 prints every action, and
// VIRMON_SOAK_KEEP=1 keeps the scheme files it wrote, VIRMON_SOAK_LOCALE the locale the window
// starts in (ru_RU.UTF-8, a comma, by default). A failure names the seed and the step; the same
// seed replays the same actions.
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <unistd.h>

#include "soak_inputs.h"
#include "soak_screen.h"
#include "ui/TFMain.h"

using namespace soak;

namespace {

constexpr quint64 kDefaultSeed = 20261213;
// Bounded to keep the run well under a minute on a busy two-core machine; the sanitizer
// build runs several times slower, so it takes fewer.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultSteps = 3000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kDefaultSteps = 3000;
#else
constexpr int kDefaultSteps = 12000;
#endif
#else
constexpr int kDefaultSteps = 12000;
#endif

// ---- a crash still names the step ----

char gCrashNote[512];
struct sigaction gPreviousHandlers[32];

void crashHandler(int signal) {
    const char head[] = "\nsoak crashed at: ";
    [[maybe_unused]] auto a = ::write(2, head, sizeof head - 1);
    [[maybe_unused]] auto b = ::write(2, gCrashNote, std::strlen(gCrashNote));
    [[maybe_unused]] auto c = ::write(2, "\n", 1);
    sigaction(signal, &gPreviousHandlers[signal], nullptr);
    std::raise(signal);
}

// The offscreen platform says on every fixed-size window that it cannot pass size hints on.
QtMessageHandler gPreviousMessageHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints")) ||
        text.contains(QLatin1String("OpenType support missing")))
        return;
    gPreviousMessageHandler(type, context, text);
}

void installCrashNote() {
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
        struct sigaction action {};
        action.sa_handler = crashHandler;
        sigaction(signal, &action, &gPreviousHandlers[signal]);
    }
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

  private:
    quint64 seed_ = kDefaultSeed;
    int steps_ = kDefaultSteps;
    bool trace_ = false;
    std::unique_ptr<Rng> rng_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SchemeFiles> files_;
    std::unique_ptr<SoakDialogs> dialogs_;
    std::unique_ptr<TFMain> window_;
    std::deque<QString> recent_;
    QHash<QString, QString> startTexts_; // each input's text as the window starts
    int step_ = 0;
    QString failure_;
    // Figures for the log.
    int refusals_ = 0, schemeEdits_ = 0, checksRun_ = 0, loadsDone_ = 0, restarts_ = 0;

    // What the action about to run is, for the checks after it.
    enum class Kind { Other, SchemeCommand, AddCommand, Calculate, Save };
    struct Action {
        QString text;
        Kind kind = Kind::Other;
        QWidget* pane = nullptr; // the pane a calculation writes
    };

    void startWindow() {
        window_ = std::make_unique<TFMain>(*dialogs_);
        window_->show();
        QCoreApplication::processEvents();
        startTexts_.clear();
        for (QLineEdit* edit : window_->findChildren<QLineEdit*>())
            startTexts_[nameOf(edit)] = edit->text();
    }

    QTabWidget* tabs() const {
        return window_->findChild<QTabWidget*>(QStringLiteral("PageControl2"));
    }

    template <class T> QList<T*> live() const {
        QList<T*> found;
        for (T* w : tabs()->currentWidget()->findChildren<T*>())
            if (w->isVisible() && w->isEnabled()) found << w;
        return found;
    }

    static QString nameOf(QWidget* w) {
        if (!w->objectName().isEmpty()) return w->objectName();
        if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget())) return nameOf(combo);
        return QString::fromLatin1(w->metaObject()->className());
    }

    static QString shortText(const QString& text) {
        QString shown =
            text.size() > 60 ? text.left(60) + QStringLiteral("…(%1)").arg(text.size()) : text;
        return shown.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    }

    // The commands that edit the scheme, by the button that runs them.
    static Kind kindOfButton(const QString& name) {
        static const QStringList adds = {"BAddProlet", "bAdd"};
        static const QStringList commands = {
            "BEditProlet", "BDeleteProlet", "BDeleteAllProlet", "bEdit",   "bDelete",
            "bClear",      "BLoad",         "RGLeft0",          "RGLeft1", "RGLeft2",
            "RGRight0",    "RGRight1",      "RGRight2",         "bUndo",   "bRedo"};
        static const QStringList calculations = {"CalculateBeton", "Button6", "Button1"};
        if (adds.contains(name)) return Kind::AddCommand;
        if (commands.contains(name)) return Kind::SchemeCommand;
        if (calculations.contains(name)) return Kind::Calculate;
        if (name == QLatin1String("BSave")) return Kind::Save;
        return Kind::Other;
    }

    QWidget* paneOfCurrentTab() const {
        static const char* panes[] = {nullptr, "RichEdit1", "RichEdit3", "RichEdit2", nullptr};
        const char* name = panes[tabs()->currentIndex()];
        return name ? tabs()->currentWidget()->findChild<QWidget*>(QString::fromLatin1(name))
                    : nullptr;
    }

    // ---- actions ----

    Action switchTab() {
        const int index = rng_->below(tabs()->count());
        showTab(index);
        return {QStringLiteral("tab %1").arg(index)};
    }

    // Key by key, as a keyboard would send them (QTest's own helper takes Latin-1 only).
    static void typeKeys(QWidget* target, const QString& text) {
        for (const QChar ch : text) {
            const int code = ch == QLatin1Char('\t') ? int(Qt::Key_Tab)
                             : ch.unicode() < 0x20   ? int(Qt::Key_unknown)
                                                     : int(ch.toUpper().unicode());
            const QString typed(ch);
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key(code), typed, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key(code), typed, Qt::NoModifier);
        }
    }

    // Mostly random texts; now and then the input's start-up value scaled.
    QString textFor(QLineEdit* edit) {
        const auto start = startTexts_.constFind(nameOf(edit));
        if (start != startTexts_.constEnd() && !start->isEmpty() && rng_->chance(20))
            return scaledNumber(*rng_, *start, window_->decimalSeparator());
        return randomText(*rng_);
    }

    Action typeInto(QLineEdit* edit) {
        const QString text = textFor(edit);
        const bool replace = rng_->chance(70);
        if (replace) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        typeKeys(edit, text.left(80));
        return {QStringLiteral("type into %1%2 keys «%3»")
                    .arg(nameOf(edit), replace ? QString() : QStringLiteral(" (appending)"),
                         shortText(text.left(80)))};
    }

    Action pasteInto(QLineEdit* edit) {
        const QString text = textFor(edit);
        if (rng_->chance(60)) edit->selectAll();
        QGuiApplication::clipboard()->setText(text);
        edit->paste(); // as the context menu does: the key filter never sees it
        return {QStringLiteral("paste into %1 «%2»").arg(nameOf(edit), shortText(text))};
    }

    Action pressEnter(QLineEdit* edit) {
        const QString name = nameOf(edit);
        QTest::keyClick(edit, rng_->chance(50) ? Qt::Key_Return : Qt::Key_Enter);
        static const QStringList loadInputs = {"LEValqF", "LEValq", "LEXq",
                                               "LESq",    "LEValF", "LEXF"};
        if (name == QLatin1String("LEAddProlet") || loadInputs.contains(name))
            return {QStringLiteral("Enter in %1").arg(name), Kind::AddCommand};
        // On a material tab Enter runs its check (a combo box's edit hands it to the box).
        if (QWidget* pane = paneOfCurrentTab();
            pane && !qobject_cast<QComboBox*>(edit->parentWidget()))
            return {QStringLiteral("Enter in %1").arg(name), Kind::Calculate, pane};
        return {QStringLiteral("Enter in %1").arg(name)};
    }

    Action pickItem(QComboBox* combo) {
        if (combo->count() == 0) return {QStringLiteral("empty list %1").arg(nameOf(combo))};
        const int index = rng_->below(combo->count());
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
        return {QStringLiteral("pick %1 item %2 «%3»")
                    .arg(nameOf(combo))
                    .arg(index)
                    .arg(combo->itemText(index))};
    }

    // A button with a menu: one of its commands, as a user would pick it from the menu.
    Action pickFromMenu(QToolButton* button) {
        QList<QAction*> commands;
        for (QAction* action : button->menu()->actions()) {
            if (QMenu* sub = action->menu())
                commands << sub->actions();
            else if (!action->isSeparator())
                commands << action;
        }
        QAction* command = rng_->pick(commands);
        const QString text = command->text();
        const Kind kind = text.startsWith(QLatin1String("Сохранить")) ? Kind::Save
                          : command->isEnabled()                      ? Kind::SchemeCommand
                                                                      : Kind::Other;
        command->trigger();
        return {QStringLiteral("menu %1 «%2»").arg(nameOf(button), text), kind};
    }

    Action clickButton(QAbstractButton* button) {
        if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->menu())
            return pickFromMenu(tool);
        const QString name = nameOf(button);
        Action action{QStringLiteral("click %1 «%2»").arg(name, button->text()),
                      kindOfButton(name)};
        if (action.kind == Kind::Calculate) action.pane = paneOfCurrentTab();
        button->click();
        return action;
    }

    Action clickRow() {
        if (auto* table =
                tabs()->currentWidget()->findChild<QTableWidget*>(QStringLiteral("LVLoad"));
            table && table->isVisible() && table->rowCount() > 0 && rng_->chance(60)) {
            const int row = rng_->below(table->rowCount());
            if (rng_->chance(15)) {
                QTest::keyClick(table, rng_->chance(50) ? Qt::Key_Up : Qt::Key_Down);
                return {QStringLiteral("arrow key in LVLoad")};
            }
            table->scrollToItem(table->item(row, 1));
            const QRect cell = table->visualRect(table->model()->index(row, 1));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            return {QStringLiteral("click LVLoad row %1").arg(row)};
        }
        if (auto* list =
                tabs()->currentWidget()->findChild<QListWidget*>(QStringLiteral("LBProlet"));
            list && list->isVisible() && list->count() > 0) {
            const int row = rng_->below(list->count());
            list->scrollToItem(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
            return {QStringLiteral("click LBProlet row %1").arg(row)};
        }
        return switchTab();
    }

    void showTab(int index) {
        QTabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    // A short road a user takes often: open a scheme, go to a material tab, run its check
    // with whatever the tab's inputs hold by now.
    Action loadAndCheck() {
        showTab(0);
        dialogs_->answerGood = true;
        window_->findChild<QPushButton*>(QStringLiteral("BLoad"))->click();
        const int tab = 1 + rng_->below(3);
        showTab(tab);
        static const char* calculate[] = {nullptr, "CalculateBeton", "Button6", "Button1"};
        auto* button =
            tabs()->currentWidget()->findChild<QPushButton*>(QString::fromLatin1(calculate[tab]));
        Action action = clickButton(button);
        action.text = QStringLiteral("load %1, tab %2, %3")
                          .arg(dialogs_->lastOpen.value_or(QString()))
                          .arg(tab)
                          .arg(action.text);
        return action;
    }

    Action randomAction() {
        const int roll = rng_->below(100);
        if (roll < 3) return loadAndCheck();
        if (roll < 10) return switchTab();
        if (roll < 40) {
            const auto edits = live<QLineEdit>();
            if (!edits.isEmpty()) {
                QLineEdit* edit = rng_->pick(edits);
                const int how = rng_->below(100);
                if (how < 55) return typeInto(edit);
                if (how < 85) return pasteInto(edit);
                return pressEnter(edit);
            }
        } else if (roll < 52) {
            const auto combos = live<QComboBox>();
            if (!combos.isEmpty()) return pickItem(rng_->pick(combos));
        } else if (roll < 62) {
            return clickRow();
        }
        const auto buttons = live<QAbstractButton>();
        if (buttons.isEmpty()) return switchTab();
        // Loading is one button among many, but the only way to a large scheme, and a
        // calculation the only way to a report; give both more weight.
        for (const char* name : {"BLoad", "CalculateBeton", "Button6", "Button1"})
            if (auto* b = tabs()->currentWidget()->findChild<QPushButton*>(QLatin1String(name));
                b && b->isVisible() && rng_->chance(20))
                return clickButton(b);
        return clickButton(rng_->pick(buttons));
    }

    // ---- checks after each action ----

    QString shownFault() const {
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            if (w->window() != window_.get()) continue; // the limits dialog has its own texts
            for (const QString& text : programTexts(w))
                if (showsNanOrInf(text))
                    return QStringLiteral("%1 shows «%2»").arg(nameOf(w), shortText(text));
        }
        if (QString fault = pictureFault(window_->picture()); !fault.isEmpty()) return fault;
        for (const auto& line : window_->hiddenReport().lines())
            if (showsNanOrInf(QString::fromStdString(line.text)))
                return QStringLiteral("report line «%1»").arg(QString::fromStdString(line.text));
        return modelFault(window_->beam());
    }

    // Everything the user typed, pasted or loaded, as it stands now.
    QStringList userTexts() const {
        QStringList texts;
        for (QLineEdit* edit : window_->findChildren<QLineEdit*>())
            texts << edit->text();
        const SchemeDocument& doc = window_->scheme();
        for (const auto& span : doc.spans)
            texts << QString::fromStdString(span);
        for (const LoadRow& row : doc.loads)
            for (const std::string* cell : {&row.span, &row.type, &row.value, &row.x, &row.s})
                texts << QString::fromStdString(*cell);
        if (dialogs_->lastAnswer) texts << *dialogs_->lastAnswer;
        texts << files_->dir(); // a random name may hold "NaN" as well as anything

        return texts;
    }

    QString messageFault(std::size_t firstNew) const {
        for (std::size_t i = firstNew; i < dialogs_->messages.size(); ++i) {
            const auto& m = dialogs_->messages[i];
            if (m.text.trimmed().isEmpty() || m.caption.trimmed().isEmpty())
                return QStringLiteral("a box without a message (caption «%1»)").arg(m.caption);
            if (showsNanOrInf(withoutUserTexts(m.text, userTexts())) || showsNanOrInf(m.caption))
                return QStringLiteral("message «%1»").arg(m.text);
        }
        return {};
    }

    // The scheme tab shows the scheme the window holds, row for row.
    QString displayFault() const {
        const SchemeDocument& doc = window_->scheme();
        auto* list = window_->findChild<QListWidget*>(QStringLiteral("LBProlet"));
        auto* table = window_->findChild<QTableWidget*>(QStringLiteral("LVLoad"));
        auto* chooser = window_->findChild<QComboBox*>(QStringLiteral("CBProlet"));
        if (list->count() != static_cast<int>(doc.spans.size()) ||
            chooser->count() != static_cast<int>(doc.spans.size()))
            return QStringLiteral("%1 spans held, %2 listed, %3 to choose")
                .arg(doc.spans.size())
                .arg(list->count())
                .arg(chooser->count());
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() != QString::fromStdString(doc.spans[std::size_t(i)]))
                return QStringLiteral("span %1 listed as «%2»").arg(i).arg(list->item(i)->text());
        if (table->rowCount() != static_cast<int>(doc.loads.size()))
            return QStringLiteral("%1 loads held, %2 rows")
                .arg(doc.loads.size())
                .arg(table->rowCount());
        for (int r = 0; r < table->rowCount(); ++r) {
            const LoadRow& row = doc.loads[std::size_t(r)];
            const std::string* cells[] = {&row.span, &row.type, &row.value,
                                          &row.x,    &row.s,    &row.note};
            for (int c = 0; c < 6; ++c) {
                const QString shown = table->item(r, c) ? table->item(r, c)->text() : QString();
                if (shown != QString::fromStdString(*cells[c]))
                    return QStringLiteral("load row %1 column %2 shows «%3»")
                        .arg(r)
                        .arg(c)
                        .arg(shown);
            }
        }
        return {};
    }

    QString savedFault() const {
        if (!dialogs_->lastSave) return {};
        auto read = virmon::scheme::loadSchemeFile(dialogs_->lastSave->toStdString(),
                                                   window_->decimalSeparator());
        if (auto* error = std::get_if<std::string>(&read))
            return QStringLiteral("a saved scheme does not load: %1")
                .arg(QString::fromStdString(*error));
        const SchemeDocument& loaded = std::get<SchemeDocument>(read);
        const SchemeDocument& held = window_->scheme();
        if (loaded.spans != held.spans || loaded.left != held.left || loaded.right != held.right ||
            loaded.loads != held.loads)
            return QStringLiteral("a saved scheme loads back different");
        return {};
    }

    QString checkAfter(const Action& action, const SchemeDocument& before, std::size_t firstNew) {
        const bool refused = dialogs_->messages.size() > firstNew;
        const bool changed = !(window_->scheme() == before);
        if (QString fault = messageFault(firstNew); !fault.isEmpty()) return fault;
        if (QString fault = shownFault(); !fault.isEmpty()) return fault;
        if (QString fault = displayFault(); !fault.isEmpty()) return fault;
        if (action.kind == Kind::SchemeCommand || action.kind == Kind::AddCommand) {
            if (refused && changed) return QStringLiteral("a refused command changed the scheme");
            if (action.kind == Kind::AddCommand && !refused && !changed)
                return QStringLiteral("an addition did nothing and said nothing");
            refusals_ += refused;
            schemeEdits_ += changed;
            if (action.text.contains(QLatin1String("BLoad")) && changed) ++loadsDone_;
        }
        if (action.kind == Kind::Calculate && action.pane) {
            auto* pane = qobject_cast<QTextEdit*>(action.pane);
            if (!refused && pane && pane->toPlainText().trimmed().isEmpty())
                return QStringLiteral("a check showed nothing and said nothing");
            checksRun_ += !refused;
        }
        if (action.kind == Kind::Save && !refused) return savedFault();
        return {};
    }

    void remember(const QString& text) {
        recent_.push_back(QStringLiteral("step %1: %2").arg(step_).arg(text));
        if (recent_.size() > 25) recent_.pop_front();
        std::snprintf(gCrashNote, sizeof gCrashNote,
                      "seed %llu step %d (replay: VIRMON_SOAK_SEED=%llu VIRMON_SOAK_STEPS=%d) %s",
                      static_cast<unsigned long long>(seed_), step_,
                      static_cast<unsigned long long>(seed_), step_ + 1,
                      text.left(300).toUtf8().constData());
        if (trace_) qInfo().noquote() << recent_.back();
    }

    QString failureReport(const QString& fault, std::size_t firstNew) const {
        QString report = QStringLiteral("soak fault at step %1 (seed %2): %3\nreplay with "
                                        "VIRMON_SOAK_SEED=%2 VIRMON_SOAK_STEPS=%4\nlast actions:\n")
                             .arg(step_)
                             .arg(seed_)
                             .arg(fault)
                             .arg(step_ + 1);
        for (const QString& line : recent_)
            report += QStringLiteral("  ") + line + QLatin1Char('\n');
        for (std::size_t i = firstNew; i < dialogs_->messages.size(); ++i)
            report += QStringLiteral("box shown: «%1» %2\n")
                          .arg(dialogs_->messages[i].caption, dialogs_->messages[i].text);
        report += QStringLiteral("scheme now: %1\n").arg(describe(window_->scheme()));
        if (dialogs_->lastOpen)
            report += QStringLiteral("file opened: %1\n").arg(*dialogs_->lastOpen);
        if (dialogs_->lastSave)
            report += QStringLiteral("file saved: %1\n").arg(*dialogs_->lastSave);
        return report;
    }

  public slots:
    void ignoreUrl(const QUrl&) {}

  private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsSet("VIRMON_SOAK_SEED"))
            seed_ = qEnvironmentVariable("VIRMON_SOAK_SEED").toULongLong();
        if (qEnvironmentVariableIsSet("VIRMON_SOAK_STEPS"))
            steps_ = qEnvironmentVariableIntValue("VIRMON_SOAK_STEPS");
        trace_ = qEnvironmentVariableIntValue("VIRMON_SOAK_TRACE") != 0;
        // Opening a web page or a finished report must not start a real browser or editor.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "ignoreUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "ignoreUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "ignoreUrl");
        installCrashNote();
        gPreviousMessageHandler = qInstallMessageHandler(quietHandler);
    }

    void soak() {
        qInfo().noquote() << QStringLiteral("soak seed %1, %2 steps, decimal separator from %3")
                                 .arg(seed_)
                                 .arg(steps_)
                                 .arg(qEnvironmentVariable("LC_ALL"));
        rng_ = std::make_unique<Rng>(seed_);
        dir_ = std::make_unique<QTemporaryDir>();
        // Keeps the generated and saved scheme files for a look after a failure.
        dir_->setAutoRemove(qEnvironmentVariableIntValue("VIRMON_SOAK_KEEP") == 0);
        QVERIFY(dir_->isValid());
        files_ = std::make_unique<SchemeFiles>(*rng_, dir_->path());
        // The Word reports are written into new folders of the temporary directory and kept
        // there for the word processor; the soak's own directory takes them and goes with it.
        const QByteArray previousTemp = qgetenv("TMPDIR");
        QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("reports")));
        qputenv("TMPDIR", QDir(dir_->path()).filePath(QStringLiteral("reports")).toLocal8Bit());
        auto restoreTemp = qScopeGuard([&] {
            if (previousTemp.isNull())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", previousTemp);
        });
        dialogs_ = std::make_unique<SoakDialogs>(*rng_, *files_);
        // The limits dialog runs modally; close whatever box is up as soon as it shows.
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        closer.start(0);
        startWindow();

        QElapsedTimer clock;
        clock.start();
        int nextRestart = 1000 + rng_->below(2000);
        for (step_ = 0; step_ < steps_; ++step_) {
            if (step_ == nextRestart) {
                remember(QStringLiteral("restart the window"));
                window_.reset();
                startWindow();
                ++restarts_;
                nextRestart += 1000 + rng_->below(2000);
            }
            const SchemeDocument before = window_->scheme();
            const std::size_t firstNew = dialogs_->messages.size();
            dialogs_->lastSave.reset();
            dialogs_->lastOpen.reset();
            gCrashNote[0] = 0;
            const Action action = randomAction();
            remember(action.text);
            QCoreApplication::processEvents();
            if (QString fault = checkAfter(action, before, firstNew); !fault.isEmpty())
                QFAIL(qPrintable(failureReport(fault, firstNew)));
        }
        qInfo().noquote() << QStringLiteral(
                                 "soak done: %1 steps in %2 s, %3 messages, %4 refused scheme "
                                 "commands, %5 scheme edits, %6 schemes loaded, %7 checks run, "
                                 "%8 restarts")
                                 .arg(steps_)
                                 .arg(static_cast<double>(clock.elapsed()) / 1000.0, 0, 'f', 1)
                                 .arg(dialogs_->messages.size())
                                 .arg(refusals_)
                                 .arg(schemeEdits_)
                                 .arg(loadsDone_)
                                 .arg(checksRun_)
                                 .arg(restarts_);
        if (qEnvironmentVariableIsSet("VIRMON_SOAK_MESSAGES")) {
            QMap<QString, int> counts;
            for (const auto& m : dialogs_->messages)
                ++counts[withoutQuotes(m.text).left(90)];
            for (auto it = counts.begin(); it != counts.end(); ++it)
                qInfo().noquote() << it.value() << it.key();
        }
        window_.reset();
    }

    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The separator the window reads from the system locale; a comma by default, the harder case.
    const QByteArray locale = qEnvironmentVariableIsSet("VIRMON_SOAK_LOCALE")
                                  ? qgetenv("VIRMON_SOAK_LOCALE")
                                  : QByteArray("ru_RU.UTF-8");
    qputenv("LC_ALL", locale);
    QApplication app(argc, argv);
    SoakTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_soak.moc"
