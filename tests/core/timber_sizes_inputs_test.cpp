// Standard sawn-timber sizes and the inputs of the timber tab by object name.
#include <gtest/gtest.h>

#include "design/timber/inputs.h"
#include "design/timber/sizes.h"

using namespace virmon::design::timber;

TEST(TimberSizes, StandardPairsByExactText) {
    struct Case {
        const char* b;
        const char* h;
        bool standard;
    } const cases[] = {
        {"50", "150", true},    {"16", "175", false},  {"175", "16", false},  {"275", "32", true},
        {"275", "25", false},   {"225", "22", true},   {"200", "22", true},   {"22", "225", true},
        {"22", "250", false},   {"16", "75", true},    {"16", "60", false},   {"150", "16", true},
        {"100", "275", true},   {"250", "25", true},   {"250", "22", false},  {"60", "275", true},
        {"50,0", "150", false}, {" 50", "150", false}, {"50", "150 ", false}, {"180", "150", false},
        {"50", "180", false},   {"", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isStandardTimberSize(c.b, c.h), c.standard) << c.b << " x " << c.h;
}

TEST(TimberSizes, TableIsSymmetric) {
    for (auto b : kSizeItems)
        for (auto h : kSizeItems)
            EXPECT_EQ(isStandardTimberSize(b, h), isStandardTimberSize(h, b)) << b << " x " << h;
}

TEST(TimberInputs, StartupStateOfTheTab) {
    const auto in = TimberInputs::startup(',');
    EXPECT_EQ(in.cbB, "50");
    EXPECT_EQ(in.cbH, "150");
    EXPECT_EQ(in.CBDrevesina, 0);
    EXPECT_EQ(in.CBSortDer, "2");
    EXPECT_EQ(in.serviceButton, 4);
    EXPECT_FALSE(in.RBKleenoe);
    EXPECT_FALSE(in.CBAntipiren);
    EXPECT_EQ(in.CBProgibDer, "L/120");
    EXPECT_EQ(in.EYnDer, "1,1");
    EXPECT_EQ(TimberInputs::startup('.').EYnDer, "1.1");
}

TEST(TimberInputs, SetByObjectName) {
    auto in = TimberInputs::startup('.');
    EXPECT_TRUE(setTimberInput(in, "cbB", "75"));
    EXPECT_TRUE(setTimberInput(in, "cbH", "180,5"));
    EXPECT_TRUE(setTimberInput(in, "CBDrevesina", "Акация"));
    EXPECT_TRUE(setTimberInput(in, "CBSortDer", "3"));
    EXPECT_TRUE(setTimberInput(in, "RB7", "1"));
    EXPECT_TRUE(setTimberInput(in, "RBKleenoe", "1"));
    EXPECT_TRUE(setTimberInput(in, "LEHSloya", "33"));
    EXPECT_TRUE(setTimberInput(in, "CBAntipiren", "1"));
    EXPECT_TRUE(setTimberInput(in, "lekmod", "0.9"));
    EXPECT_TRUE(setTimberInput(in, "lekf", "1.2"));
    EXPECT_TRUE(setTimberInput(in, "leLm", "3"));
    EXPECT_TRUE(setTimberInput(in, "leMmax", "2"));
    EXPECT_TRUE(setTimberInput(in, "CBProgibDer", "L/250"));
    EXPECT_TRUE(setTimberInput(in, "EYnDer", "1.2"));
    EXPECT_EQ(in.cbB, "75");
    EXPECT_EQ(in.cbH, "180,5");
    EXPECT_EQ(in.CBDrevesina, 7);
    EXPECT_EQ(in.CBSortDer, "3");
    EXPECT_EQ(in.serviceButton, 7);
    EXPECT_TRUE(in.RBKleenoe);
    EXPECT_EQ(in.LEHSloya, "33");
    EXPECT_TRUE(in.CBAntipiren);
    EXPECT_EQ(in.lekmod, "0.9");
    EXPECT_EQ(in.lekf, "1.2");
    EXPECT_EQ(in.leLm, "3");
    EXPECT_EQ(in.leMmax, "2");
    EXPECT_EQ(in.CBProgibDer, "L/250");
    EXPECT_EQ(in.EYnDer, "1.2");

    EXPECT_TRUE(setTimberInput(in, "Label13", "1")); // the caption of the captionless RB6
    EXPECT_EQ(in.serviceButton, 6);
    EXPECT_TRUE(setTimberInput(in, "RBNekleenoe", "1"));
    EXPECT_FALSE(in.RBKleenoe);
    EXPECT_TRUE(setTimberInput(in, "CBAntipiren", "0"));
    EXPECT_FALSE(in.CBAntipiren);
}

TEST(TimberInputs, RefusesUnknownNamesAndValuesTheControlCannotHold) {
    auto in = TimberInputs::startup('.');
    const auto before = in.serviceButton;
    EXPECT_FALSE(setTimberInput(in, "RB8", "1"));
    EXPECT_FALSE(setTimberInput(in, "RB0", "1"));
    EXPECT_FALSE(setTimberInput(in, "RB1", "0"));
    EXPECT_FALSE(setTimberInput(in, "EYnMet", "1.1"));
    EXPECT_FALSE(setTimberInput(in, "cbb", "50"));
    EXPECT_FALSE(setTimberInput(in, "CBDrevesina", "Сосна"));
    EXPECT_FALSE(setTimberInput(in, "CBSortDer", "4"));
    EXPECT_FALSE(setTimberInput(in, "CBProgibDer", "L/100"));
    EXPECT_FALSE(setTimberInput(in, "CBAntipiren", "yes"));
    EXPECT_EQ(in.serviceButton, before);
    EXPECT_EQ(in.CBDrevesina, 0);
    EXPECT_EQ(in.CBSortDer, "2");
}
