#include "design/timber/inputs.h"

#include <algorithm>

#include "text/numbers.h"

namespace virmon::design::timber {

namespace {

template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& items, std::string_view text) {
    const auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// "RB1" .. "RB7" -> 1 .. 7; 0 for any other name.
int serviceButtonNumber(std::string_view name) {
    if (name.size() != 3 || name.substr(0, 2) != "RB") return 0;
    const int n = name[2] - '0';
    return n >= 1 && n <= kServiceButtonCount ? n : 0;
}

bool setEdit(std::string& field, std::string_view value) {
    field = value;
    return true;
}

} // namespace

TimberInputs TimberInputs::startup(char decimalSeparator) {
    TimberInputs inputs;
    inputs.EYnDer = text::floatToStr(1.1L, decimalSeparator);
    return inputs;
}

bool setTimberInput(TimberInputs& inputs, std::string_view name, std::string_view value) {
    if (name == "cbB") return setEdit(inputs.cbB, value);
    if (name == "cbH") return setEdit(inputs.cbH, value);
    if (name == "LEHSloya") return setEdit(inputs.LEHSloya, value);
    if (name == "lekmod") return setEdit(inputs.lekmod, value);
    if (name == "lekf") return setEdit(inputs.lekf, value);
    if (name == "leLm") return setEdit(inputs.leLm, value);
    if (name == "leMmax") return setEdit(inputs.leMmax, value);
    if (name == "EYnDer") return setEdit(inputs.EYnDer, value);

    if (name == "CBDrevesina") {
        const int index = indexOf(kSpeciesItems, value);
        if (index < 0) return false;
        inputs.CBDrevesina = index;
        return true;
    }
    if (name == "CBSortDer") {
        if (indexOf(kGradeItems, value) < 0) return false;
        inputs.CBSortDer = value;
        return true;
    }
    if (name == "CBProgibDer") {
        if (indexOf(kDeflectionLimitItems, value) < 0) return false;
        inputs.CBProgibDer = value;
        return true;
    }
    if (name == "CBAntipiren") {
        if (value != "1" && value != "0") return false;
        inputs.CBAntipiren = value == "1";
        return true;
    }

    // Buttons only switch on; switching one on switches its group partners off.
    if (value != "1") return false;
    if (const int n = serviceButtonNumber(name)) {
        inputs.serviceButton = n;
        return true;
    }
    if (name == "Label13") { // the caption of RB6 switches it on
        inputs.serviceButton = 6;
        return true;
    }
    if (name == "RBKleenoe" || name == "RBNekleenoe") {
        inputs.RBKleenoe = name == "RBKleenoe";
        return true;
    }
    return false;
}

} // namespace virmon::design::timber
