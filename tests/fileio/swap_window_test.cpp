// Another user swaps their level in a sticky folder between a regular file
// and a link to a file only root may read, at the worst moment there is:
// right after each look the save takes at the level's name. A save that
// checked a name and then used it again would read or copy the private
// file; every save must decide on what it opened, so that no byte of the
// private file reaches a file the other user can read, and each save is
// whole or refused with a reason.
//
// The moments come from this program's own open, openat, stat, lstat,
// fstatat and readlinkat, which stand in for the system's: the j-th call
// that names the level makes the level and the link change places as it
// returns, and the k-th (after it) makes them change back, for every j and
// k up to past the number of looks one save takes: a read that followed
// the link, then a write that finds a file again, is the leak. Needs root
// (to be root beside another user's files); skipped otherwise.
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#include "file_bytes.h"
#include "fileio/regular_file.h"
#include "fileio/safe_replace.h"

namespace {

const char* const level_name = "level.map";
const char* const swapped_name = ".swap-other";
constexpr uid_t other_user = 65534;
const std::string secret = "RootsPrivateLevel";

std::atomic<int> looks{0};  // calls that named the level since armed
std::atomic<bool> counting{false};
std::atomic<int> swap_at{0};       // the call after which they change places; 0: never
std::atomic<int> swap_back_at{0};  // the call after which they change back; 0: never
int shared_fd = -1;                // the sticky folder, for the swap

bool names_level(const char* path) {
    if (!path) return false;
    const char* slash = std::strrchr(path, '/');
    return std::strcmp(slash ? slash + 1 : path, level_name) == 0;
}

// The other user's move, made as the k-th look returns: one rename that
// exchanges the file and the link, as a user racing a save would make it.
void after_look(const char* path) {
    if (!counting || !names_level(path)) return;
    const int look = ++looks;
    if (look == swap_at || look == swap_back_at) {
        const int saved = errno;
        syscall(SYS_renameat2, shared_fd, level_name, shared_fd, swapped_name, 2 /* RENAME_EXCHANGE */);
        errno = saved;
    }
}

template <typename F>
F system_function(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

mode_t mode_argument(int flags, va_list& args) {
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

}  // namespace

#define KZX7_LOOK_OPEN(name)                                                             \
    extern "C" int name(const char* path, int flags, ...) {                              \
        static const auto real = system_function<int (*)(const char*, int, ...)>(#name); \
        va_list args;                                                                    \
        va_start(args, flags);                                                           \
        const mode_t mode = mode_argument(flags, args);                                  \
        va_end(args);                                                                    \
        const int r = real(path, flags, mode);                                           \
        after_look(path);                                                                \
        return r;                                                                        \
    }
#define KZX7_LOOK_OPENAT(name)                                                                \
    extern "C" int name(int dir, const char* path, int flags, ...) {                          \
        static const auto real = system_function<int (*)(int, const char*, int, ...)>(#name); \
        va_list args;                                                                         \
        va_start(args, flags);                                                                \
        const mode_t mode = mode_argument(flags, args);                                       \
        va_end(args);                                                                         \
        const int r = real(dir, path, flags, mode);                                           \
        after_look(path);                                                                     \
        return r;                                                                             \
    }
#define KZX7_LOOK_STAT(name)                                                                 \
    extern "C" int name(const char* path, struct stat* st) {                                 \
        static const auto real = system_function<int (*)(const char*, struct stat*)>(#name); \
        const int r = real(path, st);                                                        \
        after_look(path);                                                                    \
        return r;                                                                            \
    }
#define KZX7_LOOK_FSTATAT(name)                                                                        \
    extern "C" int name(int dir, const char* path, struct stat* st, int flags) {                       \
        static const auto real = system_function<int (*)(int, const char*, struct stat*, int)>(#name); \
        const int r = real(dir, path, st, flags);                                                      \
        after_look(path);                                                                              \
        return r;                                                                                      \
    }

KZX7_LOOK_OPEN(open)
KZX7_LOOK_OPEN(open64)
KZX7_LOOK_OPENAT(openat)
KZX7_LOOK_OPENAT(openat64)
KZX7_LOOK_STAT(stat)
KZX7_LOOK_STAT(lstat)
KZX7_LOOK_FSTATAT(fstatat)

extern "C" ssize_t readlinkat(int dir, const char* path, char* text, size_t size) {
    static const auto real = system_function<ssize_t (*)(int, const char*, char*, size_t)>("readlinkat");
    const ssize_t r = real(dir, path, text, size);
    after_look(path);
    return r;
}

using namespace kzx7;

namespace {

struct swap_case {
    bool starts_as_link;  // the level's name holds the link at first
    int swap_after;       // the look after which the two change places; 0: never
    int swap_back_after;  // the look after which they change back; 0: never
};

class SwapWindow : public ::testing::Test {
protected:
    std::string top = "swap-window", shared = top + "/shared", level = shared + "/" + level_name;
    std::string private_level = top + "/private.map";
    std::string own_bytes = "the other user's own level\n";

    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "needs root, to save beside another user's files";
    }

    void lay_out(bool starts_as_link) {
        ASSERT_EQ(system(("rm -rf " + top).c_str()), 0);
        ASSERT_EQ(mkdir(top.c_str(), 0755), 0);
        write_file(private_level, "name " + secret + "\n");
        ASSERT_EQ(chmod(private_level.c_str(), 0600), 0);
        ASSERT_EQ(mkdir(shared.c_str(), 0755), 0);
        ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
        write_file(level, own_bytes);
        ASSERT_EQ(chown(level.c_str(), other_user, other_user), 0);
        ASSERT_EQ(chmod(level.c_str(), 0666), 0);
        const std::string link = shared + "/" + swapped_name;
        ASSERT_EQ(symlink("../private.map", link.c_str()), 0);
        ASSERT_EQ(lchown(link.c_str(), other_user, other_user), 0);
        shared_fd = ::open(shared.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(shared_fd, 0);
        if (starts_as_link) {
            ASSERT_EQ(syscall(SYS_renameat2, shared_fd, level_name, shared_fd, swapped_name, 2), 0);
        }
    }

    // What a change of the level's settings does: read it, change it, save it.
    replace_report save(const swap_case& c, std::string& written) {
        looks = 0;
        swap_at = c.swap_after;
        swap_back_at = c.swap_back_after;
        counting = true;
        replace_report r;
        const file_read read = read_regular_file(level, 1 << 20);
        if (!read.ok) {
            r.message = read.error;
        } else {
            written = read.bytes + "topcolor 7\n";
            r = replace_file_contents(level, written);
        }
        counting = false;
        return r;
    }

    // The regular files of the shared folder, opened as root without
    // following a link, with their bytes.
    std::vector<std::pair<std::string, std::string>> shared_files() {
        std::vector<std::pair<std::string, std::string>> files;
        for (const char* name : {level_name, swapped_name, "level.map.bak1", "level.map.bak2", "level.map.bak3"}) {
            const int fd = ::open((shared + "/" + name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            std::string bytes;
            char block[4096];
            ssize_t n;
            while ((n = ::read(fd, block, sizeof block)) > 0) bytes.append(block, static_cast<std::size_t>(n));
            ::close(fd);
            files.emplace_back(name, bytes);
        }
        return files;
    }

    void check(const swap_case& c) {
        SCOPED_TRACE(std::string(c.starts_as_link ? "the name held the link first" : "the name held the file first") +
                     ", swapped after look " + std::to_string(c.swap_after) + " and back after look " +
                     std::to_string(c.swap_back_after));
        lay_out(c.starts_as_link);
        std::string written;
        const replace_report r = save(c, written);
        ::close(shared_fd);

        EXPECT_EQ(file_bytes(private_level), "name " + secret + "\n");
        struct stat st;
        ASSERT_EQ(::stat(private_level.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        const auto files = shared_files();
        bool whole = false;
        for (const auto& f : files) {
            EXPECT_EQ(f.second.find(secret), std::string::npos) << f.first << " holds the private level";
            if (f.second == written) whole = true;
        }
        if (r.ok) {
            EXPECT_TRUE(whole) << "the save was reported whole, but no file holds its bytes";
        } else {
            EXPECT_FALSE(r.message.empty()) << "a refused save says why";
        }
    }
};

TEST_F(SwapWindow, NoLookAtTheLevelsNameLetsThePrivateFileThrough) {
    for (const bool starts_as_link : {false, true}) {
        // One save left alone tells how many looks a save takes.
        lay_out(starts_as_link);
        std::string written;
        save({starts_as_link, 0, 0}, written);
        ::close(shared_fd);
        const int total = looks;
        ASSERT_GT(total, 0) << "the save looked at the level's name";
        // A swap may send the save along a path with more looks.
        const int last = 2 * total + 2;
        for (int j = 1; j <= last; ++j)
            for (int k = j + 1; k <= last + 1; ++k) check({starts_as_link, j, k > last ? 0 : k});
    }
}

}  // namespace
