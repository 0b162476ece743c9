#pragma once
// What the soak feeds the window: seeded randomness, typed and pasted texts, scheme files
// whole, damaged and missing, and the answers of every box the window asks.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <random>
#include <string>

#include "scheme/document.h"
#include "scheme/file.h"
#include "ui/UserDialogs.h"

namespace soak {

using virmon::scheme::LoadRow;
using virmon::scheme::SchemeDocument;

// ---- randomness ----

class Rng {
  public:
    explicit Rng(quint64 seed) : engine_(seed) {}
    int below(qsizetype n) {
        return n <= 0 ? 0 : static_cast<int>(engine_() % static_cast<quint64>(n));
    }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> const T& pick(const QList<T>& items) { return items[below(items.size())]; }
    quint64 next() { return engine_(); }

  private:
    std::mt19937_64 engine_;
};

// Fragments that have broken number readers before: separators alone or doubled, signs,
// exponents out of single-precision range, the words a C library reads as NaN or infinity,
// hex, digits of other scripts, thousands spaces.
inline const QStringList kNastyTexts = {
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

inline QString niceNumber(Rng& rng) {
    QString text = QString::number(1 + rng.below(rng.chance(80) ? 12 : 400));
    if (rng.chance(40)) {
        text += QLatin1Char(rng.chance(50) ? ',' : '.');
        text += QString::number(rng.below(100));
    }
    return text;
}

inline QString longNumber(Rng& rng) {
    QString text;
    const int length = 20 + rng.below(rng.chance(20) ? 5000 : 400);
    for (int i = 0; i < length; ++i)
        text += QChar(u'0' + rng.below(10));
    if (rng.chance(50))
        text.insert(rng.below(text.size()), QLatin1Char(rng.chance(50) ? ',' : '.'));
    return text;
}

inline QString fragment(Rng& rng) {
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
inline QString randomText(Rng& rng) {
    const int kind = rng.below(100);
    if (kind < 45) return niceNumber(rng);
    if (kind < 60) return rng.pick(kNastyTexts);
    if (kind < 65) return longNumber(rng);
    QString text;
    for (int n = 1 + rng.below(4); n > 0; --n)
        text += fragment(rng);
    return text;
}

// A start-up value scaled by a factor from nothing to the edge of single precision, or
// turned negative: the numbers that reach the far corners of a check's formulas.
inline QString scaledNumber(Rng& rng, QString start, char separator) {
    static const double factors[] = {0, 1e-30, 1e-6, 1e-3, 0.1,  0.5,  0.99, 1.01,
                                     2, 10,    1e3,  1e6,  1e20, 1e37, -1,   -1e-3};
    bool ok = false;
    double value = start.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || value == 0) value = 1;
    QString text = QString::number(value * factors[rng.below(std::size(factors))], 'g', 7);
    return text.replace(QLatin1Char('.'), QLatin1Char(separator));
}

// ---- scheme files to open ----

inline std::string bytes(const QString& text) {
    return text.toStdString();
}

inline SchemeDocument randomDocument(Rng& rng, bool garbage) {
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
    int saveQuestions = 0;             // "Сохранить изменения?" asked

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
    // Unsaved changes: save, go on without saving, or stay, as a user might.
    SaveChoice askSaveChanges(QWidget*, const QString&, const QString&) override {
        ++saveQuestions;
        const int roll = rng_.below(100);
        return roll < 30 ? SaveChoice::Save : roll < 80 ? SaveChoice::Discard : SaveChoice::Cancel;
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

inline QString describe(const SchemeDocument& doc) {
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

} // namespace soak
