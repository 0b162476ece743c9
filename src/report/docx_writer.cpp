#include "report/docx_writer.h"

#include <cmath>
#include <fstream>

#include "report/docx_body.h"
#include "report/docx_package.h"

namespace virmon::report {

namespace {

// The report pane's font: 13 pixels, that is 10 points.
constexpr int kReportHalfPoints = 20;
constexpr const char* kRed = "FF0000";
constexpr const char* kBlack = "000000";

int toTwips(double points) {
    return static_cast<int>(std::lround(points * 20.0));
}

} // namespace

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
    return documentPart(bodyXml(blocks_, pictures_));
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
