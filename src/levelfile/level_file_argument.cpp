/*
 * Reads the command line of a program that takes one level file. Arguments are checked in order,
 * and --help or --version end the scan at once with status 0, printing to stdout. After "--" every
 * argument counts as a file name, even one starting with "-". The chosen path, named or default,
 * is then checked by file_name_problem. Any refusal prints one line to stderr and gives status 2,
 * while -1 tells the caller to go on.
 */
#include "levelfile/level_file_argument.h"

#include <cstdio>
#include <cstring>

#include "fileio/file_name_check.h"
#include "fileio/printable_text.h"
#include "kzx7_version.h"
#include "levelfile/level_file_format.h"

namespace kzx7 {

namespace {

level_file_argument refuse(const char* program, const std::string& why) {
    std::fprintf(stderr, "%s: %s (usage: %s [FILE])\n", program, printable_text(why).c_str(), program);
    return {2, ""};
}

}  // namespace

level_file_argument read_level_file_argument(int argc, char** argv, const char* program, const char* purpose) {
    bool options_end = false;
    bool named = false;
    std::string path = level_file_name;
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        if (!options_end && (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0)) {
            std::printf("usage: %s [FILE]\n%s\n%s --version prints its version.\n", program, purpose, program);
            return {0, ""};
        }
        if (!options_end && std::strcmp(a, "--version") == 0) {
            std::printf("%s %s\n", program, version());
            return {0, ""};
        }
        if (!options_end && std::strcmp(a, "--") == 0) {
            options_end = true;
            continue;
        }
        // A lone "-" is no option here: it is taken as FILE.
        if (!options_end && a[0] == '-' && a[1] != '\0') return refuse(program, std::string("unknown option \"") + a + "\"");
        if (named) return refuse(program, "one level file at most");
        path = a;
        named = true;
    }
    const std::string problem = file_name_problem(path);
    if (!problem.empty()) return refuse(program, problem);
    return {-1, path, named};
}

}  // namespace kzx7
