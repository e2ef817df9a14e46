#include "fileio/internal/give_rights.h"

#include <string>
#include <sys/xattr.h>
#include <unistd.h>

namespace kzx7 {

void give_rights(int fd, const file_rights& like, bool take_owner) {
    if (!like.known) return;
    // chown first: it clears set-user-ID bits, and the mode comes after.
    if (!take_owner || fchown(fd, like.owner, like.group) != 0) {
        const int ignored = fchown(fd, static_cast<uid_t>(-1), like.group);
        (void)ignored;
    }
    struct stat now;
    if (fstat(fd, &now) != 0) return;
    const bool same_group = now.st_gid == like.group;
    mode_t mode = like.mode & 07777;
    if (now.st_uid != like.owner) mode &= ~static_cast<mode_t>(S_ISUID);
    if (!same_group) mode &= ~static_cast<mode_t>(S_ISGID | S_IRWXG);

    bool acl_copied = false;
    for (const auto& attribute : like.attributes) {
        const std::string& name = attribute.first;
        if (name == acl_attribute && !same_group) continue;
        if (fsetxattr(fd, name.c_str(), attribute.second.data(), attribute.second.size(), 0) == 0 && name == acl_attribute)
            acl_copied = true;
    }
    if (!acl_copied) fremovexattr(fd, acl_attribute);
    // With an ACL the group bits are its mask: the old file's mode holds
    // the old mask, so setting the mode keeps the ACL as it was.
    fchmod(fd, mode);
}

void give_rights_of(int fd, int like_fd, const struct stat& like, bool take_owner) {
    file_rights r = rights_of_descriptor(like_fd);
    // The status the caller decided on, not a second look at the file.
    r.known = true;
    r.mode = like.st_mode & 07777;
    r.owner = like.st_uid;
    r.group = like.st_gid;
    give_rights(fd, r, take_owner);
}

void keep_private(int fd) {
    // A folder's default ACL, inherited when the file was made, goes; the
    // mode is then the owner's bits the file was made with, at most rw. (A
    // new file inherits no other attribute but the system's own labels.)
    fremovexattr(fd, acl_attribute);
    struct stat st;
    if (fstat(fd, &st) == 0) fchmod(fd, st.st_mode & 0600);
}

}  // namespace kzx7
