#pragma once
// The scheme text file: one value per line, windows-1251, CR LF after every line.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "scheme/document.h"

namespace virmon::scheme {

inline constexpr const char* kLoadErrorMessage =
    "Возникли ошибки. Вероятно неподходящая структура загружаемого файла.";

// The file's bytes for a document.
std::string serializeScheme(const SchemeDocument& doc);

// Reads a whole file's bytes into a new document, or returns the error message.
// Numbers written with either separator are converted to `decimalSeparator`.
std::variant<SchemeDocument, std::string> parseScheme(std::string_view bytes,
                                                      char decimalSeparator);

std::variant<SchemeDocument, std::string> loadSchemeFile(const std::filesystem::path& path,
                                                         char decimalSeparator);

// Writes through a temporary file beside the target, then renames it over the target.
// A symbolic link is followed to the file it names, which keeps its permission bits; a file
// the user may not write is refused. Returns an error message on failure (the previous
// file is then untouched).
std::optional<std::string> saveSchemeFile(const std::filesystem::path& path,
                                          const SchemeDocument& doc);

} // namespace virmon::scheme
