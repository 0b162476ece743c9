// The steel check against the catalogue the build ships beside the programs.
#include <gtest/gtest.h>

#include <filesystem>

#include "design/steel/catalogue.h"
#include "design/steel/steel_check.h"

namespace {

using namespace virmon;
using namespace virmon::design::steel;

TEST(SteelShippedCatalogue, EveryTypeChecksInBothOrientations) {
    const std::filesystem::path catalogue = VIRMON_CATALOGUE_PATH;
    if (!std::filesystem::exists(catalogue)) GTEST_SKIP() << "no catalogue in " << catalogue;
    analysis::BeamModel model;
    model.Prolets.resize(1);
    model.Prolets[0].L = 6;
    model.state = analysis::SchemeState::Computed;
    model.maxima = {4.5f, 0, 4.5f, 3.0f};
    auto deflection = [](const analysis::BeamModel&, float a, float b) {
        return analysis::DeflectionResult{1e12 / (double(a) * b), 0, 3, {}};
    };
    int typesWithRecords = 0;
    for (const ProfileType& type : profileTypes()) {
        auto listed = FillProfileGrades(catalogue, type.text);
        ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(listed));
        const auto& grades = std::get<std::vector<std::string>>(listed);
        if (grades.empty()) continue;
        ++typesWithRecords;
        for (const std::string& marka : {grades.front(), grades.back()})
            for (int turn : {1, 2}) {
                SteelInputs inputs = defaultSteelInputs(',');
                inputs.CBTypeProkat = type.text;
                inputs.CBMarkaProkat = marka;
                inputs.ProfileTurn = turn;
                inputs.SyUser = 10.0f; // answers the dialog where the catalogue has no Sy
                const auto outcome = SteelCheck(inputs, model, catalogue, ',', deflection);
                ASSERT_TRUE(std::holds_alternative<SteelResult>(outcome))
                    << type.text << " " << marka << " turn " << turn << ": "
                    << std::get<design::Refusal>(outcome).message;
                const auto& values = std::get<SteelResult>(outcome).values;
                EXPECT_GT(values.I, 0) << type.text << " " << marka;
                EXPECT_GT(values.W, 0) << type.text << " " << marka;
                EXPECT_GT(values.t, 0) << type.text << " " << marka;
            }
    }
    EXPECT_GT(typesWithRecords, 20);
}

} // namespace
