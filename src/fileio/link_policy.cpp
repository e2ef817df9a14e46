/*
 * Takes paths apart and puts them back together, and finds where a path leads: follow_links opens
 * it through link_target with O_PATH, under the sticky-folder link rule, and reports the path it
 * reached.
 */
#include "fileio/link_policy.h"

#include <fcntl.h>

#include "fileio/internal/link_target.h"

namespace kzx7 {

void split_path(const std::string& path, std::string& dir, std::string& base) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        dir = ".";
        base = path;
    } else {
        // A name right under the root, like "/etc", splits into "/" and "etc"; "a/" splits into
        // "a" and "".
        dir = slash == 0 ? "/" : path.substr(0, slash);
        base = path.substr(slash + 1);
    }
}

std::string beside(const std::string& dir, const std::string& name) {
    if (dir == ".") return name;
    return dir == "/" ? "/" + name : dir + "/" + name;
}

bool follow_links(const std::string& path, std::string& target, std::string& error) {
    link_target file;
    if (!file.open(path, O_PATH, error)) return false;
    target = file.path();
    return true;
}

}  // namespace kzx7
