#pragma once
// Reads a .docx package back for the tests: its parts (libzip) and the main document's
// paragraphs and tables (pugixml).
#include <zip.h>

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace docx_test {

// name -> bytes, in archive order kept separately.
struct Package {
    std::vector<std::string> names;
    std::map<std::string, std::string> parts;
    std::string error;
};

inline Package unzip(const std::string& bytes) {
    Package pkg;
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
    zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err) : nullptr;
    if (!z) {
        pkg.error = zip_error_strerror(&err);
        if (src) zip_source_free(src);
        zip_error_fini(&err);
        return pkg;
    }
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        std::string data(static_cast<size_t>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        if (f) {
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
        pkg.names.push_back(st.name);
        pkg.parts[st.name] = std::move(data);
    }
    zip_close(z);
    zip_error_fini(&err);
    return pkg;
}

// A paragraph as the tests see it: its text and the formatting of its first text run.
struct Para {
    std::string text;
    bool centred = false;
    bool bold = false;
    bool underline = false;
    int halfPoints = 0;
    std::string color;
    int pictures = 0;
};

struct Body {
    // Paragraph texts and tables in body order; a table appears as one entry "<table N>".
    std::vector<Para> paragraphs;
    std::vector<std::vector<std::vector<std::string>>> tables; // [table][row][cell]
    std::vector<pugi::xml_node> tableNodes;
    pugi::xml_document xml;
};

inline std::string paragraphText(pugi::xml_node p) {
    std::string text;
    for (pugi::xml_node r : p.children("w:r"))
        for (pugi::xml_node t : r.children()) {
            if (std::string(t.name()) == "w:t") text += t.text().get();
            if (std::string(t.name()) == "w:tab") text += '\t';
        }
    return text;
}

inline Para readParagraph(pugi::xml_node p) {
    Para para;
    para.text = paragraphText(p);
    para.centred =
        std::string(p.child("w:pPr").child("w:jc").attribute("w:val").value()) == "center";
    pugi::xml_node rPr = p.child("w:pPr").child("w:rPr");
    for (pugi::xml_node r : p.children("w:r"))
        if (r.child("w:t")) {
            rPr = r.child("w:rPr");
            break;
        }
    for (pugi::xml_node r : p.children("w:r"))
        if (r.child("w:drawing")) ++para.pictures;
    para.bold = rPr.child("w:b") != nullptr;
    para.underline = rPr.child("w:u") != nullptr;
    para.halfPoints = rPr.child("w:sz").attribute("w:val").as_int();
    para.color = rPr.child("w:color").attribute("w:val").value();
    return para;
}

inline bool readBody(const std::string& documentXml, Body& body) {
    if (!body.xml.load_buffer(documentXml.data(), documentXml.size())) return false;
    for (pugi::xml_node n : body.xml.child("w:document").child("w:body").children()) {
        const std::string name = n.name();
        if (name == "w:p") {
            body.paragraphs.push_back(readParagraph(n));
        } else if (name == "w:tbl") {
            std::vector<std::vector<std::string>> rows;
            for (pugi::xml_node tr : n.children("w:tr")) {
                std::vector<std::string> cells;
                for (pugi::xml_node tc : tr.children("w:tc")) {
                    std::string text;
                    for (pugi::xml_node p : tc.children("w:p"))
                        text += paragraphText(p);
                    cells.push_back(text);
                }
                rows.push_back(cells);
            }
            body.paragraphs.push_back(Para{"<table " + std::to_string(body.tables.size()) + ">",
                                           false, false, false, 0, "", 0});
            body.tables.push_back(rows);
            body.tableNodes.push_back(n);
        }
    }
    return true;
}

// The non-empty paragraph texts in order (tables as "<table N>").
inline std::vector<std::string> texts(const Body& body) {
    std::vector<std::string> out;
    for (const Para& p : body.paragraphs)
        if (!p.text.empty()) out.push_back(p.text);
    return out;
}

} // namespace docx_test
