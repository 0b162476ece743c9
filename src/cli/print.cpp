#include "cli/commands.h"

namespace virmon::cli {

void printReport(const design::Report& report, const design::Report& summary, std::ostream& out) {
    auto print = [&out](const design::ReportLine& line) {
        switch (line.style) {
        case design::LineStyle::Heading:
            out << "# ";
            break;
        case design::LineStyle::Subheading:
            out << "## ";
            break;
        case design::LineStyle::Red:
            out << "! ";
            break;
        default:
            break;
        }
        out << line.text << '\n';
    };
    for (const auto& line : report.lines())
        print(line);
    out << "----\n";
    for (const auto& line : summary.lines())
        print(line);
}

int exitCodeFor(const design::Report& summary) {
    for (const auto& line : summary.lines())
        if (line.style == design::LineStyle::Red) return 1;
    return 0;
}

} // namespace virmon::cli
