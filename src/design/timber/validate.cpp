#include "design/timber/validate.h"

#include <algorithm>
#include <array>
#include <string>

#include "analysis/beam.h"
#include "text/numbers.h"

namespace virmon::design::timber {

namespace {

// Reads one typed number; a refusal names the input when the text is not a number.
class Reader {
  public:
    explicit Reader(char separator) : separator_(separator) {}

    std::optional<float> number(const std::string& text, const char* object, const char* caption) {
        if (refusal) return std::nullopt;
        auto value = text::parseFloat(text, separator_);
        if (!value) {
            // A number beyond single precision is a number all the same: say what is wrong.
            const bool number = text::parseNumber(text, separator_).has_value();
            refusal = number ? outOfRangeRefusal(object, caption)
                             : Refusal{text::notANumberMessage(text, caption), object};
        }
        return value;
    }

    std::optional<float> optionalNumber(const std::string& text, const char* object,
                                        const char* caption) {
        if (text.empty()) return std::nullopt;
        return number(text, object, caption);
    }

    // A divisor of the check: zero or a negative value would make the results meaningless.
    void requirePositive(const std::optional<float>& value, const char* object,
                         const char* message) {
        if (!refusal && value && !(*value > 0)) refusal = Refusal{message, object};
    }

    std::optional<Refusal> refusal;

  private:
    char separator_;
};

template <std::size_t N>
int itemIndex(const std::array<std::string_view, N>& items, std::string_view text) {
    const auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? 0 : static_cast<int>(it - items.begin());
}

std::optional<Refusal> missingInput(const TimberInputs& in, const analysis::BeamModel& model) {
    if (model.Prolets.empty()) return Refusal{"Задайте расчетную схему.", ""};
    // A scheme that could not be solved carries no forces: nothing to check against.
    if (!model.computed() || model.maxima.MAbsMax < 0.001f)
        return Refusal{analysis::noForcesMessage(model), ""};
    if (in.EYnDer.empty())
        return Refusal{"Задайте величину коэффициента перехода от нормативных нагрузок к "
                       "расчетным Yn.",
                       "EYnDer"};
    if (in.cbB.empty()) return Refusal{"Укажите ширину сечения.", "cbB"};
    if (in.cbH.empty()) return Refusal{"Укажите высоту сечения.", "cbH"};
    return std::nullopt;
}

} // namespace

Refusal outOfRangeRefusal(const char* object, const char* caption) {
    return Refusal{std::string("Значение в поле «") + caption +
                       "» слишком велико или слишком мало для расчета.",
                   object};
}

std::variant<Refusal, ParsedTimberInputs>
validateTimberInputs(const TimberInputs& in, const analysis::BeamModel& model, char separator) {
    if (auto refusal = missingInput(in, model)) return *refusal;

    ParsedTimberInputs out;
    Reader read(separator);
    const auto h = read.number(in.cbH, "cbH", kCaptionHeight);
    const auto b = read.number(in.cbB, "cbB", kCaptionWidth);
    if (read.refusal) return *read.refusal;
    out.h = *h;
    out.b = *b;

    if (in.RBKleenoe) {
        if (in.LEHSloya.empty()) return Refusal{"Укажите толщину клееного слоя.", "LEHSloya"};
        const auto delta = read.number(in.LEHSloya, "LEHSloya", kCaptionLayer);
        if (read.refusal) return *read.refusal;
        out.delta = *delta;
    }

    out.kmod = read.optionalNumber(in.lekmod, "lekmod", kCaptionKmod);
    out.kf = read.optionalNumber(in.lekf, "lekf", kCaptionKf);
    out.Lm = read.optionalNumber(in.leLm, "leLm", kCaptionLm);
    out.Mst = read.optionalNumber(in.leMmax, "leMmax", kCaptionMmax);
    if (read.refusal) return *read.refusal;

    // The divisors, once every text is read, in the order the formulas meet them: kinst
    // divides by h and Lm, Qd by the static moment (zero with b), the deflection by E.
    read.requirePositive(h, "cbH", "Высота сечения должна быть больше нуля.");
    read.requirePositive(out.Lm, "leLm", "Расстояние Lm должно быть больше нуля.");
    read.requirePositive(b, "cbB", "Ширина сечения должна быть больше нуля.");
    read.requirePositive(out.kmod, "lekmod", "Коэффициент kmod должен быть больше нуля.");
    if (read.refusal) return *read.refusal;

    const auto yn = text::parseNumber(in.EYnDer, separator);
    if (!yn) return Refusal{text::notANumberMessage(in.EYnDer, kCaptionYn), "EYnDer"};
    if (!(*yn > 0)) return Refusal{"Коэффициент перехода Yn должен быть больше нуля.", "EYnDer"};
    out.Yn = *yn;

    out.grade = itemIndex(kGradeItems, in.CBSortDer);
    out.deflectionLimit = itemIndex(kDeflectionLimitItems, in.CBProgibDer);
    return out;
}

} // namespace virmon::design::timber
