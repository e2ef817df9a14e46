// A folder that cannot be flushed to disk after a new name was put in it
// (an I/O error, a network file system that lost its server) leaves the
// new name at risk: the save or the numbered file is reported as failed,
// with a line that says so, never as done. The failure is brought about by
// this test program's own fsync, which stands in for the system's while a
// test asks it to fail on folders.
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "fileio/numbered_file.h"
#include "fileio/safe_replace.h"

namespace {

std::atomic<bool> folder_sync_fails{false};

}  // namespace

extern "C" int fsync(int fd) {
    using fsync_function = int (*)(int);
    static const auto system_fsync = reinterpret_cast<fsync_function>(dlsym(RTLD_NEXT, "fsync"));
    struct stat st;
    if (folder_sync_fails && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    return system_fsync(fd);
}

using namespace kzx7;

namespace {

class FolderSync : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(system("rm -rf sync-test && mkdir sync-test"), 0); }
    void TearDown() override { folder_sync_fails = false; }
};

TEST_F(FolderSync, AFolderThatCannotBeFlushedFailsTheSave) {
    for (const bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "replacing a file" : "a new file");
        if (exists) std::ofstream("sync-test/level.txt") << "old";
        folder_sync_fails = true;
        const replace_report r = replace_file_contents("sync-test/level.txt", "new");
        folder_sync_fails = false;
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.written);
        EXPECT_EQ(r.message,
                  "cannot flush the folder of \"sync-test/level.txt\": Input/output error: the new file is in place "
                  "but may not survive a crash");
        // With the folder flushed, the same save is whole (the file holds the bytes already).
        EXPECT_TRUE(replace_file_contents("sync-test/level.txt", "new").ok);
    }
}

TEST_F(FolderSync, ANumberedFileInAFolderThatCannotBeFlushedIsNotReportedAsKept) {
    const auto name = [](int n) { return "work.recover" + (n == 1 ? std::string() : std::to_string(n)); };
    folder_sync_fails = true;
    const numbered_file_report r = write_numbered_file("sync-test", name, 9, "work", file_rights{});
    folder_sync_fails = false;
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message,
              "cannot flush the folder of \"sync-test/work.recover\": Input/output error: the file is there but may "
              "not survive a crash");
    EXPECT_TRUE(write_numbered_file("sync-test", name, 9, "work", file_rights{}).ok);
}

}  // namespace
