#pragma once
// A minimal JSON writer for the command line's output.
#include <ostream>
#include <string>
#include <string_view>

namespace virmon::cli {

// Shortest text that reads back to the same value; non-finite values are written as null.
std::string jsonNumber(float value);
std::string jsonNumber(double value);
std::string jsonString(std::string_view utf8);

} // namespace virmon::cli
