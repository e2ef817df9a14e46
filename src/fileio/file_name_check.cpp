/*
 * Checks a user's file name with stat before any read or write: an existing regular file passes,
 * anything else that exists is described by open_regular_file's error, and a missing file passes
 * when its folder exists.
 */
#include "fileio/file_name_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fileio/regular_file.h"

namespace kzx7 {

std::string file_name_problem(const std::string& path) {
    if (path.empty()) return "the file name is empty";
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) return "";
        // Opening names what is there in the words every reader uses.
        std::string error;
        const int fd = open_regular_file(path, error);
        if (fd >= 0) close(fd);
        return error;
    }
    if (errno == ENOTDIR) return "a part of \"" + path + "\" before its last \"/\" is not a directory";
    if (errno != ENOENT) return "";  // say so when it is read or written
    // A trailing slash with nothing there.
    if (path.back() == '/') return "\"" + path + "\" names a directory, not a file";
    const std::string::size_type slash = path.rfind('/');
    // A bare name lies in the working folder, which is not checked.
    if (slash == std::string::npos) return "";
    // "/x" has the folder "/", not the empty string.
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return "the directory \"" + folder + "\" of \"" + path + "\" does not exist";
    return "";
}

}  // namespace kzx7
