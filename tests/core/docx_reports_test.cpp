// The content of the three Word reports: order, the load table, the formatting of the
// headings and report lines, and the concrete section's dimension lines.
#include <gtest/gtest.h>

#include "analysis/beam.h"
#include "docx_reader.h"
#include "docx_samples.h"
#include "report/word_document.h"
#include "report/word_reports.h"
#include "text/numbers.h"

using namespace virmon::report;
using docx_test::Body;
using Strings = std::vector<std::string>;

namespace {

void read(const DocxWriter& doc, Body& body) {
    ASSERT_TRUE(docx_test::readBody(doc.documentXml(), body));
}

const docx_test::Para& paragraph(const Body& body, const std::string& text) {
    for (const auto& p : body.paragraphs)
        if (p.text == text) return p;
    static const docx_test::Para none{"<missing>", false, false, false, 0, "", 0};
    ADD_FAILURE() << "no paragraph " << text;
    return none;
}

using virmon::design::concrete::ConcreteInputs;

DocxWriter concrete(const ConcreteInputs& section, char sep = ',') {
    auto result =
        ConcreteWordReport(docx_test::sampleInputs(), section, docx_test::sectionPicture(), sep);
    if (auto* r = std::get_if<virmon::design::Refusal>(&result)) ADD_FAILURE() << r->message;
    return std::get<DocxWriter>(std::move(result));
}

const Strings kReportTexts = {
    "Исходные данные.",
    "Бетон.",
    "Класс С16/20.",
    "Момент 4,50 т*м < 5 т*м & \"кавычки\".",
    "Прочность не обеспечена.",
    "Заключение по расчету балки.",
    "Все необходимые проверки выполняются.",
};

Strings concat(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(WordReports, EachMaterialKeepsItsOrderOfContent) {
    const Strings head = {"Расчетная схема.", "Эпюра моментов в т*м, эпюра поперечных сил в т.",
                          "Таблица нагрузок.", "<table 0>"};
    struct Case {
        std::string name;
        DocxWriter doc;
        Strings expected;
    } cases[] = {
        {"concrete", concrete(docx_test::rectangle()),
         concat(
             concat(concat({"Расчет железобетонной балки."}, head),
                    {"Схема сечения.", "Ширина сечения b = 300,0 мм.", "Высота сечения h = 500 мм.",
                     "Расстояние от нижней грани до центра тяжести нижней арматуры с = 40 мм.",
                     "Расстояние от верхней грани до центра тяжести верхней арматуры с1 = "
                     "35,5 мм.",
                     "Рабочая высота d = h-c = 460,0 мм.", "Рабочая высота d1 = h-c1 = 464,5 мм."}),
             kReportTexts)},
        {"steel", SteelWordReport(docx_test::sampleInputs(), docx_test::fakePicture(71, 71)),
         concat(concat(concat({"Расчет металлической балки."}, head), {"Схема сечения."}),
                kReportTexts)},
        {"timber", TimberWordReport(docx_test::sampleInputs()),
         concat(concat({"Расчет деревянной балки."}, head), kReportTexts)},
    };
    for (const Case& c : cases) {
        Body body;
        read(c.doc, body);
        EXPECT_EQ(docx_test::texts(body), c.expected) << c.name;
    }
}

TEST(WordReports, TitleIsCentredBoldFourteenPointsAndHeadingsBoldUnderlined) {
    Body body;
    read(TimberWordReport(docx_test::sampleInputs()), body);
    const auto& title = body.paragraphs.front();
    EXPECT_EQ(title.text, "Расчет деревянной балки.");
    EXPECT_TRUE(title.centred);
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.halfPoints, 28);

    // The scheme heading is bold only because the title left bold on.
    for (const char* heading : {"Расчетная схема.", "Таблица нагрузок."}) {
        const auto& p = paragraph(body, heading);
        EXPECT_FALSE(p.centred) << heading;
        EXPECT_TRUE(p.bold) << heading;
        EXPECT_TRUE(p.underline) << heading;
        EXPECT_EQ(p.halfPoints, 20) << heading;
    }
    const auto& caption = paragraph(body, "Эпюра моментов в т*м, эпюра поперечных сил в т.");
    EXPECT_FALSE(caption.bold);
    EXPECT_FALSE(caption.underline);
    EXPECT_FALSE(caption.centred);
    EXPECT_EQ(caption.halfPoints, 20);
}

TEST(WordReports, ReportLinesKeepTheirStyles) {
    Body body;
    read(TimberWordReport(docx_test::sampleInputs()), body);
    struct Case {
        const char* text;
        bool bold, underline;
        const char* color;
    } cases[] = {
        {"Исходные данные.", true, true, ""},
        {"Бетон.", true, false, ""},
        {"Класс С16/20.", false, false, ""},
        {"Прочность не обеспечена.", false, false, "FF0000"},
        {"Все необходимые проверки выполняются.", false, false, ""},
    };
    for (const Case& c : cases) {
        const auto& p = paragraph(body, c.text);
        EXPECT_EQ(p.bold, c.bold) << c.text;
        EXPECT_EQ(p.underline, c.underline) << c.text;
        EXPECT_EQ(p.color, c.color) << c.text;
        EXPECT_EQ(p.halfPoints, 20) << c.text;
        EXPECT_FALSE(p.centred) << c.text;
    }
    // Empty report lines stay as empty paragraphs between the lines.
    size_t at = 0;
    while (body.paragraphs[at].text != "Исходные данные.")
        ++at;
    EXPECT_EQ(body.paragraphs[at + 1].text, "");
    EXPECT_EQ(body.paragraphs[at + 2].text, "Бетон.");
}

TEST(LoadTable, HeaderThenRowsInTableOrderWithNotesAsTheyStand) {
    Body body;
    read(TimberWordReport(docx_test::sampleInputs()), body);
    ASSERT_EQ(body.tables.size(), 1u);
    const std::vector<Strings> expected = {
        {"№", "Участок", "Тип нагрузки", "Значение, т (т/мп)", "Привязка, м",
         "Длина приложения, м"},
        {"1", "Участок 1", "Равномерно-распределенная нагрузка", "1,5", "0", "6"},
        {"2", "Участок 2", "Сосредоточеная сила", "2", "2,25", ""},
        {"3", "не учтена", "Равномерно-распределенная нагрузка", "3", "0", "4"},
    };
    EXPECT_EQ(body.tables[0], expected);
}

TEST(LoadTable, SingleBordersWidthsInPointsAndCentredCells) {
    Body body;
    read(TimberWordReport(docx_test::sampleInputs()), body);
    pugi::xml_node table = body.tableNodes.at(0);
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        auto border =
            table.child("w:tblPr").child("w:tblBorders").child((std::string("w:") + side).c_str());
        EXPECT_STREQ(border.attribute("w:val").value(), "single") << side;
    }
    std::vector<int> widths;
    for (auto col : table.child("w:tblGrid").children("w:gridCol"))
        widths.push_back(col.attribute("w:w").as_int());
    // 25, 60, 180, 65, 65 and 75 points, in twentieths of a point.
    EXPECT_EQ(widths, (std::vector<int>{500, 1200, 3600, 1300, 1300, 1500}));
    int cells = 0;
    for (auto tr : table.children("w:tr"))
        for (auto tc : tr.children("w:tc")) {
            ++cells;
            EXPECT_STREQ(tc.child("w:tcPr").child("w:vAlign").attribute("w:val").value(), "center");
            EXPECT_STREQ(tc.child("w:p").child("w:pPr").child("w:jc").attribute("w:val").value(),
                         "center");
            // Cell text is plain, 10 points: the heading before it switched bold and
            // underline off.
            EXPECT_FALSE(docx_test::readParagraph(tc.child("w:p")).bold);
        }
    EXPECT_EQ(cells, 4 * 6);
}

TEST(LoadTable, EmptyLoadListGivesTheHeaderRowOnly) {
    DocxWriter doc;
    LoadTableToWord(doc, {});
    doc.typeText("дальше");
    Body body;
    read(doc, body);
    ASSERT_EQ(body.tables.size(), 1u);
    EXPECT_EQ(body.tables[0].size(), 1u);
    // After the table: the paragraph that followed it, then one paragraph mark.
    EXPECT_EQ(body.paragraphs.back().text, "дальше");
    EXPECT_EQ(body.paragraphs[body.paragraphs.size() - 2].text, "");
    EXPECT_EQ(body.paragraphs[body.paragraphs.size() - 3].text, "<table 0>");
}

TEST(LoadTable, RowsTakeTheNotesOfTheLastRebuild) {
    virmon::scheme::SchemeDocument scheme;
    scheme.loads = docx_test::sampleLoads();
    scheme.loads[0].note = "старая";
    virmon::analysis::BeamModel model;
    model.loadsJudged = true;
    model.notes = {std::string("Участок 1"), std::nullopt, std::string("не учтена")};
    const auto rows = loadRowsWithNotes(scheme, model);
    EXPECT_EQ(rows[0].note, "Участок 1");
    EXPECT_EQ(rows[1].note, "Участок 2"); // not judged: kept
    EXPECT_EQ(rows[2].note, "не учтена");
}

TEST(ConcreteReport, TSectionListsFlangeAndRibBeforeTheCoverLines) {
    auto section = docx_test::rectangle();
    section.tee = true;
    section.LEB = "400";
    section.LEH2 = "120";
    section.LEB2 = "200";
    Body body;
    read(concrete(section), body);
    const Strings texts = docx_test::texts(body);
    auto at = std::find(texts.begin(), texts.end(), "Схема сечения.");
    ASSERT_NE(at, texts.end());
    const Strings lines(at + 1, at + 7);
    EXPECT_EQ(lines, (Strings{"Ширина полки bf = 400 мм.", "Высота полки hf = 120 мм.",
                              "Общая высота сечения h = 500 мм.", "Ширина ребра b = 200 мм.",
                              "Расстояние от нижней грани до центра тяжести нижней арматуры с = "
                              "40 мм.",
                              "Расстояние от верхней грани до центра тяжести верхней арматуры "
                              "с1 = 35,5 мм."}));
    // The section picture stands right under its heading; the lines are plain 10 points.
    const auto& heading = paragraph(body, "Схема сечения.");
    EXPECT_TRUE(heading.bold && heading.underline);
    const auto& line = paragraph(body, "Ширина полки bf = 400 мм.");
    EXPECT_FALSE(line.bold || line.underline || line.centred);
    EXPECT_EQ(line.halfPoints, 20);
}

TEST(ConcreteReport, WorkingDepthsUseTheLocaleSeparatorAndOneDecimal) {
    struct Case {
        const char *h, *c, *c1;
        char sep;
        const char *d, *d1;
    } cases[] = {
        {"500", "40", "40", ',', "Рабочая высота d = h-c = 460,0 мм.",
         "Рабочая высота d1 = h-c1 = 460,0 мм."},
        {"500", "40", "40", '.', "Рабочая высота d = h-c = 460.0 мм.",
         "Рабочая высота d1 = h-c1 = 460.0 мм."},
        {"450,5", "32,25", "60", ',', "Рабочая высота d = h-c = 418,3 мм.",
         "Рабочая высота d1 = h-c1 = 390,5 мм."},
        {"40", "50", "40", ',', "Рабочая высота d = h-c = -10,0 мм.",
         "Рабочая высота d1 = h-c1 = 0,0 мм."},
    };
    for (const Case& c : cases) {
        auto section = docx_test::rectangle();
        section.LEH = c.h;
        section.LEC = c.c;
        section.LEC1 = c.c1;
        Body body;
        read(concrete(section, c.sep), body);
        const Strings texts = docx_test::texts(body);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.d), texts.end()) << c.d;
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.d1), texts.end()) << c.d1;
    }
}

TEST(ConcreteReport, ChangedDimensionThatIsNoNumberIsRefusedNamingTheInput) {
    struct Case {
        const char *h, *c, *c1, *focus;
    } cases[] = {
        {"пятьсот", "40", "40", "LEH"},
        {"500", ",", "40", "LEC"},
        {"500", "40", "", "LEC1"},
        {"500", "40", "1e99", "LEC1"}, // beyond single precision
    };
    for (const Case& c : cases) {
        auto section = docx_test::rectangle();
        section.LEH = c.h;
        section.LEC = c.c;
        section.LEC1 = c.c1;
        auto result = ConcreteWordReport(docx_test::sampleInputs(), section,
                                         docx_test::sectionPicture(), ',');
        ASSERT_TRUE(std::holds_alternative<virmon::design::Refusal>(result)) << c.focus;
        const auto& refusal = std::get<virmon::design::Refusal>(result);
        EXPECT_EQ(refusal.focus, c.focus);
        EXPECT_FALSE(refusal.message.empty());
    }
}

TEST(PictureCuts, SchemeLosesTwentyPixelsEachSide) {
    const PictureCut cut = schemePictureCut(623, 503);
    EXPECT_EQ(cut.sourceX, 20);
    EXPECT_EQ(cut.sourceWidth, 583);
    EXPECT_EQ(cut.sourceHeight, 503);
    EXPECT_EQ(cut.bitmapWidth, 583);
    EXPECT_EQ(cut.bitmapHeight, 503);
    // A picture too narrow to cut gives nothing to paste, and the report goes on without it.
    EXPECT_EQ(schemePictureCut(40, 503).bitmapWidth, 0);
    const PictureCut whole = wholePictureCut(71, 71);
    EXPECT_EQ(whole.sourceX, 0);
    EXPECT_EQ(whole.bitmapWidth, 71);

    DocxWriter doc;
    PasteSchemePicture(doc, Picture{});
    EXPECT_TRUE(doc.pictures().empty());
}

TEST(ReportFileNames, AreTheTitlesWithoutTheirFullStop) {
    EXPECT_EQ(reportFileName(kConcreteTitle), "Расчет железобетонной балки.docx");
    EXPECT_EQ(reportFileName(kSteelTitle), "Расчет металлической балки.docx");
    EXPECT_EQ(reportFileName(kTimberTitle), "Расчет деревянной балки.docx");
}

TEST(LoadTable, ARowOfAnUnknownTypeKeepsItsTextsWithAnEmptyTypeCell) {
    DocxWriter doc;
    LoadTableToWord(doc, {{"0", "Q", "1", "0", "2", ""}});
    Body body;
    read(doc, body);
    ASSERT_EQ(body.tables.size(), 1u);
    EXPECT_EQ(body.tables[0].at(1), (Strings{"1", "", "", "1", "0", "2"}));
}

namespace {

// The sample inputs with the reactions of a propped span: a fixed end and a hinge.
virmon::report::WordReportInputs inputsWithReactions() {
    auto inputs = docx_test::sampleInputs();
    inputs.reactions = {{"1", "0,00", "3,750", "-4,500"}, {"2", "6,00", "2,250", ""}};
    return inputs;
}

} // namespace

TEST(ReactionTable, EveryReportHasItRightAfterTheLoadTable) {
    const auto inputs = inputsWithReactions();
    auto section =
        ConcreteWordReport(inputs, docx_test::rectangle(), docx_test::sectionPicture(), ',');
    ASSERT_TRUE(std::holds_alternative<DocxWriter>(section));
    const std::pair<const char*, DocxWriter> reports[] = {
        {"concrete", std::get<DocxWriter>(std::move(section))},
        {"steel", SteelWordReport(inputs, docx_test::fakePicture(71, 71))},
        {"timber", TimberWordReport(inputs)},
    };
    for (const auto& [name, doc] : reports) {
        Body body;
        read(doc, body);
        const Strings texts = docx_test::texts(body);
        auto at = std::find(texts.begin(), texts.end(), "<table 0>");
        ASSERT_NE(at, texts.end()) << name;
        EXPECT_EQ(Strings(at, at + 3), (Strings{"<table 0>", "Опорные реакции.", "<table 1>"}))
            << name;
        // What follows is what followed the load table before.
        EXPECT_EQ(*(at + 3), std::string(name) == "timber" ? "Исходные данные." : "Схема сечения.")
            << name;
        const auto& heading = paragraph(body, "Опорные реакции.");
        EXPECT_TRUE(heading.bold && heading.underline) << name;
        EXPECT_EQ(heading.halfPoints, 20) << name;
    }
}

TEST(ReactionTable, StyledAsTheLoadTableWithTheMomentColumnOnlyForAFixedEnd) {
    Body body;
    read(TimberWordReport(inputsWithReactions()), body);
    ASSERT_EQ(body.tables.size(), 2u);
    EXPECT_EQ(body.tables[1],
              (std::vector<Strings>{{"№ опоры", "Привязка x, м", "Реакция R, т", "Момент M, т*м"},
                                    {"1", "0,00", "3,750", "-4,500"},
                                    {"2", "6,00", "2,250", ""}}));
    pugi::xml_node table = body.tableNodes.at(1);
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        auto border =
            table.child("w:tblPr").child("w:tblBorders").child((std::string("w:") + side).c_str());
        EXPECT_STREQ(border.attribute("w:val").value(), "single") << side;
    }
    for (auto tr : table.children("w:tr"))
        for (auto tc : tr.children("w:tc")) {
            EXPECT_STREQ(tc.child("w:tcPr").child("w:vAlign").attribute("w:val").value(), "center");
            EXPECT_STREQ(tc.child("w:p").child("w:pPr").child("w:jc").attribute("w:val").value(),
                         "center");
            EXPECT_FALSE(docx_test::readParagraph(tc.child("w:p")).bold);
        }

    auto hinged = docx_test::sampleInputs();
    hinged.reactions = {{"1", "0,00", "3,000", ""}, {"2", "6,00", "3,000", ""}};
    Body simple;
    read(TimberWordReport(hinged), simple);
    ASSERT_EQ(simple.tables.size(), 2u);
    EXPECT_EQ(simple.tables[1][0], (Strings{"№ опоры", "Привязка x, м", "Реакция R, т"}));
}

TEST(ReactionTable, RowsFromTheModelNumberTheSupportsOnly) {
    // An overhang on the left: node 0 is free, so the supports are nodes 1 and 2.
    virmon::scheme::SchemeDocument scheme;
    scheme.spans = {"2", "4,5"};
    scheme.left = virmon::scheme::Free;
    scheme.right = virmon::scheme::Fixed;
    scheme.loads = {{"0", "q", "1", "0", "2", ""}};
    const auto model =
        std::get<virmon::analysis::BeamModel>(virmon::analysis::rebuildForces(scheme, ','));
    ASSERT_EQ(model.reactions.size(), 2u);
    const auto rows = reactionRows(model, '.');
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].number, "1");
    EXPECT_EQ(rows[0].x, "2.00");
    EXPECT_TRUE(rows[0].M.empty());
    EXPECT_EQ(rows[1].number, "2");
    EXPECT_EQ(rows[1].x, "6.50");
    EXPECT_EQ(rows[1].R, virmon::text::formatFixed(model.reactions[1].R, 7, 3, '.'));
    EXPECT_EQ(rows[1].M, virmon::text::formatFixed(model.reactions[1].M, 7, 3, '.'));
    EXPECT_FALSE(rows[1].M.empty());

    // Without computed forces there is no table at all.
    virmon::analysis::BeamModel stale = model;
    stale.state = virmon::analysis::SchemeState::Unstable;
    EXPECT_TRUE(reactionRows(stale, ',').empty());
    DocxWriter doc;
    ReactionTableToWord(doc, {});
    Body body;
    read(doc, body);
    EXPECT_TRUE(body.tables.empty());
    EXPECT_TRUE(docx_test::texts(body).empty());
}
