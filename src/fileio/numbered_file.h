// Writing a file that must never replace another: the first free name of
// a numbered series gets it (NAME, NAME2, ... as the caller names them).
// The file is made new and whole under a temporary name (new_file.h), then
// given the free name with link(), which fails rather than replace what
// appeared at that name meanwhile. Nothing is written through a link or
// into a file that was there before. The file counts as written only once
// its folder is flushed to disk.
#pragma once

#include <functional>
#include <string>

#include <kzx7/fileio/file_rights.h>
#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct numbered_file_report {
    bool ok = false;
    std::string path;     // the file made, when ok
    std::string message;  // what failed, when !ok
};

// `name_for(n)` for n = 1 .. `count` are the names tried in the folder
// open as `dir_fd` (its path `dir`, for names and messages). The new file
// stays this user's own: it takes `rights` (file_rights.h) when they are
// the rights of a file of this user, else it is made for this user alone
// (read and write for its owner less the umask, no ACL, no extended
// attribute).
numbered_file_report write_numbered_file(int dir_fd, const std::string& dir,
                                         const std::function<std::string(int)>& name_for, int count,
                                         const std::string& bytes, const file_rights& rights);

// The same in the folder `dir`.
numbered_file_report write_numbered_file(const std::string& dir, const std::function<std::string(int)>& name_for,
                                         int count, const std::string& bytes, const file_rights& rights);

// The same, the rights taken from the regular file at `rights_of` as a
// read of it takes it (regular_file.h: no link against the rule); none
// when it is "" or cannot be read.
numbered_file_report write_numbered_file(const std::string& dir, const std::function<std::string(int)>& name_for,
                                         int count, const std::string& bytes, const std::string& rights_of);

}  // namespace kzx7
KZX7_PUBLIC_END
