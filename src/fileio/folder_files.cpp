/*
 * Lists the matching files of one folder with readdir, stats each one to keep only regular files
 * (links followed) with their modification times, then sorts them newest first. It also checks a
 * path's last part against the folder's name-length limit from pathconf.
 */
#include "fileio/folder_files.h"

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kzx7 {

std::vector<std::string> files_newest_first(const std::string& dir, const std::string& suffix) {
    // opendir needs a path, so "" becomes ".".
    const std::string folder = dir.empty() ? "." : dir;
    std::vector<std::pair<timespec, std::string>> found;
    // A folder that cannot be opened gives an empty list.
    if (DIR* d = opendir(folder.c_str())) {
        while (const dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            // Names beginning with '.' are skipped, which includes "." and ".."; an empty suffix
            // matches every name.
            if (name.empty() || name[0] == '.' || name.size() < suffix.size() ||
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            struct stat st;
            if (stat((folder + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
                found.push_back({st.st_mtim, name});
        }
        closedir(d);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        // Equal times fall back to name order, so the result does not depend on readdir's order.
        if (a.first.tv_sec != b.first.tv_sec) return a.first.tv_sec > b.first.tv_sec;
        if (a.first.tv_nsec != b.first.tv_nsec) return a.first.tv_nsec > b.first.tv_nsec;
        return a.second < b.second;
    });
    std::vector<std::string> names;
    for (auto& f : found) names.push_back(std::move(f.second));
    return names;
}

std::string name_length_problem(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "a/b" gives the folder "a", "/b" gives "/", and "b" gives ".".
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    long most = pathconf(folder.c_str(), _PC_NAME_MAX);
    // When pathconf fails or reports no limit, 255 is assumed.
    if (most <= 0) most = 255;
    if (name.size() <= static_cast<std::size_t>(most)) return "";
    return "the name has " + std::to_string(name.size()) + " bytes, the folder takes at most " + std::to_string(most);
}

}  // namespace kzx7
