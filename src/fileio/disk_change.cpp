#include "fileio/disk_change.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

#include "fileio/regular_file.h"

namespace kzx7 {

namespace {

// Times closer than this to the moment a record was taken may hide a
// later write of the same size: the file system's clock steps coarsely.
constexpr std::int64_t racy_ns = 2'000'000'000;

std::int64_t nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

std::int64_t now_ns() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return nanoseconds(t);
}

file_identity identity_from(const struct stat& st) {
    file_identity id;
    id.exists = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = static_cast<std::uint64_t>(st.st_size);
    id.modified_ns = nanoseconds(st.st_mtim);
    id.changed_ns = nanoseconds(st.st_ctim);
    return id;
}

// The bytes and the identity of the one file read: both from the same descriptor.
bool read_with_identity(const std::string& path, std::size_t limit, std::string& bytes, file_identity& id, bool& cut,
                        std::string& error) {
    const int fd = open_regular_file(path, error);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0) {
        error = "cannot read \"" + path + "\": " + std::strerror(errno);
        close(fd);
        return false;
    }
    id = identity_from(st);
    bytes.clear();
    cut = false;
    char block[65536];
    for (;;) {
        const std::size_t room = limit - bytes.size() + 1;
        const ssize_t n = read(fd, block, room < sizeof block ? room : sizeof block);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "cannot read \"" + path + "\": " + std::strerror(errno);
            close(fd);
            return false;
        }
        if (n == 0) break;
        bytes.append(block, static_cast<std::size_t>(n));
        if (bytes.size() > limit) {
            bytes.resize(limit);
            cut = true;
            break;
        }
    }
    close(fd);
    return true;
}

bool identity_answers(const disk_record& r, const file_identity& now) {
    if (now != r.identity) return false;
    const std::int64_t latest =
        r.identity.modified_ns > r.identity.changed_ns ? r.identity.modified_ns : r.identity.changed_ns;
    return r.taken_ns - latest > racy_ns;
}

}  // namespace

std::uint64_t bytes_hash(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

file_identity identity_of(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return {};
    return identity_from(st);
}

disk_record record_of_bytes(const std::string& path, const std::string& bytes) {
    disk_record r;
    r.known = true;
    r.taken_ns = now_ns();
    r.identity = identity_of(path);
    r.size = bytes.size();
    r.hash = bytes_hash(bytes);
    return r;
}

disk_record record_of_file(const std::string& path, std::size_t limit, std::string* error) {
    disk_record r;
    const std::int64_t taken = now_ns();
    if (!identity_of(path).exists) {
        r.known = true;
        r.taken_ns = taken;
        return r;
    }
    std::string bytes, why;
    file_identity id;
    bool cut = false;
    if (!read_with_identity(path, limit, bytes, id, cut, why) || cut) {
        if (error) *error = cut ? "\"" + path + "\" is larger than " + std::to_string(limit) + " bytes" : why;
        return r;
    }
    r.known = true;
    r.taken_ns = taken;
    r.identity = id;
    r.size = bytes.size();
    r.hash = bytes_hash(bytes);
    return r;
}

disk_change compare_with_disk(disk_record& record, const std::string& path, std::size_t limit) {
    if (!record.known) return disk_change::unchanged;
    const file_identity now = identity_of(path);
    if (!now.exists) return record.identity.exists ? disk_change::removed : disk_change::unchanged;
    if (!record.identity.exists) return disk_change::changed;
    if (identity_answers(record, now)) return disk_change::unchanged;
    if (now.size != record.size) return disk_change::changed;
    std::string bytes, why;
    file_identity id;
    bool cut = false;
    if (!read_with_identity(path, limit, bytes, id, cut, why) || cut) return disk_change::changed;
    if (bytes.size() != record.size || bytes_hash(bytes) != record.hash) return disk_change::changed;
    // The same bytes: a touch, or a new file with the same contents.
    record.identity = id;
    record.taken_ns = now_ns();
    return disk_change::unchanged;
}

}  // namespace kzx7
