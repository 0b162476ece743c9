#include "cli/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace virmon::cli {
namespace {

template <class T> std::string shortest(T value) {
    if (!std::isfinite(value)) return "null";
    if (value == 0) return "0"; // also for -0
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

} // namespace

std::string jsonNumber(float value) {
    return shortest(value);
}
std::string jsonNumber(double value) {
    return shortest(value);
}

std::string jsonString(std::string_view utf8) {
    std::string out = "\"";
    for (const char byte : utf8) {
        const auto c = static_cast<unsigned char>(byte);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

} // namespace virmon::cli
