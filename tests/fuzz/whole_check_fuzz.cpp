// libFuzzer target over a whole `kzx7map check` run: the bytes are the
// level file, and the program's own main runs on it (this file is built
// with kzx7map's main.cpp compiled as kzx7map_main). What the check prints
// is discarded; the sanitizers and the exit status are what count.
// KZX7_FUZZ_SHOW_OUTPUT=1 keeps the output, to look at one input.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int kzx7map_main(int argc, char** argv);

namespace {

int level_fd = -1;
std::string level_path;
int null_fd = -1;
int stderr_fd = -1;
bool show_output = false;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The level lives in memory; the program opens it by name like any file.
    level_fd = memfd_create("level", MFD_CLOEXEC);
    if (level_fd < 0) std::abort();
    level_path = "/proc/self/fd/" + std::to_string(level_fd);
    show_output = std::getenv("KZX7_FUZZ_SHOW_OUTPUT") != nullptr;
    if (!show_output) {
        null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
        stderr_fd = dup(2);
        dup2(null_fd, 1);  // libFuzzer reports on stderr only
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (ftruncate(level_fd, 0) != 0) std::abort();
    for (size_t at = 0; at < size;) {
        const ssize_t n = pwrite(level_fd, data + at, size - at, static_cast<off_t>(at));
        if (n <= 0) std::abort();
        at += static_cast<size_t>(n);
    }
    char program[] = "kzx7map";
    char command[] = "check";
    std::string path = level_path;
    char* argv[] = {program, command, &path[0], nullptr};
    if (!show_output) {
        std::fflush(stderr);
        dup2(null_fd, 2);
    }
    const int status = kzx7map_main(3, argv);
    std::fflush(stdout);
    std::fflush(stderr);
    if (!show_output) dup2(stderr_fd, 2);
    // 0: clean, 1: problems found. 2 means the file could not be read,
    // which a regular file in memory always can.
    if (status != 0 && status != 1) std::abort();
    return 0;
}
