// Design strengths and correction coefficients of timber.
#include <gtest/gtest.h>

#include "design/timber/strengths.h"

using virmon::design::timber::TimberStrengthInputs;
using virmon::design::timber::TimberStrengths;

namespace {

const char* const kLayerMessage = "Для клееных сечений с толщиной слоя более 42 мм понижающий "
                                  "коэффициент не нормируется.\nРасчет будет вестись как для "
                                  "слоя в 42 мм.";
const char* const kHeightMessage = "Расчетное сопротивление на изгиб для сечений высотой более "
                                   "500 мм не нормируется.\nРасчет будет производиться как для "
                                   "элементов с высотой менее 500 мм.";

// Pine, grade "2", solid, unheated rooms up to 75 % (service class 2): the tab's start-up state.
TimberStrengthInputs pine(float b, float h) {
    TimberStrengthInputs in;
    in.b = b;
    in.h = h;
    return in;
}

} // namespace

TEST(TimberStrengths, PineGradeTwoInServiceClassTwo) {
    const auto v = TimberStrengths(pine(120, 200));
    EXPECT_FLOAT_EQ(v.fm, 14);
    EXPECT_FLOAT_EQ(v.kmod, 0.8f);
    EXPECT_FLOAT_EQ(v.fmd, 11.2f);
    EXPECT_FLOAT_EQ(v.fv, 1.6f);
    EXPECT_FLOAT_EQ(v.fv0d, 1.28f);
    EXPECT_FLOAT_EQ(v.E, 6800);
    EXPECT_EQ(v.servicePhrase,
              "внутри неотапливаемых помещений при относительной влажности до 75% включительно.");
    EXPECT_TRUE(v.messages.empty());
}

// The bending rows are tried in order and the first that holds is taken; each bound is
// checked on both sides.
TEST(TimberStrengths, BendingCaseAtEachBound) {
    struct Case {
        float b, h;
        int grade;
        float fm;
    } const cases[] = {
        {110, 110, 1, 14},    {130, 500, 1, 14}, {109.9f, 200, 1, 13}, {130.1f, 129, 1, 13},
        {110, 109.9f, 1, 13}, {131, 130, 1, 15}, {150, 500, 1, 15},    {150, 120, 1, 13},
        {130, 120, 1, 14},    {100, 200, 1, 13}, {120, 200, 0, 15},    {200, 200, 0, 16},
        {100, 200, 0, 14},    {120, 200, 2, 10}, {200, 200, 2, 11},    {100, 200, 2, 8.5f},
    };
    for (const auto& c : cases) {
        auto in = pine(c.b, c.h);
        in.grade = c.grade;
        const auto v = TimberStrengths(in);
        EXPECT_FLOAT_EQ(v.fm, c.fm) << c.b << " x " << c.h << " grade index " << c.grade;
        EXPECT_TRUE(v.messages.empty());
    }
}

TEST(TimberStrengths, TallSectionsTakeTheLastRowWithAMessageAndReduceByHeight) {
    auto in = pine(120, 600);
    in.grade = 0;
    const auto v = TimberStrengths(in);
    EXPECT_FLOAT_EQ(v.fm, 14);
    EXPECT_FLOAT_EQ(v.kh, 0.96f);
    ASSERT_EQ(v.messages.size(), 1u);
    EXPECT_EQ(v.messages[0], kHeightMessage);
    EXPECT_FLOAT_EQ(v.fmd, static_cast<float>(14.0L * 0.8f * 0.96f));

    // A wide section above 500 mm no longer counts as the wide row either.
    EXPECT_FLOAT_EQ(TimberStrengths(pine(150, 501)).fm, 13);
    EXPECT_TRUE(TimberStrengths(pine(150, 500)).messages.empty());
}

TEST(TimberStrengths, HeightFactorByBand) {
    struct Case {
        float h, kh;
    } const cases[] = {{500, 1},    {500.5f, 0.96f}, {600, 0.96f}, {601, 0.93f},  {700, 0.93f},
                       {701, 0.9f}, {800, 0.9f},     {801, 0.85f}, {1000, 0.85f}, {1001, 0.8f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TimberStrengths(pine(120, c.h)).kh, c.kh) << c.h;
}

TEST(TimberStrengths, GluedLayerFactorByThickness) {
    struct Case {
        float delta, kd;
        bool message;
    } const cases[] = {{19, 1.1f, false},    {19.5f, 1.05f, false}, {26, 1.05f, false},
                       {26.5f, 1.0f, false}, {33, 1.0f, false},     {42, 0.95f, false},
                       {45, 0.95f, true}};
    for (const auto& c : cases) {
        auto in = pine(120, 200);
        in.glued = true;
        in.delta = c.delta;
        const auto v = TimberStrengths(in);
        EXPECT_FLOAT_EQ(v.kd, c.kd) << c.delta;
        EXPECT_EQ(v.messages.size(), c.message ? 1u : 0u) << c.delta;
        if (c.message) {
            EXPECT_EQ(v.messages[0], kLayerMessage);
        }
        // Glued sections take the glued shear row, and kd enters both strengths.
        EXPECT_FLOAT_EQ(v.fv, 1.5f);
        EXPECT_FLOAT_EQ(v.fv0d, static_cast<float>(1.5L * 0.8f * c.kd));
        EXPECT_FLOAT_EQ(v.fmd, static_cast<float>(14.0L * 0.8f * c.kd));
    }

    // A solid section ignores whatever thickness is left in the edit.
    auto solid = pine(120, 200);
    solid.delta = 45;
    EXPECT_FLOAT_EQ(TimberStrengths(solid).kd, 1);
    EXPECT_TRUE(TimberStrengths(solid).messages.empty());
}

TEST(TimberStrengths, LayerMessageComesBeforeHeightMessage) {
    auto in = pine(120, 600);
    in.glued = true;
    in.delta = 45;
    const auto v = TimberStrengths(in);
    ASSERT_EQ(v.messages.size(), 2u);
    EXPECT_EQ(v.messages[0], kLayerMessage);
    EXPECT_EQ(v.messages[1], kHeightMessage);
}

TEST(TimberStrengths, ServiceConditionsFixKmodAndThePhrase) {
    const float kmod[] = {0.8f, 0.8f, 0.75f, 0.8f, 0.75f, 0.7f, 0.65f};
    for (int button = 1; button <= 7; ++button) {
        auto in = pine(120, 200);
        in.serviceButton = button;
        const auto v = TimberStrengths(in);
        EXPECT_FLOAT_EQ(v.kmod, kmod[button - 1]) << "RB" << button;
        EXPECT_FLOAT_EQ(v.E, static_cast<float>(8500.0L * kmod[button - 1]));
    }
    auto outdoors = pine(120, 200);
    outdoors.serviceButton = 6;
    EXPECT_EQ(TimberStrengths(outdoors).servicePhrase,
              "на открытом воздухе или в частях зданий и сооружений, постоянно соприкасающихся "
              "с грунтом.");
    outdoors.serviceButton = 3;
    EXPECT_EQ(TimberStrengths(outdoors).servicePhrase,
              "внутри отапливаемых помещений при температуре до 35 градусов Цельсия и "
              "относительной влажности от 70% до 95%.");
}

TEST(TimberStrengths, OakWithATypedKmodIgnoresTheServiceConditions) {
    for (int button = 1; button <= 7; ++button) {
        auto in = pine(120, 200);
        in.species = 5;
        in.serviceButton = button;
        in.kmodTyped = 0.9f;
        const auto v = TimberStrengths(in);
        EXPECT_FLOAT_EQ(v.kmod, 0.9f);
        EXPECT_FLOAT_EQ(v.E, 7650);
        EXPECT_FLOAT_EQ(v.kxm, 1.3f);
        EXPECT_FLOAT_EQ(v.kxv, 1.3f);
        EXPECT_FLOAT_EQ(v.fmd, static_cast<float>(14.0L * 0.9f * 1.3f));
    }
}

TEST(TimberStrengths, SpeciesFactorsForBendingAndShear) {
    struct Case {
        int species;
        float kxm, kxv;
    } const cases[] = {{0, 1, 1},       {1, 1.2f, 1},    {2, 0.9f, 0.9f}, {3, 0.65f, 0.65f},
                       {4, 0.8f, 0.8f}, {5, 1.3f, 1.3f}, {6, 1.3f, 1.6f}, {7, 1.5f, 1.8f},
                       {8, 1.1f, 1.3f}, {9, 1, 1},       {10, 0.8f, 0.8f}};
    for (const auto& c : cases) {
        auto in = pine(120, 200);
        in.species = c.species;
        const auto v = TimberStrengths(in);
        EXPECT_FLOAT_EQ(v.kxm, c.kxm) << c.species;
        EXPECT_FLOAT_EQ(v.kxv, c.kxv) << c.species;
    }
    // Acacia: 1.5 in bending, 1.8 in shear.
    auto acacia = pine(120, 200);
    acacia.species = 7;
    const auto v = TimberStrengths(acacia);
    EXPECT_FLOAT_EQ(v.fmd, static_cast<float>(14.0L * 0.8f * 1.5f));
    EXPECT_FLOAT_EQ(v.fv0d, static_cast<float>(1.6L * 0.8f * 1.8f));
}

TEST(TimberStrengths, FireRetardantReducesBothStrengths) {
    auto in = pine(120, 200);
    in.fireRetardant = true;
    in.grade = 0;
    const auto v = TimberStrengths(in);
    EXPECT_FLOAT_EQ(v.ks, 0.9f);
    EXPECT_FLOAT_EQ(v.fmd, static_cast<float>(15.0L * 0.8f * 0.9f));
    EXPECT_FLOAT_EQ(v.fv, 1.8f);
    EXPECT_FLOAT_EQ(v.fv0d, static_cast<float>(1.8L * 0.8f * 0.9f));
    EXPECT_FLOAT_EQ(v.E, 6800); // the modulus depends on kmod only
}
