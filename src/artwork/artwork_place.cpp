/*
 * Works out where a bare artwork name is looked for, and resolves names against that order.
 * this_programs_search gathers the inputs from the environment, /proc/self/exe and the compiled-in
 * folder into an artwork_search. artwork_folders turns them into a list without duplicates that
 * starts with the working folder. find_artwork_in probes that list with stat, and
 * missing_artwork_text describes the same list when nothing turns up. The public find_* functions
 * differ only in the `beside` flag and in the program path they pass.
 */
#include "artwork/artwork_place.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#ifndef KZX7_INSTALLED_DATA_FOLDER
#error "the build names the data folder the module is installed with"
#endif

namespace kzx7 {

namespace {

bool something_at(const std::string& path) {
    struct stat st;
    // Any entry that stat can see counts, a directory included, so the loader, not the search,
    // reports an entry of the wrong kind.
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "/usr/bin/game" gives "/usr/bin"; a name without a slash, or one whose only slash is the
    // first character, gives "".
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string running_program() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink does not end the text with a zero, so the string is built from the returned length;
    // on failure the program path is "".
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : "";
}

std::string inside(const std::string& folder, const std::string& name) {
    // An empty folder stands for the working folder, so the bare name is used as it is.
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

artwork_search this_programs_search(bool beside) {
    artwork_search s;
    const char* variable = std::getenv(data_folder_variable);
    s.data_folder = variable ? variable : "";
    s.program = running_program();
    s.installed_folder = KZX7_INSTALLED_DATA_FOLDER;
    s.beside = beside;
    return s;
}

std::vector<std::string> artwork_folders(const artwork_search& s) {
    // The working folder is always first; `add` skips empty and repeated folders, so each place is
    // probed once.
    std::vector<std::string> folders{""};
    auto add = [&](const std::string& folder) {
        if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    };
    add(s.data_folder);
    const std::string bin = folder_of(s.program);
    // The program's folder is stepped up twice to reach its prefix: "/opt/k/bin/game" gives
    // "/opt/k/share/kzx7".
    if (!bin.empty()) add(folder_of(bin) + "/" + package_data_folder);
    add(s.installed_folder);
    // The program's own folder comes last, and only when it is not already listed.
    if (s.beside) add(bin);
    return folders;
}

std::string find_artwork_in(const std::string& name, const artwork_search& s) {
    // A name with a folder in it bypasses the search.
    if (name.find('/') != std::string::npos) return name;
    for (const std::string& folder : artwork_folders(s))
        if (something_at(inside(folder, name))) return inside(folder, name);
    return name;
}

std::string missing_artwork_text(const std::string& name, const artwork_search& s) {
    std::string text = "\"" + name + "\" is missing: looked in ";
    const std::vector<std::string> folders = artwork_folders(s);
    for (std::size_t i = 0; i < folders.size(); i++) {
        const std::string& f = folders[i];
        if (i > 0) text += ", ";
        // A folder that matches more than one input gets the first label that applies, checked in
        // this order.
        if (f.empty())
            text += "the working directory";
        else if (f == s.data_folder)
            text += f + " (" + data_folder_variable + ")";
        else if (s.beside && f == folder_of(s.program))
            text += f + " (beside the program)";
        else
            text += f;
    }
    return text;
}

std::string find_artwork(const std::string& name) { return find_artwork_in(name, this_programs_search(false)); }

std::string find_artwork_or_beside(const std::string& name) {
    return find_artwork_in(name, this_programs_search(true));
}

// Only the program path is replaced; the environment variable and the compiled-in folder still
// come from this process.
std::string find_artwork_for(const std::string& name, const std::string& program, bool beside) {
    artwork_search s = this_programs_search(beside);
    s.program = program;
    return find_artwork_in(name, s);
}

}  // namespace kzx7
