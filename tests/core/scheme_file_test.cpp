// The scheme file: exact bytes, both decimal separators, refused files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "scheme/file.h"
#include "text/encoding.h"

using namespace virmon;
using scheme::SchemeDocument;

namespace {

// The documented example: 6 m and 4.5 m, hinge and fixed end, q over span 1, F on span 2.
SchemeDocument example(char sep) {
    const std::string s(1, sep);
    SchemeDocument doc;
    doc.loads = {{"0", "q", "1" + s + "5", "0", "6", "Участок 1"},
                 {"1", "F", "2", "2" + s + "25", "", "Участок 2"}};
    doc.spans = {"6", "4" + s + "5"};
    doc.left = 0;
    doc.right = 1;
    return doc;
}

std::string exampleBytes(char sep) {
    const std::string s(1, sep);
    const std::string utf8 = "2\r\n0\r\nq\r\n1" + s +
                             "5\r\n0\r\n6\r\nУчасток 1\r\n1\r\nF\r\n2\r\n2" + s +
                             "25\r\n\r\nУчасток 2\r\n2\r\n6\r\n4" + s + "5\r\n0\r\n1\r\n";
    return *text::utf8ToCp1251(utf8);
}

SchemeDocument parsed(std::string_view bytes, char sep) {
    auto result = scheme::parseScheme(bytes, sep);
    EXPECT_TRUE(std::holds_alternative<SchemeDocument>(result)) << std::get<std::string>(result);
    return std::get<SchemeDocument>(result);
}

class TempDir {
  public:
    TempDir() {
        path_ =
            std::filesystem::temp_directory_path() /
            ("virmon-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::filesystem::perms permsOf(const std::filesystem::path& p) {
    return std::filesystem::status(p).permissions();
}

// Runs `attempt` with the rights of an ordinary user and returns its code (0 to 125): in
// this process when it runs as one, otherwise in a child that gives up root for the account
// "nobody" (uid and gid 65534). Root may write any file, so a refusal of a read-only file
// can only be seen so. std::nullopt when root cannot give its rights up here.
std::optional<int> asOrdinaryUser(const std::function<int()>& attempt) {
    if (::geteuid() != 0) return attempt();
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr gid_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(126);
        ::_exit(attempt());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 126)
        return std::nullopt;
    return WEXITSTATUS(status);
}

// 0 when the save is refused with `reason` in its message, 1 when it is not refused, 2 when
// the message is another.
int refusedWith(const std::filesystem::path& path, const std::string& reason) {
    const auto error = scheme::saveSchemeFile(path, SchemeDocument{});
    if (!error) return 1;
    return error->find(reason) != std::string::npos ? 0 : 2;
}

} // namespace

TEST(SchemeFile, WritesTheExactLineFormat) {
    for (char sep : {',', '.'}) {
        EXPECT_EQ(scheme::serializeScheme(example(sep)), exampleBytes(sep)) << sep;
        EXPECT_EQ(parsed(exampleBytes(sep), sep), example(sep)) << sep;
    }
}

TEST(SchemeFile, RoundTripThroughADiskFileIsByteExact) {
    TempDir dir;
    for (char sep : {',', '.'}) {
        const auto path = dir / "Вирмон.txt";
        ASSERT_FALSE(scheme::saveSchemeFile(path, example(sep)).has_value());
        EXPECT_EQ(readAll(path), exampleBytes(sep));
        auto loaded = scheme::loadSchemeFile(path, sep);
        ASSERT_TRUE(std::holds_alternative<SchemeDocument>(loaded));
        EXPECT_EQ(std::get<SchemeDocument>(loaded), example(sep));
        // Saving over an existing file replaces it whole.
        ASSERT_FALSE(scheme::saveSchemeFile(path, SchemeDocument{}).has_value());
        EXPECT_EQ(readAll(path), "0\r\n0\r\n0\r\n0\r\n");
    }
}

TEST(SchemeFile, NumbersFromTheOtherLocaleAreConverted) {
    EXPECT_EQ(parsed(exampleBytes(','), '.'), example('.'));
    EXPECT_EQ(parsed(exampleBytes('.'), ','), example(','));
}

TEST(SchemeFile, TolerantReadingOfLineEndsAndExtraLines) {
    std::string bytes = exampleBytes(',');
    std::string lf;
    for (char c : bytes)
        if (c != '\r') lf += c;
    EXPECT_EQ(parsed(lf, ','), example(','));
    EXPECT_EQ(parsed(bytes + "лишнее\r\n", ','), example(','));
    // Without a final line end the last line still counts.
    EXPECT_EQ(parsed(bytes.substr(0, bytes.size() - 2), ','), example(','));
}

TEST(SchemeFile, EmptyAndLoadFreeSchemes) {
    const auto empty = parsed("0\r\n0\r\n0\r\n0\r\n", ',');
    EXPECT_TRUE(empty.spans.empty());
    EXPECT_TRUE(empty.loads.empty());
    const auto spansOnly = parsed("0\r\n1\r\n3,5\r\n2\r\n1\r\n", ',');
    EXPECT_EQ(spansOnly.spans, std::vector<std::string>{"3,5"});
    EXPECT_EQ(spansOnly.left, 2);
    // Indices outside the radio groups are kept; the model treats them as hinges.
    EXPECT_EQ(parsed("0\r\n1\r\n3\r\n7\r\n0\r\n", ',').left, 7);
}

TEST(SchemeFile, RowsOutOfKeyOrderAreShownInTheTablesOrder) {
    // Keys "2", "10", "0" as a hand-edited file may hold them; the table sorts by key text,
    // so "0" < "10" < "2", and rows of equal key keep their order in the file.
    const std::string utf8 = "4\r\n"
                             "2\r\nF\r\n1\r\n1\r\n\r\nУчасток 3\r\n"
                             "10\r\nq\r\n1\r\n0\r\n1\r\nне учтена\r\n"
                             "0\r\nF\r\n3\r\n1\r\n\r\nУчасток 1\r\n"
                             "0\r\nq\r\n4\r\n0\r\n2\r\nУчасток 1\r\n"
                             "3\r\n2\r\n2\r\n2\r\n0\r\n0\r\n";
    const auto doc = parsed(*text::utf8ToCp1251(utf8), ',');
    std::vector<std::string> order;
    for (const auto& row : doc.loads)
        order.push_back(row.span + row.type + row.value);
    EXPECT_EQ(order, (std::vector<std::string>{"0F3", "0q4", "10q1", "2F1"}));
}

TEST(SchemeFile, RefusesFilesOfTheWrongStructure) {
    const std::string good = exampleBytes(',');
    const std::string cases[] = {
        "",                               // nothing at all
        "два\r\n",                        // count that is not a number
        "-1\r\n0\r\n0\r\n0\r\n",          // negative load count
        "1\r\n0\r\nq\r\n1\r\n",           // load row cut short
        good.substr(0, good.size() / 2),  // file cut in the middle
        "0\r\n1\r\nшесть\r\n0\r\n0\r\n",  // span length that is not a number
        "0\r\n2\r\n6\r\n",                // missing span line
        "0\r\n1\r\n6\r\n0\r\n",           // missing right end
        "0\r\n1\r\n6\r\nШарнир\r\n0\r\n", // end condition as text
        "1\r\n0\r\nF\r\nмного\r\n1\r\n\r\n\r\n1\r\n6\r\n0\r\n0\r\n", // force value not a number
        "1\r\n0\r\nq\r\n1\r\n0\r\n\r\n\r\n1\r\n6\r\n0\r\n0\r\n",     // load length missing
        "2000000000\r\n0\r\n",                                       // absurd load count
        // Numbers beyond single precision: the calculation could not read them back.
        "0\r\n1\r\n1e39\r\n0\r\n0\r\n",
        "1\r\n0\r\nq\r\n1\r\n5" + std::string(200, '0') + "\r\n6\r\n\r\n1\r\n6\r\n0\r\n0\r\n",
        "1\r\n0\r\nF\r\n-4e38\r\n1\r\n\r\n\r\n1\r\n6\r\n0\r\n0\r\n",
    };
    for (const auto& bytes : cases) {
        auto result = scheme::parseScheme(bytes, ',');
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << bytes;
        EXPECT_EQ(std::get<std::string>(result), scheme::kLoadErrorMessage);
    }
    // Rows of other types keep their texts unchecked.
    EXPECT_NO_FATAL_FAILURE(
        parsed("1\r\n0\r\nx\r\nчто-то\r\n\r\n\r\n\r\n1\r\n6\r\n0\r\n0\r\n", ','));
}

TEST(SchemeFile, MissingFileIsRefused) {
    auto result = scheme::loadSchemeFile("/nonexistent/Вирмон.txt", ',');
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result), scheme::kLoadErrorMessage);
}

TEST(SchemeFile, FailedSaveKeepsThePreviousFile) {
    TempDir dir;
    const auto path = dir / "схема.txt";
    ASSERT_FALSE(scheme::saveSchemeFile(path, example(',')).has_value());
    // A text windows-1251 cannot hold is refused before anything is written.
    SchemeDocument bad = example(',');
    bad.loads[0].note = "漢字";
    auto error = scheme::saveSchemeFile(path, bad);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("Не удалось сохранить"), std::string::npos);
    EXPECT_EQ(readAll(path), exampleBytes(','));
    // A folder that does not exist.
    EXPECT_TRUE(scheme::saveSchemeFile(dir / "нет/схема.txt", example(',')).has_value());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(SchemeSave, KeepsThePermissionBitsOfTheFileItReplaces) {
    using std::filesystem::perms;
    TempDir dir;
    const auto path = dir / "схема.txt";
    for (perms mode : {perms::owner_read | perms::owner_write,
                       perms::owner_read | perms::owner_write | perms::group_read,
                       perms::owner_all | perms::group_read | perms::others_read}) {
        ASSERT_FALSE(scheme::saveSchemeFile(path, SchemeDocument{}).has_value());
        std::filesystem::permissions(path, mode);
        ASSERT_FALSE(scheme::saveSchemeFile(path, example(',')).has_value());
        EXPECT_EQ(permsOf(path), mode);
        EXPECT_EQ(readAll(path), exampleBytes(','));
    }
}

// A link stays a link and the file it names gets the text: an absolute link, a relative
// one, a chain of two, and a link to a file that does not exist yet.
TEST(SchemeSave, WritesThroughSymbolicLinks) {
    TempDir dir;
    std::filesystem::create_directory(dir / "data");
    const auto file = dir / "data/схема.txt";
    std::filesystem::create_symlink(file, dir / "absolute.txt");
    std::filesystem::create_symlink("data/схема.txt", dir / "relative.txt");
    std::filesystem::create_symlink("relative.txt", dir / "chain.txt");
    std::filesystem::create_symlink("data/новая.txt", dir / "dangling.txt");
    for (const char* link : {"absolute.txt", "relative.txt", "chain.txt"}) {
        ASSERT_FALSE(scheme::saveSchemeFile(file, SchemeDocument{}).has_value());
        std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
        ASSERT_FALSE(scheme::saveSchemeFile(dir / link, example(',')).has_value()) << link;
        EXPECT_TRUE(std::filesystem::is_symlink(dir / link)) << link;
        EXPECT_EQ(readAll(file), exampleBytes(',')) << link;
        EXPECT_EQ(permsOf(file),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << link;
    }
    ASSERT_FALSE(scheme::saveSchemeFile(dir / "dangling.txt", example(',')).has_value());
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.txt"));
    EXPECT_EQ(readAll(dir / "data/новая.txt"), exampleBytes(','));
    // Links in a ring lead nowhere.
    std::filesystem::create_symlink("ring-b.txt", dir / "ring-a.txt");
    std::filesystem::create_symlink("ring-a.txt", dir / "ring-b.txt");
    const auto error = scheme::saveSchemeFile(dir / "ring-a.txt", example(','));
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("кольцо"), std::string::npos) << *error;
}

// A read-only file is not replaced behind the user's back (the folder lets anyone write,
// so only the file's own rights can stop it), nor is a file made in a folder the user may
// not write. The previous file stays as it was.
TEST(SchemeSave, RefusesWhatTheUserMayNotWrite) {
    using std::filesystem::perms;
    TempDir dir;
    const auto folder = dir / "";
    const auto path = dir / "схема.txt";
    ASSERT_FALSE(scheme::saveSchemeFile(path, example(',')).has_value());
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    std::filesystem::permissions(path, readOnly);
    std::filesystem::permissions(folder, perms::all);
    const auto readOnlyFile =
        asOrdinaryUser([&] { return refusedWith(path, "нет прав на запись в этот файл"); });
    // Readable and searchable for all, writable for nobody but root.
    const perms closed = perms::owner_read | perms::owner_exec | perms::group_read |
                         perms::group_exec | perms::others_read | perms::others_exec;
    std::filesystem::permissions(folder, closed);
    const auto closedFolder = asOrdinaryUser(
        [&] { return refusedWith(dir / "новая.txt", "нет прав на запись в папку"); });
    std::filesystem::permissions(folder, perms::owner_all);
    if (!readOnlyFile || !closedFolder)
        GTEST_SKIP() << "root cannot take the rights of an ordinary user here";
    EXPECT_EQ(*readOnlyFile, 0);
    EXPECT_EQ(*closedFolder, 0);
    EXPECT_EQ(readAll(path), exampleBytes(','));
    EXPECT_EQ(permsOf(path), readOnly);
    EXPECT_FALSE(std::filesystem::exists(dir / "новая.txt"));
}

TEST(SchemeSave, RefusesAFolderAsTheFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / "папка.txt");
    const auto error = scheme::saveSchemeFile(dir / "папка.txt", example(','));
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("это папка"), std::string::npos) << *error;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "папка.txt"));
}
