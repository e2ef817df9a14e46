/*
 * Takes a file's rights from an open descriptor: fstat gives the permission bits, owner and group,
 * and flistxattr lists the extended attributes, of which only the copied namespaces and the access
 * ACL are read and kept. A negative descriptor or a failing fstat gives a record whose known is
 * false.
 */
#include "fileio/file_rights.h"

#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace kzx7 {

namespace {

bool copied_attribute(const std::string& name) {
    // rfind from position 0 matches only at the start, so each test is a prefix test.
    return name.rfind("user.", 0) == 0 || name.rfind("security.", 0) == 0 || name.rfind("trusted.", 0) == 0 ||
           name == acl_attribute;
}

std::vector<std::string> attribute_names(int fd) {
    std::vector<std::string> names;
    // With a null buffer flistxattr returns the list's size; if the list grows before the second
    // call, that call fails and no names are returned.
    ssize_t size = flistxattr(fd, nullptr, 0);
    if (size <= 0) return names;
    std::string list(static_cast<std::size_t>(size), '\0');
    size = flistxattr(fd, &list[0], list.size());
    if (size <= 0) return names;
    list.resize(static_cast<std::size_t>(size));
    // Names are separated by NULs; a last name without one is still taken.
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = list.find('\0', at);
        names.push_back(list.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return names;
}

bool read_attribute(int fd, const std::string& name, std::string& value) {
    const ssize_t size = fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return false;
    value.assign(static_cast<std::size_t>(size), '\0');
    // A zero-size value passes a null buffer.
    const ssize_t got = fgetxattr(fd, name.c_str(), size ? &value[0] : nullptr, value.size());
    if (got < 0) return false;
    value.resize(static_cast<std::size_t>(got));
    return true;
}

}  // namespace

file_rights rights_of_descriptor(int fd) {
    file_rights r;
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) return r;
    r.known = true;
    r.mode = st.st_mode & 07777;
    r.owner = st.st_uid;
    r.group = st.st_gid;
    for (const std::string& name : attribute_names(fd)) {
        std::string value;
        // An attribute that vanishes or cannot be read is skipped, not reported.
        if (copied_attribute(name) && read_attribute(fd, name, value)) r.attributes.push_back({name, value});
    }
    return r;
}

}  // namespace kzx7
