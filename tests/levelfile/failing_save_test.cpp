/*
 * save_level_file is checked where a save cannot finish: a size limit that stops the write part
 * way, a directory at the target name, a missing folder, and an ordinary save that must keep the
 * file's mode. Each test starts from a fresh save-test folder holding kzx7.map with old_bytes,
 * saves the one-object level "New" to some path, then inspects the folder. Failures must leave the
 * old bytes and no extra entry behind; success must leave exactly kzx7.map with the writer's own
 * text.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "level_compare.h"
#include "levelfile/level_file_format.h"
#include "levelfile/level_writer.h"

namespace {

// Names come back in readdir order, unsorted, and skip every name starting with a dot, which drops
// . and ..; a folder that cannot be opened gives an empty list.
std::vector<std::string> folder_entries(const char* dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir)) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

class FailingSave : public ::testing::Test {
protected:
    void SetUp() override {
        // Removes whatever an earlier run left, so the mkdir below can require success.
        ASSERT_EQ(system("rm -rf save-test"), 0);
        ASSERT_EQ(mkdir("save-test", 0755), 0);
        // old_bytes is no valid level; the tests only ever compare it byte for byte.
        write_file(path, old_bytes);
        lvl.name = "New";
        lvl.object_count = 1;
        lvl.objects[0].tex = 3;
    }
    const std::string path = "save-test/kzx7.map";
    const std::string old_bytes = "Old,0\nthe previous level";
    level lvl;
    level_settings st{10, 0, 16, 2.0, 5.0, 1};
};

TEST_F(FailingSave, FullDiskKeepsTheOldFileAndRemovesTheTemporary) {
    // A file size limit makes the writes fail part way, as a full disk does.
    rlimit old_limit;
    // The previous limit is kept so it can be put back right after the save, before any assertion
    // runs.
    getrlimit(RLIMIT_FSIZE, &old_limit);
    // Ignoring SIGXFSZ turns an over-limit write into an EFBIG error; with the default action the
    // test process would be killed.
    signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    // 4096 bytes is below the level text: the 50 by 50 grid alone writes at least 2500 lines of
    // four bytes, about 10000 bytes.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const save_report r = save_level_file(path, lvl, st);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("cannot write"), std::string::npos) << r.message;
    EXPECT_EQ(file_bytes(path), old_bytes);
    EXPECT_EQ(folder_entries("save-test"), std::vector<std::string>{"kzx7.map"});
}

TEST_F(FailingSave, DirectoryInTheWayOfTheFileKeepsItAndRemovesTheTemporary) {
    // The directory holds a file so the test can show its contents survive the refused
    // replacement.
    ASSERT_EQ(mkdir("save-test/level", 0755), 0);
    write_file("save-test/level/inside", "x");
    const save_report r = save_level_file("save-test/level", lvl, st);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("cannot replace"), std::string::npos) << r.message;
    EXPECT_EQ(file_bytes("save-test/level/inside"), "x");
    // The two entries are kzx7.map from SetUp and the level directory.
    EXPECT_EQ(folder_entries("save-test").size(), 2u);  // kzx7.map and level, no temporary
}

TEST_F(FailingSave, MissingFolderFailsWithoutCreatingAnything) {
    const save_report r = save_level_file("save-test/no-such-folder/kzx7.map", lvl, st);
    EXPECT_FALSE(r.ok);
    // The message carries the system's ENOENT text.
    EXPECT_NE(r.message.find("No such file"), std::string::npos) << r.message;
    EXPECT_EQ(folder_entries("save-test"), std::vector<std::string>{"kzx7.map"});
}

TEST_F(FailingSave, SuccessfulSaveReplacesTheFileAndKeepsItsMode) {
    // A mode set by hand, so the check below can tell a kept mode from one a newly created file
    // would get.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const save_report r = save_level_file(path, lvl, st);
    ASSERT_TRUE(r.ok) << r.message;
    // level_text gives the exact bytes the writer produces for this level and settings.
    EXPECT_EQ(file_bytes(path), level_text(lvl, st));
    struct stat s;
    ASSERT_EQ(stat(path.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0640u);
    EXPECT_EQ(folder_entries("save-test"), std::vector<std::string>{"kzx7.map"});
}

}  // namespace
