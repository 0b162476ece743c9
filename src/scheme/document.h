#pragma once
// The scheme document: what the user typed on the scheme tab, kept as texts.
#include <string>
#include <vector>

namespace virmon::scheme {

// End condition indices as the radio groups number them.
enum EndCondition : int { Hinge = 0, Fixed = 1, Free = 2 };

// One row of the load table. Every cell is the text as typed; `span` is the hidden key
// column (span index from 0 as decimal text).
struct LoadRow {
    std::string span;  // "Пр"
    std::string type;  // "Тип": "q" or "F"
    std::string value; // "Знач."
    std::string x;     // "Х"
    std::string s;     // "S" (empty for a force)
    std::string note;  // "Примечание", rewritten by every rebuild

    friend bool operator==(const LoadRow&, const LoadRow&) = default;
};

struct SchemeDocument {
    std::vector<std::string> spans; // span lengths in metres, as typed
    int left = Hinge;               // item index of the left end condition (any int from a file)
    int right = Hinge;
    std::vector<LoadRow> loads; // in table order (sorted by the key text)

    friend bool operator==(const SchemeDocument&, const SchemeDocument&) = default;
};

} // namespace virmon::scheme
