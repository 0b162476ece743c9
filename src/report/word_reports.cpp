#include "report/word_reports.h"

#include <optional>

#include "report/word_document.h"
#include "text/numbers.h"

namespace virmon::report {

namespace {

// The scheme part common to every report: title, picture, caption and load table.
DocxWriter startReport(std::string_view title, const WordReportInputs& inputs) {
    DocxWriter doc = StartWordDocument(std::string(title));
    TypeTitle(doc, title);
    TypeSchemeHeading(doc);
    PasteSchemePicture(doc, inputs.schemePicture);
    TypeDiagramCaption(doc);
    LoadTableToWord(doc, inputs.loads);
    return doc;
}

void typeLine(DocxWriter& doc, std::string_view label, std::string_view value) {
    doc.typeText(label);
    doc.typeText(value);
    doc.typeText(" мм.");
    doc.typeParagraph();
}

struct Depths {
    std::string d, d1;
};

std::variant<Depths, design::Refusal> workingDepths(const ConcreteSectionTexts& s, char sep) {
    const std::optional<float> h = text::parseFloat(s.h, sep);
    if (!h) return design::Refusal{text::notANumberMessage(s.h, "h, мм"), "LEH"};
    const std::optional<float> c = text::parseFloat(s.c, sep);
    if (!c) return design::Refusal{text::notANumberMessage(s.c, "c, мм"), "LEC"};
    const std::optional<float> c1 = text::parseFloat(s.c1, sep);
    if (!c1) return design::Refusal{text::notANumberMessage(s.c1, "c1, мм"), "LEC1"};
    const long double d = static_cast<long double>(*h) - *c;
    const long double d1 = static_cast<long double>(*h) - *c1;
    return Depths{text::formatFixed(d, 7, 1, sep), text::formatFixed(d1, 7, 1, sep)};
}

} // namespace

std::string reportFileName(std::string_view title) {
    std::string name(title);
    if (!name.empty() && name.back() == '.') name.pop_back();
    return name + ".docx";
}

std::variant<DocxWriter, design::Refusal> ConcreteWordReport(const WordReportInputs& inputs,
                                                             const ConcreteSectionTexts& section,
                                                             char decimalSeparator) {
    auto depths = workingDepths(section, decimalSeparator);
    if (auto* refusal = std::get_if<design::Refusal>(&depths)) return *refusal;
    const Depths& d = std::get<Depths>(depths);

    DocxWriter doc = startReport(kConcreteTitle, inputs);
    TypeHeading(doc, kSectionHeading);
    PastePicture(doc, section.sectionPicture);
    doc.typeParagraph();
    if (section.tSection) {
        typeLine(doc, "Ширина полки bf = ", section.b);
        typeLine(doc, "Высота полки hf = ", section.hf);
        typeLine(doc, "Общая высота сечения h = ", section.h);
        typeLine(doc, "Ширина ребра b = ", section.ribB);
    } else {
        typeLine(doc, "Ширина сечения b = ", section.b);
        typeLine(doc, "Высота сечения h = ", section.h);
    }
    typeLine(doc, "Расстояние от нижней грани до центра тяжести нижней арматуры с = ", section.c);
    typeLine(doc,
             "Расстояние от верхней грани до центра тяжести верхней арматуры с1 = ", section.c1);
    typeLine(doc, "Рабочая высота d = h-c = ", d.d);
    typeLine(doc, "Рабочая высота d1 = h-c1 = ", d.d1);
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
