#pragma once
// The calculation report shared by the three material checks: an ordered list of styled
// lines. The GUI renders it into its panes, the Word writer into a document, and
// virmon-calc prints it with style marks.
#include <string>
#include <vector>

namespace virmon::design {

enum class LineStyle {
    Heading,    // bold and underlined
    Subheading, // bold
    Body,       // plain
    Black,      // summary line of a passed check
    Red,        // summary line of a failed check
};

struct ReportLine {
    LineStyle style = LineStyle::Body;
    std::string text; // UTF-8, exactly as shown

    friend bool operator==(const ReportLine&, const ReportLine&) = default;
};

class Report {
  public:
    void heading(std::string text) { add(LineStyle::Heading, std::move(text)); }
    void subheading(std::string text) { add(LineStyle::Subheading, std::move(text)); }
    void body(std::string text) { add(LineStyle::Body, std::move(text)); }
    // A summary line: black when the check passes, red when it fails.
    void verdict(std::string text, bool passes) {
        add(passes ? LineStyle::Black : LineStyle::Red, std::move(text));
    }
    void add(LineStyle style, std::string text) { lines_.push_back({style, std::move(text)}); }

    const std::vector<ReportLine>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }
    void clear() { lines_.clear(); }

  private:
    std::vector<ReportLine> lines_;
};

// A check refused before computing: the message for a box and the object name of the
// input that takes the focus (empty when no input is at fault).
struct Refusal {
    std::string message;
    std::string focus;
};

} // namespace virmon::design
