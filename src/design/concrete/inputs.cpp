#include "design/concrete/inputs.h"

#include <map>

namespace virmon::design::concrete {

ConcreteInputs defaultConcreteInputs(char decimalSeparator) {
    ConcreteInputs inputs;
    inputs.EYnBeton = std::string("1") + decimalSeparator + "1";
    return inputs;
}

namespace {

using TextField = std::string ConcreteInputs::*;

const std::map<std::string_view, TextField>& textFields() {
    static const std::map<std::string_view, TextField> fields{
        {"LEH", &ConcreteInputs::LEH},
        {"LEB", &ConcreteInputs::LEB},
        {"LEC", &ConcreteInputs::LEC},
        {"LEC1", &ConcreteInputs::LEC1},
        {"LEH2", &ConcreteInputs::LEH2},
        {"LEB2", &ConcreteInputs::LEB2},
        {"CBClassN", &ConcreteInputs::CBClassN},
        {"CBDiametrN", &ConcreteInputs::CBDiametrN},
        {"CBKolN", &ConcreteInputs::CBKolN},
        {"CBClassV", &ConcreteInputs::CBClassV},
        {"CBDiametrV", &ConcreteInputs::CBDiametrV},
        {"CBKolV", &ConcreteInputs::CBKolV},
        {"EStepPop", &ConcreteInputs::EStepPop},
        {"CBClassPop", &ConcreteInputs::CBClassPop},
        {"CBDiametrPop", &ConcreteInputs::CBDiametrPop},
        {"CBKolPop", &ConcreteInputs::CBKolPop},
        {"CBClassBeton", &ConcreteInputs::CBClassBeton},
        {"CBProgibBeton", &ConcreteInputs::CBProgibBeton},
        {"EYnBeton", &ConcreteInputs::EYnBeton},
    };
    return fields;
}

} // namespace

bool setConcreteInput(ConcreteInputs& inputs, std::string_view name, std::string_view value) {
    if (auto it = textFields().find(name); it != textFields().end()) {
        inputs.*(it->second) = std::string(value);
        return true;
    }
    // The two pairs of exclusive buttons: pressing one releases the other.
    const bool pressed = value != "0";
    if (name == "SBRect") {
        inputs.tee = !pressed;
    } else if (name == "SBTavr") {
        inputs.tee = pressed;
    } else if (name == "RBSvarka") {
        inputs.welded = pressed;
    } else if (name == "RBVyazka") {
        inputs.welded = !pressed;
    } else {
        return false;
    }
    return true;
}

} // namespace virmon::design::concrete
