// Where programs find their artwork: the working folder first, then the
// package's share/kzx7 beside the program's prefix, then (when asked) the
// program's own folder; the bare name when nothing is found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "artwork/artwork_place.h"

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
