// The command line of the editor and the viewer: `PROGRAM [FILE]`.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levelfile/level_file_argument.h"

using namespace kzx7;

namespace {

// Each case builds an argv with the program name first, so argc counts it, then checks the exit
// status, the chosen path and what was printed.
TEST(LevelFileArgument, TakesOneFileThatCanBeALevelFile) {
    // Return values go unchecked, so directories or a fifo already there leave the setup as it is;
    // arg-test/gone and arg-test/none are never made, so they cover paths whose directory is
    // missing.
    mkdir("arg-test", 0755);
    mkdir("arg-test/maps", 0755);
    mkfifo("arg-test/fifo", 0644);
    const struct {
        std::vector<const char*> args;
        int status;             // -1: the program goes on
        const char* path;       // when it goes on
        const char* says;       // on stderr, one line (or stdout for --help)
    } cases[] = {
        {{}, -1, "kzx7.map", ""},
        {{"arg-test/new.map"}, -1, "arg-test/new.map", ""},  // not there yet: F2 makes it
        {{"--", "-odd.map"}, -1, "-odd.map", ""},
        {{"--help"}, 0, "", "usage: kzx7lev [FILE]\nWhat it does.\n"},
        {{"-h", "x.map"}, 0, "", "usage: kzx7lev [FILE]\nWhat it does.\n"},
        {{""}, 2, "", "kzx7lev: the file name is empty (usage: kzx7lev [FILE])\n"},
        {{"arg-test/maps"}, 2, "", "is a directory"},
        {{"arg-test/maps/"}, 2, "", "is a directory"},
        {{"arg-test/gone/"}, 2, "", "names a directory"},
        {{"arg-test/fifo"}, 2, "", "is a FIFO"},
        {{"arg-test/none/x.map"}, 2, "", "the directory \"arg-test/none\" of \"arg-test/none/x.map\" does not exist"},
        {{"arg-test/fifo/x.map"}, 2, "", "is not a directory"},
        {{"a.map", "b.map"}, 2, "", "one level file at most"},
        {{"--level", "a.map"}, 2, "", "unknown option \"--level\""},
    };
    for (const auto& c : cases) {
        // The program name takes argv[0], so a case with no arguments passes argc 1; const_cast
        // only matches the char** parameter.
        std::vector<char*> argv{const_cast<char*>("kzx7lev")};
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        // Both streams are captured around the call, so whatever the reader prints can be checked
        // and stays out of the test log.
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const level_file_argument r =
            read_level_file_argument(static_cast<int>(argv.size()), argv.data(), "kzx7lev", "What it does.");
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        // Status 0 is the help case, which prints usage on stdout; the error cases print on
        // stderr.
        const std::string said = c.status == 0 ? out : err;
        // Cases are labelled by their first argument, or "(none)" for the empty argument list.
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        EXPECT_EQ(r.exit_status, c.status);
        // A substring check: an empty `says` is found at offset 0, so those cases test only the
        // status and path.
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // When the program goes on, it must have printed nothing on either stream.
        if (c.status < 0) {
            EXPECT_EQ(r.path, c.path);
            EXPECT_EQ(err + out, "");
        }
        // An error is one line, e.g. the empty-name message ends in its single newline.
        if (c.status == 2) {
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        }
    }
    unlink("arg-test/fifo");
    rmdir("arg-test/maps");
    rmdir("arg-test");
}

}  // namespace
