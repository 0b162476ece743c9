#include "design/timber/sizes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "design/timber/inputs.h"

namespace virmon::design::timber {

namespace {

// One row of the assortment: the widths it covers and the range of list items (inclusive)
// that are standard heights for them.
struct SizeRow {
    std::vector<std::string_view> widths;
    std::string_view firstHeight;
    std::string_view lastHeight;
};

const std::array<SizeRow, 10>& sizeRows() {
    static const std::array<SizeRow, 10> rows = {{
        {{"16"}, "75", "150"},
        {{"19"}, "75", "175"},
        {{"22"}, "75", "225"},
        {{"25"}, "75", "250"},
        {{"32", "40", "44", "50", "60"}, "75", "275"},
        {{"75", "100", "125", "150"}, "16", "275"},
        {{"175"}, "19", "275"},
        {{"200", "225"}, "22", "275"},
        {{"250"}, "25", "275"},
        {{"275"}, "32", "275"},
    }};
    return rows;
}

bool heightInRange(std::string_view height, const SizeRow& row) {
    const auto first = std::find(kSizeItems.begin(), kSizeItems.end(), row.firstHeight);
    const auto last = std::find(kSizeItems.begin(), kSizeItems.end(), row.lastHeight);
    return std::find(first, last + 1, height) != last + 1;
}

} // namespace

bool isStandardTimberSize(std::string_view widthText, std::string_view heightText) {
    for (const SizeRow& row : sizeRows()) {
        if (std::find(row.widths.begin(), row.widths.end(), widthText) != row.widths.end())
            return heightInRange(heightText, row);
    }
    return false;
}

} // namespace virmon::design::timber
