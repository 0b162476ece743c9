#include "design/timber/strengths.h"

#include <array>

namespace virmon::design::timber {

namespace {

struct ServiceCondition {
    std::string_view caption;
    float kmod;
    std::string_view phrase;
};

// RB1 .. RB7. Classes 1 and 2 give kmod 0.8, class 3 0.75, class 4 0.7, class 5 0.65.
constexpr std::array<ServiceCondition, 7> kServiceConditions = {{
    {"до 60, включительно", 0.8f,
     "внутри отапливаемых помещений при температуре до 35 градусов Цельсия и относительной "
     "влажности до 60% включительно."},
    {"от 60 до 75", 0.8f,
     "внутри отапливаемых помещений при температуре до 35 градусов Цельсия и относительной "
     "влажности от 60% до 75%."},
    {"от 70 до 95", 0.75f,
     "внутри отапливаемых помещений при температуре до 35 градусов Цельсия и относительной "
     "влажности от 70% до 95%."},
    {"до 75, включительно", 0.8f,
     "внутри неотапливаемых помещений при относительной влажности до 75% включительно."},
    {"свыше 75", 0.75f, "внутри неотапливаемых помещений при относительной влажности свыше 75%."},
    {"", 0.7f,
     "на открытом воздухе или в частях зданий и сооружений, постоянно соприкасающихся с "
     "грунтом."},
    {"Постоянно увлажняемые или находящиеся в воде", 0.65f,
     "постоянно увлажняемые или находящиеся в воде."},
}};

struct SpeciesFactors {
    float kxm, kxv;
};

constexpr std::array<SpeciesFactors, 11> kSpeciesFactors = {{
    {1.0f, 1.0f},
    {1.2f, 1.0f},
    {0.9f, 0.9f},
    {0.65f, 0.65f},
    {0.8f, 0.8f},
    {1.3f, 1.3f},
    {1.3f, 1.6f},
    {1.5f, 1.8f},
    {1.1f, 1.3f},
    {1.0f, 1.0f},
    {0.8f, 0.8f},
}};

// Table 6.4 by grade "1", "2", "3".
constexpr std::array<float, 3> kBendingNarrow = {15, 14, 10};  // 110 <= h <= 500, 110 <= b <= 130
constexpr std::array<float, 3> kBendingWide = {16, 15, 11};    // 130 <= h <= 500, b > 130
constexpr std::array<float, 3> kBendingOther = {14, 13, 8.5f}; // every other section
constexpr std::array<float, 3> kShearSolid = {1.8f, 1.6f, 1.6f};
constexpr std::array<float, 3> kShearGlued = {1.6f, 1.5f, 1.5f};

const ServiceCondition& serviceCondition(int button) {
    const int index = button >= 1 && button <= 7 ? button - 1 : 3;
    return kServiceConditions[static_cast<std::size_t>(index)];
}

float heightFactor(float h) {
    if (h > 500 && h <= 600) return 0.96f;
    if (h > 600 && h <= 700) return 0.93f;
    if (h > 700 && h <= 800) return 0.9f;
    if (h > 800 && h <= 1000) return 0.85f;
    if (h > 1000) return 0.8f;
    return 1;
}

// Thinner glued layers make a stronger laminate; above 42 мм the code gives no value and the
// factor of the thickest normed layer is kept.
float layerFactor(float delta, std::vector<std::string>& messages) {
    if (delta <= 19) return 1.1f;
    if (delta <= 26) return 1.05f;
    if (delta <= 33) return 1.0f;
    if (delta <= 42) return 0.95f;
    messages.emplace_back("Для клееных сечений с толщиной слоя более 42 мм понижающий "
                          "коэффициент не нормируется.\nРасчет будет вестись как для слоя в "
                          "42 мм.");
    return 0.95f;
}

float baseBendingStrength(float b, float h, std::size_t grade, std::vector<std::string>& messages) {
    if (h >= 110 && h <= 500 && b >= 110 && b <= 130) return kBendingNarrow[grade];
    if (h >= 130 && h <= 500 && b > 130) return kBendingWide[grade];
    if (h > 500)
        messages.emplace_back("Расчетное сопротивление на изгиб для сечений высотой более 500 мм "
                              "не нормируется.\nРасчет будет производиться как для элементов с "
                              "высотой менее 500 мм.");
    return kBendingOther[grade];
}

} // namespace

std::string_view serviceButtonCaption(int button) {
    return serviceCondition(button).caption;
}

TimberStrengthValues TimberStrengths(const TimberStrengthInputs& in) {
    TimberStrengthValues v;
    const ServiceCondition& service = serviceCondition(in.serviceButton);
    v.servicePhrase = service.phrase;
    v.kmod = in.kmodTyped ? *in.kmodTyped : service.kmod;

    const auto species =
        static_cast<std::size_t>(in.species >= 0 && in.species < 11 ? in.species : 0);
    v.kxm = kSpeciesFactors[species].kxm;
    v.kxv = kSpeciesFactors[species].kxv;
    v.kh = heightFactor(in.h);
    if (in.glued) v.kd = layerFactor(in.delta, v.messages);
    if (in.fireRetardant) v.ks = 0.9f;

    const auto grade = static_cast<std::size_t>(in.grade >= 0 && in.grade < 3 ? in.grade : 1);
    v.fm = baseBendingStrength(in.b, in.h, grade, v.messages);
    // Products are formed in extended precision and kept in single precision.
    v.fmd =
        static_cast<float>(static_cast<long double>(v.fm) * v.kmod * v.kxm * v.kh * v.ks * v.kd);
    v.fv = in.glued ? kShearGlued[grade] : kShearSolid[grade];
    v.fv0d = static_cast<float>(static_cast<long double>(v.fv) * v.kmod * v.kxv * v.ks * v.kd);
    v.E = static_cast<float>(8500.0L * v.kmod);
    return v;
}

} // namespace virmon::design::timber
