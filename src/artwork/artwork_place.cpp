#include "artwork/artwork_place.h"

#include <sys/stat.h>
#include <unistd.h>

namespace kzx7 {

namespace {

bool something_at(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string running_program() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : "";
}

}  // namespace

std::string find_artwork_for(const std::string& name, const std::string& program, bool beside) {
    if (something_at(name) || name.find('/') != std::string::npos || program.empty()) return name;
    const std::string bin = folder_of(program);
    const std::string prefix = folder_of(bin);
    if (!bin.empty()) {
        const std::string installed = prefix + "/" + package_data_folder + "/" + name;
        if (something_at(installed)) return installed;
        if (beside && something_at(bin + "/" + name)) return bin + "/" + name;
    }
    return name;
}

std::string find_artwork(const std::string& name) { return find_artwork_for(name, running_program(), false); }

std::string find_artwork_or_beside(const std::string& name) {
    return find_artwork_for(name, running_program(), true);
}

}  // namespace kzx7
