// Where programs find their artwork: the working folder first, then
// KZX7_DATA_DIR, the package's share/kzx7 beside the program's prefix, the
// data folder the module was installed with, then (when asked) the
// program's own folder; the bare name when nothing is found.
#include "artwork/artwork_place.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <vector>

using namespace kzx7;

namespace fs = std::filesystem;

namespace {

void touch(const fs::path& p) {
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

TEST(ArtworkPlace, WorkingFolderThenPackageDataThenBesideTheProgram) {
    const fs::path root = fs::absolute("artwork-place");
    fs::remove_all(root);
    const std::string program = (root / "prefix/bin/kzx7map").string();
    const std::string name = "place-test.dat";  // unique: the test's working folder holds none
    ASSERT_FALSE(fs::exists(name));

    for (bool beside : {false, true}) EXPECT_EQ(find_artwork_for(name, program, beside), name) << "nothing anywhere";

    touch(root / "prefix/bin" / name);
    EXPECT_EQ(find_artwork_for(name, program, true), (root / "prefix/bin" / name).string());
    EXPECT_EQ(find_artwork_for(name, program, false), name) << "beside the program only when asked";

    touch(root / "prefix/share/kzx7" / name);
    for (bool beside : {false, true})
        EXPECT_EQ(find_artwork_for(name, program, beside), (root / "prefix/share/kzx7" / name).string())
            << "the package's data folder comes before the program's own";

    touch(name);
    for (bool beside : {false, true})
        EXPECT_EQ(find_artwork_for(name, program, beside), name) << "the working folder comes first";
    fs::remove(name);

    // A name with a folder in it is the caller's path, taken as it is.
    EXPECT_EQ(find_artwork_for("sub/" + name, program, true), "sub/" + name);
    fs::remove_all(root);
}

TEST(ArtworkPlace, DataFolderVariableAndInstalledFolderComeBetween) {
    const fs::path root = fs::absolute("artwork-search");
    fs::remove_all(root);
    artwork_search s;
    s.data_folder = (root / "from-variable").string();
    s.program = (root / "prefix/bin/game").string();
    s.installed_folder = (root / "installed/share/kzx7").string();
    s.beside = true;
    const std::string name = "search-test.dat";
    ASSERT_FALSE(fs::exists(name));

    const std::vector<std::string> folders{"", s.data_folder, (root / "prefix/share/kzx7").string(), s.installed_folder,
                                           (root / "prefix/bin").string()};
    EXPECT_EQ(artwork_folders(s), folders);
    EXPECT_EQ(find_artwork_in(name, s), name) << "nothing anywhere";
    EXPECT_EQ(missing_artwork_text(name, s), "\"" + name + "\" is missing: looked in the working directory, " +
                                                 folders[1] + " (KZX7_DATA_DIR), " + folders[2] + ", " + folders[3] +
                                                 ", " + folders[4] + " (beside the program)");

    // Each place in turn, the last one first: each found one hides those after it.
    for (std::size_t i = folders.size() - 1; i >= 1; i--) {
        touch(fs::path(folders[i]) / name);
        EXPECT_EQ(find_artwork_in(name, s), (fs::path(folders[i]) / name).string()) << "place " << i;
    }

    // Unset variable, no program path, or the installed folder the same as
    // the prefix's: no empty or repeated place.
    artwork_search bare;
    bare.installed_folder = s.installed_folder;
    EXPECT_EQ(artwork_folders(bare), (std::vector<std::string>{"", s.installed_folder}));
    bare.program = (root / "installed/bin/kzx7map").string();
    EXPECT_EQ(artwork_folders(bare), (std::vector<std::string>{"", s.installed_folder}));
    EXPECT_EQ(missing_artwork_text("x.dat", bare),
              "\"x.dat\" is missing: looked in the working directory, " + s.installed_folder);
    fs::remove_all(root);
}

TEST(ArtworkPlace, TheEnvironmentNamesTheDataFolder) {
    const fs::path data = fs::absolute("artwork-variable");
    const std::string name = "variable-test.dat";
    touch(data / name);
    ASSERT_EQ(setenv("KZX7_DATA_DIR", data.c_str(), 1), 0);
    EXPECT_EQ(find_artwork(name), (data / name).string());
    ASSERT_EQ(unsetenv("KZX7_DATA_DIR"), 0);
    EXPECT_EQ(find_artwork(name), name);
    fs::remove_all(data);
}

TEST(ArtworkPlace, TheRunningProgramsPrefixIsFoundThroughItsLinks) {
    // This test program lives in the build's tests-bin; its prefix is the build folder.
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const fs::path data = self.parent_path().parent_path() / "share/kzx7";
    const std::string name = "place-self-test.dat";
    touch(data / name);
    EXPECT_EQ(find_artwork(name), (data / name).string());
    std::error_code not_empty;
    fs::remove(data / name);
    fs::remove(data, not_empty);
    fs::remove(data.parent_path(), not_empty);
}

}  // namespace
