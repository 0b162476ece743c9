#include "scheme/load_fit.h"

#include "text/numbers.h"

namespace virmon::scheme {

LoadMisfit distributedLoadMisfit(float x, float s, float spanLength) {
    // In double the sum of two floats of like size is exact: no rounding of its own.
    const double end = static_cast<double>(x) + static_cast<double>(s);
    if (!(x >= 0)) return LoadMisfit::NegativeStart;
    if (!(s >= 0)) return LoadMisfit::NegativeLength;
    if (!(end <= static_cast<double>(spanLength) + kLoadEndTolerance))
        return LoadMisfit::PastSpanEnd;
    return LoadMisfit::Fits;
}

LoadMisfit forceMisfit(float x, float spanLength) {
    if (!(static_cast<double>(x) > 0.0001))
        return x < 0 ? LoadMisfit::NegativeStart : LoadMisfit::AtLeftSupport;
    if (!(x < spanLength)) return LoadMisfit::AtOrPastRightEnd;
    return LoadMisfit::Fits;
}

std::string misfitReason(LoadMisfit misfit, const std::string& spanKey, float spanLength,
                         char sep) {
    const std::string length = text::formatFixed(spanLength, 7, 2, sep) + " м";
    switch (misfit) {
    case LoadMisfit::Fits:
        return {};
    case LoadMisfit::NoSuchSpan: {
        const auto k = text::parseInt(spanKey);
        if (k && *k >= 0)
            return "В схеме нет участка " + std::to_string(static_cast<long long>(*k) + 1) + ".";
        return "Нагрузка не отнесена ни к одному участку схемы.";
    }
    case LoadMisfit::NegativeStart:
        return "Отрицательная привязка X: нагрузка начинается левее участка.";
    case LoadMisfit::NegativeLength:
        return "Отрицательная длина S.";
    case LoadMisfit::PastSpanEnd:
        return "Нагрузка выходит за конец участка: X + S больше длины участка " + length + ".";
    case LoadMisfit::AtLeftSupport:
        return "Сила на левой опоре участка: X не больше 0" + std::string(1, sep) + "0001 м.";
    case LoadMisfit::AtOrPastRightEnd:
        return "Сила на правой опоре или за концом участка: X не меньше длины участка " + length +
               ".";
    }
    return {};
}

} // namespace virmon::scheme
