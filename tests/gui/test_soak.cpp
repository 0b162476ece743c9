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
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <random>
#include <unistd.h>

#include "graphics/display_list.h"
#include "scheme/file.h"
#include "ui/TFMain.h"
#include "ui/UserDialogs.h"

namespace {

using virmon::scheme::LoadRow;
using virmon::scheme::SchemeDocument;

constexpr quint64 kDefaultSeed = 20261213;
constexpr int kDefaultSteps = 12000;

// ---- randomness ----

class Rng {
  public:
    explicit Rng(quint64 seed) : engine_(seed) {}
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(engine_() % static_cast<quint64>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> const T& pick(const QList<T>& items) { return items[below(items.size())]; }
    quint64 next() { return engine_(); }

  private:
    std::mt19937_64 engine_;
};

// Fragments that have broken number readers before: separators alone or doubled, signs,
// exponents out of single-precision range, the words a C library reads as NaN or infinity,
// hex, digits of other scripts, thousands spaces.
const QStringList kNastyTexts = {
    ",",
    ".",
    "-0",
    "+0",
    "1e30",
    "-1e30",
    "1e38",
    "3.5e38",
    "1e39",
    "1e-30",
    "1e-45",
    "1e-50",
    "1e999",
    "-1e999",
    "nan",
    "NaN",
    "-nan",
    "inf",
    "-INF",
    "Infinity",
    "0x10",
    "0x1p3",
    "$FF",
    "1,5,5",
    "1..2",
    ",,",
    "+",
    "-",
    "e5",
    "5e",
    "5e+",
    "1e",
    "٣",
    "١٢",
    "１２",
    "Пролет",
    "абв",
    "ёЁ",
    " 12 ",
    "\t3",
    "1 000",
    "0,0000001",
    "-6",
    "+6",
    "0",
    "00",
    "000,000",
    "2147483648",
    "-2147483649",
    "4294967296",
    "3.4028236e38",
    "1.17549435e-38",
    "  ",
    "",
};

QString niceNumber(Rng& rng) {
    QString text = QString::number(1 + rng.below(rng.chance(80) ? 12 : 400));
    if (rng.chance(40)) {
        text += QLatin1Char(rng.chance(50) ? ',' : '.');
        text += QString::number(rng.below(100));
    }
    return text;
}

QString longNumber(Rng& rng) {
    QString text;
    const int length = 20 + rng.below(rng.chance(20) ? 5000 : 400);
    for (int i = 0; i < length; ++i)
        text += QChar(u'0' + rng.below(10));
    if (rng.chance(50))
        text.insert(rng.below(text.size()), QLatin1Char(rng.chance(50) ? ',' : '.'));
    return text;
}

QString fragment(Rng& rng) {
    static const QString digits = QStringLiteral("0123456789");
    static const QString latin = QStringLiteral("abcdefxyzEeNIF");
    static const QString cyrillic = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюяАБВЁСЕ");
    static const QString other = QStringLiteral(",.;:-+ /\\\"'«»$%&()[]{}\t");
    switch (rng.below(8)) {
    case 0:
        return QString(digits[rng.below(digits.size())]);
    case 1:
        return QString(latin[rng.below(latin.size())]);
    case 2:
        return QString(cyrillic[rng.below(cyrillic.size())]);
    case 3:
        return QString(other[rng.below(other.size())]);
    case 4:
        return niceNumber(rng);
    case 5:
        return rng.pick(kNastyTexts);
    case 6:
        return QString(QChar(static_cast<char16_t>(1 + rng.below(0xD7FF)))); // any BMP char
    default:
        return QString(digits[rng.below(digits.size())]) + digits[rng.below(10)];
    }
}

// A text a user might type or paste: mostly plausible numbers, so that schemes grow and
// checks run, and the rest garbage of every kind.
QString randomText(Rng& rng) {
    const int kind = rng.below(100);
    if (kind < 45) return niceNumber(rng);
    if (kind < 60) return rng.pick(kNastyTexts);
    if (kind < 65) return longNumber(rng);
    QString text;
    for (int n = 1 + rng.below(4); n > 0; --n)
        text += fragment(rng);
    return text;
}

// ---- scheme files to open ----

std::string bytes(const QString& text) {
    return text.toStdString();
}

SchemeDocument randomDocument(Rng& rng, bool garbage) {
    auto cell = [&](bool numeric) {
        if (garbage && rng.chance(25)) {
            QString text = randomText(rng);
            // Notes are shown as read; a file's note must not bring its own "nan" into view.
            if (!numeric)
                text.remove(QRegularExpression(QStringLiteral("nan|inf"),
                                               QRegularExpression::CaseInsensitiveOption));
            return bytes(text);
        }
        return bytes(numeric ? niceNumber(rng) : QStringLiteral("Участок"));
    };
    SchemeDocument doc;
    const int spans = (garbage ? 0 : 1) + rng.below(rng.chance(90) ? 7 : 60);
    for (int i = 0; i < spans; ++i)
        doc.spans.push_back(cell(true));
    // A good scheme mostly stands on hinges and fixed ends and carries its loads.
    const int ends = garbage ? 3 : rng.chance(85) ? 2 : 3;
    doc.left = garbage && rng.chance(20) ? rng.below(9) - 3 : rng.below(ends);
    doc.right = garbage && rng.chance(20) ? rng.below(9) - 3 : rng.below(ends);
    const int loads = (garbage ? 0 : 1) + rng.below(rng.chance(90) ? 8 : 200);
    for (int i = 0; i < loads; ++i) {
        LoadRow row;
        const bool force = rng.chance(40);
        row.span = garbage && rng.chance(20) ? bytes(randomText(rng))
                                             : std::to_string(rng.below(spans + garbage));
        row.type = garbage && rng.chance(10) ? bytes(randomText(rng)) : (force ? "F" : "q");
        row.value = cell(true);
        row.x = rng.chance(30) ? "0" : cell(true);
        row.s = force ? "" : cell(true);
        if (!garbage && rng.chance(70)) {
            // A load the span surely carries: q over the whole span, F half a metre in.
            const int k = rng.below(spans);
            row.span = std::to_string(k);
            row.x = force ? "0,5" : "0";
            row.s = force ? "" : doc.spans[static_cast<std::size_t>(k)];
        }
        row.note = cell(false);
        doc.loads.push_back(row);
    }
    return doc;
}

// Random whole files, damaged copies of good ones, and paths that cannot be read.
class SchemeFiles {
  public:
    SchemeFiles(Rng& rng, const QString& dir) : dir_(dir) {
        for (int i = 0; i < 16; ++i) {
            const std::string good = virmon::scheme::serializeScheme(randomDocument(rng, false));
            add(good);
            good_ << paths_.back();
            add(virmon::scheme::serializeScheme(randomDocument(rng, true)));
            add(good.substr(0, static_cast<std::size_t>(rng.below(static_cast<int>(good.size())))));
            add(mutated(rng, good));
        }
        std::string noise;
        for (int i = rng.below(600); i > 0; --i)
            noise += static_cast<char>(rng.below(256));
        add(noise);
        add("");
        add("1\r\n");
        add("-5\r\n");
        add("99999999999\r\n");
        paths_ << dir_ + QStringLiteral("/missing.txt") << dir_;
    }
    // Half the time a well-formed scheme, so that the checks have something to work on.
    QString pick(Rng& rng) const { return rng.pick(rng.chance(50) ? good_ : paths_); }
    QString pickGood(Rng& rng) const { return rng.pick(good_); }
    void remember(const QString& path) {
        if (!paths_.contains(path)) paths_ << path;
    }
    QString dir() const { return dir_; }

  private:
    static std::string mutated(Rng& rng, std::string text) {
        for (int n = 1 + rng.below(6); n > 0 && !text.empty(); --n) {
            const auto at = static_cast<std::size_t>(rng.below(static_cast<int>(text.size())));
            switch (rng.below(3)) {
            case 0:
                text[at] = static_cast<char>(rng.below(256));
                break;
            case 1:
                text.erase(at, 1 + static_cast<std::size_t>(rng.below(8)));
                break;
            default:
                text.insert(at, rng.chance(50) ? "\r\n" : "1e39");
                break;
            }
        }
        return text;
    }
    void add(const std::string& content) {
        const QString path = QStringLiteral("%1/scheme%2.txt").arg(dir_).arg(paths_.size());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content.data(), static_cast<qint64>(content.size()));
        paths_ << path;
    }

    QString dir_;
    QStringList paths_, good_;
};

// ---- the user's side of every box ----

class SoakDialogs : public UserDialogs {
  public:
    struct Message {
        QString caption, text;
    };
    SoakDialogs(Rng& rng, SchemeFiles& files) : rng_(rng), files_(files) {}

    std::vector<Message> messages;
    std::optional<QString> lastSave, lastOpen;
    std::optional<QString> lastAnswer; // typed into the static-moment dialog
    bool answerGood = false;           // the next open dialog picks a well-formed scheme

    void message(QWidget*, const QString& caption, const QString& text, Icon) override {
        messages.push_back({caption, text});
    }
    bool question(QWidget*, const QString&, const QString&) override { return rng_.chance(50); }
    std::optional<QString> openFileName(QWidget*, const QString&) override {
        lastOpen.reset();
        if (answerGood) {
            answerGood = false;
            lastOpen = files_.pickGood(rng_);
            return lastOpen;
        }
        if (rng_.chance(15)) return std::nullopt;
        lastOpen = files_.pick(rng_);
        return lastOpen;
    }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&) override {
        lastSave.reset();
        if (rng_.chance(15)) return std::nullopt;
        if (rng_.chance(10)) return files_.dir() + QStringLiteral("/no/such/dir/x.txt");
        if (rng_.chance(5)) return files_.dir(); // a directory
        lastSave = QStringLiteral("%1/saved%2.txt").arg(files_.dir()).arg(rng_.below(8));
        return lastSave;
    }
    std::optional<QString> askText(QWidget*, const QString&, const QString&) override {
        lastAnswer.reset();
        if (rng_.chance(25)) return std::nullopt;
        lastAnswer = randomText(rng_);
        return lastAnswer;
    }

  private:
    Rng& rng_;
    SchemeFiles& files_;
};

QString describe(const SchemeDocument& doc) {
    QStringList spans, loads;
    for (const auto& span : doc.spans)
        spans << QString::fromStdString(span);
    for (const LoadRow& row : doc.loads)
        loads << QStringLiteral("[%1 %2 %3 x=%4 s=%5]")
                     .arg(QString::fromStdString(row.span), QString::fromStdString(row.type),
                          QString::fromStdString(row.value), QString::fromStdString(row.x),
                          QString::fromStdString(row.s));
    return QStringLiteral("spans {%1}, ends %2/%3, loads %4")
        .arg(spans.join(QStringLiteral("; ")))
        .arg(doc.left)
        .arg(doc.right)
        .arg(loads.join(QLatin1Char(' ')));
}

// ---- reading what the window shows ----

bool showsNanOrInf(const QString& text) {
    static const QRegularExpression bad(QStringLiteral("nan|inf"),
                                        QRegularExpression::CaseInsensitiveOption);
    return text.contains(bad);
}

// A refusal quotes the user's own text in «»; that part is the user's, not the program's.
QString withoutQuotes(QString text) {
    static const QRegularExpression quoted(QStringLiteral("«[^»]*»"));
    return text.remove(quoted);
}

// The message less every text the user gave: the quoted input may hold anything, «» too.
QString withoutUserTexts(QString text, QStringList userTexts) {
    std::sort(userTexts.begin(), userTexts.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& typed : userTexts)
        if (!typed.isEmpty()) text.remove(typed);
    return text;
}

bool isLoadTable(const QTableWidget* table) {
    return table->objectName() == QLatin1String("LVLoad");
}

// A file's load row of a type the calculation does not know is kept and shown as read, its
// cells unchecked: those texts are the file's, not numbers the program made.
bool keptAsRead(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* type = table->item(row, 1);
    const bool known =
        type && (type->text() == QLatin1String("q") || type->text() == QLatin1String("F"));
    return !known && column >= 1 && column <= 4;
}

// Texts the program writes: everything a widget shows except what the user typed into it.
QStringList programTexts(QWidget* w) {
    QStringList texts;
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        if (!combo->isEditable()) texts << combo->currentText();
    }
    if (auto* list = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
    if (auto* table = qobject_cast<QTableWidget*>(w))
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (auto* item = table->item(r, c);
                    item && !table->isColumnHidden(c) &&
                    !(isLoadTable(table) && keptAsRead(table, r, c)))
                    texts << item->text();
    if (auto* pane = qobject_cast<QTextEdit*>(w)) texts << pane->toPlainText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w); memo && memo->isReadOnly())
        texts << memo->toPlainText();
    if (auto* tabs = qobject_cast<QTabBar*>(w))
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    texts << w->toolTip();
    return texts;
}

bool finite(float v) {
    return std::isfinite(v);
}

QString modelFault(const virmon::analysis::BeamModel& model) {
    const auto& m = model.maxima;
    if (!finite(m.MAbsMax) || !finite(m.MNegMax) || !finite(m.MPosMax) || !finite(m.QAbsMax))
        return QStringLiteral("maxima not finite");
    for (std::size_t i = 0; i < model.Prolets.size(); ++i) {
        const auto& p = model.Prolets[i];
        bool ok = finite(p.L) && finite(p.MLeft) && finite(p.MRight) && finite(p.XQ0) &&
                  finite(p.MQ0) && finite(p.KLeft) && finite(p.KRight);
        for (const auto* values : {&p.M, &p.QL, &p.QR, &p.X})
            for (float v : *values)
                ok = ok && finite(v);
        if (!ok) return QStringLiteral("span %1 has a value that is not finite").arg(i + 1);
    }
    return {};
}

QString pictureFault(const virmon::graphics::DisplayList& picture) {
    namespace g = virmon::graphics;
    constexpr int kFar = 1'000'000; // a converted NaN or infinity lands far beyond this
    auto far = [](int v) { return v > kFar || v < -kFar; };
    for (const auto& item : picture.items) {
        if (const auto* text = std::get_if<g::Text>(&item)) {
            const QString shown = QString::fromStdString(text->text);
            if (showsNanOrInf(shown)) return QStringLiteral("picture text «%1»").arg(shown);
            if (far(text->x) || far(text->y)) return QStringLiteral("picture text far away");
        } else if (const auto* line = std::get_if<g::Line>(&item)) {
            if (far(line->a.x) || far(line->a.y) || far(line->b.x) || far(line->b.y))
                return QStringLiteral("picture line far away");
        } else if (const auto* poly = std::get_if<g::Polyline>(&item)) {
            for (const auto& p : poly->points)
                if (far(p.x) || far(p.y)) return QStringLiteral("picture polyline far away");
        }
    }
    return {};
}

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
            "RGRight0",    "RGRight1",      "RGRight2"};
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

    Action typeInto(QLineEdit* edit) {
        const QString text = randomText(*rng_);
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
        const QString text = randomText(*rng_);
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
        const Kind kind = name == QLatin1String("LEAddProlet") || loadInputs.contains(name)
                              ? Kind::AddCommand
                              : Kind::Other;
        return {QStringLiteral("Enter in %1").arg(name), kind};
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

    Action clickButton(QAbstractButton* button) {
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
                                 .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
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
