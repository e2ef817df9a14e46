#include "fileio/link_policy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kzx7 {

void split_path(const std::string& path, std::string& dir, std::string& base) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        dir = ".";
        base = path;
    } else {
        dir = slash == 0 ? "/" : path.substr(0, slash);
        base = path.substr(slash + 1);
    }
}

std::string beside(const std::string& dir, const std::string& name) {
    if (dir == ".") return name;
    return dir == "/" ? "/" + name : dir + "/" + name;
}

bool follow_links(const std::string& path, std::string& target, std::string& error) {
    target = path;
    for (int hops = 0; hops < 40; hops++) {
        struct stat st;
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string dir, base;
        split_path(target, dir, base);
        struct stat folder;
        if (stat(dir.c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) &&
            st.st_uid != geteuid() && st.st_uid != folder.st_uid) {
            error = "refusing to follow the symbolic link \"" + target +
                    "\": it belongs to another user and lies in a sticky folder anyone may write to";
            return false;
        }
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = readlink(target.c_str(), &link[0], link.size());
        if (n < 0) {
            error = "cannot read the link \"" + target + "\": " + std::strerror(errno);
            return false;
        }
        link.resize(static_cast<std::size_t>(n));
        if (!link.empty() && link[0] != '/') link = beside(dir, link);
        target = link;
    }
    error = "cannot follow \"" + path + "\": " + std::strerror(ELOOP);
    return false;
}

}  // namespace kzx7
