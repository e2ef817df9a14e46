#include "fileio/disk_change.h"

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_bytes.h"

using namespace kzx7;

namespace {

constexpr std::size_t limit = 1 << 20;

// Puts both times of the file an hour back, as a file last written long ago.
void age(const std::string& path) {
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    timespec times[2] = {st.st_atim, st.st_mtim};
    times[0].tv_sec -= 3600;
    times[1].tv_sec -= 3600;
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct change_case {
    const char* what;
    std::function<void(const std::string&)> act;
    disk_change expected;
};

}  // namespace

// Each kind of change, made right after the record (the coarse-clock
// case, where the identity alone cannot tell) and on a file written long
// before it (where the identity answers when it is unchanged).
TEST(DiskChange, TellsDifferentBytesFromATouchOrTheSameBytesAnew) {
    const std::string original = "None,0\n10,0,16,2,5,1\n";
    const change_case cases[] = {
        {"nothing done", [](const std::string&) {}, disk_change::unchanged},
        {"other bytes of the same size in place",
         [](const std::string& p) {
             std::FILE* f = std::fopen(p.c_str(), "r+");
             std::fputs("Nonf", f);
             std::fclose(f);
         },
         disk_change::changed},
        {"longer bytes in place", [](const std::string& p) { write_file(p, "Arena,0\n10,0,16,2,5,1\n"); },
         disk_change::changed},
        {"other bytes renamed over it",
         [](const std::string& p) {
             write_file(p + ".new", "Nonf,0\n10,0,16,2,5,1\n");
             std::rename((p + ".new").c_str(), p.c_str());
         },
         disk_change::changed},
        {"a touch alone", [](const std::string& p) { ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), nullptr, 0), 0); },
         disk_change::unchanged},
        {"the same bytes under a new inode",
         [&](const std::string& p) {
             write_file(p + ".new", original);
             std::rename((p + ".new").c_str(), p.c_str());
         },
         disk_change::unchanged},
        {"removed", [](const std::string& p) { unlink(p.c_str()); }, disk_change::removed},
    };
    for (bool long_ago : {false, true}) {
        for (const change_case& c : cases) {
            const std::string path = "change.map";
            write_file(path, original);
            if (long_ago) age(path);
            disk_record r = record_of_file(path, limit);
            ASSERT_TRUE(r.known) << c.what;
            c.act(path);
            EXPECT_EQ(compare_with_disk(r, path, limit), c.expected) << c.what << (long_ago ? ", long ago" : "");
            unlink(path.c_str());
        }
    }
}

// A record taken from the bytes written holds as one read back does, and
// after the same bytes came back under a new inode the record follows it.
TEST(DiskChange, RecordOfWrittenBytesAndFollowingANewInode) {
    const std::string path = "written.map";
    write_file(path, "abc");
    disk_record r = record_of_bytes(path, "abc");
    EXPECT_EQ(r.hash, record_of_file(path, limit).hash);
    EXPECT_EQ(compare_with_disk(r, path, limit), disk_change::unchanged);

    write_file(path + ".new", "abc");
    file_identity fresh;
    ASSERT_TRUE(identity_at(path + ".new", fresh));
    std::rename((path + ".new").c_str(), path.c_str());
    EXPECT_EQ(compare_with_disk(r, path, limit), disk_change::unchanged);
    EXPECT_EQ(r.identity.inode, fresh.inode);

    write_file(path, "abd");
    EXPECT_EQ(compare_with_disk(r, path, limit), disk_change::changed);
    unlink(path.c_str());
}

// A file where the record knew none is a change (a save there would
// replace it); no file where none was is not; nothing known, nothing to protect.
TEST(DiskChange, FilesAppearingWhereNoneWas) {
    const std::string path = "appearing.map";
    unlink(path.c_str());
    disk_record none = record_of_file(path, limit);
    ASSERT_TRUE(none.known);
    EXPECT_FALSE(none.exists);
    EXPECT_EQ(compare_with_disk(none, path, limit), disk_change::unchanged);
    write_file(path, "x");
    EXPECT_EQ(compare_with_disk(none, path, limit), disk_change::changed);

    disk_record unknown;
    EXPECT_EQ(compare_with_disk(unknown, path, limit), disk_change::unchanged);
    unlink(path.c_str());
}

// What cannot be read as the record's bytes counts as changed: a file now
// past the limit, or a directory put in its place.
TEST(DiskChange, UnreadableOrOversizedIsAChange) {
    const std::string path = "odd.map";
    write_file(path, std::string(100, 'a'));
    disk_record r = record_of_file(path, 100);
    ASSERT_TRUE(r.known);
    write_file(path, std::string(100, 'b'));
    EXPECT_EQ(compare_with_disk(r, path, 50), disk_change::changed);

    std::string error;
    EXPECT_FALSE(record_of_file(path, 50, &error).known);
    EXPECT_NE(error.find("larger than 50 bytes"), std::string::npos) << error;

    unlink(path.c_str());
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    EXPECT_EQ(compare_with_disk(r, path, limit), disk_change::changed);
    EXPECT_FALSE(record_of_file(path, limit, &error).known);
    EXPECT_NE(error.find("is a directory"), std::string::npos) << error;
    rmdir(path.c_str());
}
