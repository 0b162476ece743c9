// The steel catalogue file (an XML data packet: DATAPACKET / METADATA / ROWDATA / ROW with
// attributes). A user can replace the file beside the program, so any bytes may arrive.
//
// Properties: reading never crashes or hangs; every field read as a number is finite.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "fuzz_checks.h"
#include "text/numbers.h"

using namespace virmon;

namespace {

constexpr const char* kNumericFields[] = {"h",  "b",  "Ts", "Tf", "A",  "Ix",
                                          "Wx", "Sx", "Iy", "Wy", "Sy", "Mass"};

// The file writes a point whatever the locale: the first point becomes the separator.
std::optional<long double> catalogueNumber(std::string_view field, char sep) {
    std::string local(field);
    if (const auto point = local.find('.'); point != std::string::npos) local[point] = sep;
    return text::parseNumber(local, sep);
}

// ---------------------------------------------------------------------------------------
// STAND-IN FOR THE CATALOGUE READER. When src/design/steel/catalogue.h is on this branch,
// replace readCatalogue with the real thing: write the bytes to a temporary file, call
// design::steel::FillProfileGrades for the first ROW's Type (and for a Type that is not
// there), ReadProfileRecord for each grade it returned, and profileNumber for every numeric
// field, requiring that a refusal has a message and that every number is finite.
// Until then the bytes go through pugixml the way that reader walks the packet.
// ---------------------------------------------------------------------------------------
void readCatalogue(std::string_view bytes, char sep) {
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size())) return;
    const pugi::xml_node rows = doc.child("DATAPACKET").child("ROWDATA");
    std::string firstType;
    std::vector<std::string> grades;
    for (const pugi::xml_node row : rows.children("ROW")) {
        const std::string type = row.attribute("Type").as_string();
        if (firstType.empty()) firstType = type;
        if (type == firstType) grades.emplace_back(row.attribute("Marka").as_string());
        for (const char* field : kNumericFields) {
            const pugi::xml_attribute attribute = row.attribute(field);
            if (!attribute) continue;
            if (const auto value = catalogueNumber(attribute.value(), sep))
                fuzz::requireFinite(*value, "a catalogue field reads as a non-finite number");
        }
    }
    fuzz::require(firstType.empty() || !grades.empty(), "the first type lists no grade");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readCatalogue(bytes, '.');
    readCatalogue(bytes, ',');
    return 0;
}
