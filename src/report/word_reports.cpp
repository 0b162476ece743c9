#include "report/word_reports.h"

#include "design/concrete/section_lines.h"
#include "report/word_document.h"

namespace virmon::report {

namespace {

// The scheme part common to every report: title, picture, caption, load and reaction tables.
DocxWriter startReport(std::string_view title, const WordReportInputs& inputs) {
    DocxWriter doc = StartWordDocument(std::string(title));
    TypeTitle(doc, title);
    TypeSchemeHeading(doc);
    PasteSchemePicture(doc, inputs.schemePicture);
    TypeDiagramCaption(doc);
    LoadTableToWord(doc, inputs.loads);
    ReactionTableToWord(doc, inputs.reactions);
    return doc;
}

} // namespace

std::string reportFileName(std::string_view title) {
    std::string name(title);
    if (!name.empty() && name.back() == '.') name.pop_back();
    return name + ".docx";
}

std::variant<DocxWriter, design::Refusal>
ConcreteWordReport(const WordReportInputs& inputs, const design::concrete::ConcreteInputs& section,
                   const Picture& sectionPicture, char decimalSeparator) {
    auto lines = design::concrete::sectionDimensionLines(section, decimalSeparator);
    if (auto* refusal = std::get_if<design::Refusal>(&lines)) return *refusal;

    DocxWriter doc = startReport(kConcreteTitle, inputs);
    TypeHeading(doc, kSectionHeading);
    PastePicture(doc, sectionPicture);
    doc.typeParagraph();
    for (const std::string& line : std::get<std::vector<std::string>>(lines)) {
        doc.typeText(line);
        doc.typeParagraph();
    }
    doc.typeParagraph();
    PasteReportPane(doc, inputs.report);
    return doc;
}

DocxWriter SteelWordReport(const WordReportInputs& inputs, const Picture& profilePicture) {
    DocxWriter doc = startReport(kSteelTitle, inputs);
    TypeHeading(doc, kSectionHeading);
    PastePicture(doc, profilePicture);
    doc.typeParagraph();
    doc.typeParagraph();
    PasteReportPane(doc, inputs.report);
    return doc;
}

DocxWriter TimberWordReport(const WordReportInputs& inputs) {
    DocxWriter doc = startReport(kTimberTitle, inputs);
    PasteReportPane(doc, inputs.report);
    return doc;
}

} // namespace virmon::report
