#pragma once
// The fixed parts of a .docx package (content types, relationships, styles, settings,
// fonts, properties) and the zip container that holds them.
#include <optional>
#include <string>
#include <vector>

namespace virmon::report {

// A4 portrait with margins of 3 cm left, 1.5 cm right, 2 cm top and bottom (in twips).
inline constexpr int kPageWidthTwips = 11906;
inline constexpr int kPageHeightTwips = 16838;
inline constexpr int kMarginLeftTwips = 1701;
inline constexpr int kMarginRightTwips = 850;
inline constexpr int kMarginTopTwips = 1134;
inline constexpr int kMarginBottomTwips = 1134;
inline constexpr int kTextWidthTwips = kPageWidthTwips - kMarginLeftTwips - kMarginRightTwips;

struct PackagePart {
    std::string name; // path inside the package, without a leading slash
    std::string bytes;
    bool compress = true;
};

// "image1.png" and "rIdImage1" for the picture at `index` (from 0).
std::string pictureFileName(int index);
std::string pictureRelationshipId(int index);

// The whole main document part around the body's XML (adds the A4 section).
std::string documentPart(const std::string& bodyXml);

// Every part except the main document and the pictures, with relationships naming
// `pictureCount` pictures.
std::vector<PackagePart> standardParts(const std::string& title, size_t pictureCount);

// Zips the parts, in their order, into a package held in memory.
std::optional<std::string> zipParts(const std::vector<PackagePart>& parts, std::string* error);

} // namespace virmon::report
