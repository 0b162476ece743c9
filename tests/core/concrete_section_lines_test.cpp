// The section description under the picture in the Word report.
#include <gtest/gtest.h>

#include "concrete_support.h"
#include "design/concrete/section_lines.h"

namespace {

using namespace concrete_test;
using virmon::design::concrete::sectionDimensionLines;
using Lines = std::vector<std::string>;

TEST(ConcreteSectionLines, RectangleDimensionsAsTypedAndEffectiveDepths) {
    ConcreteInputs in = virmon::design::concrete::defaultConcreteInputs(',');
    in.LEB = "300,0";
    const auto lines = std::get<Lines>(sectionDimensionLines(in, ','));
    EXPECT_EQ(
        lines,
        (Lines{"Ширина сечения b = 300,0 мм.", "Высота сечения h = 500 мм.",
               "Расстояние от нижней грани до центра тяжести нижней арматуры с = 40 мм.",
               "Расстояние от верхней грани до центра тяжести верхней арматуры с1 = 40 "
               "мм.",
               "Рабочая высота d = h-c = 460,0 мм.", "Рабочая высота d1 = h-c1 = 460,0 мм."}));
}

TEST(ConcreteSectionLines, TSectionListsFlangeAndRibBeforeTheCovers) {
    const auto lines =
        std::get<Lines>(sectionDimensionLines(with({{"SBTavr", "1"}, {"LEC1", "35"}}), '.'));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Ширина полки bf = 300 мм.");
    EXPECT_EQ(lines[1], "Высота полки hf = 100 мм.");
    EXPECT_EQ(lines[2], "Общая высота сечения h = 500 мм.");
    EXPECT_EQ(lines[3], "Ширина ребра b = 200 мм.");
    EXPECT_EQ(lines[7], "Рабочая высота d1 = h-c1 = 465.0 мм.");
}

TEST(ConcreteSectionLines, TextsEditedIntoNonNumbersAreRefused) {
    const auto refusal =
        std::get<virmon::design::Refusal>(sectionDimensionLines(with({{"LEC", ","}}), '.'));
    EXPECT_EQ(refusal.focus, "LEC");
}

} // namespace
