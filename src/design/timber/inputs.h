#pragma once
// What the timber tab holds: the texts and choices of its inputs, as the user left them.
// Both the window and virmon-calc fill this struct; the check reads nothing else from them.
#include <array>
#include <string>
#include <string_view>

namespace virmon::design::timber {

// Species groups in list order.
inline constexpr std::array<std::string_view, 11> kSpeciesItems = {
    "Сосна, ель, лиственница европейская",
    "Лиственница, кроме европейской и японской",
    "Кедр сибирский, кроме Красноярского края",
    "Кедр красноярского края, сосна веймутовая",
    "Пихта",
    "Дуб",
    "Ясень, клен, граб",
    "Акация",
    "Береза, бук",
    "Вяз, ильм",
    "Ольха, липа, осина, тополь",
};

inline constexpr std::array<std::string_view, 3> kGradeItems = {"1", "2", "3"};

// Standard sawn-timber sizes offered by both size lists, in list order.
inline constexpr std::array<std::string_view, 18> kSizeItems = {
    "16", "19",  "22",  "25",  "32",  "40",  "44",  "50",  "60",
    "75", "100", "125", "150", "175", "200", "225", "250", "275",
};

inline constexpr std::array<std::string_view, 9> kDeflectionLimitItems = {
    "L/120", "L/150", "L/200", "L/250", "L/300", "L/350", "L/400", "L/500", "L/600",
};

// The seven service-condition radio buttons, numbered as their names RB1 .. RB7.
inline constexpr int kServiceButtonCount = 7;

struct TimberInputs {
    std::string cbB = "50";  // width b, мм, as typed
    std::string cbH = "150"; // height h, мм, as typed
    int CBDrevesina = 0;     // species group, index into kSpeciesItems
    std::string CBSortDer = "2";
    int serviceButton = 4;  // which of RB1 .. RB7 is on
    bool RBKleenoe = false; // glued section; otherwise solid ("Неклееное")
    std::string LEHSloya;   // glued layer thickness, мм
    bool CBAntipiren = false;
    std::string lekmod; // optional overrides; empty means "take the default"
    std::string lekf;
    std::string leLm;
    std::string leMmax;
    std::string CBProgibDer = "L/120";
    std::string EYnDer; // average load factor Yn; filled in at start-up

    // The tab as it stands at start-up: Yn = 1.1 written with the locale's separator.
    static TimberInputs startup(char decimalSeparator);
};

// Sets one input by its object name, as virmon-calc receives NAME=VALUE. Radio buttons and
// the check box take "1" (the check box also "0"); lists take one of their item texts; edits
// take any text. False for an unknown name or a value the control cannot hold.
bool setTimberInput(TimberInputs& inputs, std::string_view name, std::string_view value);

} // namespace virmon::design::timber
