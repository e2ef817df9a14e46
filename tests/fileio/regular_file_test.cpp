#include "fileio/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

using namespace kzx7;

namespace {

void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct refused_case {
    const char* what;
    std::string path;
    const char* says;
};

// Every kind of file that is not a regular file is refused at once, with
// words a user understands; none of them blocks (a blocking FIFO would
// hang this test until CTest's timeout).
TEST(RegularFile, RefusesWhatIsNotARegularFileWithoutBlocking) {
    unlink("fifo");
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    mkdir("folder", 0700);
    unlink("socket");
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "socket");
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

    const refused_case cases[] = {
        {"FIFO", "fifo", "is a FIFO (named pipe)"},
        {"directory", "folder", "is a directory"},
        {"socket", "socket", "is a socket"},
        {"device", "/dev/null", "is a device"},
        {"missing", "no-such-file", "cannot open \"no-such-file\": No such file or directory"},
        {"empty name", "", "the file name is empty"},
    };
    for (const auto& c : cases) {
        const file_read r = read_regular_file(c.path, 1000);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.what << ": " << r.error;
        EXPECT_TRUE(r.bytes.empty()) << c.what;
    }
    close(sock);
    unlink("socket");
    unlink("fifo");
}

// The memory held never exceeds the limit, and the reader says whether
// the file went on past it.
TEST(RegularFile, ReadsAtMostTheLimit) {
    const std::string text(200000, 'x');
    write_file("big", text);
    write_file("empty", "");
    struct {
        const char* path;
        std::size_t limit;
        std::size_t size;
        bool cut;
    } cases[] = {
        {"big", 1000, 1000, true},      {"big", 200000, 200000, false}, {"big", 199999, 199999, true},
        {"big", 300000, 200000, false}, {"empty", 10, 0, false},        {"big", 0, 0, true},
    };
    for (const auto& c : cases) {
        const file_read r = read_regular_file(c.path, c.limit);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.bytes.size(), c.size) << c.path << " " << c.limit;
        EXPECT_EQ(r.cut, c.cut) << c.path << " " << c.limit;
        EXPECT_EQ(r.bytes, std::string(c.size, 'x')) << c.path << " " << c.limit;
    }
}

// A symbolic link to a regular file is read through, link after link, and
// so is the name of an open file (/proc/self/fd/N, /dev/stdin), which only
// the system can follow; what is read is told by the file itself.
TEST(RegularFile, FollowsSymbolicLinks) {
    write_file("target.txt", "level");
    unlink("link.txt");
    unlink("link2.txt");
    ASSERT_EQ(symlink("target.txt", "link.txt"), 0);
    ASSERT_EQ(symlink("link.txt", "link2.txt"), 0);
    const int open_file = open("target.txt", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(open_file, 0);
    struct stat st;
    ASSERT_EQ(stat("target.txt", &st), 0);
    for (const std::string& path : {std::string("link.txt"), std::string("link2.txt"),
                                    "/proc/self/fd/" + std::to_string(open_file),
                                    "/dev/fd/" + std::to_string(open_file)}) {
        const file_read r = read_regular_file(path, 100);
        ASSERT_TRUE(r.ok) << path << ": " << r.error;
        EXPECT_EQ(r.bytes, "level") << path;
        EXPECT_EQ(r.identity.inode, st.st_ino) << path;
        EXPECT_EQ(r.identity.size, 5u) << path;
        EXPECT_EQ(r.rights.mode, st.st_mode & 07777) << path;
    }
    close(open_file);
}

}  // namespace
