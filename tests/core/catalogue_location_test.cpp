// Where a program finds the steel catalogue: beside its executable in the build tree, in
// ../share/virmon/ once installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "design/steel/catalogue.h"

namespace {

namespace fs = std::filesystem;
using virmon::design::steel::catalogueOfProgramIn;

class CatalogueLocation : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("virmon-catalogue-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(bin());
        fs::create_directories(root_ / "share" / "virmon");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path bin() const { return root_ / "bin"; }
    fs::path beside() const { return bin() / "Sortament.xml"; }
    fs::path installed() const { return root_ / "share" / "virmon" / "Sortament.xml"; }
    static void touch(const fs::path& file) { std::ofstream(file) << "<DATAPACKET/>"; }

    fs::path root_;
};

TEST_F(CatalogueLocation, BesideTheProgramFirstThenTheInstalledShareFolder) {
    const struct {
        const char* what;
        bool hasBeside, hasInstalled;
        bool expectInstalled;
    } cases[] = {
        {"build tree", true, false, false},
        {"installed tree", false, true, true},
        {"both: the copy beside the program wins", true, true, false},
        {"neither: the message names the place beside the program", false, false, false},
    };
    for (const auto& c : cases) {
        fs::remove(beside());
        fs::remove(installed());
        if (c.hasBeside) touch(beside());
        if (c.hasInstalled) touch(installed());
        EXPECT_EQ(catalogueOfProgramIn(bin()), c.expectInstalled ? installed() : beside())
            << c.what;
    }
}

} // namespace
