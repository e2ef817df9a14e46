// The command line of the programs that take one level file: `PROGRAM
// [FILE]`, FILE being "kzx7.map" when none is given. `--help` prints the
// usage and `--version` the program's name and version; a FILE that cannot be a level file, an unknown option or a
// second FILE gives one line on stderr and exit status 2.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct level_file_argument {
    int exit_status = -1;  // -1: go on with `path`; else end the program with it
    std::string path;
    bool named = false;  // FILE was on the command line (not the default)
};

// `purpose` follows the usage line in the --help text.
level_file_argument read_level_file_argument(int argc, char** argv, const char* program, const char* purpose);

}  // namespace kzx7
KZX7_PUBLIC_END
