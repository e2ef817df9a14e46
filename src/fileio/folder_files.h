// The regular files of a folder whose names end alike, newest first: the
// files a program offers to open.
#pragma once

#include <string>
#include <vector>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// The names (not paths) of the regular files in `dir` ("" or "." the
// working folder) ending in `suffix`, newest modification first, names
// in order among equal times. Links are followed; hidden files left out.
std::vector<std::string> files_newest_first(const std::string& dir, const std::string& suffix);

// Why the folder of `path` would refuse its last part as a name (longer
// than the folder takes), else "".
std::string name_length_problem(const std::string& path);

}  // namespace kzx7
KZX7_PUBLIC_END
