#pragma once
// The editing commands of the scheme tab as plain functions over a scheme document.
//
// Every command checks and converts all of its inputs before it changes anything, so a
// refused command leaves the document exactly as it was. A command either does nothing
// (`Ignored`), changes the document (`Edited`, with the selections the window shows next),
// or refuses (`EditRefusal`, with the message, the kind of box and the input to focus).
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "scheme/document.h"

namespace virmon::scheme {

// Object names of the scheme tab's inputs that a refusal may focus.
inline constexpr const char* kSpanInput = "LEAddProlet";
inline constexpr const char* kFullValueInput = "LEValqF";
inline constexpr const char* kPartValueInput = "LEValq";
inline constexpr const char* kPartStartInput = "LEXq";
inline constexpr const char* kPartLengthInput = "LESq";
inline constexpr const char* kForceValueInput = "LEValF";
inline constexpr const char* kForceStartInput = "LEXF";
inline constexpr const char* kSpanChooser = "CBProlet";

// Which message box shows a refusal: the plain box captioned with the application title,
// or the add-span box captioned "Ошибка" with the information icon.
enum class CaptionKind { Title, Error };

struct EditRefusal {
    std::string message;
    CaptionKind caption = CaptionKind::Title;
    std::string focus; // object name of the input that takes the focus
};

struct Edited {
    SchemeDocument doc;
    int spanSelection = -1; // item of the span list selected afterwards, -1 for none
    int loadSelection = -1; // row of the load table selected afterwards, -1 for none
};

struct Ignored {};

using EditOutcome = std::variant<Ignored, Edited, EditRefusal>;

// ---- spans ----

// Appends a span of the typed length. The selection of the span list does not change.
EditOutcome addSpan(const SchemeDocument& doc, const std::string& lengthText, int selectedSpan,
                    int selectedLoad, char decimalSeparator);

// Replaces the length of the selected span; the exact text "0" deletes the span instead.
EditOutcome changeSpan(const SchemeDocument& doc, const std::string& lengthText, int selectedSpan,
                       int selectedLoad, char decimalSeparator);

// Deletes the selected span; the span that followed (or else the one before) is selected.
// Load rows keep their keys: they follow span positions, not spans.
EditOutcome deleteSpan(const SchemeDocument& doc, int selectedSpan, int selectedLoad);

// Deletes every span and keeps every load row.
Edited clearSpans(const SchemeDocument& doc, int selectedLoad);

// ---- loads ----

enum class LoadKind { FullSpan, Part, Point };

// The texts of the load editor, as typed, and the span chosen for the load.
struct LoadEditor {
    LoadKind kind = LoadKind::FullSpan;
    std::string fullValue;                        // LEValqF
    std::string partValue, partStart, partLength; // LEValq, LEXq, LESq
    std::string forceValue, forceStart;           // LEValF, LEXF
    int chosenSpan = 0;                           // item index of the span chooser
};

EditOutcome addLoad(const SchemeDocument& doc, const LoadEditor& editor, int selectedLoad,
                    char decimalSeparator);
EditOutcome replaceLoad(const SchemeDocument& doc, const LoadEditor& editor, int selectedLoad,
                        char decimalSeparator);
// Deletes the selected row (if any); the row that followed (or else the one before) is
// selected. Runs the redraw even when no row was selected, so it is `Edited` then too.
EditOutcome deleteLoad(const SchemeDocument& doc, int selectedLoad);
EditOutcome clearLoads(const SchemeDocument& doc);

// ---- helpers shared with the window ----

// The span chooser's item for a span index from 0: "Участок " followed by index + 1.
std::string spanChooserText(int spanIndex);

// True when row key a sorts before key b in the load table (plain text order, so "10" < "2").
bool loadKeyLess(const std::string& a, const std::string& b);

// Sorts rows stably by their key text; `tracked` (a row index or -1) follows its row.
void sortLoads(std::vector<LoadRow>& rows, int& tracked);

// What a click on a load row puts back into the load editor, and the span to choose.
struct EditorFill {
    int chooseSpan = -1; // item of the span chooser to select, -1 to keep it
    bool copies = false; // false for a row that is neither "q" nor "F"
    LoadKind kind = LoadKind::FullSpan;
    std::string value, start, length; // texts as they stand in the row
};
// std::nullopt for a row index out of range.
std::optional<EditorFill> editorFillForRow(const SchemeDocument& doc, int row,
                                           char decimalSeparator);

} // namespace virmon::scheme
