#include "fileio/internal/file_rights.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace kzx7 {

namespace {

const char acl_name[] = "system.posix_acl_access";

bool copied_attribute(const std::string& name) {
    return name.rfind("user.", 0) == 0 || name.rfind("security.", 0) == 0 || name.rfind("trusted.", 0) == 0 ||
           name == acl_name;
}

std::vector<std::string> attribute_names(int fd) {
    std::vector<std::string> names;
    ssize_t size = flistxattr(fd, nullptr, 0);
    if (size <= 0) return names;
    std::string list(static_cast<std::size_t>(size), '\0');
    size = flistxattr(fd, &list[0], list.size());
    if (size <= 0) return names;
    list.resize(static_cast<std::size_t>(size));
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
    const ssize_t got = fgetxattr(fd, name.c_str(), size ? &value[0] : nullptr, value.size());
    if (got < 0) return false;
    value.resize(static_cast<std::size_t>(got));
    return true;
}

}  // namespace

void give_rights_of(int fd, int like_fd, const struct stat& like, bool take_owner) {
    // chown first: it clears set-user-ID bits, and the mode comes after.
    if (!take_owner || fchown(fd, like.st_uid, like.st_gid) != 0) {
        const int ignored = fchown(fd, static_cast<uid_t>(-1), like.st_gid);
        (void)ignored;
    }
    struct stat now;
    if (fstat(fd, &now) != 0) return;
    const bool same_group = now.st_gid == like.st_gid;
    mode_t mode = like.st_mode & 07777;
    if (now.st_uid != like.st_uid) mode &= ~static_cast<mode_t>(S_ISUID);
    if (!same_group) mode &= ~static_cast<mode_t>(S_ISGID | S_IRWXG);

    bool acl_copied = false;
    for (const std::string& name : attribute_names(like_fd)) {
        if (!copied_attribute(name) || (name == acl_name && !same_group)) continue;
        std::string value;
        if (!read_attribute(like_fd, name, value)) continue;
        if (fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) == 0 && name == acl_name) acl_copied = true;
    }
    if (!acl_copied) fremovexattr(fd, acl_name);
    // With an ACL the group bits are its mask: the old file's mode holds
    // the old mask, so setting the mode keeps the ACL as it was.
    fchmod(fd, mode);
}

}  // namespace kzx7
