#include "report/word_document.h"

#include <algorithm>

#include "text/numbers.h"

namespace virmon::report {

namespace {

constexpr int kSchemeCut = 20;

// Load table: column widths in points and the header texts.
constexpr double kLoadColumnPoints[6] = {25, 60, 180, 65, 65, 75};
constexpr std::string_view kLoadHeader[6] = {
    "№", "Участок", "Тип нагрузки", "Значение, т (т/мп)", "Привязка, м", "Длина приложения, м",
};

// Reaction table: the moment column is the last one and only there with a fixed end.
constexpr double kReactionColumnPoints[4] = {45, 100, 100, 100};
constexpr std::string_view kReactionHeader[4] = {"№ опоры", "Привязка x, м", "Реакция R, т",
                                                 "Момент M, т*м"};

std::string_view loadTypeText(const std::string& type) {
    if (type == "F") return "Сосредоточеная сила";
    if (type == "q") return "Равномерно-распределенная нагрузка";
    return {};
}

void typeCell(DocxWriter& doc, std::string_view text) {
    doc.typeText(text);
    doc.moveRight();
}

// The table frame every report table shares: single borders, widths in points, every cell
// centred both ways.
void addCentredTable(DocxWriter& doc, int rows, const double* columnPoints, int columns) {
    doc.addTable(rows, columns);
    doc.setTableBordersSingle();
    for (int c = 0; c < columns; ++c)
        doc.setColumnWidth(c, columnPoints[c]);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            doc.centreCellParagraphs(r, c);
            doc.centreCellVertically(r, c);
        }
    }
}

} // namespace

PictureCut wholePictureCut(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    return {0, 0, width, height, width, height};
}

PictureCut schemePictureCut(int width, int height) {
    const int cutWidth = width - 2 * kSchemeCut;
    if (cutWidth <= 0 || height <= 0) return {};
    return {kSchemeCut, 0, cutWidth, height, cutWidth, height};
}

DocxWriter StartWordDocument(std::string title) {
    return DocxWriter(std::move(title));
}

void TypeTitle(DocxWriter& doc, std::string_view text) {
    doc.setAlignment(Alignment::Center);
    doc.setFontSize(14);
    doc.setBold(true);
    doc.typeText(text);
    doc.moveRight();
    doc.typeParagraph();
    doc.typeParagraph();
}

void TypeSchemeHeading(DocxWriter& doc) {
    doc.setAlignment(Alignment::Left);
    doc.setFontSize(10);
    doc.setUnderline(true);
    doc.typeText(kSchemeHeading);
    doc.moveRight();
    doc.typeParagraph();
    doc.typeParagraph();
    doc.setBold(false);
    doc.setUnderline(false);
}

void TypeHeading(DocxWriter& doc, std::string_view text) {
    doc.setUnderline(true);
    doc.setBold(true);
    doc.typeText(text);
    doc.moveRight();
    doc.typeParagraph();
    doc.typeParagraph();
    doc.setBold(false);
    doc.setUnderline(false);
}

void PastePicture(DocxWriter& doc, const Picture& bitmap) {
    doc.pastePicture(bitmap);
}

void PasteSchemePicture(DocxWriter& doc, const Picture& bitmap) {
    PastePicture(doc, bitmap);
    doc.typeParagraph();
    doc.typeParagraph();
}

void TypeDiagramCaption(DocxWriter& doc) {
    doc.typeText(kDiagramCaption);
    doc.moveRight();
    doc.typeParagraph();
    doc.typeParagraph();
}

void LoadTableToWord(DocxWriter& doc, const std::vector<scheme::LoadRow>& loads) {
    TypeHeading(doc, kLoadTableHeading);
    addCentredTable(doc, static_cast<int>(loads.size()) + 1, kLoadColumnPoints, 6);
    for (std::string_view header : kLoadHeader)
        typeCell(doc, header);
    for (size_t i = 0; i < loads.size(); ++i) {
        const scheme::LoadRow& row = loads[i];
        typeCell(doc, std::to_string(i + 1));
        typeCell(doc, row.note);
        typeCell(doc, loadTypeText(row.type));
        typeCell(doc, row.value);
        typeCell(doc, row.x);
        typeCell(doc, row.s);
    }
    doc.moveDown(); // already out of the table after the last cell; a no-op then
    doc.typeParagraph();
}

void ReactionTableToWord(DocxWriter& doc, const std::vector<ReactionRow>& reactions) {
    if (reactions.empty()) return;
    const bool moments = std::any_of(reactions.begin(), reactions.end(),
                                     [](const ReactionRow& r) { return !r.M.empty(); });
    const int columns = moments ? 4 : 3;
    TypeHeading(doc, kReactionTableHeading);
    addCentredTable(doc, static_cast<int>(reactions.size()) + 1, kReactionColumnPoints, columns);
    for (int c = 0; c < columns; ++c)
        typeCell(doc, kReactionHeader[c]);
    for (const ReactionRow& row : reactions) {
        typeCell(doc, row.number);
        typeCell(doc, row.x);
        typeCell(doc, row.R);
        if (moments) typeCell(doc, row.M);
    }
    doc.moveDown();
    doc.typeParagraph();
}

void PasteReportPane(DocxWriter& doc, const design::Report& report) {
    doc.pasteReport(report);
}

std::vector<scheme::LoadRow> loadRowsWithNotes(const scheme::SchemeDocument& doc,
                                               const analysis::BeamModel& model) {
    std::vector<scheme::LoadRow> rows = doc.loads;
    if (!model.loadsJudged) return rows;
    for (size_t i = 0; i < rows.size() && i < model.notes.size(); ++i)
        if (model.notes[i]) rows[i].note = *model.notes[i];
    return rows;
}

std::vector<ReactionRow> reactionRows(const analysis::BeamModel& model, char sep) {
    std::vector<ReactionRow> rows;
    if (!model.computed()) return rows;
    for (const analysis::Reaction& r : model.reactions) {
        ReactionRow row{std::to_string(rows.size() + 1),
                        text::formatFixed(r.x, 7, 2, sep),
                        text::formatFixed(r.R, 7, 3, sep),
                        {}};
        if (r.fixed) row.M = text::formatFixed(r.M, 7, 3, sep);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace virmon::report
