// Whether a name given by a user can name a file to read and write: a
// file there or not yet, but never a directory, a FIFO, a device or a
// socket, and in a folder that exists.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Empty when the name can name such a file; otherwise why not, in words
// ("\"maps\" is a directory, not a level or data file").
std::string file_name_problem(const std::string& path);

}  // namespace kzx7
KZX7_PUBLIC_END
