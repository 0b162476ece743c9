#pragma once
// Material data of the concrete check (СНБ 5.03.01-02): concrete classes, bar classes,
// bar areas, and the lists the tab offers.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace virmon::design::concrete {

struct ConcreteClass {
    const char* name; // as listed: the first three with a Cyrillic С, the others Latin C
    float fck, fctk, fcm, fctm, Ec; // МПа
};

inline constexpr std::array<ConcreteClass, 15> kConcreteClasses{{
    {"С8/10", 8, 0.85f, 16, 1.2f, 24000},
    {"С12/15", 12, 1.1f, 20, 1.6f, 27000},
    {"С16/20", 16, 1.3f, 24, 1.9f, 31000},
    {"C20/25", 20, 1.5f, 28, 2.2f, 32000},
    {"C25/30", 25, 1.8f, 33, 2.6f, 35000},
    {"C30/37", 30, 2.0f, 38, 2.9f, 37000},
    {"C35/45", 35, 2.2f, 43, 3.2f, 38000},
    {"C40/50", 40, 2.5f, 48, 3.5f, 39000},
    {"C45/55", 45, 2.7f, 53, 3.8f, 40000},
    {"C50/60", 50, 2.9f, 58, 4.1f, 41000},
    {"C55/67", 55, 3.0f, 63, 4.2f, 42000},
    {"C60/75", 60, 3.1f, 68, 4.4f, 43000},
    {"C70/85", 70, 3.2f, 78, 4.6f, 45000},
    {"C80/95", 80, 3.4f, 88, 4.8f, 46000},
    {"C90/105", 90, 3.5f, 98, 5.0f, 48000},
}};

// Above C25/30 an over-reinforced section is not limited but refused.
inline constexpr int kFirstClassWithoutLimit = 5; // C30/37
// From C55/67 on the partial factor depends on fck.
inline constexpr int kFirstHighStrengthClass = 10; // C55/67

inline constexpr std::array<const char*, 3> kBarClasses{"S240", "S400", "S500"};
// Design strength of longitudinal bars fyd by bar class, МПа.
inline constexpr std::array<float, 3> kBarStrength{218, 367, 417};

inline constexpr std::array<const char*, 17> kBarDiameters{"3",  "4",  "5",  "6",  "8",  "10",
                                                           "12", "14", "16", "18", "20", "22",
                                                           "25", "28", "32", "36", "40"};
// Cross-section area of one bar by diameter, мм2.
inline constexpr std::array<float, 17> kBarAreas{7.1f,   12.6f,  19.6f,  28.3f,   50.3f,  78.5f,
                                                 113.1f, 153.9f, 201.1f, 254.5f,  314.2f, 380.1f,
                                                 490.9f, 615.8f, 804.3f, 1017.9f, 1256.6f};

inline constexpr std::array<const char*, 11> kLongitudinalBarCounts{"0", "1", "2", "3", "4", "5",
                                                                    "6", "7", "8", "9", "10"};
inline constexpr std::array<const char*, 10> kStirrupLegCounts{"1", "2", "3", "4", "5",
                                                               "6", "7", "8", "9", "10"};

inline constexpr std::array<const char*, 9> kDeflectionLimits{
    "L/120", "L/150", "L/200", "L/250", "L/300", "L/350", "L/400", "L/500", "L/600"};
inline constexpr std::array<int, 9> kDeflectionDivisors{120, 150, 200, 250, 300,
                                                        350, 400, 500, 600};

inline constexpr float kEs = 200000; // modulus of the bars, МПа

// Index of `text` in `items`, or nullopt when the text is not one of them.
template <std::size_t N>
std::optional<int> indexIn(const std::array<const char*, N>& items, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == items[i]) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> concreteClassIndex(std::string_view name);

struct ConcreteDesignValues {
    float a = 1, fcd = 0, fctd = 0;
};
// Design strengths of a class: partial factor 1.5 up to C50/60, 1.5/(1.1 - fck/500) above.
ConcreteDesignValues concreteDesignValues(int classIndex);

// Design strength of the stirrups fydsw, МПа. Welded stirrups thinner than a third of the
// bottom bars lose strength (weld embrittlement), as do welded S500 wires of 4 and 5 mm.
float stirrupStrength(int stirrupClass, bool welded, int stirrupDiameterIndex, float bottomDiameter,
                      float stirrupDiameter);

} // namespace virmon::design::concrete
