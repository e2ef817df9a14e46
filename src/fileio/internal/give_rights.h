// Giving a new file the rights of an old one: owner, group, permission
// bits, ACL and extended attributes, as far as the process may, and never
// wider than the old file gave them.
#pragma once

#include <sys/stat.h>

#include "fileio/file_rights.h"

namespace kzx7 {

// `like_fd` is the old file, open, and `like` its status. With
// `take_owner` false the new file stays the process's own (a recovery
// file): its group is kept when the process is in it.
//
// The group and other permission bits are copied only to a file of the
// same group: a file that ends in another group gets no group rights and
// none of the old file's ACL, and set-user-ID and set-group-ID bits go
// when the owner or the group differs. Extended attributes user.*,
// security.*, trusted.* and the ACL (system.posix_acl_access) are copied
// where the system lets the process set them; a new file that inherited
// a folder's default ACL the old file does not have loses it.
void give_rights_of(int fd, int like_fd, const struct stat& like, bool take_owner);

// The same from rights taken earlier (file_rights.h).
void give_rights(int fd, const file_rights& like, bool take_owner);

// A file for this user alone: read and write for its owner at most (less
// what the umask took when it was made), no ACL, no extended attribute.
void keep_private(int fd);

}  // namespace kzx7
