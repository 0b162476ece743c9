// The decimal separator from the locale's name, without the C library's installed locales.
// (The GUI tests hold the rule against QLocale for every locale Qt knows.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "text/locale_separator.h"

using virmon::text::decimalSeparatorOfLocale;
using virmon::text::systemDecimalSeparator;

TEST(LocaleSeparator, FromTheLanguageTerritoryAndScript) {
    const struct {
        const char* name;
        char separator;
    } cases[] = {
        {"uk_UA.UTF-8", ','},
        {"de_DE.UTF-8", ','},
        {"ru_RU.KOI8-R", ','},
        {"ru", ','},
        {"en_US.UTF-8", '.'},
        {"en_GB", '.'},
        {"en_ZA.UTF-8", ','},
        {"de_CH.UTF-8", '.'},
        {"es_ES", ','},
        {"es_MX", '.'},
        {"es_419", '.'},
        {"sr_RS@latin", ','},
        {"uz_AF", '.'},
        {"uz_Latn_AF", ','},
        {"de-AT", ','},
        {"DE_de", ','},
        {"deu_DE", ','},
        {"no_NO", ','},
        {"ja_JP.eucJP", '.'},
        {"C", '.'},
        {"POSIX", '.'},
        {"C.UTF-8", '.'},
        {"", '.'},
        {"english", '.'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalSeparatorOfLocale(c.name), c.separator) << c.name;
}

namespace {

class Environment {
  public:
    explicit Environment(std::optional<std::string> all, std::optional<std::string> numeric,
                         std::optional<std::string> lang) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        set("LC_ALL", all);
        set("LC_NUMERIC", numeric);
        set("LANG", lang);
    }
    ~Environment() {
        for (size_t i = 0; i < std::size(kNames); ++i)
            set(kNames[i], saved_[i]);
    }

  private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    std::vector<std::optional<std::string>> saved_;
};

} // namespace

// LC_ALL, then LC_NUMERIC, then LANG: the first set and not empty names the locale.
TEST(LocaleSeparator, TheNumericLocaleOfTheEnvironment) {
    const struct {
        std::optional<std::string> all, numeric, lang;
        char separator;
    } cases[] = {
        {std::nullopt, std::nullopt, "uk_UA.UTF-8", ','},
        {std::nullopt, "de_DE.UTF-8", "en_US.UTF-8", ','},
        {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", '.'},
        {"C", std::nullopt, "de_DE.UTF-8", '.'},
        {"", "", "de_DE.UTF-8", ','},
        {std::nullopt, std::nullopt, std::nullopt, '.'},
    };
    for (const auto& c : cases) {
        Environment env(c.all, c.numeric, c.lang);
        EXPECT_EQ(systemDecimalSeparator(), c.separator)
            << c.all.value_or("-") << " " << c.numeric.value_or("-") << " " << c.lang.value_or("-");
    }
}
