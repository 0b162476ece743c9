#include "design/concrete/section_lines.h"

#include <optional>

#include "text/numbers.h"

namespace virmon::design::concrete {

std::variant<Refusal, std::vector<std::string>> sectionDimensionLines(const ConcreteInputs& in,
                                                                      char sep) {
    std::vector<std::string> lines;
    if (in.tee) {
        lines.push_back("Ширина полки bf = " + in.LEB + " мм.");
        lines.push_back("Высота полки hf = " + in.LEH2 + " мм.");
        lines.push_back("Общая высота сечения h = " + in.LEH + " мм.");
        lines.push_back("Ширина ребра b = " + in.LEB2 + " мм.");
    } else {
        lines.push_back("Ширина сечения b = " + in.LEB + " мм.");
        lines.push_back("Высота сечения h = " + in.LEH + " мм.");
    }
    lines.push_back("Расстояние от нижней грани до центра тяжести нижней арматуры с = " + in.LEC +
                    " мм.");
    lines.push_back(
        "Расстояние от верхней грани до центра тяжести верхней арматуры с1 = " + in.LEC1 + " мм.");

    // The texts may have been edited since the check ran.
    const auto h = text::parseFloat(in.LEH, sep);
    if (!h) return Refusal{text::notANumberMessage(in.LEH, "h, мм"), "LEH"};
    const auto c = text::parseFloat(in.LEC, sep);
    if (!c) return Refusal{text::notANumberMessage(in.LEC, "c, мм"), "LEC"};
    const auto c1 = text::parseFloat(in.LEC1, sep);
    if (!c1) return Refusal{text::notANumberMessage(in.LEC1, "c1, мм"), "LEC1"};
    auto depth = [sep](float top, float cover) {
        return text::formatFixed(static_cast<float>(static_cast<long double>(top) - cover), 7, 1,
                                 sep);
    };
    lines.push_back("Рабочая высота d = h-c = " + depth(*h, *c) + " мм.");
    lines.push_back("Рабочая высота d1 = h-c1 = " + depth(*h, *c1) + " мм.");
    return lines;
}

} // namespace virmon::design::concrete
