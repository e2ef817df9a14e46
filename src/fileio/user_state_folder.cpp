/*
 * Finds and opens the per-user state folder. state_folder_parts picks a start folder
 * ($XDG_STATE_HOME when it is absolute, else the home from $HOME or the password entry) and the
 * names below it. The path functions only join these parts. open_user_state_folder makes the start
 * folder, then walks down one name at a time through descriptors, making and checking each folder.
 */
#include "fileio/user_state_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kzx7 {

namespace {

// The folder the user set or owns (followed as named: it is the user's
// own setting) and the names below it, the last being "kzx7".
bool state_folder_parts(std::string& start, std::vector<std::string>& below) {
    // A relative $XDG_STATE_HOME is ignored, and the home is used instead.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') {
        start = state;
        below = {"kzx7"};
        return true;
    }
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        // Used when $HOME is unset or relative; the entry is looked up for the effective user.
        const passwd* pw = getpwuid(geteuid());
        home = pw && pw->pw_dir && pw->pw_dir[0] == '/' ? pw->pw_dir : nullptr;
    }
    if (!home) return false;
    start = home;
    below = {".local", "state", "kzx7"};
    return true;
}

std::string joined(const std::string& start, const std::vector<std::string>& below, std::size_t count) {
    std::string path = start;
    // A slash is added only when the path does not already end in one, so "/" and "kzx7" join to
    // "/kzx7".
    for (std::size_t k = 0; k < count; k++) path += (path.empty() || path.back() != '/' ? "/" : "") + below[k];
    return path;
}

}  // namespace

std::string user_state_folder_path() {
    std::string start;
    std::vector<std::string> below;
    return state_folder_parts(start, below) ? joined(start, below, below.size()) : "";
}

int open_user_state_folder(std::string& path, std::string& error) {
    std::string start;
    std::vector<std::string> below;
    if (!state_folder_parts(start, below)) {
        error = "no home folder to keep files in";
        return -1;
    }
    path = joined(start, below, below.size());
    // A missing $XDG_STATE_HOME is made as the user asked for it.
    for (std::size_t slash = start.find('/', 1); slash != std::string::npos; slash = start.find('/', slash + 1))
        mkdir(start.substr(0, slash).c_str(), 0700);
    // The start folder and the folders above it are made with errors ignored (existing ones give
    // EEXIST); a real failure shows when the open below fails, and that open follows links.
    mkdir(start.c_str(), 0700);
    int fd = open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the folder \"" + start + "\": " + std::strerror(errno);
        return -1;
    }
    for (std::size_t k = 0; k < below.size(); k++) {
        const bool last = k + 1 == below.size();
        const std::string shown = joined(start, below, k + 1);
        // An existing folder is accepted here; its owner and type are checked once it is opened.
        if (mkdirat(fd, below[k].c_str(), last ? 0700 : 0755) != 0 && errno != EEXIST) {
            error = "cannot make the folder \"" + shown + "\": " + std::strerror(errno);
            close(fd);
            return -1;
        }
        const int next = openat(fd, below[k].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // errno is kept before close can change it.
        const int err = errno;
        close(fd);
        fd = next;
        struct stat st;
        // The last is this user's alone; those on the way may also be root's.
        if (fd < 0 || fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) ||
            (st.st_uid != geteuid() && (last || st.st_uid != 0))) {
            if (fd >= 0) close(fd);
            // ELOOP or ENOTDIR, which a link or a non-folder gives under O_NOFOLLOW, gets the
            // ownership message rather than the system's text.
            error = fd < 0 && err != ELOOP && err != ENOTDIR
                        ? "cannot open the folder \"" + shown + "\": " + std::strerror(err)
                        : "\"" + shown + "\" is not a folder of this user's own";
            return -1;
        }
    }
    // The caller owns this descriptor and must close it.
    return fd;
}

std::string user_state_folder(std::string& error) {
    std::string path;
    const int fd = open_user_state_folder(path, error);
    if (fd < 0) return "";
    close(fd);
    return path;
}

}  // namespace kzx7
