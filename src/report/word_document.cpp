#include "report/word_document.h"

namespace virmon::report {

namespace {

constexpr int kSchemeCut = 20;

// Load table: column widths in points and the header texts.
constexpr double kLoadColumnPoints[6] = {25, 60, 180, 65, 65, 75};
constexpr std::string_view kLoadHeader[6] = {
    "№", "Участок", "Тип нагрузки", "Значение, т (т/мп)", "Привязка, м", "Длина приложения, м",
};

std::string_view loadTypeText(const std::string& type) {
    if (type == "F") return "Сосредоточеная сила";
    if (type == "q") return "Равномерно-распределенная нагрузка";
    return {};
}

void typeCell(DocxWriter& doc, std::string_view text) {
    doc.typeText(text);
    doc.moveRight();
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
    const int rows = static_cast<int>(loads.size()) + 1;
    doc.addTable(rows, 6);
    doc.setTableBordersSingle();
    for (int c = 0; c < 6; ++c)
        doc.setColumnWidth(c, kLoadColumnPoints[c]);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 6; ++c) {
            doc.centreCellParagraphs(r, c);
            doc.centreCellVertically(r, c);
        }
    }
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

} // namespace virmon::report
