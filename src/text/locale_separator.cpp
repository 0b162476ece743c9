// Which locales write decimals with a comma, from the CLDR data that Qt 6 ships: a
// language's own locale decides, unless its territory or script is listed here with
// another separator. Names are parsed as Qt parses them: language[_Script][_TERRITORY],
// with '_' or '-' between the tags, and the codeset (".UTF-8") and modifier ("@euro")
// ignored.
#include "text/locale_separator.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace virmon::text {
namespace {

// Languages whose locales write a comma, by the code Qt names them with.
constexpr std::string_view kCommaLanguages[] = {
    "af",  "agq", "ast", "az",  "bas", "be",  "bg",  "br",  "bs",  "ca",  "cs", "da",  "de",
    "dsb", "dua", "dyo", "el",  "eo",  "es",  "et",  "eu",  "ewo", "ff",  "fi", "fo",  "fr",
    "fur", "fy",  "gl",  "hr",  "hsb", "hu",  "hy",  "ia",  "id",  "is",  "it", "jgo", "jv",
    "ka",  "kab", "kea", "kgp", "kk",  "kkj", "kl",  "km",  "ksf", "ksh", "ku", "ky",  "lb",
    "ln",  "lo",  "lt",  "lu",  "lv",  "mgh", "mk",  "mua", "nb",  "nds", "nl", "nmg", "nn",
    "nnh", "os",  "pl",  "pt",  "rn",  "ro",  "ru",  "rw",  "sah", "sc",  "se", "seh", "sg",
    "shi", "sk",  "sl",  "smn", "sq",  "sr",  "su",  "sv",  "tg",  "tk",  "tr", "tt",  "tzm",
    "uk",  "uz",  "vi",  "wae", "wo",  "yav", "yrl", "zgh",
};

// Other codes Qt takes for those languages and for the ones with exceptions below: the
// three-letter ISO 639-2 and 639-3 codes and the retired two-letter ones.
struct Alias {
    std::string_view code, language;
};
constexpr Alias kAliases[] = {
    {"afr", "af"}, {"alb", "sq"}, {"ara", "ar"}, {"arm", "hy"}, {"aze", "az"}, {"baq", "eu"},
    {"bel", "be"}, {"bos", "bs"}, {"bre", "br"}, {"bul", "bg"}, {"cat", "ca"}, {"ces", "cs"},
    {"cze", "cs"}, {"dan", "da"}, {"deu", "de"}, {"dut", "nl"}, {"ell", "el"}, {"eng", "en"},
    {"epo", "eo"}, {"est", "et"}, {"eus", "eu"}, {"fao", "fo"}, {"fin", "fi"}, {"fra", "fr"},
    {"fre", "fr"}, {"fry", "fy"}, {"ful", "ff"}, {"geo", "ka"}, {"ger", "de"}, {"glg", "gl"},
    {"gre", "el"}, {"hrv", "hr"}, {"hun", "hu"}, {"hye", "hy"}, {"ice", "is"}, {"in", "id"},
    {"ina", "ia"}, {"ind", "id"}, {"isl", "is"}, {"ita", "it"}, {"jav", "jv"}, {"kal", "kl"},
    {"kat", "ka"}, {"kaz", "kk"}, {"khm", "km"}, {"kin", "rw"}, {"kir", "ky"}, {"kur", "ku"},
    {"lao", "lo"}, {"lav", "lv"}, {"lin", "ln"}, {"lit", "lt"}, {"ltz", "lb"}, {"lub", "lu"},
    {"mac", "mk"}, {"may", "ms"}, {"mkd", "mk"}, {"mo", "ro"},  {"msa", "ms"}, {"nld", "nl"},
    {"nno", "nn"}, {"no", "nb"},  {"nob", "nb"}, {"oss", "os"}, {"pol", "pl"}, {"por", "pt"},
    {"que", "qu"}, {"ron", "ro"}, {"rum", "ro"}, {"run", "rn"}, {"rus", "ru"}, {"sag", "sg"},
    {"sh", "sr"},  {"slk", "sk"}, {"slo", "sk"}, {"slv", "sl"}, {"sme", "se"}, {"spa", "es"},
    {"sqi", "sq"}, {"srd", "sc"}, {"srp", "sr"}, {"sun", "su"}, {"swa", "sw"}, {"swe", "sv"},
    {"tat", "tt"}, {"tgk", "tg"}, {"tuk", "tk"}, {"tur", "tr"}, {"ukr", "uk"}, {"uzb", "uz"},
    {"vie", "vi"}, {"wol", "wo"},
};

struct Exception {
    std::string_view language, tag; // a territory, or a script in title case
    char separator;
};

// Territories whose locale differs from its language's own.
constexpr Exception kTerritories[] = {
    {"ar", "DZ", ','}, {"ar", "LY", ','},  {"ar", "MA", ','}, {"ar", "TN", ','}, {"az", "IR", '.'},
    {"de", "CH", '.'}, {"de", "LI", '.'},  {"en", "AT", ','}, {"en", "BE", ','}, {"en", "DE", ','},
    {"en", "DK", ','}, {"en", "FI", ','},  {"en", "NL", ','}, {"en", "SE", ','}, {"en", "SI", ','},
    {"en", "ZA", ','}, {"es", "419", '.'}, {"es", "BR", '.'}, {"es", "BZ", '.'}, {"es", "CU", '.'},
    {"es", "DO", '.'}, {"es", "GT", '.'},  {"es", "HN", '.'}, {"es", "MX", '.'}, {"es", "NI", '.'},
    {"es", "PA", '.'}, {"es", "PE", '.'},  {"es", "PR", '.'}, {"es", "SV", '.'}, {"es", "US", '.'},
    {"it", "CH", '.'}, {"ms", "BN", ','},  {"ms", "ID", ','}, {"qu", "BO", ','}, {"sw", "CD", ','},
    {"uz", "AF", '.'},
};

// Scripts that decide whatever the territory (a territory without a locale in that script
// falls back to the script's own one).
constexpr Exception kScripts[] = {
    {"az", "Arab", '.'}, {"az", "Cyrl", ','}, {"az", "Latn", ','},
    {"en", "Dsrt", '.'}, {"ff", "Adlm", '.'}, {"ms", "Arab", '.'},
    {"uz", "Arab", '.'}, {"uz", "Cyrl", ','}, {"uz", "Latn", ','},
};

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The tags before the codeset or modifier; an empty tag ends them.
std::vector<std::string> tagsOf(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::vector<std::string> tags;
    while (true) {
        const size_t end = name.find_first_of("_-");
        const std::string_view tag = name.substr(0, end);
        if (tag.empty()) break;
        tags.emplace_back(tag);
        if (end == std::string_view::npos) break;
        name.remove_prefix(end + 1);
    }
    return tags;
}

bool isScript(const std::string& tag) {
    return tag.size() == 4 && tag[0] >= 'A' && tag[0] <= 'Z' &&
           std::all_of(tag.begin() + 1, tag.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string languageCode(std::string tag) {
    std::transform(tag.begin(), tag.end(), tag.begin(), lower);
    for (const Alias& alias : kAliases)
        if (alias.code == tag) return std::string(alias.language);
    return tag;
}

const Exception* findException(const Exception* begin, const Exception* end,
                               const std::string& language, const std::string& tag) {
    const Exception* found = std::find_if(
        begin, end, [&](const Exception& e) { return e.language == language && e.tag == tag; });
    return found == end ? nullptr : found;
}

} // namespace

char decimalSeparatorOfLocale(std::string_view name) {
    const std::vector<std::string> tags = tagsOf(name);
    if (tags.empty()) return '.';
    const std::string& first = tags[0];
    if (first.size() < 2 || first.size() > 3 ||
        !std::all_of(first.begin(), first.end(), isAsciiLetter))
        return '.'; // "C", "POSIX" and what is not a locale name
    const std::string language = languageCode(first);

    size_t next = 1;
    if (next < tags.size() && isScript(tags[next])) {
        if (const auto* e =
                findException(std::begin(kScripts), std::end(kScripts), language, tags[next]))
            return e->separator;
        ++next;
    }
    if (next < tags.size()) {
        // A tag that is no territory code ("DEU", "latn") matches no exception.
        std::string territory = tags[next];
        std::transform(territory.begin(), territory.end(), territory.begin(), upper);
        if (const auto* e = findException(std::begin(kTerritories), std::end(kTerritories),
                                          language, territory))
            return e->separator;
    }
    const bool comma = std::find(std::begin(kCommaLanguages), std::end(kCommaLanguages),
                                 language) != std::end(kCommaLanguages);
    return comma ? ',' : '.';
}

char systemDecimalSeparator() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return decimalSeparatorOfLocale(value);
    }
    return '.';
}

} // namespace virmon::text
