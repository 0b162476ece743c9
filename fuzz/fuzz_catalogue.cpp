// The steel catalogue reader (design/steel/catalogue.h) on any file contents: the file
// beside the program can be replaced by the user, so any bytes may arrive.
//
// Input: a byte choosing the profile type the steel tab asks for, a separator byte, then
// the file's bytes. The reader is asked for the type's grades, for each grade's record
// (and for one grade that is not there) and for every numeric field of a record.
//
// Properties: reading never crashes or hangs; a refusal carries a message; a record found
// is the one asked for; every field read as a number is finite and within single precision.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <variant>

#include "design/steel/catalogue.h"
#include "fuzz_checks.h"
#include "text/numbers.h"

using namespace virmon;
namespace steel = design::steel;
using fuzz::require;

namespace {

// The reader takes a path, so each input is written to one file of this process.
const std::filesystem::path& scratchFile() {
    static const std::filesystem::path path = [] {
        char name[] = "/tmp/virmon-fuzz-catalogue-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0) fuzz::fail("cannot create the scratch catalogue file");
        ::close(fd);
        std::atexit([] { std::filesystem::remove(scratchFile()); });
        return std::filesystem::path(name);
    }();
    return path;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    require(static_cast<bool>(out), "cannot write the scratch catalogue file");
}

void requireRefusal(const design::Refusal& refusal, std::string_view what) {
    require(!refusal.message.empty(), what, "a refusal without a message");
}

void checkRecord(const std::filesystem::path& file, const steel::ProfileRecord& record, char sep) {
    const std::pair<const char*, const std::string*> fields[] = {
        {"Ts", &record.Ts}, {"Tf", &record.Tf}, {"Ix", &record.Ix}, {"Wx", &record.Wx},
        {"Sx", &record.Sx}, {"Iy", &record.Iy}, {"Wy", &record.Wy}, {"Sy", &record.Sy}};
    for (const auto& [name, text] : fields) {
        const auto number = steel::profileNumber(file, record, name, *text, sep);
        if (const auto* refusal = std::get_if<design::Refusal>(&number)) {
            requireRefusal(*refusal, "profileNumber");
            continue;
        }
        const long double value = std::get<long double>(number);
        fuzz::requireFinite(value, "a catalogue field reads as a non-finite number");
        require(text::fitsSingle(value), "a catalogue field beyond single precision", *text);
    }
}

void readCatalogue(const std::filesystem::path& file, std::string_view type, char sep) {
    const auto grades = steel::FillProfileGrades(file, type);
    if (const auto* refusal = std::get_if<design::Refusal>(&grades)) {
        requireRefusal(*refusal, "FillProfileGrades");
        return;
    }
    std::set<std::string> asked(std::get<std::vector<std::string>>(grades).begin(),
                                std::get<std::vector<std::string>>(grades).end());
    asked.insert("такого профиля нет");
    for (const std::string& grade : asked) {
        const auto record = steel::ReadProfileRecord(file, type, grade);
        if (const auto* refusal = std::get_if<design::Refusal>(&record)) {
            requireRefusal(*refusal, "ReadProfileRecord");
            continue;
        }
        const auto& found = std::get<steel::ProfileRecord>(record);
        require(found.Type == type && found.Marka == grade,
                "a record other than the one asked for");
        checkRecord(file, found, sep);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput in(data, size);
    const auto& types = steel::profileTypes();
    const std::string_view type = types[in.byte() % types.size()].text;
    const char sep = in.separator();
    writeFile(scratchFile(), in.rest());
    readCatalogue(scratchFile(), type, sep);
    return 0;
}
