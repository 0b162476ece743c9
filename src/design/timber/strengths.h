#pragma once
// Design strengths of timber and their correction coefficients (ТКП 45-5.05-146-2009,
// table 6.4 and clause 6.1): load duration is always taken as permanent and kt as 1.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virmon::design::timber {

struct TimberStrengthInputs {
    float b = 0;     // width, мм
    float h = 0;     // height, мм
    float delta = 0; // glued layer thickness, мм (0 for a solid section)
    bool glued = false;
    int species = 0;                // index of the species group
    int grade = 1;                  // index of the grade item: 0 for "1", 1 for "2", 2 for "3"
    int serviceButton = 4;          // RB1 .. RB7
    std::optional<float> kmodTyped; // replaces the kmod of the service class
    bool fireRetardant = false;
};

struct TimberStrengthValues {
    float fm = 0, fv = 0; // base strengths, МПа
    float kmod = 1, kxm = 1, kxv = 1, kh = 1, kd = 1, ks = 1;
    float fmd = 0, fv0d = 0;   // final strengths, МПа
    float E = 0;               // modulus for deflections, МПа
    std::string servicePhrase; // how the report names the service conditions
    // Information for the user, in the order shown; the calculation goes on after them.
    std::vector<std::string> messages;
};

TimberStrengthValues TimberStrengths(const TimberStrengthInputs& in);

// The caption of a service-condition radio button (empty for the captionless RB6).
std::string_view serviceButtonCaption(int button);

} // namespace virmon::design::timber
