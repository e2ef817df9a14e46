#include "fileio/safe_replace.h"
#include "fileio/sibling_name.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace kzx7;

namespace {

void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class SafeReplace : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(system("rm -rf replace-test && mkdir replace-test"), 0);
    }
    const std::string dir = "replace-test";
    const std::string path = "replace-test/level.txt";
};

// Each save of different bytes keeps the old ones as .bak1 and moves the
// older backups up, up to the number asked for; equal bytes change nothing.
TEST_F(SafeReplace, BackupsMoveUpAndOnlyDifferentBytesMakeOne) {
    const struct {
        const char* bytes;
        int backups;
        const char* file;
        std::vector<std::string> kept;  // .bak1, .bak2, ... afterwards
        bool backed_up;
    } steps[] = {
        {"one", 3, "one", {}, false},
        {"two", 3, "two", {"one"}, true},
        {"two", 3, "two", {"one"}, false},
        {"three", 3, "three", {"two", "one"}, true},
        {"four", 3, "four", {"three", "two", "one"}, true},
        {"five", 3, "five", {"four", "three", "two"}, true},
        {"six", 0, "six", {"four", "three", "two"}, false},  // a copy that is not the user's file
        {"seven", 1, "seven", {"six", "three", "two"}, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.bytes);
        const replace_report r = replace_file_contents(path, s.bytes, {s.backups});
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(file_bytes(path), s.file);
        EXPECT_EQ(r.backup.empty(), !s.backed_up);
        std::vector<std::string> names = {"level.txt"};
        for (size_t k = 0; k < s.kept.size(); k++) {
            const std::string name = "level.txt.bak" + std::to_string(k + 1);
            EXPECT_EQ(file_bytes(dir + "/" + name), s.kept[k]) << name;
            names.push_back(name);
        }
        EXPECT_EQ(entries(dir), names);
    }
}

// A save killed between two moves of the backups leaves one name free;
// the next save fills it, dropping none and keeping them newest first.
TEST_F(SafeReplace, AFreeBackupNameIsFilledAndNothingOlderMoves) {
    const struct {
        std::vector<std::string> before;  // .bak1, .bak2, .bak3 ("" = none)
        std::vector<std::string> after;
    } cases[] = {
        {{"", "b2", "b3"}, {"old", "b2", "b3"}},
        {{"b1", "", "b3"}, {"old", "b1", "b3"}},
        {{"b1", "b2", ""}, {"old", "b1", "b2"}},
        {{"b1", "b2", "b3"}, {"old", "b1", "b2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before[0] + "," + c.before[1] + "," + c.before[2]);
        ASSERT_EQ(system("rm -rf replace-test && mkdir replace-test"), 0);
        write_file(path, "old");
        for (size_t k = 0; k < c.before.size(); k++)
            if (!c.before[k].empty()) write_file(path + ".bak" + std::to_string(k + 1), c.before[k]);
        const replace_report r = replace_file_contents(path, "new");
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(file_bytes(path), "new");
        for (size_t k = 0; k < c.after.size(); k++)
            EXPECT_EQ(file_bytes(path + ".bak" + std::to_string(k + 1)), c.after[k]) << k + 1;
        EXPECT_EQ(entries(dir), (std::vector<std::string>{"level.txt", "level.txt.bak1", "level.txt.bak2",
                                                          "level.txt.bak3"}));
    }
}

// A save killed just before its last step leaves .bak1 as a second name
// of the file. The next save replaces the file, not the backup with it;
// a link of the user's own still sees the new bytes.
TEST_F(SafeReplace, ABackupThatIsTheFileItselfIsNotRewrittenWithIt) {
    for (const bool users_link : {false, true}) {
        SCOPED_TRACE(users_link ? "with a link of the user's" : "only the backup");
        ASSERT_EQ(system("rm -rf replace-test && mkdir replace-test"), 0);
        write_file(path, "old");
        ASSERT_EQ(link(path.c_str(), (path + ".bak1").c_str()), 0);
        write_file(path + ".bak2", "b2");
        if (users_link) {
            ASSERT_EQ(link(path.c_str(), "replace-test/mine"), 0);
        }
        const replace_report r = replace_file_contents(path, "new");
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(file_bytes(path), "new");
        EXPECT_EQ(file_bytes(path + ".bak1"), "old");
        EXPECT_EQ(file_bytes(path + ".bak2"), "b2");
        if (users_link) {
            EXPECT_EQ(file_bytes("replace-test/mine"), "new");
        }
        ASSERT_TRUE(replace_file_contents(path, "newer").ok);
        EXPECT_EQ(file_bytes(path + ".bak1"), "new");
        EXPECT_EQ(file_bytes(path + ".bak2"), "old");
        EXPECT_EQ(file_bytes(path + ".bak3"), "b2");
    }
}

TEST_F(SafeReplace, EqualBytesAreNotWrittenAgain) {
    ASSERT_TRUE(replace_file_contents(path, "same").ok);
    struct stat before, after;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    const replace_report r = replace_file_contents(path, "same");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_FALSE(r.written);
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(replace_file_contents(path, "other").written, true);
}

// A temporary left by a process that was killed goes with the next
// replacement in its folder; one of a process that still runs stays, and
// so do files that only look alike.
TEST_F(SafeReplace, LeftoversOfDeadProcessesAreRemoved) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string dead = ".kzx7-" + std::to_string(gone) + "-1";
    const std::string live = ".kzx7-1-1";  // init runs as long as the machine
    const std::string alike = ".kzx7-notes";
    for (const std::string& name : {dead, live, alike}) write_file(dir + "/" + name, "x");
    EXPECT_STREQ(temporary_name_start, ".kzx7-");

    ASSERT_TRUE(replace_file_contents(path, "level").ok);
    std::vector<std::string> expected = {alike, live, "level.txt"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(dir), expected);
}

TEST_F(SafeReplace, LinksAreFollowedToTheFileTheyName) {
    ASSERT_EQ(mkdir("replace-test/a", 0755), 0);
    ASSERT_EQ(symlink("a/second", "replace-test/first"), 0);
    ASSERT_EQ(symlink("../a/file", "replace-test/a/second"), 0);
    ASSERT_EQ(symlink("loop2", "replace-test/loop1"), 0);
    ASSERT_EQ(symlink("loop1", "replace-test/loop2"), 0);
    const struct {
        const char* path;
        const char* target;  // empty: no target
        const char* error;
    } cases[] = {
        {"replace-test/first", "replace-test/a/../a/file", ""},
        {"replace-test/plain", "replace-test/plain", ""},
        {"replace-test/loop1", "", "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        std::string target, error;
        EXPECT_EQ(follow_links(c.path, target, error), *c.error == '\0') << c.path;
        if (*c.error == '\0') {
            EXPECT_EQ(target, c.target);
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    ASSERT_TRUE(replace_file_contents("replace-test/first", "through two links").ok);
    EXPECT_EQ(file_bytes("replace-test/a/file"), "through two links");
    const replace_report r = replace_file_contents("replace-test/loop1", "x");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("Too many levels of symbolic links"), std::string::npos) << r.message;
}

}  // namespace
