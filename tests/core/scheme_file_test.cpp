// The scheme file: exact bytes, both decimal separators, refused files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
