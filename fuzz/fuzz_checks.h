#pragma once
// What every fuzz target asserts beyond "no crash": a broken property prints what broke and
// aborts, so libFuzzer saves the input exactly as it does for a crash.
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace virmon::fuzz {

[[noreturn]] inline void fail(std::string_view what, std::string_view detail = {}) {
    std::fprintf(stderr, "\nfuzz property broken: %.*s\n%.*s\n", static_cast<int>(what.size()),
                 what.data(), static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void require(bool holds, std::string_view what, std::string_view detail = {}) {
    if (!holds) fail(what, detail);
}

inline void requireFinite(long double value, std::string_view what) {
    if (!std::isfinite(value)) fail(what, std::to_string(static_cast<double>(value)));
}

// "inf" or "nan" in any letter case: what a non-finite number looks like once printed.
inline bool looksNonFinite(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

// For texts the program prints: numbers, messages, report lines.
inline void requirePrintable(std::string_view text, std::string_view what) {
    if (looksNonFinite(text)) fail(what, text);
}

// Hands out the fuzzer's bytes: small parameters from the front, the text from the rest.
class FuzzInput {
  public:
    FuzzInput(const uint8_t* data, size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    // One byte (0 when the input is used up).
    uint8_t byte() {
        if (rest_.empty()) return 0;
        const auto b = static_cast<uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    // An integer in lo..hi.
    int inRange(int lo, int hi) { return lo + byte() % (hi - lo + 1); }
    char separator() { return byte() % 2 ? ',' : '.'; }
    // `count` raw bytes (fewer when the input runs out).
    std::string_view take(size_t count) {
        const std::string_view part = rest_.substr(0, count);
        rest_.remove_prefix(part.size());
        return part;
    }
    std::string_view rest() const { return rest_; }

  private:
    std::string_view rest_;
};

} // namespace virmon::fuzz
