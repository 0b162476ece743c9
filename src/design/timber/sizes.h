#pragma once
// Whether a width and height pair is a standard sawn-timber size.
#include <string_view>

namespace virmon::design::timber {

// Compares the texts exactly as typed: "50,0" or " 50" is not the standard width "50".
bool isStandardTimberSize(std::string_view widthText, std::string_view heightText);

} // namespace virmon::design::timber
