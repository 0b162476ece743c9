#pragma once
// Text for XML parts.
#include <string>
#include <string_view>

namespace virmon::report {

// XML text escaping: &, <, >, and in attributes also the quotes and the white space that
// attribute normalisation would fold. Characters XML cannot hold (controls other than
// tab, line feed and carriage return, and broken UTF-8) are replaced by U+FFFD, so a stray
// byte never makes a part ill-formed.
std::string escapeXml(std::string_view utf8, bool attribute = false);

} // namespace virmon::report
