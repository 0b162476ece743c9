// The .docx package: well-formed parts, resolving relationships, content types for every
// part, and text that survives any characters a user can type.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "docx_reader.h"
#include "docx_samples.h"
#include "report/docx_writer.h"
#include "report/word_document.h"
#include "report/word_reports.h"

using namespace virmon::report;
using docx_test::unzip;

namespace {

std::string packageOf(const DocxWriter& doc) {
    std::string error;
    auto bytes = doc.package(&error);
    EXPECT_TRUE(bytes) << error;
    return bytes ? *bytes : std::string();
}

// The directory part of a part name, for resolving relative targets.
std::string sourceDirectory(const std::string& relsName) {
    // "_rels/.rels" -> "", "word/_rels/document.xml.rels" -> "word/"
    const size_t at = relsName.find("_rels/");
    return relsName.substr(0, at);
}

void expectSoundPackage(const std::string& bytes) {
    const docx_test::Package pkg = unzip(bytes);
    ASSERT_TRUE(pkg.error.empty()) << pkg.error;
    ASSERT_FALSE(pkg.names.empty());
    EXPECT_EQ(pkg.names.front(), "[Content_Types].xml");

    // Every XML part is well-formed.
    for (const auto& [name, data] : pkg.parts) {
        if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
        pugi::xml_document xml;
        EXPECT_TRUE(xml.load_buffer(data.data(), data.size())) << name;
    }

    // Content types cover every part, by override or by extension.
    pugi::xml_document types;
    const std::string& ct = pkg.parts.at("[Content_Types].xml");
    ASSERT_TRUE(types.load_buffer(ct.data(), ct.size()));
    std::set<std::string> overrides, extensions;
    for (auto o : types.child("Types").children("Override"))
        overrides.insert(o.attribute("PartName").value());
    for (auto d : types.child("Types").children("Default"))
        extensions.insert(d.attribute("Extension").value());
    for (const std::string& name : pkg.names) {
        if (name == "[Content_Types].xml") continue;
        const std::string ext = name.substr(name.rfind('.') + 1);
        EXPECT_TRUE(overrides.count("/" + name) || extensions.count(ext)) << name;
    }
    for (const std::string& part : overrides)
        EXPECT_TRUE(pkg.parts.count(part.substr(1))) << "override without part " << part;

    // Every relationship names an existing part, and every r:embed a known relationship.
    std::set<std::string> documentIds;
    for (const auto& [name, data] : pkg.parts) {
        if (!name.ends_with(".rels")) continue;
        pugi::xml_document rels;
        ASSERT_TRUE(rels.load_buffer(data.data(), data.size()));
        for (auto r : rels.child("Relationships").children("Relationship")) {
            const std::string target = sourceDirectory(name) + r.attribute("Target").value();
            EXPECT_TRUE(pkg.parts.count(target)) << name << " -> " << target;
            if (name == "word/_rels/document.xml.rels")
                documentIds.insert(r.attribute("Id").value());
        }
    }
    const std::string& document = pkg.parts.at("word/document.xml");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(document.data(), document.size()));
    for (auto blip : doc.select_nodes("//a:blip"))
        EXPECT_TRUE(documentIds.count(blip.node().attribute("r:embed").value()));
    // A4 portrait.
    auto size = doc.select_node("//w:sectPr/w:pgSz").node();
    EXPECT_EQ(size.attribute("w:w").as_int(), 11906);
    EXPECT_EQ(size.attribute("w:h").as_int(), 16838);
}

} // namespace

TEST(DocxPackage, EveryKindOfDocumentIsASoundPackage) {
    const docx_test::Package empty = unzip(packageOf(DocxWriter()));
    EXPECT_TRUE(empty.parts.count("word/document.xml"));
    expectSoundPackage(packageOf(DocxWriter()));

    auto concrete = ConcreteWordReport(docx_test::sampleInputs(), docx_test::rectangle(),
                                       docx_test::sectionPicture(), ',');
    ASSERT_TRUE(std::holds_alternative<DocxWriter>(concrete));
    expectSoundPackage(packageOf(std::get<DocxWriter>(concrete)));
    expectSoundPackage(
        packageOf(SteelWordReport(docx_test::sampleInputs(), docx_test::fakePicture(71, 71))));
    expectSoundPackage(packageOf(TimberWordReport(docx_test::sampleInputs())));
}

TEST(DocxPackage, PicturesBecomeMediaPartsWithTheirPixelSize) {
    auto result = ConcreteWordReport(docx_test::sampleInputs(), docx_test::rectangle(),
                                     docx_test::sectionPicture(), ',');
    const DocxWriter& doc = std::get<DocxWriter>(result);
    const docx_test::Package pkg = unzip(packageOf(doc));
    ASSERT_TRUE(pkg.parts.count("word/media/image1.png"));
    ASSERT_TRUE(pkg.parts.count("word/media/image2.png"));
    EXPECT_EQ(pkg.parts.at("word/media/image1.png"), doc.pictures()[0].png);

    pugi::xml_document xml;
    const std::string& d = pkg.parts.at("word/document.xml");
    ASSERT_TRUE(xml.load_buffer(d.data(), d.size()));
    auto extents = xml.select_nodes("//wp:inline/wp:extent");
    ASSERT_EQ(extents.size(), 2u);
    // 96 pixels per inch: 9525 EMU per pixel.
    EXPECT_EQ(extents[0].node().attribute("cx").as_llong(), 583LL * 9525);
    EXPECT_EQ(extents[0].node().attribute("cy").as_llong(), 503LL * 9525);
    EXPECT_EQ(extents[1].node().attribute("cx").as_llong(), 180LL * 9525);
    // Drawing object ids are unique within the document.
    std::set<std::string> ids;
    for (auto p : xml.select_nodes("//wp:docPr"))
        ids.insert(p.node().attribute("id").value());
    EXPECT_EQ(ids.size(), 2u);
}

TEST(DocxPackage, IdenticalContentGivesIdenticalBytes) {
    EXPECT_EQ(packageOf(TimberWordReport(docx_test::sampleInputs())),
              packageOf(TimberWordReport(docx_test::sampleInputs())));
}

TEST(DocxEscaping, TypedTextReadsBackAsTyped) {
    const std::string typed[] = {
        "a < b & c > d",        "\"кавычки\" и 'апостроф'", "]]> <!-- -->",
        "  пробелы по краям  ", "Расчет &amp; не сущность",
    };
    for (const std::string& text : typed) {
        DocxWriter doc;
        doc.typeText(text);
        docx_test::Body body;
        ASSERT_TRUE(docx_test::readBody(doc.documentXml(), body)) << text;
        EXPECT_EQ(body.paragraphs.front().text, text);
    }
}

TEST(DocxEscaping, CharactersXmlCannotHoldAreReplaced) {
    struct Case {
        std::string in;
        bool attribute;
        std::string out;
    } cases[] = {
        {"a&b", false, "a&amp;b"},
        {"<\">'", false, "&lt;\"&gt;'"},
        {"<\">'", true, "&lt;&quot;&gt;&apos;"},
        {std::string("x\x01y", 3), false, "x\xEF\xBF\xBDy"}, // control character
        {"x\xFFy", false, "x\xEF\xBF\xBDy"},                 // stray byte
        {"x\xD0", false, "x\xEF\xBF\xBD"},                   // cut-off sequence
        {"\xC0\xAF", false, "\xEF\xBF\xBD"},                 // overlong '/'
        {"\xED\xA0\x80", false, "\xEF\xBF\xBD"},             // surrogate
        {"Участок 1", false, "Участок 1"},
        {"a\tb", true, "a&#9;b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(escapeXml(c.in, c.attribute), c.out) << c.in;

    // Nothing a user types makes the document ill-formed.
    DocxWriter doc;
    doc.typeText("bad\x02\xFF\xFE text");
    docx_test::Body body;
    EXPECT_TRUE(docx_test::readBody(doc.documentXml(), body));
}

TEST(DocxWriterTable, MovesCellByCellAndLeavesAfterTheLast) {
    DocxWriter doc;
    doc.typeText("до");
    doc.typeParagraph();
    doc.addTable(2, 2);
    for (const char* t : {"a", "b", "c", "d"}) {
        doc.typeText(t);
        doc.moveRight();
    }
    doc.typeText("после");
    docx_test::Body body;
    ASSERT_TRUE(docx_test::readBody(doc.documentXml(), body));
    ASSERT_EQ(body.tables.size(), 1u);
    EXPECT_EQ(body.tables[0], (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(docx_test::texts(body), (std::vector<std::string>{"до", "<table 0>", "после"}));
}

TEST(DocxWriterFormatting, ParagraphMarksKeepTheFormattingOfTheInsertionPoint) {
    // As in a word processor: the empty paragraphs after the title are as high as the
    // title's font and stay centred until the alignment changes.
    DocxWriter doc;
    TypeTitle(doc, "Заголовок.");
    TypeSchemeHeading(doc);
    const auto& blocks = doc.blocks();
    ASSERT_EQ(blocks.size(), 5u);
    const auto& afterTitle = std::get<Paragraph>(blocks[1]);
    EXPECT_TRUE(afterTitle.runs.empty());
    EXPECT_EQ(afterTitle.alignment, Alignment::Center);
    EXPECT_EQ(afterTitle.mark.halfPoints, 28);
    EXPECT_TRUE(afterTitle.mark.bold);
    const auto& heading = std::get<Paragraph>(blocks[2]);
    EXPECT_EQ(heading.alignment, Alignment::Left);
    // The point now stands in a plain 10-point left-aligned paragraph.
    const auto& point = std::get<Paragraph>(blocks[4]);
    EXPECT_EQ(point.alignment, Alignment::Left);
    EXPECT_EQ(point.mark, (CharFormat{20, false, false, ""}));
    EXPECT_EQ(doc.format(), point.mark);
}

TEST(DocxWriterFormatting, ReportPasteLeavesTheInsertionPointAsItWas) {
    DocxWriter doc;
    doc.setAlignment(Alignment::Center);
    doc.setFontSize(14);
    virmon::design::Report report;
    report.heading("Заголовок.");
    report.verdict("Красная строка.", false);
    doc.pasteReport(report);
    doc.typeText("после");
    docx_test::Body body;
    ASSERT_TRUE(docx_test::readBody(doc.documentXml(), body));
    ASSERT_EQ(body.paragraphs.size(), 3u);
    EXPECT_FALSE(body.paragraphs[0].centred); // the report's own paragraphs are left aligned
    EXPECT_EQ(body.paragraphs[1].color, "FF0000");
    EXPECT_TRUE(body.paragraphs[2].centred);
    EXPECT_EQ(body.paragraphs[2].halfPoints, 28);
    EXPECT_EQ(body.paragraphs[2].color, "");
}
