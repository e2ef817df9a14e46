#include "fileio/user_state_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kzx7 {

std::string user_state_folder_path() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/kzx7";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* pw = getpwuid(geteuid());
        home = pw && pw->pw_dir && pw->pw_dir[0] == '/' ? pw->pw_dir : nullptr;
    }
    if (!home) return "";
    return std::string(home) + "/.local/state/kzx7";
}

std::string user_state_folder(std::string& error) {
    const std::string path = user_state_folder_path();
    if (path.empty()) {
        error = "no home folder to keep files in";
        return "";
    }
    // Each missing folder on the way is made, the last for this user alone.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot make the folder \"" + path + "\": " + std::strerror(errno);
        return "";
    }
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        error = "\"" + path + "\" is not a folder of this user's own";
        return "";
    }
    return path;
}

}  // namespace kzx7
