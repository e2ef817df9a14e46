// Where a program finds an artwork file (or the sample level) it was not
// given a path for: the working folder first, then the package's data
// folder beside the program's own prefix (<prefix>/bin/PROGRAM reads
// <prefix>/share/kzx7/NAME, wherever the prefix was installed or unpacked),
// then the program's own folder (a build keeps programs and artwork together).
#pragma once

#include <string>

// The package's data folder below a prefix.
constexpr const char* package_data_folder = "share/kzx7";
// The sample level the build makes and installs with the artwork.
constexpr const char* sample_level_name = "sample.map";

// The first of those places that holds something called `name`; `name`
// itself when none does, so that the loader's message names the file.
std::string find_artwork(const std::string& name);

// The same search for a program at `program` (its resolved path): the
// part of find_artwork that does not depend on the running process.
std::string find_artwork_for(const std::string& name, const std::string& program);
