#include <gtest/gtest.h>

#include "design/report.h"

TEST(ReportModel, KeepsLinesInOrderWithTheirStyles) {
    virmon::design::Report r;
    r.heading("Исходные данные.");
    r.verdict("Прочность обеспечена.", true);
    r.verdict("Прочность не обеспечена.", false);
    ASSERT_EQ(r.lines().size(), 3u);
    EXPECT_EQ(r.lines()[1].style, virmon::design::LineStyle::Black);
    EXPECT_EQ(r.lines()[2].style, virmon::design::LineStyle::Red);
}
