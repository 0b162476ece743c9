#pragma once
// A small writer of Word documents (.docx, Office Open XML in a zip package).
//
// It is driven like a word processor's insertion point: formatting is set on the point and
// applies to what is typed after it; a paragraph mark starts a new paragraph that keeps
// the current paragraph and character formatting; a table is inserted at the point, which
// then stands in its first cell and moves cell by cell. The document is kept as a model
// and serialised on demand, so the package can be written to memory or to a file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "design/report.h"
#include "report/xml_escape.h"

namespace virmon::report {

enum class Alignment { Left, Center };

// An already encoded PNG picture and its size in pixels (shown at 96 pixels per inch).
struct Picture {
    std::string png;
    int width = 0;
    int height = 0;
};

// Character formatting of a run of text.
struct CharFormat {
    int halfPoints = 24; // font size in half points (12 pt)
    bool bold = false;
    bool underline = false;
    std::string color; // "RRGGBB", empty for automatic

    friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

// The document model, exposed for inspection in tests.
struct TextRun {
    CharFormat format;
    std::string text; // UTF-8
};
struct PictureRun {
    int picture = 0; // index into DocxWriter::pictures()
};
using Run = std::variant<TextRun, PictureRun>;

struct Paragraph {
    Alignment alignment = Alignment::Left;
    CharFormat mark; // formatting of the paragraph mark (height of an empty paragraph)
    std::vector<Run> runs;
};

struct TableCell {
    std::vector<Paragraph> paragraphs{1};
    bool verticallyCentred = false;
};

struct Table {
    int rows = 0, columns = 0;
    bool singleBorders = false;
    std::vector<int> columnTwips;              // 0 until a width is set
    std::vector<std::vector<TableCell>> cells; // [row][column]
};

using Block = std::variant<Paragraph, Table>;

class DocxWriter {
  public:
    explicit DocxWriter(std::string title = {});

    // Formatting of the insertion point.
    void setAlignment(Alignment alignment);
    void setFontSize(int points);
    void setBold(bool on);
    void setUnderline(bool on);
    void setColor(std::string rrggbb); // empty for automatic
    const CharFormat& format() const { return format_; }

    void typeText(std::string_view utf8);
    void typeParagraph();
    // Inside a table: to the next cell, row by row; after the last cell, out of the table.
    // Elsewhere the point is at the end of the document and stays.
    void moveRight();
    // Inside a table: one row down, out of the table from the last row.
    void moveDown();

    // Inserts an empty table before the current paragraph; the point goes to its first cell.
    void addTable(int rows, int columns);
    // The following act on the table last added.
    void setTableBordersSingle();
    void setColumnWidth(int column, double points);
    void centreCellParagraphs(int row, int column);
    void centreCellVertically(int row, int column);

    // An inline picture at the insertion point.
    void pastePicture(const Picture& picture);

    // The lines of a calculation report, one paragraph each, in the report pane's font:
    // headings bold and underlined, subheadings bold, red lines red.
    void pasteReport(const design::Report& report);

    const std::vector<Block>& blocks() const { return blocks_; }
    const std::vector<Picture>& pictures() const { return pictures_; }

    // The parts of the package.
    std::string documentXml() const;
    // The whole .docx package; std::nullopt (with `error` set) when the zip cannot be made.
    std::optional<std::string> package(std::string* error = nullptr) const;
    // Writes the package to a file; false with `error` set on failure.
    bool save(const std::filesystem::path& path, std::string* error = nullptr) const;

  private:
    Paragraph& currentParagraph();
    Table* currentTable();
    void startParagraph();

    std::string title_;
    std::vector<Block> blocks_;
    std::vector<Picture> pictures_;
    CharFormat format_;
    Alignment alignment_ = Alignment::Left;
    // The insertion point: the last body paragraph, or a cell of the table at `tableBlock_`.
    int tableBlock_ = -1; // index into blocks_ of the table the point is in, -1 outside
    int cellRow_ = 0, cellColumn_ = 0;
    int lastTable_ = -1; // index into blocks_ of the table last added
};

} // namespace virmon::report
