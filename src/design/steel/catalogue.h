#pragma once
// The steel profile catalogue: the list of profile types offered on the steel tab, the
// family of each type (its sketch and whether it may be turned), and the reader of the
// catalogue file, an XML data packet (DATAPACKET / METADATA / ROWDATA / ROW) whose rows
// carry the section properties as attribute texts.
//
// `Type` and `Marka` are matched as plain texts, letter for letter: no filter expression is
// ever built from them, so no text in the file or on the form can change the query.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "design/report.h"

namespace virmon::design::steel {

struct ProfileType {
    std::string_view text;   // the list item, equal to the catalogue's `Type`
    int family;              // 1..10, see ProfileFamily
    std::string_view phrase; // written after "Тип профиля - " in the report
};

inline constexpr int kProfileTypeCount = 31;
const std::array<ProfileType, kProfileTypeCount>& profileTypes();
// Index of a type text in the list, or -1.
int profileTypeIndex(std::string_view text);

// Section families: 1 equal-leg angle, 2 unequal-leg angle, 3 channel, 4 I-section,
// 5 T-section, 6 bent C-profile with lips, 7 bent Z-profile, 8 rectangular hollow section,
// 9 square hollow section, 10 circular tube. 1 for an index outside the list.
int ProfileFamily(int typeIndex);
// Angles with equal legs, square hollow sections and tubes look the same either way round.
bool familyTurns(int family);

// What the picture and the check need to know about the chosen profile's orientation:
// ProfileTurn 1 bends it about the catalogue x axis (Ix, Wx, Sx), 2 about y (Iy, Wy, Sy).
struct ProfileView {
    int ProfileFamily = 1;
    int ProfileTurn = 1;
    friend bool operator==(const ProfileView&, const ProfileView&) = default;
};
// A newly chosen type always starts in its normal orientation.
ProfileView selectProfileType(int typeIndex);
// The "Повернуть" button: toggles the orientation of a family that can turn.
ProfileView TurnProfile(ProfileView view);

// The catalogue number of a field text: the file writes a point whatever the locale, so the
// first point becomes the locale's separator before the ordinary parse. A second point
// stays and makes the text invalid. std::nullopt when the text is not a number.
std::optional<long double> CatalogueNumber(std::string_view text, char decimalSeparator);

// The file beside the program.
inline constexpr const char* kCatalogueFileName = "Sortament.xml";

// The catalogue of a program whose executable lies in `programDir`: beside it (the build
// tree), else in ../share/virmon/ (an installed tree). When neither exists, the file beside
// the program, so that the message about the missing file names that place.
std::filesystem::path catalogueOfProgramIn(const std::filesystem::path& programDir);

// All `Marka` texts of the type, in file order, duplicates kept (empty when the type has
// no records), or a refusal when the file cannot be read.
std::variant<std::vector<std::string>, Refusal>
FillProfileGrades(const std::filesystem::path& catalogue, std::string_view type);

// The fields of one profile, as texts.
struct ProfileRecord {
    std::string Type, Marka;
    std::string Ts, Tf, Ix, Wx, Sx, Iy, Wy, Sy;
};

// The first record whose `Type` and `Marka` equal the texts, or a refusal naming the file
// and the profile (missing file, malformed file, no such record, a field missing).
std::variant<ProfileRecord, Refusal> ReadProfileRecord(const std::filesystem::path& catalogue,
                                                       std::string_view type,
                                                       std::string_view marka);

// One numeric field of a record (within single-precision range), or a refusal naming the
// file, the profile and the field.
std::variant<long double, Refusal> profileNumber(const std::filesystem::path& catalogue,
                                                 const ProfileRecord& record,
                                                 std::string_view fieldName, std::string_view text,
                                                 char decimalSeparator);

} // namespace virmon::design::steel
