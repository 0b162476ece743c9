#include "report/docx_body.h"

#include <algorithm>

#include "report/docx_package.h"
#include "report/xml_escape.h"

namespace virmon::report {

namespace {

std::string attr(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + escapeXml(value, true) + "\"";
}

std::string runProperties(const CharFormat& f) {
    std::string x = "<w:rPr>";
    if (f.bold) x += "<w:b/><w:bCs/>";
    if (!f.color.empty()) x += "<w:color" + attr("w:val", f.color) + "/>";
    const std::string size = std::to_string(f.halfPoints);
    x += "<w:sz w:val=\"" + size + "\"/><w:szCs w:val=\"" + size + "\"/>";
    if (f.underline) x += "<w:u w:val=\"single\"/>";
    x += "</w:rPr>";
    return x;
}

// Text of a run: tabs and line breaks become their own elements.
std::string runText(const TextRun& run) {
    std::string x = "<w:r>" + runProperties(run.format);
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        x += "<w:t xml:space=\"preserve\">" + escapeXml(pending) + "</w:t>";
        pending.clear();
    };
    for (char c : run.text) {
        if (c == '\t') {
            flush();
            x += "<w:tab/>";
        } else if (c == '\n') {
            flush();
            x += "<w:br/>";
        } else if (c != '\r') {
            pending += c;
        }
    }
    flush();
    return x + "</w:r>";
}

constexpr long kEmuPerPixel = 9525; // at 96 pixels per inch

std::string pictureRun(const Picture& picture, int index) {
    const std::string cx = std::to_string(static_cast<long>(picture.width) * kEmuPerPixel);
    const std::string cy = std::to_string(static_cast<long>(picture.height) * kEmuPerPixel);
    const std::string extent = "cx=\"" + cx + "\" cy=\"" + cy + "\"";
    const std::string id = std::to_string(index + 1);
    std::string x = "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">";
    x += "<wp:extent " + extent + "/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>";
    x += "<wp:docPr id=\"" + id + "\"" + attr("name", "Рисунок " + id) + "/>";
    x += "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/>"
         "</wp:cNvGraphicFramePr><a:graphic>"
         "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">";
    x += "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"" + id + "\"" +
         attr("name", pictureFileName(index)) + "/><pic:cNvPicPr/></pic:nvPicPr>";
    x += "<pic:blipFill><a:blip" + attr("r:embed", pictureRelationshipId(index)) +
         "/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>";
    x += "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext " + extent +
         "/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>";
    return x + "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
}

std::string paragraphXml(const Paragraph& p, const std::vector<Picture>& pictures) {
    std::string x = "<w:p><w:pPr>";
    if (p.alignment == Alignment::Center) x += "<w:jc w:val=\"center\"/>";
    x += runProperties(p.mark) + "</w:pPr>";
    for (const Run& run : p.runs) {
        if (const auto* text = std::get_if<TextRun>(&run)) {
            x += runText(*text);
        } else {
            const int index = std::get<PictureRun>(run).picture;
            x += pictureRun(pictures[static_cast<size_t>(index)], index);
        }
    }
    return x + "</w:p>";
}

std::string borderXml(const char* side) {
    return std::string("<w:") + side +
           " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>";
}

std::string tableXml(const Table& t, const std::vector<Picture>& pictures) {
    const int fallback = kTextWidthTwips / std::max(1, t.columns);
    auto width = [&](int c) {
        const int w = t.columnTwips[static_cast<size_t>(c)];
        return std::to_string(w > 0 ? w : fallback);
    };
    std::string x = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/>";
    if (t.singleBorders) {
        x += "<w:tblBorders>" + borderXml("top") + borderXml("left") + borderXml("bottom") +
             borderXml("right") + borderXml("insideH") + borderXml("insideV") + "</w:tblBorders>";
    }
    x += "<w:tblLayout w:type=\"fixed\"/>"
         "<w:tblCellMar><w:left w:w=\"108\" w:type=\"dxa\"/>"
         "<w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar>"
         "<w:tblLook w:val=\"0000\"/></w:tblPr><w:tblGrid>";
    for (int c = 0; c < t.columns; ++c)
        x += "<w:gridCol w:w=\"" + width(c) + "\"/>";
    x += "</w:tblGrid>";
    for (int r = 0; r < t.rows; ++r) {
        x += "<w:tr>";
        for (int c = 0; c < t.columns; ++c) {
            const TableCell& cell = t.cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
            x += "<w:tc><w:tcPr><w:tcW w:w=\"" + width(c) + "\" w:type=\"dxa\"/>";
            if (cell.verticallyCentred) x += "<w:vAlign w:val=\"center\"/>";
            x += "</w:tcPr>";
            for (const Paragraph& p : cell.paragraphs)
                x += paragraphXml(p, pictures);
            x += "</w:tc>";
        }
        x += "</w:tr>";
    }
    return x + "</w:tbl>";
}

} // namespace

std::string bodyXml(const std::vector<Block>& blocks, const std::vector<Picture>& pictures) {
    std::string body;
    for (const Block& block : blocks) {
        if (const auto* p = std::get_if<Paragraph>(&block))
            body += paragraphXml(*p, pictures);
        else
            body += tableXml(std::get<Table>(block), pictures);
    }
    return body;
}

} // namespace virmon::report
