/*
 * Reads an artwork file whole, has the matching structural check judge those bytes, and only then
 * passes the very same bytes to Allegro's datafile or BMP loader, so the file cannot change
 * between check and load. read_artwork turns a missing file into a message that depends on whether
 * the name holds a folder and on whether the search finds it elsewhere. refused turns a failed
 * verdict into one line that names the file. The byte loaders feed Allegro from memory: a memfd
 * opened by path for datafiles, a memory packfile for BMPs. Each public loader returns nullptr
 * with `problem` set on any failure.
 */
#include "artwork/artwork_loading.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "artwork/artwork_place.h"
#include "artwork/internal/bmp_check.h"
#include "artwork/internal/datafile_check.h"
#include "artwork/internal/memory_packfile.h"
#include "fileio/regular_file.h"

namespace kzx7 {

namespace {

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// The whole file at `path`, or false with `problem` set.
bool read_artwork(const std::string& path, std::string& bytes, std::string& problem) {
    struct stat st;
    // Only a missing file is explained here; any other stat failure falls through to
    // read_regular_file, whose error becomes the problem.
    if (stat(path.c_str(), &st) != 0 && errno == ENOENT) {
        // A bare name found nowhere find_artwork looks: say where it looked.
        const artwork_search search = this_programs_search(false);
        if (path.find('/') != std::string::npos)
            problem = quoted(path) + " is missing";
        else if (find_artwork_in(path, search) == path)
            problem = missing_artwork_text(path, search);
        else
            problem = quoted(path) + " is missing from the working directory";
        return false;
    }
    // The read stops at artwork_size_limit; `cut` marks a file longer than that, which is refused
    // rather than checked in part.
    file_read r = read_regular_file(path, artwork_size_limit);
    if (!r.ok) {
        problem = r.error;
        return false;
    }
    if (r.cut) {
        // Shifting by 20 turns bytes into MiB: 64 << 20 >> 20 gives "64 MiB".
        problem = quoted(path) + " is larger than " + std::to_string(artwork_size_limit >> 20) + " MiB";
        return false;
    }
    bytes = std::move(r.bytes);
    return true;
}

// True means refuse, with `problem` set; `kind` appears only in the foreign case, for example
// "\"a.dat\" is not an Allegro datafile".
bool refused(const std::string& path, const artwork_verdict& v, const char* kind, std::string& problem) {
    switch (v.fault) {
        case artwork_fault::none: return false;
        case artwork_fault::foreign: problem = quoted(path) + " is not " + kind; break;
        case artwork_fault::damaged: problem = quoted(path) + " is damaged: " + v.problem; break;
        case artwork_fault::unsupported: problem = quoted(path) + " cannot be used: " + v.problem; break;
    }
    return true;
}

// The buffer holds arbitrary bytes; the checks and loaders read them as unsigned char.
const unsigned char* as_bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

DATAFILE* load_datafile_bytes(const unsigned char* bytes, std::size_t size) {
    // Allegro loads datafiles only by name: give it an anonymous in-memory
    // file that holds the checked bytes and nothing else can change.
    const int fd = memfd_create("kzx7-datafile", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    std::size_t done = 0;
    while (done < size) {
        // write may store fewer bytes than asked, so the loop resumes from `done`; EINTR retries,
        // while zero or any other error abandons the memfd and returns nullptr.
        const ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(fd);
            return nullptr;
        }
        done += static_cast<std::size_t>(n);
    }
    char name[64];
    // The /proc/self/fd path names the memfd so that Allegro's by-name loader can open it.
    std::snprintf(name, sizeof name, "/proc/self/fd/%d", fd);
    DATAFILE* data = load_datafile(name);
    // The descriptor is closed once load_datafile has returned, successful or not, so nothing
    // outlives the call.
    close(fd);
    return data;
}

BITMAP* load_bmp_bytes(const unsigned char* bytes, std::size_t size, RGB* pal) {
    memory_bytes source{bytes, size, 0};
    PACKFILE* f = open_memory_packfile(source);
    if (!f) return nullptr;
    BITMAP* b = load_bmp_pf(f, pal);
    // The packfile is closed after loading; the byte buffer stays the caller's.
    pack_fclose(f);
    return b;
}

// Read, check, load, in that order: the datafile loader trusts its input, so it must never see
// bytes the check has not accepted.
DATAFILE* load_checked_datafile(const std::string& path, std::string& problem) {
    std::string bytes;
    if (!read_artwork(path, bytes, problem)) return nullptr;
    if (refused(path, check_datafile(as_bytes(bytes), bytes.size()), "an Allegro datafile", problem)) return nullptr;
    DATAFILE* data = load_datafile_bytes(as_bytes(bytes), bytes.size());
    // After the check has passed, a null from Allegro is put down to memory in the message.
    if (!data) problem = quoted(path) + " cannot be loaded by Allegro (out of memory?)";
    return data;
}

BITMAP* load_checked_bmp(const std::string& path, RGB* pal, std::string& problem) {
    std::string bytes;
    if (!read_artwork(path, bytes, problem)) return nullptr;
    if (refused(path, check_bmp(as_bytes(bytes), bytes.size()), "a BMP picture", problem)) return nullptr;
    BITMAP* b = load_bmp_bytes(as_bytes(bytes), bytes.size(), pal);
    if (!b) problem = quoted(path) + " cannot be loaded by Allegro (out of memory?)";
    return b;
}

}  // namespace kzx7
