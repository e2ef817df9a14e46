// Following symbolic links the way the system protects users from links
// planted by others: in a folder anyone may write to that has the sticky
// bit (like /tmp), a link is followed only when it belongs to the user or
// to the folder's owner (the kernel's fs.protected_symlinks rule). The
// links are followed here by hand, so the rule is applied here too,
// whether or not the kernel is set to apply it.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// The file a path finally names once every symbolic link is followed (it
// need not exist). False with `error` set on a loop, an unreadable link
// or a link the rule above forbids ("refusing to follow ...", naming it).
bool follow_links(const std::string& path, std::string& target, std::string& error);

// Splits a path at its last "/": "." for a name with none.
void split_path(const std::string& path, std::string& dir, std::string& base);

// `name` in the folder `dir`, as a path.
std::string beside(const std::string& dir, const std::string& name);

}  // namespace kzx7
KZX7_PUBLIC_END
