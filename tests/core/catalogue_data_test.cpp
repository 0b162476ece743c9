// Checks of the shipped steel catalogue itself: its layout, that every profile
// type of the list is present, that every number reads, and that well-known
// sizes carry the values of their standards.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "design/steel/catalogue.h"

namespace {

// The file must carry the program's own type texts, letter for letter, in the list's order.
const std::vector<std::string> kTypeList = [] {
    std::vector<std::string> list;
    for (const auto& type : virmon::design::steel::profileTypes())
        list.emplace_back(type.text);
    return list;
}();

const std::vector<std::string> kFields = {"Type", "Marka", "h",  "b",  "Ts", "Tf", "A",
                                          "Ix",   "Wx",    "Sx", "Iy", "Wy", "Sy", "Mass"};
const std::vector<std::string> kNumericFields(kFields.begin() + 2, kFields.end());

std::string catalogue_path() {
#ifdef VIRMON_CATALOGUE_PATH
    if (std::filesystem::exists(VIRMON_CATALOGUE_PATH)) return VIRMON_CATALOGUE_PATH;
#endif
    return VIRMON_SOURCE_DIR "/data/Sortament.xml";
}

using Row = std::map<std::string, std::string>;

struct Catalogue {
    pugi::xml_document document;
    pugi::xml_parse_result parsed;
    std::vector<Row> rows;

    Catalogue() : parsed(document.load_file(catalogue_path().c_str())) {
        for (auto row : document.child("DATAPACKET").child("ROWDATA").children("ROW")) {
            Row fields;
            for (auto attribute : row.attributes())
                fields[attribute.name()] = attribute.value();
            rows.push_back(std::move(fields));
        }
    }

    const Row* find(const std::string& type, const std::string& marka) const {
        for (const auto& row : rows)
            if (row.at("Type") == type && row.at("Marka") == marka) return &row;
        return nullptr;
    }
};

const Catalogue& catalogue() {
    static const Catalogue instance;
    return instance;
}

double value_of(const Row& row, const std::string& field) {
    return std::strtod(row.at(field).c_str(), nullptr);
}

class CatalogueData : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(catalogue().parsed)
            << catalogue_path() << ": " << catalogue().parsed.description();
        ASSERT_FALSE(catalogue().rows.empty());
    }
};

TEST_F(CatalogueData, DeclaresTheAgreedFieldsInOrder) {
    auto root = catalogue().document.child("DATAPACKET");
    EXPECT_STREQ(root.attribute("Version").value(), "2.0");
    std::vector<std::string> declared;
    for (auto field : root.child("METADATA").child("FIELDS").children("FIELD")) {
        declared.emplace_back(field.attribute("attrname").value());
        const bool text = declared.back() == "Type" || declared.back() == "Marka";
        EXPECT_STREQ(field.attribute("fieldtype").value(), text ? "string" : "r8")
            << declared.back();
    }
    EXPECT_EQ(declared, kFields);
}

TEST_F(CatalogueData, EveryRowHasEveryFieldAndAListedType) {
    const std::set<std::string> known(kTypeList.begin(), kTypeList.end());
    for (const auto& row : catalogue().rows) {
        for (const auto& field : kFields)
            ASSERT_TRUE(row.count(field)) << field << " missing in a row";
        EXPECT_TRUE(known.count(row.at("Type"))) << "unknown type text: " << row.at("Type");
        EXPECT_FALSE(row.at("Marka").empty()) << row.at("Type");
        // The original filter quoted the texts without escaping: keep apostrophes out.
        EXPECT_EQ(row.at("Type").find('\''), std::string::npos);
        EXPECT_EQ(row.at("Marka").find('\''), std::string::npos) << row.at("Marka");
    }
}

TEST_F(CatalogueData, RecordsAreGroupedByTypeInTheOrderOfTheList) {
    std::map<std::string, size_t> position;
    for (size_t i = 0; i < kTypeList.size(); ++i)
        position[kTypeList[i]] = i;
    size_t last = 0;
    for (const auto& row : catalogue().rows) {
        const size_t index = position[row.at("Type")];
        ASSERT_GE(index, last) << row.at("Type") << " " << row.at("Marka")
                               << " appears after a later type";
        last = index;
    }
}

TEST_F(CatalogueData, DesignationsAreUniqueWithinAType) {
    // The record reader takes the first match, so a repeated designation would hide a size.
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& row : catalogue().rows)
        EXPECT_TRUE(seen.insert({row.at("Type"), row.at("Marka")}).second)
            << row.at("Type") << " " << row.at("Marka");
}

TEST_F(CatalogueData, EveryNumberHasAPointAndFourDecimals) {
    const std::regex fixed4(R"(\d+\.\d{4})");
    for (const auto& row : catalogue().rows) {
        for (const auto& field : kNumericFields) {
            const std::string& text = row.at(field);
            ASSERT_TRUE(std::regex_match(text, fixed4))
                << row.at("Marka") << " " << field << " = '" << text << "'";
            const double value = value_of(row, field);
            EXPECT_TRUE(std::isfinite(value));
            if (field != "Sy") {
                EXPECT_GT(value, 0.0) << row.at("Type") << " " << row.at("Marka") << " " << field;
            }
        }
    }
}

TEST_F(CatalogueData, EveryProfileCarriesBothHalfSectionStaticMoments) {
    // Without S the shear check would fail every profile; Sy comes from the
    // outline too, so "0.0000" (ask the user) should never be needed here.
    for (const auto& row : catalogue().rows) {
        EXPECT_GT(value_of(row, "Sx"), 0.0) << row.at("Type") << " " << row.at("Marka");
        EXPECT_NE(row.at("Sy"), "0.0000") << row.at("Type") << " " << row.at("Marka");
    }
}

TEST_F(CatalogueData, SectionPropertiesAreMutuallyConsistent) {
    for (const auto& row : catalogue().rows) {
        const std::string where = row.at("Type") + " " + row.at("Marka");
        // 7850 kg/m3 steel: 0.785 kg per metre for each cm2 of section (tables round either
        // figure).
        EXPECT_NEAR(value_of(row, "Mass") / value_of(row, "A"), 0.785, 0.785 * 0.03) << where;
        // The elastic modulus about an axis never exceeds I over the half depth.
        EXPECT_LE(value_of(row, "Wx"), value_of(row, "Ix") / (value_of(row, "h") / 2) * 1.02)
            << where;
        EXPECT_LE(value_of(row, "Wy"), value_of(row, "Iy") / (value_of(row, "b") / 2) * 1.02)
            << where;
        // Area within the bounding rectangle, walls within the section.
        EXPECT_LE(value_of(row, "A"), value_of(row, "h") * value_of(row, "b")) << where;
        EXPECT_LT(value_of(row, "Ts"), value_of(row, "b")) << where;
    }
}

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(CatalogueData, EveryTypeHasSizesOrIsNamedShortInTheSources) {
    const std::string sources = read_text(VIRMON_SOURCE_DIR "/data/catalogue/SOURCES.md");
    const size_t short_section = sources.find("## Types left short");
    ASSERT_NE(short_section, std::string::npos)
        << "data/catalogue/SOURCES.md lacks its list of short types";
    const std::string named_short = sources.substr(short_section);
    std::map<std::string, int> counts;
    for (const auto& row : catalogue().rows)
        ++counts[row.at("Type")];
    for (const auto& type : kTypeList) {
        if (counts[type] == 0) {
            EXPECT_NE(named_short.find(type), std::string::npos)
                << "no sizes and not named short: " << type;
        }
    }
    // The common types must never be left short.
    for (size_t index : {0u, 1u, 2u, 3u, 7u, 8u, 9u, 10u, 11u, 23u})
        EXPECT_GT(counts[kTypeList[index]], 5) << kTypeList[index];
}

struct KnownValue {
    size_t type; // index in the type list
    std::string marka;
    std::string field;
    double value;
    double tolerance; // relative
};

// Values printed in the standards' own tables (and, where a table gives no
// such property, in the makers' published tables).
const std::vector<KnownValue> kKnownValues = {
    {0, "50x5", "A", 4.80, 0.005},
    {0, "50x5", "Ix", 11.20, 0.005},
    {0, "50x5", "Wx", 3.13, 0.005},
    {0, "100x10", "Ix", 179, 0.005},
    {1, "100x63x8", "A", 12.57, 0.005},
    {1, "100x63x8", "Ix", 126.96, 0.005},
    {1, "100x63x8", "Wx", 19.01, 0.005},
    {1, "100x63x8", "Iy", 39.21, 0.005},
    {1, "100x63x8", "Wy", 8.17, 0.005},
    {2, "20У", "Ix", 1520, 0.005},
    {2, "20У", "Wx", 152, 0.005},
    {2, "20У", "Sx", 87.8, 0.005},
    {2, "20У", "Iy", 113, 0.005},
    {2, "20У", "Wy", 20.5, 0.005},
    {3, "20П", "Ix", 1530, 0.005},
    {3, "20П", "Sx", 88.0, 0.005},
    {3, "20П", "Iy", 134, 0.005},
    {3, "20П", "Wy", 25.2, 0.005},
    {5, "25x26x2", "A", 1.39, 0.01},
    {5, "25x26x2", "Ix", 1.43, 0.01},
    {5, "25x26x2", "Sx", 0.67, 0.01},
    {5, "25x26x2", "Iy", 0.96, 0.01},
    {5, "25x26x2", "Wy", 0.60, 0.01},
    {7, "20", "Ix", 1840, 0.005},
    {7, "20", "Wx", 184, 0.005},
    {7, "20", "Sx", 104, 0.005},
    {7, "20", "Iy", 115, 0.005},
    {7, "20", "Wy", 23.1, 0.005},
    {7, "40", "Ix", 19062, 0.005},
    {7, "40", "Sx", 545, 0.005},
    {8, "30Б1", "A", 41.92, 0.005},
    {8, "30Б1", "Ix", 6328, 0.005},
    {8, "30Б1", "Wx", 427, 0.005},
    {8, "30Б1", "Sx", 240, 0.005},
    {8, "30Б1", "Iy", 390, 0.005},
    {8, "30Б1", "Wy", 55.7, 0.005},
    // 80Б2 is 798 mm high: 2 Ix / Wx = 79.8 cm (a transcription prints 796).
    {8, "80Б2", "h", 79.8, 1e-4},
    {8, "80Б2", "Wx", 5820, 0.005},
    {9, "40Ш1", "Ix", 34360, 0.005},
    {9, "40Ш1", "Sx", 976, 0.005},
    {9, "40Ш1", "Iy", 6306, 0.005},
    {10, "30К1", "Ix", 18110, 0.005},
    {10, "30К1", "Wx", 1223, 0.005},
    {10, "30К1", "Sx", 672, 0.005},
    {10, "30К1", "Wy", 405, 0.005},
    {11, "24ДБ1", "Ix", 3535, 0.005},
    {11, "24ДБ1", "Sx", 166.6, 0.005},
    {11, "24ДБ1", "Iy", 236.8, 0.005},
    {13, "24М", "Ix", 4640, 0.005},
    {13, "24М", "Wx", 387, 0.005},
    {13, "24М", "Sx", 223, 0.005},
    {13, "24М", "Iy", 276, 0.005},
    {13, "24М", "Wy", 50.2, 0.005},
    {14, "20Б1", "Mass", 21.3, 0.005},
    {14, "40Б1", "Mass", 56.6, 0.005},
    {15, "30Ш1", "Ix", 11339, 0.005},
    {15, "30Ш1", "Wx", 771.4, 0.005},
    {15, "30Ш1", "Sx", 429.5, 0.005},
    {15, "30Ш1", "Iy", 1602.9, 0.005},
    {16, "20К1", "Mass", 41.4, 0.005},
    {16, "30К1", "Mass", 87.0, 0.005},
    // ГОСТ 8282-83 table 1; 65x32x8x1 prints Wx 2.69 where Ix / (h/2) gives 2.89.
    {20, "80x50x24x4", "A", 7.93, 0.005},
    {20, "80x50x24x4", "Ix", 73.05, 0.005},
    {20, "80x50x24x4", "Wx", 18.26, 0.005},
    {20, "80x50x24x4", "Iy", 27.72, 0.005},
    {20, "80x50x24x4", "Wy", 9.65, 0.005},
    {20, "65x32x8x1", "Wx", 2.89, 0.005},
    // ТУ 2287-80 rectangular list (sharp corners); 160x80x6 prints Wx 11.6 for 111.6.
    {28, "120x80x4", "A", 15.36, 0.005},
    {28, "120x80x4", "Ix", 309, 0.005},
    {28, "120x80x4", "Wx", 51.5, 0.005},
    {28, "120x80x4", "Iy", 164, 0.005},
    {28, "120x80x4", "Wy", 41.0, 0.005},
    {28, "160x80x6", "Wx", 111.6, 0.005},
    // Sharp-cornered box: S = (b h^2 - (b - 2t)(h - 2t)^2) / 8.
    {28, "100x60x3", "Sx", (6.0 * 100 - 5.4 * 88.36) / 8, 0.005},
    {24, "114.3x5", "A", 17.2, 0.01},
    {24, "114.3x5", "Ix", 257, 0.01},
    {24, "114.3x5", "Wx", 45.0, 0.01},
    {24, "114.3x5", "Sx", 59.8 / 2, 0.01},
    {25, "100x100x4", "A", 14.9, 0.01},
    {25, "100x100x4", "Ix", 226, 0.01},
    {25, "100x100x4", "Wx", 45.3, 0.01},
    {25, "100x100x4", "Sx", 53.3 / 2, 0.01},
    {26, "200x100x6", "Ix", 1700, 0.01},
    {26, "200x100x6", "Iy", 577, 0.01},
    {26, "200x100x6", "Wy", 115, 0.01},
    {26, "200x100x6", "Sx", 213.0 / 2, 0.01},
    {26, "200x100x6", "Sy", 132.0 / 2, 0.01},
    // SSAB's square hollow sections that the UK range lacks.
    {25, "50x50x2", "A", 3.74, 0.005},
    {25, "50x50x2", "Ix", 14.15, 0.005},
    {25, "60x60x2.5", "Wx", 10.11, 0.005},
    // ТУ 36-2287-80 square list (sharp corners); 160x160x7 prints Ix 1647.9 for 1674.9.
    {27, "80x80x3", "A", 9.24, 0.005},
    {27, "80x80x3", "Ix", 91.4, 0.005},
    {27, "160x160x7", "Ix", 1674.9, 0.005},
};

TEST_F(CatalogueData, WellKnownSizesCarryTheirStandardsValues) {
    for (const auto& known : kKnownValues) {
        const std::string& type = kTypeList[known.type];
        const Row* row = catalogue().find(type, known.marka);
        ASSERT_NE(row, nullptr) << type << " " << known.marka;
        EXPECT_NEAR(value_of(*row, known.field), known.value, known.value * known.tolerance)
            << type << " " << known.marka << " " << known.field;
    }
}

// Within a relative tolerance, or within the half unit of the fourth decimal the
// file prints, whichever is larger (the second moment of a 10.2x1 tube is 0.035 cm4).
double within_print(double value, double relative) {
    return std::max(std::abs(value) * relative, 0.5e-4 * 1.0001);
}

TEST_F(CatalogueData, RoundTubesMatchTheirClosedForms) {
    for (size_t index : {23u, 24u}) {
        int checked = 0;
        for (const auto& row : catalogue().rows) {
            if (row.at("Type") != kTypeList[index]) continue;
            const double d = value_of(row, "h"), t = value_of(row, "Ts"), inner = d - 2 * t;
            const double area = std::numbers::pi / 4 * (d * d - inner * inner);
            const double second_moment =
                std::numbers::pi / 64 * (std::pow(d, 4) - std::pow(inner, 4));
            const double half_moment = (std::pow(d, 3) - std::pow(inner, 3)) / 12;
            const std::string where = row.at("Marka");
            EXPECT_NEAR(value_of(row, "A"), area, within_print(area, 1e-3)) << where;
            EXPECT_NEAR(value_of(row, "Ix"), second_moment, within_print(second_moment, 1e-3))
                << where;
            EXPECT_NEAR(value_of(row, "Wx"), second_moment / (d / 2),
                        within_print(second_moment / (d / 2), 1e-3))
                << where;
            EXPECT_NEAR(value_of(row, "Sx"), half_moment, within_print(half_moment, 1e-3)) << where;
            EXPECT_EQ(row.at("Sx"), row.at("Sy")) << where;
            ++checked;
        }
        EXPECT_GT(checked, 20) << kTypeList[index];
    }
}

TEST_F(CatalogueData, CommonWeldedTubeSizesAreListed) {
    // Diameters and walls of ГОСТ 10704-91 that engineers reach for, across the whole table.
    for (const char* marka : {"10x1", "60x3.5", "70x3", "73x3.8", "83x3.8", "140x3.2", "152x4.5",
                              "180x5", "244.5x5.5", "355.6x8", "406.4x10", "1420x20"})
        EXPECT_NE(catalogue().find(kTypeList[23], marka), nullptr) << marka;
}

TEST_F(CatalogueData, BentSectionsHaveTheAreaOfTheirCentreLine) {
    // A = s x centre-line length, with the corners bent round the inner radius
    // r = R_outer - s: the closed sections by the outer radii of ГОСТ 30245
    // (2s for thin walls), the channels by their own R (checked in the tables).
    for (const auto& row : catalogue().rows) {
        if (row.at("Type") != kTypeList[29] && row.at("Type") != kTypeList[30]) continue;
        const double h = value_of(row, "h"), b = value_of(row, "b"), s = value_of(row, "Ts");
        if (s > 0.6) continue; // thicker walls use larger radii
        const double outer = 2 * s, mean = outer - s / 2;
        const double length =
            2 * (h - 2 * outer) + 2 * (b - 2 * outer) + 2 * std::numbers::pi * mean;
        EXPECT_NEAR(value_of(row, "A"), s * length, s * length * 1e-3) << row.at("Marka");
    }
}

TEST_F(CatalogueData, SplitTeesAreHalvesOfTheirParentBeams) {
    const std::vector<std::pair<size_t, size_t>> families = {{17, 8}, {18, 9}, {19, 10}};
    for (const auto& [tee_type, beam_type] : families) {
        int checked = 0;
        for (const auto& row : catalogue().rows) {
            if (row.at("Type") != kTypeList[tee_type]) continue;
            // 10БТ1 <- 20Б1, 11,5ШТ1 <- 23Ш1: twice the number, without the Т.
            std::string marka = row.at("Marka");
            const size_t letters = marka.find_first_not_of("0123456789,");
            std::string number = marka.substr(0, letters);
            for (auto& c : number)
                if (c == ',') c = '.';
            std::string parent =
                std::to_string(static_cast<int>(std::lround(std::stod(number) * 2)));
            std::string rest = marka.substr(letters);
            rest.erase(rest.find("Т"), std::string("Т").size());
            const Row* beam = catalogue().find(kTypeList[beam_type], parent + rest);
            ASSERT_NE(beam, nullptr) << marka << " has no parent " << parent + rest;
            EXPECT_NEAR(value_of(row, "A"), value_of(*beam, "A") / 2, value_of(*beam, "A") * 0.01)
                << marka;
            EXPECT_NEAR(value_of(row, "Iy"), value_of(*beam, "Iy") / 2,
                        value_of(*beam, "Iy") * 0.01)
                << marka;
            EXPECT_NEAR(value_of(row, "h"), value_of(*beam, "h") / 2, 1e-4) << marka;
            EXPECT_EQ(row.at("Ts"), beam->at("Ts")) << marka;
            EXPECT_EQ(row.at("Tf"), beam->at("Tf")) << marka;
            ++checked;
        }
        EXPECT_GT(checked, 10) << kTypeList[tee_type];
    }
}

} // namespace
