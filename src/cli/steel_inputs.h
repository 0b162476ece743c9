#pragma once
// The steel tab's inputs as virmon-calc sets them, and the catalogue it reads.
#include <filesystem>
#include <string>
#include <variant>

#include "cli/commands.h"
#include "design/steel/steel_check.h"

namespace virmon::cli {

// Sortament.xml beside the running executable, or in ../share/virmon/ where it is installed.
// The environment variable VIRMON_CATALOGUE, when set and not empty, names another file
// instead (tests use it to point at fixtures).
std::filesystem::path steelCataloguePath();

// The tab's start-up inputs with the NAME=VALUE pairs applied as the user would set them:
// the type first (which refills the designations and turns the profile back), then the
// others. An unset designation is the type's first one in the catalogue. A message when a
// name or value cannot be set, or the catalogue cannot give a designation.
std::variant<design::steel::SteelInputs, std::string>
steelInputsFromContext(const Context& ctx, const std::filesystem::path& catalogue);

} // namespace virmon::cli
