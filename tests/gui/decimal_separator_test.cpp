// One rule for the decimal separator: the core reads it from the locale's name as QLocale
// does, so the window, its dialogs and virmon-calc agree even where the locale is not
// installed.
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>
#include <set>

#include "text/locale_separator.h"
#include "ui/TFMain.h"
#include "ui/TFSy.h"
#include "ui/UserDialogs.h"

namespace {

class SilentDialogs : public UserDialogs {
  public:
    void message(QWidget*, const QString&, const QString&, Icon) override {}
    bool question(QWidget*, const QString&, const QString&) override { return true; }
    std::optional<QString> openFileName(QWidget*, const QString&) override { return {}; }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&) override {
        return {};
    }
    std::optional<QString> askText(QWidget*, const QString&, const QString&) override { return {}; }
};

char qtSeparator(const QString& name) {
    return QLocale(name).decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

// Every way of naming each locale Qt knows: language and territory as a POSIX locale name
// (with codesets, modifiers, a hyphen, lower case), its BCP 47 name, with the script
// written out, the language alone, and under every other code of its language.
std::set<QString> localeNames() {
    std::set<QString> names = {"",
                               "C",
                               "POSIX",
                               "C.UTF-8",
                               "c",
                               "posix",
                               "english",
                               "x",
                               "_DE",
                               "de__CH",
                               "de_latn_CH",
                               "de_1234",
                               "es_MEX",
                               "en_ZAF",
                               "sr_RS@latin",
                               "uz_UZ@cyrillic",
                               "ca_ES@valencia"};
    for (const QLocale& l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                     QLocale::AnyTerritory)) {
        if (l.language() == QLocale::C) continue;
        const QString language = QLocale::languageToCode(l.language());
        const QString territory = QLocale::territoryToCode(l.territory());
        const QString script = QLocale::scriptToCode(l.script());
        for (const QString& posix : {l.name(), language + "_" + territory}) {
            names.insert(posix);
            names.insert(posix + ".UTF-8");
            names.insert(posix + ".ISO-8859-1@euro");
            names.insert(posix.toLower());
            names.insert(QString(posix).replace('_', '-'));
        }
        names.insert(l.bcp47Name());
        names.insert(language);
        names.insert(language + "_" + script);
        names.insert(language + "_" + script + "_" + territory);
        names.insert(language + "_" + script + "_" + territory + ".UTF-8");
        for (auto type : {QLocale::ISO639Part1, QLocale::ISO639Part2B, QLocale::ISO639Part2T,
                          QLocale::ISO639Part3}) {
            const QString code = QLocale::languageToCode(l.language(), type);
            if (code.isEmpty()) continue;
            names.insert(code);
            names.insert(code + "_" + territory);
        }
    }
    for (const char* retired : {"no_NO", "iw_IL", "in_ID", "mo_MD", "sh_RS", "tl_PH", "ji"})
        names.insert(QString::fromLatin1(retired));
    return names;
}

class ScopedEnvironment {
  public:
    explicit ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> vars) {
        for (const auto& [name, value] : vars) {
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            if (value)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& s : saved_) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

  private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> saved_;
};

} // namespace

class DecimalSeparatorTest : public QObject {
    Q_OBJECT
  private slots:
    void agreesWithQLocaleOnEveryLocaleName() {
        QStringList differ;
        int commas = 0;
        const auto names = localeNames();
        for (const QString& name : names) {
            const char ours = virmon::text::decimalSeparatorOfLocale(name.toStdString());
            if (ours != qtSeparator(name)) differ << name;
            if (ours == ',') ++commas;
        }
        QVERIFY2(differ.isEmpty(), qPrintable("differs from QLocale: " + differ.join(", ")));
        QVERIFY(names.size() > 3000);
        QVERIFY(commas > 1000);
    }

    // None of these locales is installed here: the C library would answer "." for all.
    void theWindowAndTheStaticMomentDialogTakeTheEnvironmentsRule() {
        const struct {
            const char *lcAll, *lcNumeric, *lang;
            char expected;
        } cases[] = {
            {nullptr, nullptr, "uk_UA.UTF-8", ','},
            {nullptr, nullptr, "de_DE.UTF-8", ','},
            {nullptr, nullptr, "en_US.UTF-8", '.'},
            {nullptr, "de_DE.UTF-8", "en_US.UTF-8", ','},
            {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", '.'},
            {"", "", "ru_RU.UTF-8", ','},
            {nullptr, nullptr, nullptr, '.'},
        };
        SilentDialogs dialogs;
        for (const auto& c : cases) {
            ScopedEnvironment env{
                {"LC_ALL", c.lcAll}, {"LC_NUMERIC", c.lcNumeric}, {"LANG", c.lang}};
            QCOMPARE(virmon::text::systemDecimalSeparator(), c.expected);
            TFMain window(dialogs);
            QCOMPARE(window.decimalSeparator(), c.expected);
            TFSy dialog;
            auto* edit = dialog.findChild<QLineEdit*>("LabeledEdit1");
            QTest::keyClicks(edit, "1.5");
            QCOMPARE(edit->text(), QStringLiteral("1") + QLatin1Char(c.expected) + "5");
        }
    }

    // The dialog types and reads the window's separator, whatever the environment says.
    void theStaticMomentDialogFollowsTheWindow() {
        ScopedEnvironment env{{"LC_ALL", "en_US.UTF-8"}};
        TFSy dialog;
        dialog.setDecimalSeparator(',');
        auto* edit = dialog.findChild<QLineEdit*>("LabeledEdit1");
        QTest::keyClicks(edit, "12.5");
        QCOMPARE(edit->text(), QStringLiteral("12,5"));
        dialog.findChild<QPushButton*>("Button1")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(DecimalSeparatorTest)
#include "decimal_separator_test.moc"
