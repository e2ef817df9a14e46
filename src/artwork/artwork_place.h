// Where a program finds an artwork file (or the sample level) it was not
// given a path for, in this order:
//   1. the working folder;
//   2. the folder named by the environment variable KZX7_DATA_DIR, if set;
//   3. the package's data folder beside the program's own prefix
//      (<prefix>/bin/PROGRAM reads <prefix>/share/kzx7/NAME, wherever the
//      prefix was installed or unpacked);
//   4. the data folder the module was installed with (compiled in: the
//      `artworkdir` of its pkg-config file, KZX7_ARTWORK_DIR of its CMake
//      package), so that a game built and run anywhere finds the artwork;
//   5. with find_artwork_or_beside, the program's own folder.
#pragma once

#include <string>
#include <vector>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// The package's data folder below a prefix.
constexpr const char* package_data_folder = "share/kzx7";
// The sample level the build makes and installs with the artwork.
constexpr const char* sample_level_name = "sample.map";
// The environment variable that names a data folder to look in.
constexpr const char* data_folder_variable = "KZX7_DATA_DIR";

// The first of those places that holds something called `name`; `name`
// itself when none does, so that the loader's message names the file in
// the working folder. A `name` with a folder in it is returned as it is.
std::string find_artwork(const std::string& name);
// The same, then the program's own folder: for tools and examples that
// also run from a build folder, where the artwork lies beside them.
std::string find_artwork_or_beside(const std::string& name);

// What the search depends on, so that tests can give their own.
struct artwork_search {
    std::string data_folder;       // KZX7_DATA_DIR's value (empty: unset)
    std::string program;           // the running program's resolved path
    std::string installed_folder;  // the data folder compiled in
    bool beside = false;           // look in the program's own folder last
};
// The search of this process: its environment, its program, its build.
artwork_search this_programs_search(bool beside);
// The folders looked in, in order, each once; "" is the working folder.
std::vector<std::string> artwork_folders(const artwork_search& search);
std::string find_artwork_in(const std::string& name, const artwork_search& search);
// One line that says `name` is nowhere and lists every place looked:
//   "textures.dat" is missing: looked in the working directory, /usr/share/kzx7
std::string missing_artwork_text(const std::string& name, const artwork_search& search);

// The searches for a program at `program` (its resolved path), for tests.
std::string find_artwork_for(const std::string& name, const std::string& program, bool beside);

}  // namespace kzx7
KZX7_PUBLIC_END
