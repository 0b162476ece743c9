#include "scheme/editing.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "scheme/load_fit.h"
#include "text/numbers.h"

namespace virmon::scheme {
namespace {

constexpr const char* kSpanCaption = "L, м";
constexpr const char* kLoadValueCaption = "Величина, т/м.п.";
constexpr const char* kForceValueCaption = "Величина, т";
constexpr const char* kStartCaption = "Привязка х, м";
constexpr const char* kLengthCaption = "Длина s, м";
constexpr const char* kSpanList = "LBProlet";

constexpr const char* kNoSpanMessage = "Задайте хотя бы один пролет балки.";
constexpr const char* kNoValueMessage = "Укажите величину нагрузки.";
constexpr const char* kNoStartMessage = "Укажите привязку нагрузки.";
constexpr const char* kNoLengthMessage = "Укажите длину нагрузки.";
constexpr const char* kNotFitted = "не учтена";

bool validIndex(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// A span length must be a number above zero: a zero or negative span would reach the
// divisions of the force analysis.
std::variant<float, EditRefusal> spanLength(const std::string& text, char sep,
                                            CaptionKind caption) {
    const auto value = text::parseFloat(text, sep);
    if (!value)
        return EditRefusal{text::notANumberMessage(text, kSpanCaption), caption, kSpanInput};
    if (!(*value > 0.0f))
        return EditRefusal{"Длина пролета в поле «" + std::string(kSpanCaption) +
                               "» должна быть больше нуля.",
                           caption, kSpanInput};
    return *value;
}

// One input of the load editor: its text, the object name and the caption of its label,
// and the message shown when it is empty.
struct Input {
    const std::string& text;
    const char* name;
    const char* caption;
    const char* emptyMessage;
};

std::vector<Input> inputsOf(const LoadEditor& e) {
    switch (e.kind) {
    case LoadKind::FullSpan:
        return {{e.fullValue, kFullValueInput, kLoadValueCaption, kNoValueMessage}};
    case LoadKind::Part:
        return {{e.partValue, kPartValueInput, kLoadValueCaption, kNoValueMessage},
                {e.partStart, kPartStartInput, kStartCaption, kNoStartMessage},
                {e.partLength, kPartLengthInput, kLengthCaption, kNoLengthMessage}};
    case LoadKind::Point:
        return {{e.forceValue, kForceValueInput, kForceValueCaption, kNoValueMessage},
                {e.forceStart, kForceStartInput, kStartCaption, kNoStartMessage}};
    }
    return {};
}

// Checks the load editor against the document and builds the row it describes, or says
// why not. Nothing is changed here, so a refusal leaves the scheme as it was.
std::variant<LoadRow, EditRefusal> rowFromEditor(const SchemeDocument& doc, const LoadEditor& e,
                                                 char sep) {
    const auto inputs = inputsOf(e);
    for (const auto& in : inputs)
        if (in.text.empty()) return EditRefusal{in.emptyMessage, CaptionKind::Title, in.name};
    std::vector<float> values;
    for (const auto& in : inputs) {
        const auto v = text::parseFloat(in.text, sep);
        if (!v)
            return EditRefusal{text::notANumberMessage(in.text, in.caption), CaptionKind::Title,
                               in.name};
        values.push_back(*v);
    }
    if (!validIndex(e.chosenSpan, doc.spans.size()))
        return EditRefusal{"Выберите участок, на который действует нагрузка.", CaptionKind::Title,
                           kSpanChooser};
    const std::string& spanText = doc.spans[static_cast<std::size_t>(e.chosenSpan)];
    const auto spanLength = text::parseFloat(spanText, sep);
    if (!spanLength)
        return EditRefusal{text::notANumberMessage(spanText, kSpanCaption), CaptionKind::Title,
                           kSpanList};

    const std::string chooserText = spanChooserText(e.chosenSpan);
    LoadRow row;
    row.span = std::to_string(e.chosenSpan);
    switch (e.kind) {
    case LoadKind::FullSpan:
        row = {row.span, "q", e.fullValue, "0", spanText, chooserText};
        break;
    case LoadKind::Part: {
        const bool fits = distributedLoadFits(values[1], values[2], *spanLength);
        row = {row.span,    "q",          e.partValue,
               e.partStart, e.partLength, fits ? chooserText : kNotFitted};
        break;
    }
    case LoadKind::Point:
        row = {row.span,     "F", e.forceValue,
               e.forceStart, "",  values[1] >= *spanLength ? kNotFitted : chooserText};
        break;
    }
    return row;
}

} // namespace

std::string spanChooserText(int spanIndex) {
    return "Участок " + std::to_string(spanIndex + 1);
}

bool loadKeyLess(const std::string& a, const std::string& b) {
    return a < b;
}

void sortLoads(std::vector<LoadRow>& rows, int& tracked) {
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return loadKeyLess(rows[a].span, rows[b].span);
    });
    std::vector<LoadRow> sorted;
    sorted.reserve(rows.size());
    int newTracked = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (static_cast<int>(order[i]) == tracked) newTracked = static_cast<int>(i);
        sorted.push_back(std::move(rows[order[i]]));
    }
    rows = std::move(sorted);
    tracked = newTracked;
}

EditOutcome addSpan(const SchemeDocument& doc, const std::string& lengthText, int selectedSpan,
                    int selectedLoad, char decimalSeparator) {
    if (lengthText.empty())
        return EditRefusal{"Укажите длину добавляемого пролета.", CaptionKind::Error, kSpanInput};
    const auto length = spanLength(lengthText, decimalSeparator, CaptionKind::Error);
    if (auto* refusal = std::get_if<EditRefusal>(&length)) return *refusal;
    Edited out{doc, selectedSpan, selectedLoad};
    out.doc.spans.push_back(lengthText);
    return out;
}

EditOutcome changeSpan(const SchemeDocument& doc, const std::string& lengthText, int selectedSpan,
                       int selectedLoad, char decimalSeparator) {
    if (!validIndex(selectedSpan, doc.spans.size())) return Ignored{};
    if (lengthText.empty())
        return EditRefusal{"Укажите новую длину изменяемого пролета.", CaptionKind::Title,
                           kSpanInput};
    Edited out{doc, selectedSpan, selectedLoad};
    const auto at = out.doc.spans.begin() + selectedSpan;
    if (lengthText == "0") { // the one text that means "remove this span"
        out.doc.spans.erase(at);
        out.spanSelection = -1;
        return out;
    }
    const auto length = spanLength(lengthText, decimalSeparator, CaptionKind::Title);
    if (auto* refusal = std::get_if<EditRefusal>(&length)) return *refusal;
    *at = lengthText;
    return out;
}

EditOutcome deleteSpan(const SchemeDocument& doc, int selectedSpan, int selectedLoad) {
    if (!validIndex(selectedSpan, doc.spans.size())) return Ignored{};
    Edited out{doc, -1, selectedLoad};
    out.doc.spans.erase(out.doc.spans.begin() + selectedSpan);
    const int count = static_cast<int>(out.doc.spans.size());
    out.spanSelection = selectedSpan < count ? selectedSpan : count - 1;
    return out;
}

Edited clearSpans(const SchemeDocument& doc, int selectedLoad) {
    Edited out{doc, -1, selectedLoad};
    out.doc.spans.clear();
    return out;
}

EditOutcome addLoad(const SchemeDocument& doc, const LoadEditor& editor, int selectedLoad,
                    char decimalSeparator) {
    if (doc.spans.empty()) return EditRefusal{kNoSpanMessage, CaptionKind::Title, kSpanInput};
    auto row = rowFromEditor(doc, editor, decimalSeparator);
    if (auto* refusal = std::get_if<EditRefusal>(&row)) return *refusal;
    Edited out{doc, -1, validIndex(selectedLoad, doc.loads.size()) ? selectedLoad : -1};
    out.doc.loads.push_back(std::get<LoadRow>(std::move(row)));
    sortLoads(out.doc.loads, out.loadSelection);
    return out;
}

EditOutcome replaceLoad(const SchemeDocument& doc, const LoadEditor& editor, int selectedLoad,
                        char decimalSeparator) {
    if (doc.spans.empty() || !validIndex(selectedLoad, doc.loads.size())) return Ignored{};
    auto row = rowFromEditor(doc, editor, decimalSeparator);
    if (auto* refusal = std::get_if<EditRefusal>(&row)) return *refusal;
    Edited out{doc, -1, selectedLoad};
    out.doc.loads[static_cast<std::size_t>(selectedLoad)] = std::get<LoadRow>(std::move(row));
    sortLoads(out.doc.loads, out.loadSelection);
    return out;
}

EditOutcome deleteLoad(const SchemeDocument& doc, int selectedLoad) {
    if (doc.loads.empty()) return Ignored{};
    Edited out{doc, -1, -1};
    const int i = validIndex(selectedLoad, doc.loads.size()) ? selectedLoad : -1;
    if (i >= 0) out.doc.loads.erase(out.doc.loads.begin() + i);
    const int count = static_cast<int>(out.doc.loads.size());
    if (i < count)
        out.loadSelection = i;
    else if (count > 0)
        out.loadSelection = i - 1;
    return out;
}

EditOutcome clearLoads(const SchemeDocument& doc) {
    if (doc.loads.empty()) return Ignored{};
    Edited out{doc, -1, -1};
    out.doc.loads.clear();
    return out;
}

std::optional<EditorFill> editorFillForRow(const SchemeDocument& doc, int row,
                                           char decimalSeparator) {
    if (!validIndex(row, doc.loads.size())) return std::nullopt;
    const LoadRow& r = doc.loads[static_cast<std::size_t>(row)];
    EditorFill fill;
    const auto key = text::parseInt(r.span);
    const bool spanExists = key && validIndex(*key, doc.spans.size());
    if (spanExists) fill.chooseSpan = *key;
    if (r.type == "F") {
        fill.copies = true;
        fill.kind = LoadKind::Point;
        fill.value = r.value;
        fill.start = r.x;
        return fill;
    }
    if (r.type != "q") return fill;
    fill.copies = true;
    fill.value = r.value;
    bool wholeSpan = false;
    if (spanExists) {
        const auto x = text::parseFloat(r.x, decimalSeparator);
        const auto s = text::parseFloat(r.s, decimalSeparator);
        const auto l =
            text::parseFloat(doc.spans[static_cast<std::size_t>(*key)], decimalSeparator);
        wholeSpan = x && s && l && std::fabs(double(*x)) < 0.001 &&
                    std::fabs(double(*x) + double(*s) - double(*l)) < 0.001;
    }
    if (wholeSpan) {
        fill.kind = LoadKind::FullSpan;
    } else {
        fill.kind = LoadKind::Part;
        fill.start = r.x;
        fill.length = r.s;
    }
    return fill;
}

} // namespace virmon::scheme
