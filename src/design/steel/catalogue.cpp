#include "design/steel/catalogue.h"

#include <pugixml.hpp>

#include "text/numbers.h"

namespace virmon::design::steel {
namespace {

const std::array<ProfileType, kProfileTypeCount> kTypes{{
    {"Уголки равнополочные по ГОСТ 8509-93", 1, "уголок равнополочный по ГОСТ 8509-93"},
    {"Уголки неравнополчные по ГОСТ 8510-86", 2, "уголок неравнополчный по ГОСТ 8510-86"},
    {"Швеллеры с уклоном полок по ГОСТ 8240-97", 3, "швеллер с уклоном полок по ГОСТ 8240-97"},
    {"Швеллеры с параллельными гранями полок по ГОСТ 8240-97", 3,
     "швеллер с параллельными гранями полок по ГОСТ 8240-97"},
    {"Швеллеры тонкостенные с узкими полками по ТУ 14-2-204-76", 3,
     "швеллер тонкостенный с узкими полками по ТУ 14-2-204-76"},
    {"Швеллеры гнутые из стали С235-С245 по ГОСТ 8278-83", 3, "швеллер гнутый по ГОСТ 8278-83"},
    {"Швеллеры гнутые из стали С255-С375 по ГОСТ 8278-83", 3, "швеллер гнутый по ГОСТ 8278-83"},
    {"Двутавры с уклоном полок по ГОСТ 8239-89", 4, "двутавр с уклоном полок по ГОСТ 8239-89"},
    {"Двутавры нормальные (Б) по ГОСТ 26020-83", 4, "двутавр нормальный (Б) по ГОСТ 26020-83"},
    {"Двутавры широкополочные по ГОСТ 26020-83", 4, "двутавр широкополочный по ГОСТ 26020-83"},
    {"Двутавры колонные по ГОСТ 26020-83", 4, "двутавр колонный по ГОСТ 26020-83"},
    {"Двутавры дополнительной серии по ГОСТ 26020-83", 4,
     "двутавр дополнительной серии по ГОСТ 26020-83"},
    {"Двутавры тонкостенные с узкими полками по ТУ 14-2-205-76", 4,
     "двутавр тонкостенный с узкими полками по ТУ 14-2-205-76"},
    {"Двутавровые балки М для путей подвесного транспорта по ГОСТ 19425-74*", 4,
     "двутавровая балка М для путей подвесного транспорта по ГОСТ 19425-74*"},
    {"Двутавры нормальные (Б) по СТО АСЧМ 20-93", 4, "двутавр нормальный (Б) по СТО АСЧМ 20-93"},
    {"Двутавры широкополочные по СТО АСЧМ 20-93", 4, "двутавр широкополочный по СТО АСЧМ 20-93"},
    {"Двутавры колонные по СТО АСЧМ 20-93", 4, "двутавр колонный по СТО АСЧМ 20-93"},
    {"Тавры с параллельными гранями полок по ТУ 14-2-685-86", 5,
     "тавр с параллельными гранями полок по ТУ 14-2-685-86"},
    {"Тавры широкополочные по ТУ 14-2-685-86", 5, "тавр широкополочный по ТУ 14-2-685-86"},
    {"Тавры колонные по ТУ 14-2-685-86", 5, "тавр колонный по ТУ 14-2-685-86"},
    {"Гнутые равнополочные С-образные профили по ГОСТ 8282-83* и ТУ 67-559-83", 6,
     "гнутый равнополочный С-образный профиль по ГОСТ 8282-83* и ТУ 67-559-83"},
    {"Гнутые равнополочные зетовые профили по ГОСТ 13229-78* из сталей С235-С245", 7,
     "гнутый равнополочный зетовый профиль по ГОСТ 13229-78*"},
    {"Гнутые равнополочные зетовые профили по ГОСТ 13229-78* из сталей С255-С375", 7,
     "гнутый равнополочный зетовый профиль по ГОСТ 13229-78*"},
    {"Трубы электросварные по ГОСТ 10704-91", 10, "труба электросварная по ГОСТ 10704-91"},
    {"Трубчатые балки круглой формы сечения по EN 10219 <РАУТАРУУККИ>", 10,
     "трубчатая балка круглой формы сечения по EN 10219 <РАУТАРУУККИ>"},
    {"Трубчатые балки квадратной формы сечения по EN 10219 <РАУТАРУУККИ>", 9,
     "трубчатая балка квадратной формы сечения по EN 10219 <РАУТАРУУККИ>"},
    {"Трубчатые балки прямоугольной формы сечения по EN 10219 <РАУТАРУУККИ>", 8,
     "трубчатые балка прямоугольной формы сечения по EN 10219 <РАУТАРУУККИ>"},
    {"Гнутые замкнутые сварные профили квадратного сечения по ТУ 36-2287-80", 9,
     "гнутый замкнутый сварной профиль квадратного сечения по ТУ 36-2287-80"},
    {"Гнутые замкнутые сварные профили прямоугольного сечения по ТУ 36-2287-80", 8,
     "гнутый замкнутый сварной профиль прямоугольного сечения по ТУ 36-2287-80"},
    {"Гнутые замкнутые сварные профили квадратного сечения по ГОСТ 30245-2003", 9,
     "гнутый замкнутый сварной профиль квадратного сечения по ГОСТ 30245-2003"},
    {"Гнутые замкнутые сварные профили прямоугольного сечения по ГОСТ 30245-2003", 8,
     "гнутый замкнутый сварной профиль прямоугольного сечения по ГОСТ 30245-2003"},
}};

std::string inQuotes(std::string_view text) {
    return "«" + std::string(text) + "»";
}

std::string fileName(const std::filesystem::path& catalogue) {
    return inQuotes(catalogue.string());
}

std::string profileName(const ProfileRecord& record) {
    return "профиля " + inQuotes(record.Marka) + " (" + inQuotes(record.Type) + ")";
}

// The parsed catalogue and its rows.
struct LoadedCatalogue {
    pugi::xml_document document;
    pugi::xml_node rows;
};

std::optional<Refusal> loadCatalogue(const std::filesystem::path& catalogue,
                                     LoadedCatalogue& loaded) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(catalogue, ec))
        return Refusal{"Не найден каталог профилей " + fileName(catalogue) + ".", ""};
    const pugi::xml_parse_result parsed = loaded.document.load_file(catalogue.c_str());
    if (parsed.status == pugi::status_io_error || parsed.status == pugi::status_out_of_memory ||
        parsed.status == pugi::status_file_not_found)
        return Refusal{"Не удалось прочитать каталог профилей " + fileName(catalogue) + ".", ""};
    if (!parsed)
        return Refusal{"Каталог профилей " + fileName(catalogue) +
                           " поврежден: это не правильный XML-файл (ошибка около байта " +
                           std::to_string(parsed.offset + 1) + ").",
                       ""};
    loaded.rows = loaded.document.child("DATAPACKET").child("ROWDATA");
    if (!loaded.rows)
        return Refusal{"Каталог профилей " + fileName(catalogue) +
                           " имеет неверный формат: нет раздела DATAPACKET/ROWDATA.",
                       ""};
    return std::nullopt;
}

bool attributeIs(const pugi::xml_node& row, const char* name, std::string_view text) {
    const pugi::xml_attribute attribute = row.attribute(name);
    return attribute && std::string_view(attribute.value()) == text;
}

} // namespace

const std::array<ProfileType, kProfileTypeCount>& profileTypes() {
    return kTypes;
}

int profileTypeIndex(std::string_view text) {
    for (std::size_t i = 0; i < kTypes.size(); ++i)
        if (kTypes[i].text == text) return static_cast<int>(i);
    return -1;
}

int ProfileFamily(int typeIndex) {
    if (typeIndex < 0 || typeIndex >= kProfileTypeCount) return 1;
    return kTypes[static_cast<std::size_t>(typeIndex)].family;
}

bool familyTurns(int family) {
    return family >= 2 && family <= 8;
}

ProfileView selectProfileType(int typeIndex) {
    return {ProfileFamily(typeIndex), 1};
}

ProfileView TurnProfile(ProfileView view) {
    if (familyTurns(view.ProfileFamily)) view.ProfileTurn = view.ProfileTurn == 1 ? 2 : 1;
    return view;
}

std::optional<long double> CatalogueNumber(std::string_view text, char decimalSeparator) {
    std::string local(text);
    if (const auto point = local.find('.'); point != std::string::npos)
        local[point] = decimalSeparator;
    return text::parseNumber(local, decimalSeparator);
}

std::variant<std::vector<std::string>, Refusal>
FillProfileGrades(const std::filesystem::path& catalogue, std::string_view type) {
    LoadedCatalogue loaded;
    if (auto refusal = loadCatalogue(catalogue, loaded)) return *refusal;
    std::vector<std::string> grades;
    for (const pugi::xml_node row : loaded.rows.children("ROW"))
        if (attributeIs(row, "Type", type)) grades.emplace_back(row.attribute("Marka").value());
    return grades;
}

std::variant<ProfileRecord, Refusal> ReadProfileRecord(const std::filesystem::path& catalogue,
                                                       std::string_view type,
                                                       std::string_view marka) {
    LoadedCatalogue loaded;
    if (auto refusal = loadCatalogue(catalogue, loaded)) return *refusal;
    for (const pugi::xml_node row : loaded.rows.children("ROW")) {
        if (!attributeIs(row, "Type", type) || !attributeIs(row, "Marka", marka)) continue;
        ProfileRecord record;
        record.Type = type;
        record.Marka = marka;
        const std::pair<const char*, std::string*> fields[] = {
            {"Ts", &record.Ts}, {"Tf", &record.Tf}, {"Ix", &record.Ix}, {"Wx", &record.Wx},
            {"Sx", &record.Sx}, {"Iy", &record.Iy}, {"Wy", &record.Wy}, {"Sy", &record.Sy}};
        for (const auto& [name, value] : fields) {
            const pugi::xml_attribute attribute = row.attribute(name);
            if (!attribute)
                return Refusal{"В каталоге профилей " + fileName(catalogue) + " у " +
                                   profileName(record) + " нет поля " + inQuotes(name) + ".",
                               "CBMarkaProkat"};
            *value = attribute.value();
        }
        return record;
    }
    return Refusal{"В каталоге профилей " + fileName(catalogue) + " нет профиля " +
                       inQuotes(marka) + " типа " + inQuotes(type) + ".",
                   "CBMarkaProkat"};
}

std::variant<long double, Refusal> profileNumber(const std::filesystem::path& catalogue,
                                                 const ProfileRecord& record,
                                                 std::string_view fieldName, std::string_view text,
                                                 char decimalSeparator) {
    const auto value = CatalogueNumber(text, decimalSeparator);
    // A value beyond single precision would reach the report as infinity.
    if (!value || !text::fitsSingle(*value))
        return Refusal{"В каталоге профилей " + fileName(catalogue) + " у " + profileName(record) +
                           " значение " + inQuotes(text) + " поля " + inQuotes(fieldName) +
                           " не является числом.",
                       "CBMarkaProkat"};
    return *value;
}

std::filesystem::path catalogueOfProgramIn(const std::filesystem::path& programDir) {
    std::filesystem::path beside = programDir / kCatalogueFileName;
    std::filesystem::path installed =
        programDir.parent_path() / "share" / "virmon" / kCatalogueFileName;
    std::error_code ec;
    if (!std::filesystem::exists(beside, ec) && std::filesystem::exists(installed, ec))
        return installed;
    return beside;
}

} // namespace virmon::design::steel
