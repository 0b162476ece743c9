#pragma once
// windows-1251 <-> UTF-8, for the scheme files.
#include <optional>
#include <string>
#include <string_view>

namespace virmon::text {

std::string cp1251ToUtf8(std::string_view bytes);

// std::nullopt when the text holds a character that windows-1251 cannot represent
// or is not valid UTF-8.
std::optional<std::string> utf8ToCp1251(std::string_view utf8);

} // namespace virmon::text
