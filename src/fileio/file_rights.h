// A file's rights as a value: taken from a descriptor once, given to a new
// file later, so that a file made afterwards (a recovery) takes them from
// the file that was really read, never from whatever has its name by then.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct file_rights {
    bool known = false;  // false: no file was read (the rights of a file of nobody's)
    unsigned mode = 0;   // st_mode & 07777
    unsigned owner = 0, group = 0;
    // The extended attributes a copy keeps (user.*, security.*, trusted.*
    // and the ACL, system.posix_acl_access), name and value.
    std::vector<std::pair<std::string, std::string>> attributes;
};

// The extended attribute that holds a file's access ACL.
constexpr char acl_attribute[] = "system.posix_acl_access";

// The rights of the file open as `fd`.
file_rights rights_of_descriptor(int fd);

}  // namespace kzx7
KZX7_PUBLIC_END
