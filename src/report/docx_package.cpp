#include "report/docx_package.h"

#include <zip.h>

#include <memory>

#include "report/xml_escape.h"
#include "virmon_version.h"

namespace virmon::report {

namespace {

constexpr const char* kXmlDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* kRelationshipsNs =
    "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kOfficeRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kProgram = kProgramTitle;

// The report's serif face; Cyrillic script, with metric-compatible free faces named so
// that a word processor without it still lays the text out alike.
constexpr const char* kFont = "Times New Roman";

std::string contentTypes() {
    std::string x = kXmlDeclaration;
    x += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Default Extension=\"png\" ContentType=\"image/png\"/>";
    const std::pair<const char*, const char*> overrides[] = {
        {"/word/document.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
        {"/word/styles.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
        {"/word/settings.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"},
        {"/word/fontTable.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml"},
        {"/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"},
        {"/docProps/app.xml",
         "application/vnd.openxmlformats-officedocument.extended-properties+xml"},
    };
    for (const auto& [part, type] : overrides)
        x += std::string("<Override PartName=\"") + part + "\" ContentType=\"" + type + "\"/>";
    return x + "</Types>";
}

std::string relationship(const std::string& id, const std::string& type,
                         const std::string& target) {
    return "<Relationship Id=\"" + id + "\" Type=\"" + type + "\" Target=\"" + target + "\"/>";
}

std::string packageRelationships() {
    std::string x = kXmlDeclaration;
    x += std::string("<Relationships xmlns=\"") + kRelationshipsNs + "\">";
    x += relationship("rId1", std::string(kOfficeRel) + "/officeDocument", "word/document.xml");
    x += relationship("rId2",
                      "http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
                      "core-properties",
                      "docProps/core.xml");
    x += relationship("rId3", std::string(kOfficeRel) + "/extended-properties", "docProps/app.xml");
    return x + "</Relationships>";
}

std::string documentRelationships(size_t pictureCount) {
    std::string x = kXmlDeclaration;
    x += std::string("<Relationships xmlns=\"") + kRelationshipsNs + "\">";
    x += relationship("rId1", std::string(kOfficeRel) + "/styles", "styles.xml");
    x += relationship("rId2", std::string(kOfficeRel) + "/settings", "settings.xml");
    x += relationship("rId3", std::string(kOfficeRel) + "/fontTable", "fontTable.xml");
    for (size_t i = 0; i < pictureCount; ++i) {
        const int index = static_cast<int>(i);
        x += relationship(pictureRelationshipId(index), std::string(kOfficeRel) + "/image",
                          "media/" + pictureFileName(index));
    }
    return x + "</Relationships>";
}

std::string runFonts() {
    const std::string f = kFont;
    return "<w:rFonts w:ascii=\"" + f + "\" w:hAnsi=\"" + f + "\" w:eastAsia=\"" + f +
           "\" w:cs=\"" + f + "\"/>";
}

std::string styles() {
    std::string x = kXmlDeclaration;
    x += std::string("<w:styles xmlns:w=\"") + kWordNs + "\">";
    // No spacing between paragraphs and single lines, as in a plain typed document.
    x += "<w:docDefaults><w:rPrDefault><w:rPr>" + runFonts() +
         "<w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/>"
         "<w:lang w:val=\"ru-RU\" w:eastAsia=\"ru-RU\" w:bidi=\"ar-SA\"/></w:rPr></w:rPrDefault>"
         "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
         "</w:pPr></w:pPrDefault></w:docDefaults>";
    x += "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
         "<w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
         "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
         "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/>"
         "<w:semiHidden/></w:style>"
         "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\">"
         "<w:name w:val=\"Normal Table\"/><w:semiHidden/><w:tblPr>"
         "<w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar>"
         "<w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"108\" w:type=\"dxa\"/>"
         "<w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/>"
         "</w:tblCellMar></w:tblPr></w:style>";
    return x + "</w:styles>";
}

std::string settings() {
    std::string x = kXmlDeclaration;
    x += std::string("<w:settings xmlns:w=\"") + kWordNs + "\">";
    x += "<w:defaultTabStop w:val=\"708\"/><w:characterSpacingControl w:val=\"doNotCompress\"/>"
         "<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
         "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat>";
    return x + "</w:settings>";
}

std::string fontTable() {
    std::string x = kXmlDeclaration;
    x += std::string("<w:fonts xmlns:w=\"") + kWordNs + "\">";
    // charset CC is the Cyrillic script; the alternative names the free metric twin.
    x += std::string("<w:font w:name=\"") + kFont +
         "\"><w:altName w:val=\"Liberation Serif\"/><w:panose1 w:val=\"02020603050405020304\"/>"
         "<w:charset w:val=\"CC\"/><w:family w:val=\"roman\"/><w:pitch w:val=\"variable\"/>"
         "</w:font>";
    return x + "</w:fonts>";
}

std::string coreProperties(const std::string& title) {
    std::string x = kXmlDeclaration;
    x += "<cp:coreProperties "
         "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">";
    if (!title.empty()) x += "<dc:title>" + escapeXml(title) + "</dc:title>";
    x += std::string("<dc:creator>") + kProgram + "</dc:creator>";
    return x + "</cp:coreProperties>";
}

std::string appProperties() {
    std::string x = kXmlDeclaration;
    x += "<Properties "
         "xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">";
    x += std::string("<Application>") + kProgram + "</Application>";
    return x + "</Properties>";
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct SourceFreer {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};

std::string zipMessage(zip_error_t* e) {
    return std::string("ошибка упаковки документа: ") + zip_error_strerror(e);
}

// Reads the finished archive back out of its in-memory source.
std::optional<std::string> readSource(zip_source_t* source, std::string* error) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(source, &st) < 0 || zip_source_open(source) < 0) {
        if (error) *error = zipMessage(zip_source_error(source));
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(st.size), '\0');
    const zip_int64_t got = zip_source_read(source, bytes.data(), st.size);
    zip_source_close(source);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
        if (error) *error = zipMessage(zip_source_error(source));
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::string pictureFileName(int index) {
    return "image" + std::to_string(index + 1) + ".png";
}

std::string pictureRelationshipId(int index) {
    return "rIdImage" + std::to_string(index + 1);
}

std::string documentPart(const std::string& bodyXml) {
    std::string x = kXmlDeclaration;
    x += std::string("<w:document xmlns:w=\"") + kWordNs + "\" xmlns:r=\"" + kOfficeRel +
         "\" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
         " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
         " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>";
    x += bodyXml;
    x += "<w:sectPr><w:pgSz w:w=\"" + std::to_string(kPageWidthTwips) + "\" w:h=\"" +
         std::to_string(kPageHeightTwips) + "\"/><w:pgMar w:top=\"" +
         std::to_string(kMarginTopTwips) + "\" w:right=\"" + std::to_string(kMarginRightTwips) +
         "\" w:bottom=\"" + std::to_string(kMarginBottomTwips) + "\" w:left=\"" +
         std::to_string(kMarginLeftTwips) +
         "\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr>";
    return x + "</w:body></w:document>";
}

std::vector<PackagePart> standardParts(const std::string& title, size_t pictureCount) {
    return {
        {"[Content_Types].xml", contentTypes(), true},
        {"_rels/.rels", packageRelationships(), true},
        {"docProps/core.xml", coreProperties(title), true},
        {"docProps/app.xml", appProperties(), true},
        {"word/_rels/document.xml.rels", documentRelationships(pictureCount), true},
        {"word/styles.xml", styles(), true},
        {"word/settings.xml", settings(), true},
        {"word/fontTable.xml", fontTable(), true},
    };
}

std::optional<std::string> zipParts(const std::vector<PackagePart>& parts, std::string* error) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    std::unique_ptr<zip_source_t, SourceFreer> buffer(
        zip_source_buffer_create(nullptr, 0, 0, &zerr));
    if (!buffer) {
        if (error) *error = zipMessage(&zerr);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    zip_source_keep(buffer.get()); // the archive must not free the buffer on close
    std::unique_ptr<zip_t, ZipCloser> archive(
        zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &zerr));
    if (!archive) {
        if (error) *error = zipMessage(&zerr);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    zip_error_fini(&zerr);
    // A fixed date keeps the package identical for identical content.
    constexpr time_t kStamp = 315532800 + 86400; // 2 January 1980
    for (const PackagePart& part : parts) {
        zip_source_t* data =
            zip_source_buffer(archive.get(), part.bytes.data(), part.bytes.size(), 0);
        const zip_int64_t index =
            data ? zip_file_add(archive.get(), part.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (data) zip_source_free(data);
            if (error) *error = zipMessage(zip_get_error(archive.get()));
            return std::nullopt;
        }
        zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index),
                                 part.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive.get(), static_cast<zip_uint64_t>(index), kStamp, 0);
    }
    if (zip_close(archive.get()) < 0) {
        if (error) *error = zipMessage(zip_get_error(archive.get()));
        return std::nullopt;
    }
    static_cast<void>(archive.release()); // zip_close freed it: nothing left to discard
    return readSource(buffer.get(), error);
}

} // namespace virmon::report
