// The per-user state folder is opened part by part below the home (or
// $XDG_STATE_HOME), each part inside the one before without following a
// link, and checked on what was opened: a link or another user's folder
// at any part is refused, never written into.
#include "fileio/user_state_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

using namespace kzx7;

namespace {

// Gives the working directory as an absolute path, so that the paths planted and expected are
// absolute; getcwd with a null buffer and size 0 allocates the buffer, which is freed here.
std::string here() {
    char* cwd = getcwd(nullptr, 0);
    std::string s = cwd ? cwd : "";
    free(cwd);
    return s;
}

TEST(UserStateFolder, IsMadeAndOpenedOnlyAsTheUsersOwnFolder) {
    const std::string top = here() + "/state-test";
    const struct {
        const char* name;
        bool xdg;  // $XDG_STATE_HOME = top/xdg, else $HOME = top/home
        // Runs after the tree is cleared and the environment is set, just before the folder is
        // opened, to put a link, file or foreign folder where a part of the path goes.
        std::function<void()> plant;
        bool ok;
    } cases[] = {
        {"made under $XDG_STATE_HOME when missing", true, [] {}, true},
        {"made under the home when missing", false, [] {}, true},
        {"kzx7 a link to another folder", true,
         [&] {
             mkdir((top + "/xdg").c_str(), 0700);
             mkdir((top + "/elsewhere").c_str(), 0700);
             symlink((top + "/elsewhere").c_str(), (top + "/xdg/kzx7").c_str());
         },
         false},
        {".local a link in the home", false,
         [&] {
             mkdir((top + "/home").c_str(), 0700);
             mkdir((top + "/elsewhere").c_str(), 0700);
             symlink((top + "/elsewhere").c_str(), (top + "/home/.local").c_str());
         },
         false},
        {"kzx7 a file", true,
         [&] {
             mkdir((top + "/xdg").c_str(), 0700);
             // Leaves an empty regular file where the folder would be made.
             close(creat((top + "/xdg/kzx7").c_str(), 0600));
         },
         false},
        {"kzx7 another user's folder", true,
         [&] {
             mkdir((top + "/xdg").c_str(), 0700);
             mkdir((top + "/xdg/kzx7").c_str(), 0700);
             ASSERT_EQ(chown((top + "/xdg/kzx7").c_str(), 4321, 4321), 0);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case that changes an owner can only run as root, so it is skipped otherwise; it is
        // picked out by its name.
        if (std::string(c.name).find("another user") != std::string::npos && geteuid() != 0) continue;
        ASSERT_EQ(system(("rm -rf " + top + " && mkdir " + top).c_str()), 0);
        if (c.xdg) {
            setenv("XDG_STATE_HOME", (top + "/xdg").c_str(), 1);
        } else {
            unsetenv("XDG_STATE_HOME");
            // The home is made only when it is the base; in the $XDG_STATE_HOME cases $HOME still
            // names top/home, which need not exist.
            mkdir((top + "/home").c_str(), 0700);
        }
        const char* home = std::getenv("HOME");
        const std::string kept_home = home ? home : "";
        setenv("HOME", (top + "/home").c_str(), 1);
        c.plant();
        std::string path, error;
        const int fd = open_user_state_folder(path, error);
        // The path is expected to be reported whether the folder is opened or refused.
        EXPECT_EQ(path, c.xdg ? top + "/xdg/kzx7" : top + "/home/.local/state/kzx7");
        EXPECT_EQ(fd >= 0, c.ok) << error;
        if (fd >= 0) {
            struct stat st;
            ASSERT_EQ(fstat(fd, &st), 0);
            // A folder that is opened must be 0700 and owned by the effective user, whether it was
            // just made or already there.
            EXPECT_EQ(st.st_mode & 0777, 0700u);
            EXPECT_EQ(st.st_uid, geteuid());
            close(fd);
        } else {
            EXPECT_NE(error.find("is not a folder of this user's own"), std::string::npos) << error;
        }
        // Nothing was made through the link.
        struct stat elsewhere;
        if (stat((top + "/elsewhere").c_str(), &elsewhere) == 0) {
            // ls -A prints nothing for an empty folder, so the test passes only if nothing was
            // made in the link's target.
            EXPECT_EQ(system(("test -z \"$(ls -A " + top + "/elsewhere)\"").c_str()), 0);
        }
        // An unset $HOME comes back as an empty one.
        setenv("HOME", kept_home.c_str(), 1);
    }
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(system(("rm -rf " + top).c_str()), 0);
}

}  // namespace
