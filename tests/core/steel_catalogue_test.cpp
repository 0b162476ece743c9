#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "design/steel/catalogue.h"

namespace {

using namespace virmon::design;
using namespace virmon::design::steel;

const std::filesystem::path kFixture =
    std::filesystem::path(VIRMON_SOURCE_DIR) / "tests/data/steel_catalogue.xml";
const std::string kUnequalAngles = "Уголки неравнополчные по ГОСТ 8510-86";

std::vector<std::string> grades(std::string_view type,
                                const std::filesystem::path& file = kFixture) {
    auto result = FillProfileGrades(file, type);
    EXPECT_TRUE(std::holds_alternative<std::vector<std::string>>(result))
        << std::get<Refusal>(result).message;
    return std::get<std::vector<std::string>>(result);
}

Refusal refusalOf(const std::variant<ProfileRecord, Refusal>& result) {
    EXPECT_TRUE(std::holds_alternative<Refusal>(result));
    return std::holds_alternative<Refusal>(result) ? std::get<Refusal>(result) : Refusal{};
}

TEST(SteelCatalogue, TypeListHas31ItemsWithFamiliesAndPhrases) {
    const auto& types = profileTypes();
    EXPECT_EQ(types[1].text, kUnequalAngles);
    EXPECT_EQ(types[26].phrase,
              "трубчатые балка прямоугольной формы сечения по EN 10219 <РАУТАРУУККИ>");
    const int families[kProfileTypeCount] = {1, 2, 3, 3, 3, 3, 3, 4,  4,  4, 4, 4, 4, 4, 4, 4,
                                             4, 5, 5, 5, 6, 7, 7, 10, 10, 9, 8, 9, 8, 9, 8};
    for (int i = 0; i < kProfileTypeCount; ++i) {
        EXPECT_EQ(ProfileFamily(i), families[i]) << i;
        EXPECT_EQ(profileTypeIndex(types[static_cast<size_t>(i)].text), i);
    }
}

// The texts are Russian: a Latin look-alike (C for С, K for К) would never match the
// catalogue's `Type`. Only the name of the European standard is written in Latin letters.
TEST(SteelCatalogue, TypeTextsAndPhrasesUseCyrillicLetters) {
    auto latinLetters = [](std::string_view text) {
        std::string found;
        for (size_t at = 0; at < text.size(); ++at) {
            if (text.substr(at, 2) == "EN") {
                ++at;
                continue;
            }
            const char c = text[at];
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) found += c;
        }
        return found;
    };
    for (const ProfileType& type : profileTypes()) {
        EXPECT_EQ(latinLetters(type.text), "") << type.text;
        EXPECT_EQ(latinLetters(type.phrase), "") << type.phrase;
    }
    EXPECT_EQ(profileTypes()[5].text, "Швеллеры гнутые из стали С235-С245 по ГОСТ 8278-83");
    EXPECT_EQ(profileTypes()[20].phrase,
              "гнутый равнополочный С-образный профиль по ГОСТ 8282-83* и ТУ 67-559-83");
}

TEST(SteelCatalogue, ListsDesignationsOfTheExactTypeInFileOrderWithDuplicates) {
    // Records whose type differs by case, doubled spacing or one letter are not listed.
    EXPECT_EQ(grades(kUnequalAngles), (std::vector<std::string>{"63x40x5", "75x50x5", "63x40x5"}));
    EXPECT_EQ(grades("Двутавры с уклоном полок по ГОСТ 8239-89"),
              (std::vector<std::string>{"10", "20"}));
}

TEST(SteelCatalogue, TypeWithoutRecordsGivesAnEmptyList) {
    EXPECT_TRUE(grades("Тавры колонные по ТУ 14-2-685-86").empty());
}

TEST(SteelCatalogue, ReadsTheFirstRecordMatchingBothTexts) {
    auto found = ReadProfileRecord(kFixture, kUnequalAngles, "63x40x5");
    ASSERT_TRUE(std::holds_alternative<ProfileRecord>(found));
    const auto& record = std::get<ProfileRecord>(found);
    EXPECT_EQ(record.Ix, "19.9100");
    EXPECT_EQ(record.Sy, "0.0000");
    EXPECT_EQ(record.Ts, "0.5000");
}

TEST(SteelCatalogue, DesignationIsMatchedExactly) {
    for (const char* marka : {"63X40X5", "63x40x5 ", "63x40", "case"}) {
        const Refusal r = refusalOf(ReadProfileRecord(kFixture, kUnequalAngles, marka));
        EXPECT_NE(r.message.find(std::string("«") + marka + "»"), std::string::npos) << r.message;
        EXPECT_EQ(r.focus, "CBMarkaProkat");
    }
}

TEST(SteelCatalogue, QuotesInTextsAreJustText) {
    // No filter expression is built from the texts, so a quote cannot change the query.
    const Refusal r = refusalOf(ReadProfileRecord(kFixture, kUnequalAngles, "' OR Marka <> '"));
    EXPECT_NE(r.message.find("нет профиля"), std::string::npos);
    EXPECT_TRUE(grades("' OR Type <> '").empty());
}

TEST(SteelCatalogue, MissingFieldIsNamed) {
    const Refusal r =
        refusalOf(ReadProfileRecord(kFixture, "Двутавры нормальные (Б) по ГОСТ 26020-83", "noSx"));
    EXPECT_NE(r.message.find("«Sx»"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("«noSx»"), std::string::npos) << r.message;
}

TEST(SteelCatalogue, UnreadableFilesAreRefusedNamingTheFile) {
    const auto dir = std::filesystem::temp_directory_path() / "virmon_steel_catalogue_test";
    std::filesystem::create_directories(dir);
    const auto wrongRoot = dir / "wrong_root.xml";
    std::ofstream(wrongRoot) << "<DATAPACKET><METADATA/></DATAPACKET>";
    const auto missing = dir / "missing.xml";
    const auto malformed =
        std::filesystem::path(VIRMON_SOURCE_DIR) / "tests/data/steel_catalogue_malformed.xml";

    struct Case {
        std::filesystem::path file;
        const char* words;
    } cases[] = {
        {missing, "Не найден каталог профилей"},
        {dir, "Не найден каталог профилей"}, // a directory is not a catalogue
        {malformed, "поврежден"},
        {wrongRoot, "неверный формат"},
    };
    for (const auto& c : cases) {
        auto list = FillProfileGrades(c.file, kUnequalAngles);
        ASSERT_TRUE(std::holds_alternative<Refusal>(list)) << c.file;
        const std::string& message = std::get<Refusal>(list).message;
        EXPECT_NE(message.find(c.words), std::string::npos) << message;
        EXPECT_NE(message.find(c.file.string()), std::string::npos) << message;
        const Refusal r = refusalOf(ReadProfileRecord(c.file, kUnequalAngles, "63x40x5"));
        EXPECT_EQ(r.message, message);
    }
    std::filesystem::remove_all(dir);
}

TEST(SteelCatalogue, CatalogueNumberReplacesOnlyTheFirstPoint) {
    struct Case {
        const char* text;
        char sep;
        std::optional<long double> expected;
    } cases[] = {
        {"12.5", ',', 12.5L},    {"12.5", '.', 12.5L},         {"0.0000", ',', 0.0L},
        {"1840", ',', 1840.0L},  {"1.2.3", ',', std::nullopt}, {"1.2.3", '.', std::nullopt},
        {"", ',', std::nullopt}, {"abc", '.', std::nullopt},   {"12,5", ',', 12.5L},
    };
    for (const auto& c : cases) {
        const auto value = CatalogueNumber(c.text, c.sep);
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.text << " sep " << c.sep;
        if (value) {
            EXPECT_EQ(*value, *c.expected) << c.text;
        }
    }
}

TEST(SteelCatalogue, NonNumericFieldIsRefusedNamingFileProfileAndField) {
    ProfileRecord record;
    record.Type = "Двутавры нормальные (Б) по ГОСТ 26020-83";
    record.Marka = "badIx";
    auto value = profileNumber(kFixture, record, "Ix", "12.5.1", ',');
    ASSERT_TRUE(std::holds_alternative<Refusal>(value));
    const std::string& message = std::get<Refusal>(value).message;
    for (const std::string& piece :
         {kFixture.string(), std::string("«badIx»"), std::string("«Ix»"), std::string("«12.5.1»")})
        EXPECT_NE(message.find(piece), std::string::npos) << message;
    EXPECT_TRUE(
        std::holds_alternative<Refusal>(profileNumber(kFixture, record, "Ix", "1e39", '.')));
}

TEST(SteelCatalogue, TurningTogglesOnlyFamiliesThatTurn) {
    const int iSection = 7, tube = 23, squareHollow = 25, equalAngle = 0;
    ProfileView view = selectProfileType(iSection);
    EXPECT_EQ(view, (ProfileView{4, 1}));
    view = TurnProfile(view);
    EXPECT_EQ(view.ProfileTurn, 2);
    view = TurnProfile(view);
    EXPECT_EQ(view, (ProfileView{4, 1}));
    // A new type starts normal even after a turn.
    EXPECT_EQ(selectProfileType(1), (ProfileView{2, 1}));
    for (int type : {tube, squareHollow, equalAngle}) {
        const ProfileView start = selectProfileType(type);
        EXPECT_EQ(TurnProfile(start), start) << type;
        EXPECT_EQ(TurnProfile(TurnProfile(start)), start) << type;
    }
}

} // namespace
