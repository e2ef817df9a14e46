// Where a program finds an artwork file (or the sample level) it was not
// given a path for: the working folder first, then the package's data
// folder beside the program's own prefix (<prefix>/bin/PROGRAM reads
// <prefix>/share/kzx7/NAME, wherever the prefix was installed or unpacked).
#pragma once

#include <string>

#pragma GCC visibility push(default)
namespace kzx7 {

// The package's data folder below a prefix.
constexpr const char* package_data_folder = "share/kzx7";
// The sample level the build makes and installs with the artwork.
constexpr const char* sample_level_name = "sample.map";

// The first of those places that holds something called `name`; `name`
// itself when none does, so that the loader's message names the file in
// the working folder. A `name` with a folder in it is returned as it is.
std::string find_artwork(const std::string& name);
// The same, then the program's own folder: for tools and examples that
// also run from a build folder, where the artwork lies beside them.
std::string find_artwork_or_beside(const std::string& name);

// The searches for a program at `program` (its resolved path), for tests.
std::string find_artwork_for(const std::string& name, const std::string& program, bool beside);

}  // namespace kzx7
#pragma GCC visibility pop
