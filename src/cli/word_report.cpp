#include "cli/word_report.h"

#include "cli/report_handover.h"
#include "graphics/concrete_section.h"
#include "graphics/scheme_picture.h"
#include "render/painter.h"
#include "render/word_bitmap.h"
#include "report/word_document.h"

namespace virmon::cli {

namespace {

report::WordReportInputs commonInputs(const Context& ctx, const design::Report& report) {
    render::ensureGuiApplication();
    const render::QtTextMetrics metrics;
    const QImage scheme = render::toImage(graphics::schemePicture(
        ctx.doc, ctx.model, graphics::PictureSelection{}, metrics, ctx.sep));
    return {report::loadRowsWithNotes(ctx.doc, ctx.model),
            render::wordBitmap(scheme, report::schemePictureCut(scheme.width(), scheme.height())),
            report, report::reactionRows(ctx.model, ctx.sep)};
}

int save(Context& ctx, const report::DocxWriter& doc, const std::filesystem::path& out) {
    std::string error;
    if (doc.save(out, &error)) return 0;
    ctx.err << "Не удалось записать отчет: " << error << "\n";
    return 2;
}

} // namespace

// This process paints: the report runs here.
std::optional<int> handOverReport(char**) {
    return std::nullopt;
}

int writeConcreteWordReport(Context& ctx, const design::Report& report,
                            const design::concrete::ConcreteInputs& section,
                            const std::filesystem::path& out) {
    const auto inputs = commonInputs(ctx, report);
    const report::Picture picture =
        render::wordBitmap(graphics::concreteSectionPicture(section.tee));
    auto doc = report::ConcreteWordReport(inputs, section, picture, ctx.sep);
    if (auto* refusal = std::get_if<design::Refusal>(&doc)) {
        ctx.err << refusal->message << "\n";
        return 2;
    }
    return save(ctx, std::get<report::DocxWriter>(doc), out);
}

int writeSteelWordReport(Context& ctx, const design::Report& report,
                         const graphics::DisplayList& profile, const std::filesystem::path& out) {
    const auto inputs = commonInputs(ctx, report);
    return save(ctx, report::SteelWordReport(inputs, render::wordBitmap(profile)), out);
}

int writeTimberWordReport(Context& ctx, const design::Report& report,
                          const std::filesystem::path& out) {
    return save(ctx, report::TimberWordReport(commonInputs(ctx, report)), out);
}

} // namespace virmon::cli
