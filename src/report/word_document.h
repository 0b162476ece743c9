#pragma once
// The building steps shared by the three Word reports, each acting on the insertion
// point of a document as a typist in a word processor would.
#include <string>
#include <string_view>
#include <vector>

#include "analysis/model.h"
#include "design/report.h"
#include "report/docx_writer.h"
#include "scheme/document.h"

namespace virmon::report {

// Which part of a picture goes into the report and how large the pasted bitmap is: the
// source rectangle is copied into the whole bitmap (stretched when the sizes differ;
// what falls outside the bitmap is lost). Pixel work is done by the painter side.
struct PictureCut {
    int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
    int bitmapWidth = 0, bitmapHeight = 0;
};

// The whole picture into a bitmap of the same size.
PictureCut wholePictureCut(int width, int height);
// The scheme picture loses 20 pixels at each side (the margins left of the beam's left end
// and right of its right end); a picture narrower than that yields an empty cut.
PictureCut schemePictureCut(int width, int height);

inline constexpr std::string_view kSchemeHeading = "Расчетная схема.";
inline constexpr std::string_view kDiagramCaption =
    "Эпюра моментов в т*м, эпюра поперечных сил в т.";
inline constexpr std::string_view kLoadTableHeading = "Таблица нагрузок.";
inline constexpr std::string_view kSectionHeading = "Схема сечения.";
inline constexpr std::string_view kReactionTableHeading = "Опорные реакции.";

// One support of the reaction table as it is typed: its number from 1, its abscissa from the
// beam's left end, the reaction and, at a fixed end only, the fixing moment.
struct ReactionRow {
    std::string number, x, R, M;
};

// A new document with the insertion point at its start.
DocxWriter StartWordDocument(std::string title = {});
// Centred, 14 points, bold (bold stays on afterwards), then two paragraph marks.
void TypeTitle(DocxWriter& doc, std::string_view text);
// Left, 10 points, underlined (and bold, left on by the title); two paragraph marks.
void TypeSchemeHeading(DocxWriter& doc);
// Bold and underlined text, two paragraph marks; bold and underline off afterwards.
void TypeHeading(DocxWriter& doc, std::string_view text);
// The bitmap made by the painter side for a PictureCut.
void PastePicture(DocxWriter& doc, const Picture& bitmap);
// The scheme and diagram bitmap (cut by schemePictureCut), then two paragraph marks.
void PasteSchemePicture(DocxWriter& doc, const Picture& bitmap);
void TypeDiagramCaption(DocxWriter& doc);
// The heading and the load table: a header row, then one row per load in table order.
void LoadTableToWord(DocxWriter& doc, const std::vector<scheme::LoadRow>& loads);
// The heading and the table of the support reactions, styled as the load table, with the
// moment column only when a fixed end has a moment to show. Nothing without reactions.
void ReactionTableToWord(DocxWriter& doc, const std::vector<ReactionRow>& reactions);
// The full calculation report, formatting included.
void PasteReportPane(DocxWriter& doc, const design::Report& report);

// The load rows with the notes of the model's last rebuild ("Участок N" or "не учтена")
// where the rebuild judged them; other rows keep the note they carry.
std::vector<scheme::LoadRow> loadRowsWithNotes(const scheme::SchemeDocument& doc,
                                               const analysis::BeamModel& model);

// The reactions of the model's last rebuild as the table shows them (none when the scheme
// was not calculated): x with two decimals, R and M with three, the locale's separator.
std::vector<ReactionRow> reactionRows(const analysis::BeamModel& model, char decimalSeparator);

} // namespace virmon::report
