#pragma once
// The steel section check of the "Металл" tab: bending by formula (28), shear by formula (29)
// of СНиП II-23-81 and the largest deflection against L/n, for a catalogue profile in one of
// its two orientations. The check is a plain function of the tab's texts and the beam model.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/deflection.h"
#include "analysis/model.h"
#include "design/report.h"

namespace virmon::design::steel {

// The inputs of the tab as the user left them: texts of the edits and the chosen items.
struct SteelInputs {
    std::string CBTypeProkat;  // a type list item
    std::string CBMarkaProkat; // a designation of that type in the catalogue
    std::string CBSteel;       // a steel grade item
    std::string EYc;           // as typed
    std::string CBProgibMet;   // "L/120" .. "L/600"
    std::string EYnMet;        // as typed
    int ProfileTurn = 1;       // 2: the profile turned by 90 degrees (families that turn)
    // The static moment given through the dialog for this run; the check asks for it (see
    // NeedsStaticMoment) when the turned profile has no Sy in the catalogue.
    std::optional<float> SyUser;
};

// The tab's start-up state: the first type, grade "С235", "L/120", Yc 0.9 and Yn 1.1 written
// with the locale's separator. The designation stays empty: it comes from the catalogue.
SteelInputs defaultSteelInputs(char decimalSeparator);

// Sets one input by the object name of its control, as the command line names them
// ("CBTypeProkat", "CBMarkaProkat", "CBSteel", "EYc", "CBProgibMet", "EYnMet", "ProfileTurn",
// "SyUser"). Choosing a type empties the designation and turns the profile back, as the tab
// does. "SyUser" takes the text typed into the static-moment dialog. Returns a message when
// the name is unknown or the value can never be chosen on the tab.
std::optional<std::string> setSteelInput(SteelInputs& inputs, std::string_view name,
                                         std::string_view value, char decimalSeparator);

// The static-moment dialog's key filter applied to a whole text: digits pass, "," and "."
// become the locale's separator, everything else is dropped.
std::string filterStaticMomentText(std::string_view typed, char decimalSeparator);
// The dialog's acceptance of its text: the value, or the message to show.
std::variant<float, std::string> acceptStaticMoment(std::string_view text, char decimalSeparator);

// The values of a finished check, for the Word report and for tests.
struct SteelValues {
    float Ts = 0, Tf = 0, t = 0; // мм
    float I = 0, W = 0, S = 0;   // см4, см3, см3
    float E = 206000, Yc = 0, Yn = 0;
    float Ry = 0, Rs = 0;     // МПа
    float Mmax = 0, Md = 0;   // т*м
    float Qmax = 0, Qd = 0;   // т
    float Umax = 0, Ulim = 0; // мм
    int span = 0;             // from 0
    float x = 0;              // м from the left end of `span`
};

struct SteelResult {
    Report report;  // the full step-by-step calculation
    Report summary; // the coloured lines of the tab's pane
    // Boxes the check shows while it runs, in order (the Ry fallback, deflection warnings).
    std::vector<std::string> messages;
    SteelValues values;
    bool bendingPasses = false, shearPasses = false, deflectionPasses = false;
    bool passes() const { return bendingPasses && shearPasses && deflectionPasses; }
};

// The turned profile has no half-section static moment in the catalogue: ask the user
// (SteelInputs::SyUser) and run the check again.
struct NeedsStaticMoment {
    std::string caption = "Статический момент";
    std::string prompt =
        "В такой ориентации сечения для это профиля нет табличного значения статического "
        "момента полусечения. Задайте эту величину в поле ниже. Она необходима для расчета на "
        "поперечную силу.";
};

using SteelOutcome = std::variant<SteelResult, Refusal, NeedsStaticMoment>;

// The deflection solver: the beam's largest deflection for the rigidity a*b.
using DeflectionSolver =
    std::function<analysis::DeflectionResult(const analysis::BeamModel&, float, float)>;

SteelOutcome SteelCheck(const SteelInputs& inputs, const analysis::BeamModel& model,
                        const std::filesystem::path& catalogue, char decimalSeparator);
// The same with another deflection solver (tests).
SteelOutcome SteelCheck(const SteelInputs& inputs, const analysis::BeamModel& model,
                        const std::filesystem::path& catalogue, char decimalSeparator,
                        const DeflectionSolver& solver);

} // namespace virmon::design::steel
