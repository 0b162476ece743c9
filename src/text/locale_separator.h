#pragma once
// The decimal separator of the user's locale, one rule for the window and virmon-calc.
//
// It is read from the locale's name as Qt reads it for the window (QLocale and its CLDR
// data), not asked of the C library: the C library answers "." for a locale that is not
// installed, so "uk_UA.UTF-8" would give a comma in the window and a point on the command
// line.
#include <string_view>

namespace virmon::text {

// ',' when the locale named (for example "de_DE.UTF-8", "sr_RS@latin", "uz_Arab_AF") writes
// decimals with a comma, '.' for every other locale, "C", "POSIX" and names that are not
// locale names. The codeset and modifier do not matter; the language, its script and the
// territory do.
char decimalSeparatorOfLocale(std::string_view name);

// The separator of the numeric locale of this process: named by LC_ALL, else LC_NUMERIC,
// else LANG (the first that is set and not empty), else "C".
char systemDecimalSeparator();

} // namespace virmon::text
