// Writing a file that must never replace another: the first free name of
// a numbered series gets it (NAME, NAME2, ... as the caller names them).
// The file is made new and whole under a temporary name (new_file.h), then
// given the free name with link(), which fails rather than replace what
// appeared at that name meanwhile. Nothing is written through a link or
// into a file that was there before.
#pragma once

#include <functional>
#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct numbered_file_report {
    bool ok = false;
    std::string path;     // the file made, when ok
    std::string message;  // what failed, when !ok
};

// `name_for(n)` for n = 1 .. `count` are the names tried in the folder
// `dir`. The new file takes the rights of the file at `rights_of` when it
// is a regular file (file_rights.h), staying this user's own.
numbered_file_report write_numbered_file(const std::string& dir, const std::function<std::string(int)>& name_for,
                                         int count, const std::string& bytes, const std::string& rights_of);

}  // namespace kzx7
KZX7_PUBLIC_END
