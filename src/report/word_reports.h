#pragma once
// The three Word reports of the material checks, each built from the shared steps in a
// fixed order: title, scheme picture, diagram caption, load table, the section (concrete
// and steel only), and the calculation report.
#include <string>
#include <variant>
#include <vector>

#include "design/concrete/inputs.h"
#include "design/report.h"
#include "report/docx_writer.h"
#include "report/word_document.h"
#include "scheme/document.h"

namespace virmon::report {

inline constexpr std::string_view kConcreteTitle = "Расчет железобетонной балки.";
inline constexpr std::string_view kSteelTitle = "Расчет металлической балки.";
inline constexpr std::string_view kTimberTitle = "Расчет деревянной балки.";

// The title without its final full stop, plus ".docx": "Расчет деревянной балки.docx".
std::string reportFileName(std::string_view title);

// What every report takes: the load rows as the table shows them (notes included), the
// scheme and diagram bitmap cut by schemePictureCut, the report of the last check, and the
// support reactions as their table shows them (reactionRows).
struct WordReportInputs {
    std::vector<scheme::LoadRow> loads;
    Picture schemePicture;
    design::Report report;
    std::vector<ReactionRow> reactions;
};

// The concrete section at export time: the tab's section type and dimension texts as typed
// (the other inputs are not read) and the picture of that section type. Refused, with
// nothing written, when h, c or c1 is no longer a number: the working depths
// d = h - c and d1 = h - c1 are computed from them.
std::variant<DocxWriter, design::Refusal>
ConcreteWordReport(const WordReportInputs& inputs, const design::concrete::ConcreteInputs& section,
                   const Picture& sectionPicture, char decimalSeparator);
DocxWriter SteelWordReport(const WordReportInputs& inputs, const Picture& profilePicture);
DocxWriter TimberWordReport(const WordReportInputs& inputs);

} // namespace virmon::report
