#pragma once
// The texts of the "Железобетон" tab as the user typed or picked them. The check reads
// them afresh on every run; nothing here is converted.
#include <string>
#include <string_view>

namespace virmon::design::concrete {

struct ConcreteInputs {
    bool tee = false; // SBTavr down; SBRect otherwise

    std::string LEH = "500";  // h, мм
    std::string LEB = "300";  // b (rectangle) or bf (T-section), мм
    std::string LEC = "40";   // c, мм
    std::string LEC1 = "40";  // c1, мм
    std::string LEH2 = "100"; // hf, мм (T-section)
    std::string LEB2 = "200"; // rib width b, мм (T-section)

    std::string CBClassN = "S400", CBDiametrN = "10", CBKolN = "3"; // bottom bars
    std::string CBClassV = "S240", CBDiametrV = "8", CBKolV = "3";  // top bars

    std::string EStepPop = "200"; // stirrup spacing, мм
    std::string CBClassPop = "S240", CBDiametrPop = "6", CBKolPop = "2";
    bool welded = true; // RBSvarka selected; RBVyazka otherwise

    std::string CBClassBeton = "С16/20"; // Cyrillic С, as listed
    std::string CBProgibBeton = "L/120";
    std::string EYnBeton = "1.1";
};

// The form's start-up values; Yn is written with the locale's separator.
ConcreteInputs defaultConcreteInputs(char decimalSeparator);

// Sets an input by the object name of its control. Buttons and radio buttons take "1"
// (and "0" for the other choice of their pair). Returns false for a name the tab does not
// have. List values are stored as given; the check refuses one that is not in its list.
bool setConcreteInput(ConcreteInputs& inputs, std::string_view name, std::string_view value);

} // namespace virmon::design::concrete
