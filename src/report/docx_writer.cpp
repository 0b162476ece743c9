#include "report/docx_writer.h"

#include <cmath>
#include <cstdint>
#include <fstream>

#include "report/docx_package.h"

namespace virmon::report {

namespace {

// The report pane's font: 13 pixels, that is 10 points.
constexpr int kReportHalfPoints = 20;
constexpr const char* kRed = "FF0000";
constexpr const char* kBlack = "000000";

// Appends one code point as UTF-8.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `i`; returns 0xFFFD and advances one byte when broken.
uint32_t decodeUtf8(std::string_view s, size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int extra = 0;
    uint32_t cp = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + extra >= s.size()) { // the sequence is cut short
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

bool allowedInXml(uint32_t cp) {
    if (cp == 0x9 || cp == 0xA || cp == 0xD) return true;
    if (cp < 0x20) return false;
    if (cp == 0xFFFE || cp == 0xFFFF) return false;
    return true;
}

int toTwips(double points) {
    return static_cast<int>(std::lround(points * 20.0));
}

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

std::string escapeXml(std::string_view utf8, bool attribute) {
    std::string out;
    out.reserve(utf8.size() + 16);
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            ++i;
            switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += attribute ? "&quot;" : "\"";
                break;
            case '\'':
                out += attribute ? "&apos;" : "'";
                break;
            case '\t':
            case '\n':
            case '\r':
                // Attribute values would fold these into spaces; keep them as references.
                if (attribute)
                    out += "&#" + std::to_string(c) + ";";
                else
                    out += static_cast<char>(c);
                break;
            default:
                if (c < 0x20)
                    appendUtf8(out, 0xFFFD);
                else
                    out += static_cast<char>(c);
            }
            continue;
        }
        const uint32_t cp = decodeUtf8(utf8, i);
        appendUtf8(out, allowedInXml(cp) ? cp : 0xFFFD);
    }
    return out;
}

DocxWriter::DocxWriter(std::string title) : title_(std::move(title)) {
    startParagraph();
}

void DocxWriter::startParagraph() {
    Paragraph p;
    p.alignment = alignment_;
    p.mark = format_;
    blocks_.emplace_back(std::move(p));
}

Table* DocxWriter::currentTable() {
    if (tableBlock_ < 0) return nullptr;
    return &std::get<Table>(blocks_[static_cast<size_t>(tableBlock_)]);
}

Paragraph& DocxWriter::currentParagraph() {
    if (Table* t = currentTable()) {
        auto& cell = t->cells[static_cast<size_t>(cellRow_)][static_cast<size_t>(cellColumn_)];
        return cell.paragraphs.back();
    }
    return std::get<Paragraph>(blocks_.back());
}

void DocxWriter::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    currentParagraph().alignment = alignment;
}

void DocxWriter::setFontSize(int points) {
    format_.halfPoints = points * 2;
    Paragraph& p = currentParagraph();
    if (p.runs.empty()) p.mark = format_;
}

void DocxWriter::setBold(bool on) {
    format_.bold = on;
    Paragraph& p = currentParagraph();
    if (p.runs.empty()) p.mark = format_;
}

void DocxWriter::setUnderline(bool on) {
    format_.underline = on;
    Paragraph& p = currentParagraph();
    if (p.runs.empty()) p.mark = format_;
}

void DocxWriter::setColor(std::string rrggbb) {
    format_.color = std::move(rrggbb);
    Paragraph& p = currentParagraph();
    if (p.runs.empty()) p.mark = format_;
}

void DocxWriter::typeText(std::string_view utf8) {
    if (utf8.empty()) return;
    Paragraph& p = currentParagraph();
    if (!p.runs.empty()) {
        if (auto* last = std::get_if<TextRun>(&p.runs.back()); last && last->format == format_) {
            last->text += utf8;
            return;
        }
    }
    p.runs.emplace_back(TextRun{format_, std::string(utf8)});
}

void DocxWriter::typeParagraph() {
    Paragraph& closing = currentParagraph();
    closing.mark = format_;
    if (Table* t = currentTable()) {
        Paragraph p;
        p.alignment = closing.alignment;
        p.mark = format_;
        t->cells[static_cast<size_t>(cellRow_)][static_cast<size_t>(cellColumn_)]
            .paragraphs.push_back(std::move(p));
        return;
    }
    startParagraph();
}

void DocxWriter::moveRight() {
    Table* t = currentTable();
    if (!t) return;
    if (++cellColumn_ < t->columns) return;
    cellColumn_ = 0;
    if (++cellRow_ < t->rows) return;
    tableBlock_ = -1; // after the last cell: the paragraph that follows the table
}

void DocxWriter::moveDown() {
    Table* t = currentTable();
    if (!t) return;
    if (++cellRow_ < t->rows) return;
    tableBlock_ = -1;
}

void DocxWriter::addTable(int rows, int columns) {
    if (currentTable() || rows < 1 || columns < 1) return; // no nested tables
    Table t;
    t.rows = rows;
    t.columns = columns;
    t.columnTwips.assign(static_cast<size_t>(columns), 0);
    Paragraph cellParagraph;
    cellParagraph.alignment = alignment_;
    cellParagraph.mark = format_;
    TableCell cell;
    cell.paragraphs = {cellParagraph};
    t.cells.assign(static_cast<size_t>(rows),
                   std::vector<TableCell>(static_cast<size_t>(columns), cell));
    // The table goes before the current (last) paragraph, which then follows it.
    blocks_.insert(blocks_.end() - 1, Block{std::move(t)});
    lastTable_ = static_cast<int>(blocks_.size()) - 2;
    tableBlock_ = lastTable_;
    cellRow_ = cellColumn_ = 0;
}

namespace {
Table* tableAt(std::vector<Block>& blocks, int index) {
    if (index < 0) return nullptr;
    return &std::get<Table>(blocks[static_cast<size_t>(index)]);
}
bool inside(const Table& t, int row, int column) {
    return row >= 0 && row < t.rows && column >= 0 && column < t.columns;
}
} // namespace

void DocxWriter::setTableBordersSingle() {
    if (Table* t = tableAt(blocks_, lastTable_)) t->singleBorders = true;
}

void DocxWriter::setColumnWidth(int column, double points) {
    Table* t = tableAt(blocks_, lastTable_);
    if (!t || column < 0 || column >= t->columns || !(points > 0) || points > 2000) return;
    t->columnTwips[static_cast<size_t>(column)] = toTwips(points);
}

void DocxWriter::centreCellParagraphs(int row, int column) {
    Table* t = tableAt(blocks_, lastTable_);
    if (!t || !inside(*t, row, column)) return;
    for (Paragraph& p : t->cells[static_cast<size_t>(row)][static_cast<size_t>(column)].paragraphs)
        p.alignment = Alignment::Center;
}

void DocxWriter::centreCellVertically(int row, int column) {
    Table* t = tableAt(blocks_, lastTable_);
    if (!t || !inside(*t, row, column)) return;
    t->cells[static_cast<size_t>(row)][static_cast<size_t>(column)].verticallyCentred = true;
}

void DocxWriter::pastePicture(const Picture& picture) {
    if (picture.png.empty() || picture.width <= 0 || picture.height <= 0) return;
    pictures_.push_back(picture);
    currentParagraph().runs.emplace_back(PictureRun{static_cast<int>(pictures_.size()) - 1});
}

void DocxWriter::pasteReport(const design::Report& report) {
    const CharFormat saved = format_;
    const Alignment savedAlignment = alignment_;
    setAlignment(Alignment::Left);
    for (const design::ReportLine& line : report.lines()) {
        CharFormat f;
        f.halfPoints = kReportHalfPoints;
        switch (line.style) {
        case design::LineStyle::Heading:
            f.bold = f.underline = true;
            break;
        case design::LineStyle::Subheading:
            f.bold = true;
            break;
        case design::LineStyle::Body:
            break;
        case design::LineStyle::Black:
            f.color = kBlack;
            break;
        case design::LineStyle::Red:
            f.color = kRed;
            break;
        }
        format_ = f;
        Paragraph& p = currentParagraph();
        if (p.runs.empty()) p.mark = f;
        typeText(line.text);
        typeParagraph();
    }
    format_ = saved;
    alignment_ = savedAlignment;
    Paragraph& p = currentParagraph();
    p.mark = format_;
    p.alignment = alignment_;
}

std::string DocxWriter::documentXml() const {
    std::string body;
    for (const Block& block : blocks_) {
        if (const auto* p = std::get_if<Paragraph>(&block))
            body += paragraphXml(*p, pictures_);
        else
            body += tableXml(std::get<Table>(block), pictures_);
    }
    return documentPart(body);
}

std::optional<std::string> DocxWriter::package(std::string* error) const {
    std::vector<PackagePart> parts = standardParts(title_, pictures_.size());
    parts.push_back({"word/document.xml", documentXml(), true});
    for (size_t i = 0; i < pictures_.size(); ++i)
        parts.push_back(
            {"word/media/" + pictureFileName(static_cast<int>(i)), pictures_[i].png, false});
    return zipParts(parts, error);
}

bool DocxWriter::save(const std::filesystem::path& path, std::string* error) const {
    const auto bytes = package(error);
    if (!bytes) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    out.close();
    if (!out) {
        if (error) *error = "не удалось записать файл " + path.string();
        return false;
    }
    return true;
}

} // namespace virmon::report
