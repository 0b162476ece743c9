// The scheme file: the texts of the scheme tab, one per line, windows-1251, CR LF.
// Loading reads and checks the whole file before anything is handed back, so a bad file
// never leaves a half-loaded scheme behind.
#include "scheme/file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "scheme/editing.h"
#include "text/encoding.h"
#include "text/numbers.h"

namespace virmon::scheme {
namespace {

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.emplace_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

// A number typed where the other decimal separator is in use is brought to ours; a text
// that is a number here already stays exactly as it was. The calculation reads these cells
// in single precision, as the editing commands do, so a number beyond its range is no
// number here either.
std::optional<std::string> localizedNumber(const std::string& text, char sep) {
    if (text::parseFloat(text, sep)) return text;
    for (char other : {'.', ','}) {
        if (other == sep || text.find(other) == std::string::npos) continue;
        std::string converted = text;
        for (char& c : converted)
            if (c == other) c = sep;
        if (text::parseFloat(converted, sep)) return converted;
    }
    return std::nullopt;
}

class LineReader {
  public:
    explicit LineReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // Line `number` counted from 1.
    const std::string* line(int64_t number) const {
        if (number < 1 || number > static_cast<int64_t>(lines_.size())) return nullptr;
        return &lines_[static_cast<size_t>(number - 1)];
    }
    std::optional<int> integer(int64_t number) const {
        const std::string* l = line(number);
        return l ? text::parseInt(*l) : std::nullopt;
    }

  private:
    std::vector<std::string> lines_;
};

bool readLoadRow(const LineReader& in, int64_t first, char sep, LoadRow& row) {
    std::string* cells[] = {&row.span, &row.type, &row.value, &row.x, &row.s, &row.note};
    for (int c = 0; c < 6; ++c) {
        const std::string* l = in.line(first + c);
        if (!l) return false;
        *cells[c] = *l;
    }
    // Cells the calculation reads must be numbers.
    std::vector<std::string*> numeric;
    if (row.type == "F") numeric = {&row.value, &row.x};
    if (row.type == "q") numeric = {&row.value, &row.x, &row.s};
    for (std::string* cell : numeric) {
        auto converted = localizedNumber(*cell, sep);
        if (!converted) return false;
        *cell = *converted;
    }
    return true;
}

} // namespace

std::string serializeScheme(const SchemeDocument& doc) {
    std::string out;
    auto line = [&out](const std::string& utf8) {
        out += text::utf8ToCp1251(utf8).value_or(std::string());
        out += "\r\n";
    };
    line(std::to_string(doc.loads.size()));
    for (const LoadRow& r : doc.loads) {
        for (const std::string* cell : {&r.span, &r.type, &r.value, &r.x, &r.s, &r.note})
            line(*cell);
    }
    line(std::to_string(doc.spans.size()));
    for (const std::string& s : doc.spans)
        line(s);
    line(std::to_string(doc.left));
    line(std::to_string(doc.right));
    return out;
}

std::variant<SchemeDocument, std::string> parseScheme(std::string_view bytes, char sep) {
    const LineReader in(splitLines(text::cp1251ToUtf8(bytes)));
    SchemeDocument doc;
    const auto loads = in.integer(1);
    if (!loads) return std::string(kLoadErrorMessage);
    const int64_t N = *loads;
    if (N < 0) return std::string(kLoadErrorMessage);
    for (int64_t i = 0; i < N; ++i) {
        LoadRow row;
        if (!readLoadRow(in, 6 * i + 2, sep, row)) return std::string(kLoadErrorMessage);
        doc.loads.push_back(std::move(row));
    }
    // The load table keeps its rows sorted by key, so a file written in another order (by
    // hand, or by another program) shows and saves its rows in the table's order.
    int noSelection = -1;
    sortLoads(doc.loads, noSelection);
    const int64_t spansLine = 6 * N + 2;
    const auto spans = in.integer(spansLine);
    if (!spans || *spans < 0) return std::string(kLoadErrorMessage);
    for (int64_t j = 0; j < *spans; ++j) {
        const std::string* l = in.line(spansLine + 1 + j);
        if (!l) return std::string(kLoadErrorMessage);
        auto length = localizedNumber(*l, sep);
        if (!length) return std::string(kLoadErrorMessage);
        doc.spans.push_back(*length);
    }
    const auto left = in.integer(spansLine + *spans + 1);
    const auto right = in.integer(spansLine + *spans + 2);
    if (!left || !right) return std::string(kLoadErrorMessage);
    doc.left = *left;
    doc.right = *right;
    return doc;
}

std::variant<SchemeDocument, std::string> loadSchemeFile(const std::filesystem::path& path,
                                                         char sep) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string(kLoadErrorMessage);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::string(kLoadErrorMessage);
    return parseScheme(bytes.str(), sep);
}

std::optional<std::string> saveSchemeFile(const std::filesystem::path& path,
                                          const SchemeDocument& doc) {
    auto failure = [&path](const std::string& reason) {
        return "Не удалось сохранить файл «" + path.string() + "»: " + reason + ".";
    };
    for (const LoadRow& r : doc.loads)
        for (const std::string* cell : {&r.span, &r.type, &r.value, &r.x, &r.s, &r.note})
            if (!text::utf8ToCp1251(*cell))
                return failure("текст «" + *cell + "» нельзя записать в кодировке windows-1251");
    for (const std::string& s : doc.spans)
        if (!text::utf8ToCp1251(s))
            return failure("текст «" + s + "» нельзя записать в кодировке windows-1251");

    const std::string bytes = serializeScheme(doc);
    std::filesystem::path temp = path;
    temp += ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return failure(std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return failure("ошибка записи");
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return failure(ec.message());
    }
    return std::nullopt;
}

} // namespace virmon::scheme
