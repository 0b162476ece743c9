// The scheme file: the texts of the scheme tab, one per line, windows-1251, CR LF.
// Loading reads and checks the whole file before anything is handed back, so a bad file
// never leaves a half-loaded scheme behind.
#include "scheme/file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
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

namespace {

// The reasons a save fails most often in words; the system's own text for the rest.
std::string saveErrorReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "нет прав на запись";
    case EROFS:
        return "диск доступен только для чтения";
    case ENOSPC:
    case EDQUOT:
        return "на диске нет места";
    case ENOENT:
    case ENOTDIR:
        return "папка не найдена";
    case EISDIR:
        return "это папка, а не файл";
    case ELOOP:
        return "символические ссылки замыкаются в кольцо";
    case ENAMETOOLONG:
        return "слишком длинное имя файла";
    default:
        return std::string("ошибка записи (") + std::strerror(error) + ")";
    }
}

// The file a save writes: the path itself, or the file its symbolic links lead to (a link
// to nothing yet leads to a new file). An errno value when the way there is unreadable.
std::variant<std::filesystem::path, int> fileBehindLinks(std::filesystem::path path) {
    constexpr int kMaxLinks = 40; // as the kernel follows them
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return path;
            return errno;
        }
        if (!S_ISLNK(st.st_mode)) return path;
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) return ec.value();
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return ELOOP;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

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

    // A symbolic link stays a link: the file it names gets the new text.
    const auto behindLinks = fileBehindLinks(path);
    if (const int* error = std::get_if<int>(&behindLinks)) return failure(saveErrorReason(*error));
    const std::filesystem::path& target = std::get<std::filesystem::path>(behindLinks);

    // The rename below would replace even a file the user may not write (only the folder
    // is asked), so its rights are asked first; its permission bits go to the new file.
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT) return failure(saveErrorReason(errno));
    if (replacing) {
        if (S_ISDIR(old.st_mode)) return failure(saveErrorReason(EISDIR));
        if (!S_ISREG(old.st_mode)) return failure("это не обычный файл");
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return failure(errno == EACCES || errno == EPERM ? "нет прав на запись в этот файл"
                                                             : saveErrorReason(errno));
    }

    std::filesystem::path temp = target;
    temp += ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM)
            return failure("нет прав на запись в папку «" + target.parent_path().string() + "»");
        return failure(saveErrorReason(errno));
    }
    const std::string bytes = serializeScheme(doc);
    bool written = writeAll(fd, bytes) && (!replacing || ::fchmod(fd, old.st_mode & 07777) == 0);
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
        if (written) error = errno;
        ::unlink(temp.c_str());
        return failure(saveErrorReason(error));
    }
    return std::nullopt;
}

} // namespace virmon::scheme
